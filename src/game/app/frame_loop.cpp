#include "game/app/frame_loop.h"

#include "game/actions/bottom_bar.h"
#include "game/game.h"
#include "game/shell/borders.h"
#include "game/stage/walking.h"
#include "platform/runtime.h"

namespace game {

// In this order; the lunch hall's and the showers' depth order and water, and
// the kitchen tables' glow, join where marked once those places exist.
void enterFrame_f(Game& game) {
    bringBordersToFront(game);
    // (the lunch hall's and the showers' duties)
    updateIdleChars(game);
    blinkNotEnoughGrp(game);
    // (the kitchen tables' glow)
}

void startFrameLoop(Game& game) {
    game.enterFrameListener = game.runtime.frameListeners().add([&game](const platform::FrameEvent&) { enterFrame_f(game); });
}

}  // namespace game
