// The floating hearts: a new one every 4 to 12 frames while the effect is
// on; switched off, no new one comes and the risen ones float on.
#include <gtest/gtest.h>

#include "game/interface/interface_hooks.h"
#include "game/pages/pages_hooks.h"
#include "support/new_game_fixture.h"

namespace game::test {
namespace {

class ScreenEffectTest : public NewGameTest {};

TEST_F(ScreenEffectTest, HeartsComeEveryFourToTwelveFramesAndFloatOnWhenSwitchedOff) {
    ScreenEffectGrp& layer = game.screenEffectGrp;
    ASSERT_TRUE(layer.group);
    pagesHooks(game).startScreenEffect(game, "heart");
    constexpr int kFrames = 60;
    harness.frames(kFrames);
    const auto made = static_cast<int>(layer.pictures.size());
    EXPECT_GE(made, kFrames / 12);
    EXPECT_LE(made, kFrames / 4 + 1);
    ASSERT_FALSE(layer.pictures.empty());
    const FloatingPicture& first = layer.pictures.front();
    EXPECT_EQ(first.image->name, "heart.png");
    EXPECT_LT(first.image->y, 600);
    EXPECT_EQ(layer.group->parent(), &game.runtime.stage());  // on the stage, not in a location

    interfaceHooks(game).stopScreenEffect(game);
    const double y = layer.pictures.back().image->y;
    harness.frames(5);
    EXPECT_EQ(static_cast<int>(layer.pictures.size()), made);
    EXPECT_LT(layer.pictures.back().image->y, y);
    harness.frames(300);  // risen far above the screen, they are taken away
    EXPECT_TRUE(layer.pictures.empty());
}

}  // namespace
}  // namespace game::test
