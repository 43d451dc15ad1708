// The roll panel: its lines, its button row once it has slid in, the
// re-targeted commands, the turn line that blinks, and the portrait.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/interface/bars.h"
#include "game/roll/roll_panel.h"
#include "game/rules/tables/game_table.h"
#include "game/rules/tables/roster.h"
#include "platform/text.h"
#include "roll_fixture.h"
#include "support/page_support.h"

namespace game::test {
namespace {

using RollPanel = RollTest;

// One panel to create and the button row it must end with. An absent argument is passed on as
// absent; event and skills default to empty, so a case names them only when they matter to its
// row.
struct RowCase {
    std::string action;
    std::optional<std::string> argument;
    std::vector<std::string> commands;  // after re-targeting
    std::optional<std::string> event{};
    std::vector<std::string> skills{};
};

TEST_F(RollPanel, TheRowComesWhenThePanelHasSlidInWithItsCommandsRetargeted) {
    // Fixes the price button that the gamble and cheat rows expect: 2 gives "price2".
    game.table.gambleHowMuch = 2;
    const RowCase cases[] = {
        {"shower", {}, {"back", "shower"}},
        {"gamble", {}, {"gamble", "price2"}},
        {"cheat", {}, {"cheat", "price2"}},
        {"steal", "coin", {"cancel", "coin"}},
        {"digTunnel", "toiletToStoreRoom", {"digTunnel", "digTunnel2", "petCreeper"}},
        {"kidnap", {}, {"selectWeapon"}},
        {"spin", "bully", {"back", "spin"}},
        {"spin", "boxing", {"boxing1", "spin"}},
        {"spin", "beatUp", {"gangTable", "spin"}, "gangTable"},
        {"bully", "spin", {"bully"}},
        {"kill", "spin", {"selectWeapon"}},
        {"kill", "spin", {"selectWeapon", "kill"}, std::nullopt, {"killer"}},
        {"kill", "spin", {"selectWeapon", "kill"}, "gangKill"},
        {"kill", "spin", {"kill"}, "kill"},
    };
    selectInmate(20);
    // The four kill cases trace what unlocks the command: with neither event nor skill only
    // "selectWeapon" shows, the skill "killer" or the event "gangKill" adds "kill", and the event
    // "kill" leaves "kill" alone.
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.action + " " + c.argument.value_or(""));
        game.sceneGrp.currentEvent = c.event;
        // Event, skills and weapon are set anew for each case, so that the "killer" of one case
        // cannot unlock the command in the next.
        data().charInfos.skills = OneList<std::string>(c.skills);
        game.sceneGrp.selectedWeapon = "dart";
        createRollDiceGrp(game, c.action, c.argument);
        // The row is absent at 550 ms and present at 750 ms, so it has to appear between the two.
        harness.ms(550);
        EXPECT_TRUE(barCommands().empty());
        harness.ms(200);
        EXPECT_EQ(barCommands(), c.commands);
        // An empty optional compares unequal to a string, so the kill cases without an event are
        // covered too. In them the "dart" set above must be gone again; the case with the event
        // "kill" is left out of this check.
        if (c.argument == "spin" && c.action == "kill" && c.event != "kill") {
            EXPECT_FALSE(game.sceneGrp.selectedWeapon);
        }
        game.rollDiceGrp->removeSelf();
        game.rollDiceGrp.reset();
    }
}

