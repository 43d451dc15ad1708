#include "game/app/session.h"

#include "game/app/scene.h"
#include "game/pages/pages_load.h"

namespace game {

GameSession::GameSession(platform::Runtime& runtime_, GameOptions options)
    : runtime(runtime_), game(runtime, std::move(options)) {
    openGame(game, runtime.scenes());
}

GameSession::~GameSession() {
    runtime.frameListeners().remove(game.enterFrameListener);
    detachBackKey(game);
}

}  // namespace game
