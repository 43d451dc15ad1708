#include "game/app/session.h"

#include "game/app/scene.h"
#include "game/pages/pages_load.h"

namespace game {

GameSession::GameSession(platform::Runtime& runtime_, GameOptions options)
    : runtime(runtime_), game(runtime, std::move(options)) {
    openGame(game, runtime.scenes());
}

// Waits for a save under way (its word is not said), then takes down what the
// game put on the runtime: its per-frame listener and back key, then every
// node on the stage, which ends the timers, transitions and frame and key
// listeners those nodes own. The runtime can run on without the game.
GameSession::~GameSession() {
    game.storage.settleWrites();
    runtime.frameListeners().remove(game.enterFrameListener);
    detachBackKey(game);
    const auto nodes = runtime.stage().children();
    for (const platform::NodePtr& node : nodes) node->removeSelf();
}

}  // namespace game
