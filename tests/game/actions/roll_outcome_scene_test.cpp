// Every rolled action of the resolution's table, won and lost, on an open
// roll panel in a scene: the verdict comes, then an outcome panel or the
// follow-up row, and tapping the panel away runs what follows.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/actions/roll_resolution.h"
#include "game/core/contains.h"
#include "game/figure/char_figure.h"
#include "game/interface/bars.h"
#include "game/interface/command_button.h"
#include "game/roll/roll_panel.h"
#include "game/rules/tables/game_table.h"
#include "game/stage/create_char.h"
#include "game/stage/location.h"
#include "platform/runtime.h"
#include "support/bar_reading.h"
#include "support/new_game_fixture.h"

namespace game::test {
namespace {

// contest decides how the roll is opened; the two outcome flags are what the test expects
// afterwards. A false flag means that a row of buttons must follow instead of a panel, as for
// "rope" whether won or lost.
struct SceneCase {
    const char* action;
    bool contest;   // rolled on the player's turn of a contest
    bool outcome;      // an outcome panel when won
    bool lostOutcome;  // and when lost
};

class RollOutcomeScene : public NewGameTest {};

TEST_F(RollOutcomeScene, EveryActionResolvesOnItsPanelWonAndLost) {
    const SceneCase cases[] = {
        {"takeFood", true, true, true},  {"takeDesert", true, true, true}, {"bully", true, true, true},
        {"extort", true, true, true},    {"beatUp", true, true, true},     {"kill", true, true, true},
        {"assassinate", true, true, true}, {"boxing", true, true, true},   {"persuade", true, false, false},
        {"shower", false, true, false},  {"pickUpSoap", false, false, true}, {"gamble", false, true, true},
        {"cheat", false, true, true},    {"steal", false, true, false},    {"blame", false, true, true},
        {"rope", false, false, false},   {"lockPick", false, false, false},
    };
    for (const SceneCase& c : cases) {
        for (const bool won : {true, false}) {
            SCOPED_TRACE(std::string(c.action) + (won ? " won" : " lost"));
            // A new game for each of the 34 runs (17 actions, won and lost) keeps one result from
            // changing the next.
            startNewGame(game, kPlainPrisoner);
            createLocation(game, "bg_outdoor6");
            harness.ms(1000);
            game.table.gambleHowMuch = 1;
            game.sceneGrp.opponentNumber = 12;
            game.sceneGrp.currentSelectedChar = createChar(game, CharWho::inmate(20), {.x = 100, .y = 300});
            // action is a const char*, so comparing it with a bare literal would compare
            // addresses; the std::string makes it compare the text.
            const bool steal = c.action == std::string("steal");
            // A contest is opened as the player's spin. Of the others, only "steal" names an item
            // and passes true.
            if (c.contest) createRollDiceGrp(game, c.action, "spin", true);
            else createRollDiceGrp(game, c.action, steal ? std::optional<std::string>("spike") : std::nullopt, steal);
            harness.ms(1000);
            // The target is read from rollBar next, so both the panel and its bar must exist by
            // now.
            ASSERT_TRUE(game.rollDiceGrp && game.rollDiceGrp->rollBar);
            const double target = game.rollDiceGrp->rollBar->maxNum;
            // The two rolls sit right on the edge: with a target of 12, a 12 wins and an 11 loses.
            game.rollDiceGrp->myRollNum = won ? target : target - 1;
            // Resolving directly skips the spinning reels, so the number just set is the one
            // judged.
            resolveRoll(game);
            harness.ms(1500);
            const bool panel = game.outComeGrp.group != nullptr;
            EXPECT_EQ(panel, won ? c.outcome : c.lostOutcome);
            if (panel) {
                harness.ms(1000);
                harness.tap(10, 470);
                harness.ms(1500);
                EXPECT_FALSE(game.outComeGrp.group);
            } else {
                EXPECT_FALSE(barCommands(game).empty());
            }
            createLocation(game, "bg_outdoor6");
            harness.ms(700);
        }
    }
}

TEST_F(RollOutcomeScene, AKilledGuardIsNoInmateOfTheRoster) {
    createLocation(game, "bg_outdoor6");
    harness.ms(1000);
    const CharFigurePtr guard = createChar(game, CharWho::staff(2), {.x = 100, .y = 300});
    game.sceneGrp.currentSelectedChar = guard;
    // The roll of 12 set below meets this number exactly, which is enough to win.
    game.sceneGrp.opponentNumber = 12;
    createRollDiceGrp(game, "kill", "spin", true);
    harness.ms(1000);
    game.rollDiceGrp->myRollNum = 12;
    resolveRoll(game);
    harness.ms(2500);
    harness.tap(10, 470);
    harness.ms(1500);
    EXPECT_TRUE(guard->died);
    // The guard is staff number 2, and the roster has an inmate 2 as well; his death must not be
    // entered under that shared number.
    EXPECT_FALSE(contains(data().deadList, 2));  // inmate 2 lives on
}

TEST_F(RollOutcomeScene, KilledByAGangsKillerTheGameEnds) {
    createLocation(game, "bg_outdoor6");
    harness.ms(1000);
    const int killer = present("mobsters")[1];
    game.sceneGrp.currentSelectedChar = createChar(game, CharWho::inmate(killer), {.x = 100, .y = 300});
    // This event marks the fight as the gang's attempt on the player's life. The roll of 29
    // against 30 then loses it by one.
    game.sceneGrp.currentEvent = "gangKill";
    game.sceneGrp.opponentNumber = 30;
    createRollDiceGrp(game, "kill", "spin", true);
    harness.ms(1000);
    game.rollDiceGrp->myRollNum = 29;
    resolveRoll(game);
    // Taps away one panel after another until the ending is recorded. The limit of six ends the
    // loop if no ending ever comes, and the check below then fails.
    for (int panel = 0; panel < 6 && data().myRecord.endResult.empty(); ++panel) {
        harness.ms(2500);
        harness.tap(10, 470);
    }
    EXPECT_EQ(data().myRecord.endResult, "t_final_deadGang");
    EXPECT_TRUE(contains(data().titles, std::string("titles_mobsters_victim")));
    EXPECT_EQ(data().stats[1], 0);  // happiness -100
}

TEST_F(RollOutcomeScene, ACompletedTunnelOpensItsPanel1800MsAfterTheLastStop) {
    createLocation(game, "bg_outdoor6");
    harness.ms(1000);
    createRollDiceGrp(game, "digTunnel", "executionRoomToSickBay", true);
    harness.ms(1000);
    game.rollDiceGrp->myRollNum = 1;
    resolveRoll(game);
    // The tunnel's number is stored as soon as the roll is resolved; only the panel waits.
    EXPECT_EQ(data().digTunnel["executionRoomToSickBay"], 1);
    harness.ms(1740);  // a frame short of 1800 ms
    EXPECT_FALSE(game.outComeGrp.group);
    EXPECT_FALSE(game.rollDiceGrp->rollFinished);
    // 1740 and 80 make 1820 ms, so the two readings lie on either side of 1800. rollFinished must
    // turn true together with the panel, not before it.
    harness.ms(80);
    EXPECT_TRUE(game.outComeGrp.group);
    EXPECT_TRUE(game.rollDiceGrp->rollFinished);
}

TEST_F(RollOutcomeScene, AnUnfinishedDigOffersToDigOnAt400Ms) {
    createLocation(game, "bg_outdoor6");
    harness.ms(1000);
    createRollDiceGrp(game, "digTunnel", "kitchenToBus", true);
    harness.ms(1000);
    // A number of 20 leaves the tunnel unfinished, where the 1 in the test above completed one.
    // The row is therefore due instead of a panel, and 450 ms is just past its 400.
    game.rollDiceGrp->myRollNum = 20;
    resolveRoll(game);
    harness.ms(450);
    EXPECT_EQ(data().digTunnel["kitchenToBus"], 20);
    EXPECT_EQ(barCommands(game), (std::vector<std::string>{"digTunnel", "digTunnel2", "petCreeper"}));
}

}  // namespace
}  // namespace game::test
