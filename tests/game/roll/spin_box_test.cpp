// The stat reels: each stop lands in its range and counts into the bar, the
// stops fall on frames 10, 18 and 26, a tap explains a reel while the bar has
// buttons, and the spin's listener ends with the reels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/bar/action_bar.h"
#include "game/interface/bars.h"
#include "game/roll/roll_panel.h"
#include "game/roll/spin_box.h"
#include "platform/text.h"
#include "roll_fixture.h"

namespace game::test {
namespace {

using Reels = RollTest;

// Child k stands for the number k + 1, so the place of the visible, fully opaque child gives the
// number. With no such child the result is 0, which the range check of the caller rejects.
int shownNumber(const NumberStrip& strip) {
    int shown = 0;
    for (std::size_t k = 0; k < strip.numChildren(); ++k)
        if (strip.child(k)->isVisible && strip.child(k)->alpha > 0.99) shown = static_cast<int>(k) + 1;
    return shown;
}

TEST_F(Reels, EveryReelStopsInItsRangeOnItsFrameAndTheTotalReachesTheBar) {
    struct Case {
        std::vector<std::string> stats;
        std::vector<int> stopFrames;
    };
    // Reel n, counted from 0, is expected to stop on frame 10 + 8n. The roll must be resolved
    // once, on the frame of the last stop.
    const Case cases[] = {{{"str"}, {10}}, {{"str", "luck"}, {10, 18}}, {{"agi", "int", "luck"}, {10, 18, 26}}};
    data().charStats = {.name = "me", .str = 3, .agi = 6, .intel = 12, .cha = 2, .luck = 4};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stats.size());
        createRollDiceGrp(game, "gamble");  // a panel with a bar to fill
        createSpinBoxGrp(game, c.stats);
        showSpinBoxGrp(game);
        // The record and the frame number start again here, so that both count from the spin and
        // not from an earlier case.
        resolvedOnFrame.clear();
        frame = 0;
        startSpin(game);
        std::vector<int> stoppedOn;
        for (int k = 1; k <= 30; ++k) {
            // counterAll changes when a reel stops, so a difference across a single frame marks
            // that frame as a stop.
            const int before = game.spinBoxGrp->counterAll;
            frames(1);
            if (game.spinBoxGrp->counterAll != before) stoppedOn.push_back(frame);
        }
        EXPECT_EQ(stoppedOn, c.stopFrames);
        EXPECT_EQ(resolvedOnFrame, std::vector<int>{c.stopFrames.back()});
        int total = 0;
        for (const auto& strip : game.spinBoxGrp->numberGrpArray) {
            // Gives the stopped strip time to settle, until its number is opaque and rests at y 0.
            harness.ms(200);
            const int shown = shownNumber(*strip);
            EXPECT_GE(shown, strip->currentMin);
            EXPECT_LE(shown, strip->currentMax);
            EXPECT_EQ(strip->child(static_cast<std::size_t>(shown - 1))->y, 0);
            total += shown;
        }
        EXPECT_EQ(game.rollDiceGrp->myRollNum, total);
        // The bar is capped at its maximum, while myRollNum keeps the full total.
        EXPECT_EQ(game.rollDiceGrp->rollBar->currentNum, std::min<double>(total, game.rollDiceGrp->rollBar->maxNum));
        game.rollDiceGrp->removeSelf();
        game.rollDiceGrp.reset();
    }
}

TEST_F(Reels, ATapExplainsTheReelOnlyWhileTheBarHasButtons) {
    data().charStats.luck = 3;
    // The reel tapped below is the first, "bribe". Its range is a single number, hence the "10 ~
    // 10", and the luck of 3 has no part in it.
    createSpinBoxGrp(game, {"bribe", "luck"});
    showSpinBoxGrp(game);
    harness.ms(400);
    const auto reel = game.spinBoxGrp->spinBoxArray[0]->localToContent(0, 0);
    // With an empty row the tap must open nothing. The same point is tapped again once "back" is
    // shown, so the row is the only difference.
    clearActionButtons(game);
    harness.tap(reel.x, reel.y);
    EXPECT_EQ(game.itemPageGrp.group, nullptr);
    showActionButtons(game, ButtonRow{"back"});
    harness.tap(reel.x, reel.y);
    ASSERT_NE(game.itemPageGrp.group, nullptr);
    bool rangeShown = false;
    for (const auto& node : game.itemPageGrp.group->children())
        if (const auto text = std::dynamic_pointer_cast<platform::Text>(node); text && text->text == "10 ~ 10")
            rangeShown = true;
    EXPECT_TRUE(rangeShown);
}

TEST_F(Reels, TheSpinsListenerEndsWithTheReels) {
    const std::size_t listeners = runtime.frameListeners().count();
    createSpinBoxGrp(game, {"str", "agi"});
    showSpinBoxGrp(game);
    startSpin(game);
    frames(1);
    EXPECT_EQ(runtime.frameListeners().count(), listeners + 1);
    game.spinBoxGrp->removeSelf();  // taken down by something else
    // Thirty frames go past the second reel's stop on frame 18, so a listener still running would
    // have resolved the roll by then.
    frames(30);
    EXPECT_EQ(runtime.frameListeners().count(), listeners);
    EXPECT_TRUE(resolvedOnFrame.empty());

    createSpinBoxGrp(game, {"str"});
    showSpinBoxGrp(game);
    startSpin(game);
    // Four frames end before the first stop on frame 10, so the reels are hidden in mid-spin.
    frames(4);
    hideSpinBoxGrp(game);
    frames(30);
    EXPECT_EQ(runtime.frameListeners().count(), listeners);
    EXPECT_EQ(game.spinBoxGrp, nullptr);
}

}  // namespace
}  // namespace game::test
