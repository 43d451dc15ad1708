#include "game/app/frame_loop.h"

#include "game/actions/bottom_bar.h"
#include "game/game.h"
#include "game/shell/borders.h"
#include "platform/runtime.h"

namespace game {

void enterFrame_f(Game& game) {
    bringBordersToFront(game);
    blinkNotEnoughGrp(game);
}

void startFrameLoop(Game& game) {
    game.enterFrameListener = game.runtime.frameListeners().add([&game](const platform::FrameEvent&) { enterFrame_f(game); });
}

}  // namespace game
