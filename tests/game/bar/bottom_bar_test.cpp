/*
 * Checks where the bottom bar sits and how the banner for a missing resource behaves on it. The
 * banner's group is put behind the bar's picture, rises, waits and sinks again as the runtime
 * advances, and is then taken off. The blink is stepped by direct calls instead, so it is tested
 * without moving time.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/bar/bottom_bar.h"
#include "game/rules/rules_hooks.h"
#include "platform/image.h"
#include "support/record_fixture.h"

namespace game::test {
namespace {

class NotEnoughBanner : public RecordTest {
protected:
    const std::optional<NotEnoughGrp>& shown() const { return game.btmNavGrp.notEnoughGrp; }

    // Counts from the last clearCalls, so a test clears the log before the step it measures.
    int wrongSounds() {
        return static_cast<int>(std::count_if(harness.audio().calls().begin(), harness.audio().calls().end(), [](const auto& call) {
            return call.kind == platform::AudioCall::Kind::PlayEffect && call.file.ends_with("wrong.wav");
        }));
    }
};

class TallScreen : public RecordTest {
protected:
    TallScreen() : RecordTest({.windowWidth = 320, .windowHeight = 640}) {}
};

TEST_F(NotEnoughBanner, BarSitsOnTheVisibleBottom) {
    EXPECT_DOUBLE_EQ(game.btmNavGrp.group->x, 160);
    EXPECT_DOUBLE_EQ(game.btmNavGrp.group->y, 442.5);
    EXPECT_EQ(game.btmNavGrp.btmNav->name, "btmNav.png");
    EXPECT_EQ(game.btmNavGrp.group->parent(), &runtime.stage());
}

TEST_F(TallScreen, BarSitsOnTheVisibleBottomOfACappedLayout) {
    ASSERT_DOUBLE_EQ(game.layout.layoutHeight, 569);
    // The layout is 89 higher than 480 and half of that lies below, so the bar is at 480 + 44.5 -
    // 37.5 = 487.
    EXPECT_DOUBLE_EQ(game.btmNavGrp.group->y, 480 + 89 * 0.5 - 37.5);
}

TEST_F(NotEnoughBanner, RisesFromBehindTheBarStaysAndGoes) {
    harness.audio().clearCalls();
    createNotEnoughGrp(game, NotEnoughKind::intelligence);
    ASSERT_TRUE(shown());
    EXPECT_EQ(wrongSounds(), 1);
    EXPECT_EQ(runtime.stage().children().back(), game.btmNavGrp.group) << "the bar comes to the front";
    // Holding the group keeps it alive, so its parent can still be checked after the bar has let
    // it go.
    const auto group = shown()->group;
    EXPECT_EQ(game.btmNavGrp.group->child(0), group) << "behind the bar's picture";
    EXPECT_EQ(shown()->myText->name, "en/t_notEnoughInt.png");
    const auto& background = std::static_pointer_cast<platform::Image>(group->child(0));
    EXPECT_EQ(background->name, "t_notEnoughBG.png");
    EXPECT_DOUBLE_EQ(group->y, 0);

    // The banner is up by 600 ms, still up at 2900, sinking at 3200 and gone by 3600.
    runtime.advance(600);
    EXPECT_DOUBLE_EQ(group->y, -50);
    runtime.advance(2300);
    EXPECT_DOUBLE_EQ(group->y, -50);
    runtime.advance(300);
    EXPECT_GT(group->y, -50);
    runtime.advance(400);
    EXPECT_FALSE(shown());
    EXPECT_EQ(group->parent(), nullptr);
}

TEST_F(NotEnoughBanner, ANewBannerReplacesTheOldAtOnceAndLivesItsOwnTime) {
    createNotEnoughGrp(game, NotEnoughKind::money);
    const auto first = shown()->group;
    runtime.advance(2000);
    createNotEnoughGrp(game, NotEnoughKind::pets);
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_EQ(shown()->myText->name, "en/t_notEnoughPets.png");
    EXPECT_DOUBLE_EQ(shown()->group->y, 0) << "starts again from the bottom";
    // This is 5000 ms after the first banner began, well past its end. The second must survive
    // that and go only at its own time.
    runtime.advance(3000);
    ASSERT_TRUE(shown());
    runtime.advance(600);
    EXPECT_FALSE(shown());
}

TEST_F(NotEnoughBanner, TextBlinksTwelveFramesShownFourHidden) {
    createNotEnoughGrp(game, NotEnoughKind::energy);
    const auto text = shown()->myText;
    // Frames 1 to 11 are shown and 12 to 15 hidden; frame 16 shows the text again and starts the
    // next round.
    for (int frame = 1; frame <= 16; ++frame) {
        blinkNotEnoughGrp(game);
        EXPECT_EQ(text->isVisible, frame < 12 || frame == 16) << frame;
    }
    blinkNotEnoughGrp(game);
    EXPECT_TRUE(text->isVisible);
}

}  // namespace
}  // namespace game::test
