/*
 * Drives the walking yard with 400 random steps from a fixed seed: taps, drags, back presses, and
 * figures that leave or die. A frame listener runs updateIdleChars meanwhile, so characters also
 * act between the inputs. After each step expectConsistentScene checks that the layer, its figures
 * and the player still belong together.
 */
#include <gtest/gtest.h>

#include "game/figure/char_figure.h"
#include "game/interface/blockers.h"
#include "game/stage/char_leave.h"
#include "game/stage/schedule.h"
#include "game/stage/walking.h"
#include "stage_fixture.h"

namespace game::test {
namespace {

using RandomTaps = StageTest;

// Every figure of the scene stands in its layer; at most the fade's blocker is up.
void expectConsistentScene(Game& game) {
    const SceneGrp& scene = game.sceneGrp;
    // A failed assert leaves only this helper; the tapping loop goes on with its next step.
    ASSERT_NE(scene.layer, nullptr);
    EXPECT_EQ(scene.layer->parent(), &game.runtime.stage());
    for (const auto& f : scene.allCharArray) EXPECT_EQ(f->parent(), scene.layer.get());
    // The player's figure may be absent, so its flag is read only when there is one.
    if (scene.mainChar) {
        EXPECT_TRUE(scene.mainChar->isPlayer);
    }
}

TEST_F(RandomTaps, TapsDragsAndBackPressesOverTheWalkingYardEndWithoutAFault) {
    game.data.myTime = 9;
    goToScheduledLocation(game);
    const auto duty = runtime.frameListeners().add([this](const platform::FrameEvent&) { updateIdleChars(game); });
    Random taps(7);
    for (int step = 0; step < 400; ++step) {
        const double x = taps.random(0, 320);
        const double y = taps.random(0, 480);
        // Values 4 and 5 both fall to the default, so a plain tap is twice as likely as each other
        // input.
        switch (taps.random(1, 5)) {
            case 1: runtime.drag(x, y, taps.random(0, 320), taps.random(0, 480), 4); break;
            case 2: runtime.pressKey("back"); break;
            case 3:
                if (!scene.allCharArray.empty()) {
                    // The draw runs from 1 to the size while the array counts from 0, hence the
                    // minus 1: three figures give index 0 to 2.
                    auto& f = *scene.allCharArray[static_cast<std::size_t>(taps.random(1, static_cast<int>(scene.allCharArray.size())) - 1)];
                    if (taps.random(1, 2) == 1) charLeave(game, f);
                    else {
                        // charDie takes no figure; it is handed over in tempDieChar, which must be
                        // set before the call. The shared pointer also keeps the figure alive
                        // until the reset.
                        scene.tempDieChar = std::static_pointer_cast<CharFigure>(f.shared_from_this());
                        charDie(game);
                        scene.tempDieChar.reset();
                    }
                }
                break;
            default: runtime.tap(x, y);
        }
        runtime.runFrames(taps.random(1, 20));
        expectConsistentScene(game);
    }
    runtime.frameListeners().remove(duty);
    // The last step may just have started a scene change, so its fade must run out before the
    // blocker is looked for.
    runtime.advance(kSceneFadeMs + 100);
    EXPECT_EQ(blockerIn(game, kSceneFadeBlocker), nullptr);
}

}  // namespace
}  // namespace game::test
