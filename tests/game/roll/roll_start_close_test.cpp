// Starting a roll counts the owned bonuses 300 ms apart before the reels
// spin; closing the panel hands the turn over, restores or replaces the
// row, and takes down only what was open when it was called.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/interface/bars.h"
#include "game/roll/description_panel.h"
#include "game/roll/roll_close.h"
#include "game/roll/roll_panel.h"
#include "game/roll/roll_start.h"
#include "platform/scroll_view.h"
#include "roll_fixture.h"

namespace game::test {
namespace {

using RollStart = RollTest;
using RollClose = RollTest;

// Puts up a player-side panel with the list (none: no panel), presses, and
// tells when (ms after the press) the reels began to spin and the totals seen each 100 ms.
struct CountRun {
    // -1 stands for not started and keeps the sampling loop in runCount going.
    double spinStartedMs = -1;
    std::vector<double> totals;
};

CountRun runCount(GameHarness& harness, Game& game, const std::optional<BonusList>& list) {
    // Both sides are cleared first, so that a run without a list has no bonus panel left from the
    // case before.
    removeSidePanel(game.playerBonusGrp);
    removeSidePanel(game.opponentBonusGrp);
    if (list)
        game.playerBonusGrp = createDescriptionGrp(
            game, {.titlePicture = game.texts.picture("t_playerBonus.png"), .data = *list, .position = kPanelBtm});
    // Lets the icons finish lighting up before the press; a list of four takes 1000 ms.
    harness.ms(2000);
    CountRun run;
    startRoll(game);
    // Samples at 0, 100 and so on up to 2000 ms. The total is stored even in the step that finds
    // the reels spinning, so totals.back() is the sum with which the spin began.
    for (int step = 0; step <= 20 && run.spinStartedMs < 0; ++step) {
        if (game.spinBoxGrp->spinListener) run.spinStartedMs = step * 100.0;
        run.totals.push_back(game.rollDiceGrp->myRollNum);
        harness.ms(100);
    }
    return run;
}

TEST_F(RollStart, OwnedBonusesCount300MsApartAndTheReelsFollow200MsLater) {
    data().charInfos.skills = {"fighter", "killer"};
    createRollDiceGrp(game, "gamble");
    struct Case {
        std::optional<BonusList> list;
        double spinMs;
        double total;
    };
    // In the first list "chess" is not owned and takes no time: 8 + 5 - 4 = 9 from three owned
    // bonuses, and 3 x 300 + 200 = 1100 ms. With nothing owned the 200 ms remain; without a panel
    // the reels start at once.
    const Case cases[] = {
        {BonusList{{"fighter", 8}, {"chess", 3}, {"killer", 5}, {"baton", -4, true}}, 300 * 3 + 200, 9},
        {BonusList{{"chess", 3}}, 200, 0},
        {std::nullopt, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spinMs);
        // One roll panel serves all the cases, so its total and both counters go back to their
        // starting values. The listener handle is emptied too, since runCount reads it as the sign
        // that the spin has begun.
        game.rollDiceGrp->myRollNum = 0;
        game.rollDiceGrp->count = 0;
        game.rollDiceGrp->count2 = 1;
        game.spinBoxGrp->spinListener = {};
        const CountRun run = runCount(harness, game, c.list);
        EXPECT_NEAR(run.spinStartedMs, c.spinMs, 100);
        EXPECT_EQ(run.totals.back(), c.total);
        // Ends the spin before the reels land; otherwise their numbers would be counted during the
        // wait at the start of the next case.
        runtime.frameListeners().remove(game.spinBoxGrp->spinListener);
    }
}

TEST_F(RollStart, PendingHelpersJoinTheDaysListWhenARollStarts) {
    createRollDiceGrp(game, "gamble");
    game.sceneGrp.escapeTeamHelped = {31, 32};
    startRoll(game);
    EXPECT_EQ(data().weeklyReset.escapeTeamHelped, (OneList<int>{31, 32}));
    EXPECT_TRUE(game.sceneGrp.escapeTeamHelped.empty());
}

TEST_F(RollClose, AListOpenedDuringTheCloseSurvivesIt) {
    createRollDiceGrp(game, "gamble");
    // The test keeps its own pointer, because game.rollDiceGrp is given to the list before the
    // close has finished.
    const auto closing = game.rollDiceGrp;
    closeRollDiceGrp(game);
    harness.ms(300);
    auto list = runtime.stage().insert(std::make_shared<RollDiceGrp>());
    list->isList = true;
    game.rollDiceGrp = list;
    game.listScrollView = runtime.stage().insert(std::make_shared<platform::ScrollView>(
        runtime, platform::ScrollViewOptions{.width = 300, .height = 300}));
    harness.ms(kCloseFinishMs);
    EXPECT_TRUE(closing->isRemoved());
    EXPECT_EQ(game.rollDiceGrp, list);
    EXPECT_FALSE(list->isRemoved());
    ASSERT_NE(game.listScrollView, nullptr);
    EXPECT_FALSE(game.listScrollView->isRemoved());
}

TEST_F(RollClose, AnOpponentWhoHasRolledHandsTheTurnOverInsteadOfTheRow) {
    selectInmate(20);
    createRollDiceGrp(game, "spin", "persuade");
    // Marks the opponent's roll as done, which makes the close put up the next panel. Action and
    // item change places: "spin" with "persuade" becomes "persuade" with "spin".
    game.rollDiceGrp->createNextAction = true;
    game.rollDiceGrp->persuadFor = "recruit";
    closeRollDiceGrp(game, {.nextRow = ButtonRow{"back"}});
    harness.ms(kCloseFinishMs + 20);
    ASSERT_NE(game.rollDiceGrp, nullptr);
    EXPECT_EQ(game.rollDiceGrp->currentAction, "persuade");
    EXPECT_EQ(game.rollDiceGrp->currentItem, "spin");
    EXPECT_TRUE(game.rollDiceGrp->editBackButton);
    EXPECT_EQ(game.rollDiceGrp->persuadFor, "recruit");
    EXPECT_TRUE(barCommands().empty());  // the next row is not shown
}

TEST_F(RollClose, AKeptPanelStaysAndOnlyTheNextRowIsShown) {
    createRollDiceGrp(game, "blame");
    const auto kept = createDescriptionGrp(game, {.titlePicture = game.texts.picture("t_tips.png"), .text = "Kept."});
    game.descriptionGrp = kept;
    game.sceneGrp.skillButtonArrays = {"idle", "nap"};
    // The saved "idle" and "nap" are a row that could come back; the given next row has to win
    // over them, and the panel passed as keep has to outlive the close.
    closeRollDiceGrp(game, {.keep = kept, .nextRow = ButtonRow{"continue"}});
    EXPECT_TRUE(barCommands().empty());
    harness.ms(kCloseFinishMs + 20);
    EXPECT_EQ(game.rollDiceGrp, nullptr);
    EXPECT_EQ(game.descriptionGrp, kept);
    EXPECT_FALSE(kept->isRemoved());
    EXPECT_EQ(barCommands(), std::vector<std::string>{"continue"});
}

}  // namespace
}  // namespace game::test
