/*
 * Checks the full-screen blockers that keep touches from what lies below, and the helper that
 * removes an object once its fade ends. A blocker is created into a numbered slot and destroyed by
 * the same number, with the invisible blocker handled by its own pair of functions. The tests
 * watch both sides of this state, the slots held by the game and the children of the stage,
 * because a blocker missing from one but left in the other would go on swallowing touches or be
 * lost to its owner.
 */
#include <gtest/gtest.h>

#include "game/interface/blockers.h"
#include "game/interface/touch_helpers.h"
#include "platform/rect.h"
#include "support/game_harness.h"

namespace game {
namespace {

using test::GameHarness;

struct ColourCase {
    const char* colour;
    platform::Color fill;
};

// An empty colour name means half-transparent white, and noColor stays white at an alpha of only
// 0.01.
TEST(Blockers, TakeTheirColourAndCoverTheScreen) {
    GameHarness harness;
    for (const ColourCase& c : {ColourCase{"", {1, 1, 1, 150.0 / 255}},
                                ColourCase{"noColor", {1, 1, 1, 0.01}},
                                ColourCase{"pink", {1, 20.0 / 255, 100.0 / 255, 100.0 / 255}},
                                ColourCase{"black", {0, 0, 0, 150.0 / 255}}}) {
        SCOPED_TRACE(c.colour);
        const auto blocker = createBlocker(harness.game(), c.colour);
        EXPECT_DOUBLE_EQ(blocker->fill.r, c.fill.r);
        EXPECT_DOUBLE_EQ(blocker->fill.g, c.fill.g);
        EXPECT_DOUBLE_EQ(blocker->fill.b, c.fill.b);
        EXPECT_DOUBLE_EQ(blocker->fill.a, c.fill.a);
        // The height is 800, centred on y 240, so the blocker extends 160 units above and below an
        // area of 480.
        const auto bounds = blocker->contentBounds();
        EXPECT_DOUBLE_EQ(bounds.xMin, 0);
        EXPECT_DOUBLE_EQ(bounds.xMax, 320);
        EXPECT_DOUBLE_EQ(bounds.yMin, -160);
        EXPECT_DOUBLE_EQ(bounds.yMax, 640);
    }
}

TEST(Blockers, SwallowTouchesOfWhatLiesBelow) {
    GameHarness harness;
    Game& game = harness.game();
    auto button = harness.runtime().stage().insert(std::make_shared<platform::Rect>(100, 100));
    button->x = 160;
    button->y = 240;
    int taps = 0;
    button->addTouchListener([&](platform::TouchEvent& event) {
        if (event.phase == platform::TouchPhase::ended) ++taps;
        return true;
    });
    harness.tap(160, 240);
    EXPECT_EQ(taps, 1);

    // Even at an alpha of 0.01 the blocker takes the touch. Each blocker is destroyed before the
    // next is made, so each is shown to work alone.
    createBlocker(game, "noColor", 3);
    harness.tap(160, 240);
    EXPECT_EQ(taps, 1);
    destroyBlocker(game, 3);

    createInVisBlocker(game);
    harness.tap(160, 240);
    EXPECT_EQ(taps, 1);
    destroyInVisBlocker(game);
    harness.tap(160, 240);
    // The button still answers once both are gone, so the unchanged counts above were due to the
    // blockers.
    EXPECT_EQ(taps, 2);
}

TEST(Blockers, SlotsHoldOneEachAndOtherNumbersMeanTheMainSlot) {
    GameHarness harness;
    Game& game = harness.game();
    auto& stage = harness.runtime().stage();
    // The stage may already hold children, so later counts are relative to this one.
    const auto before = stage.numChildren();
    EXPECT_FALSE(anyBlocker(game));

    destroyBlocker(game);  // empty slots: nothing happens
    destroyBlocker(game, 4);
    destroyInVisBlocker(game);

    // There is no slot 7, so this lands in the main slot.
    const auto main = createBlocker(game, "black", 7);
    EXPECT_EQ(blockerIn(game), main);
    const auto second = createBlocker(game, "pink", 2);
    EXPECT_EQ(blockerIn(game, 2), second);
    EXPECT_TRUE(anyBlocker(game));

    // A second blocker in an occupied slot replaces the first on screen too.
    const auto replacement = createBlocker(game, {}, kMainBlocker);
    EXPECT_EQ(main->parent(), nullptr);
    EXPECT_EQ(blockerIn(game), replacement);
    // Two blockers were added and remain, the replacement and slot 2's; the replaced one no longer
    // counts.
    EXPECT_EQ(stage.numChildren(), before + 2);
    EXPECT_EQ(stage.children().back(), replacement);

    // As a transition's completion: the tweened object stands for the main slot.
    platform::Tween fade;
    fade.alpha = 0;
    fade.time = 100;
    fade.onComplete = [&game](const platform::NodePtr& tweened) { destroyBlocker(game, tweened); };
    // The object being faded is the blocker of slot 2, yet the main slot is the one emptied: the
    // node passed to the completion does not select a slot.
    harness.runtime().transitions().to(second, fade);
    harness.ms(200);
    EXPECT_EQ(blockerIn(game), nullptr);
    EXPECT_EQ(replacement->parent(), nullptr);
    EXPECT_EQ(blockerIn(game, 2), second);

    destroyBlocker(game, 2);
    EXPECT_FALSE(anyBlocker(game));
    EXPECT_EQ(second->parent(), nullptr);
    createInVisBlocker(game);
    EXPECT_TRUE(anyBlocker(game));
    // Only the invisible blocker is left on the stage, and it alone is enough for anyBlocker.
    EXPECT_EQ(stage.numChildren(), before + 1);
}

// The fade lasts 300 ms, so the picture is still on stage at 200 ms and gone at 400 ms.
TEST(RemoveDisplayObject, EndsAFadeOut) {
    GameHarness harness;
    auto picture = harness.runtime().stage().insert(std::make_shared<platform::Rect>(10, 10));
    platform::Tween fade;
    fade.alpha = 0;
    fade.time = 300;
    fade.onComplete = removeDisplayObject;
    harness.runtime().transitions().to(picture, fade);
    harness.ms(200);
    EXPECT_NE(picture->parent(), nullptr);
    harness.ms(200);
    EXPECT_EQ(picture->parent(), nullptr);
    // A null node must be accepted without effect.
    removeDisplayObject(nullptr);
}

}  // namespace
}  // namespace game