TEST_F(RollPanel, TwoSidedPanelsBlinkTheTurnLineAndShowTheTotalOnTheOpponentsTurn) {
    selectInmate(20);
    createRollDiceGrp(game, "spin", "bully");
    const auto& panel = game.rollDiceGrp;
    // With "spin" as the action it is the opponent who rolls, and the second argument is kept as
    // the action that follows.
    EXPECT_EQ(panel->nextAction, "bully");
    EXPECT_EQ(panel->myDescription->text, game.texts.text("actions", "bully1"));
    EXPECT_EQ(panel->myDescription2->text, game.texts.text("rollDice", "oppTurn"));
    EXPECT_EQ(panel->barStatus_t->text, game.texts.text("rollDice", "rollNum"));
    EXPECT_TRUE(panel->rollBar->showZero);
    EXPECT_EQ(panel->rollBar->maxNum, 1);
    EXPECT_EQ(panel->rollBar->myText->text, "0");
    updateStatBar(game, *panel->rollBar, 7, true);
    EXPECT_EQ(panel->rollBar->myText->text, "7") << "the bare total, above the target of 1";
    EXPECT_EQ(panel->toBlink, panel->myDescription2);
    // The count starts at 1, so eight frames bring it to 9 with the line still shown, and the
    // ninth hides it.
    frames(8);
    EXPECT_TRUE(panel->myDescription2->isVisible);
    frames(1);  // the count reaches 10
    EXPECT_FALSE(panel->myDescription2->isVisible);
    frames(5);
    EXPECT_TRUE(panel->myDescription2->isVisible);
    EXPECT_NE(game.descriptionGrp, nullptr);
    EXPECT_NE(game.opponentBonusGrp, nullptr);

    // Taken while the line still blinks, so that one listener fewer afterwards stands for the
    // blink step alone. Frames are stepped before the second count to give the step its turn after
    // the panel is gone.
    const std::size_t listeners = runtime.frameListeners().count();
    panel->removeSelf();  // taken down by something else: its blink step ends too
    frames(2);
    EXPECT_EQ(runtime.frameListeners().count(), listeners - 1);
}

TEST_F(RollPanel, ATapOnTheOpponentsPanelOpensThePageOfWhoeverRolls) {
    // Three different inmates, so that the page opened by the tap tells whether the boxer or the
    // selected one was used.
    selectInmate(20);
    game.sceneGrp.boxer1 = createChar(game, CharWho::inmate(30), {.x = 150, .y = 300});
    game.sceneGrp.boxer2 = createChar(game, CharWho::inmate(31), {.x = 200, .y = 300});
    game.sceneGrp.currentEvent = "watchBoxing";
    createRollDiceGrp(game, "spin", "bully");
    harness.ms(1000);
    ASSERT_FALSE(game.btmNavGrp.buttonGrp.empty());
    ASSERT_TRUE(harness.tapReachable(game.rollDiceGrp));
    harness.ms(700);
    ASSERT_NE(game.skillPageGrp, nullptr);
    EXPECT_TRUE(pageShows(game, game.roster.prisoner(30).charStats.name)) << "the first boxer, not the selected inmate";
}

TEST_F(RollPanel, ThePlayersTurnTargetsTheOpponentsTotal) {
    selectInmate(20);
    // Has to be set before the panel is created, since the bar takes its maximum of 17 at
    // creation.
    game.sceneGrp.opponentNumber = 17;
    createRollDiceGrp(game, "persuade", "spin");
    const auto& panel = game.rollDiceGrp;
    EXPECT_TRUE(panel->editBackButton);
    EXPECT_EQ(panel->rollBar->maxNum, 17);
    EXPECT_EQ(panel->myDescription2->text, game.texts.text("rollDice", "playerTurn"));
    EXPECT_NE(game.playerBonusGrp, nullptr);
    EXPECT_EQ(game.opponentBonusGrp, nullptr);
}

TEST_F(RollPanel, ADigPanelStartsAtTheTunnelsProgress) {
    data().digTunnel["toiletToStoreRoom"] = 35;
    // The stored 35 becomes the starting total on a bar that runs to 100, so a dig goes on from
    // where it stood. The tunnel's key also supplies the two location names joined in the second
    // line.
    createRollDiceGrp(game, "digTunnel", "toiletToStoreRoom", true);
    const auto& panel = game.rollDiceGrp;
    EXPECT_EQ(panel->digTunnel, "toiletToStoreRoom");
    EXPECT_EQ(panel->myRollNum, 35);
    EXPECT_EQ(panel->rollBar->maxNum, 100);
    EXPECT_EQ(panel->myDescription2->text, game.texts.text("locationName", "toilet") + " <---> " +
                                               game.texts.text("locationName", "storeRoom"));
    ASSERT_NE(game.spinBoxGrp, nullptr);
    EXPECT_EQ(game.spinBoxGrp->numOfRolles, 1);
}

}  // namespace
}  // namespace game::test
