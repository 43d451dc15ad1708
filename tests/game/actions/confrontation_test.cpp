// A player's road through the confrontations: select an inmate, pick a
// fight, the opponent rolls first, then the player, and the outcome panel
// and what follows it change the records.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/bar/dispatcher.h"
#include "game/actions/fight_tutorial.h"
#include "game/core/contains.h"
#include "game/interface/command_button.h"
#include "game/figure/char_figure.h"
#include "game/stage/location.h"
#include "platform/runtime.h"
#include "support/bar_reading.h"
#include "support/new_game_fixture.h"

namespace game::test {
namespace {

using Row = std::vector<std::string>;

// Drives a contest with real taps in a fixed order: opponentRolls selects an inmate and lets him
// roll, playerTurn opens the player's panel, the test presses the action, and tapOutcomeAway
// closes the result. Each helper expects the bar that the one before it leaves behind.
class Confrontation : public NewGameTest {
protected:
    Confrontation() {
        data().weeklyReset.randomEventLocation = "ended";  // no day's event comes in between
        createLocation(game, "bg_outdoor6");
        game.sceneGrp.charSkillArray = ButtonRow{"deselect", "social", "fight"};
        data().tutorialRoll2 = 100;  // the fight-roll tutorial refused
        harness.ms(1000);
    }

    // Entries of the figure list can be null and are skipped. Returns null when the scene holds no
    // inmate, so callers check the result before tapping.
    CharFigurePtr firstInmate() const {
        for (const auto& figure : game.sceneGrp.allCharArray)
            if (figure && !figure->isPlayer && !figure->isGuard) return figure;
        return nullptr;
    }
    // Taps the middle of the drawn figure. Another figure standing in front can take the tap, so
    // the one that got selected may differ from the one passed in.
    void tapOn(const CharFigure& figure) {
        const platform::Bounds box = figure.body->contentBounds();
        harness.tap((box.xMin + box.xMax) / 2, (box.yMin + box.yMax) / 2);
        harness.ms(400);
    }
    // Needs the button on the bar and within reach. If it isn't, the ASSERT returns at once and
    // the clock doesn't move.
    void press(const std::string& command, double thenMs) {
        ASSERT_TRUE(harness.tapButton(command)) << command << " not on the bar";
        harness.ms(thenMs);
    }
    void setStats(int value) {
        for (const char* stat : {"str", "agi", "int", "cha", "luck"}) data().charStats.stat(stat) = value;
    }
    // Selects the first inmate and plays the opponent's turn of `action`
    // from the fight menu (or the bar, for a killing); returns the opponent.
    CharFigurePtr opponentRolls(const std::string& action) {
        const CharFigurePtr inmate = firstInmate();
        // ASSERT needs a function returning void, so here the check is an EXPECT followed by a
        // return of null, which the tests then assert on.
        EXPECT_TRUE(inmate);
        if (!inmate) return nullptr;
        tapOn(*inmate);
        // The figure under the finger: the first inmate, or one standing in front of him.
        const CharFigurePtr selected = game.sceneGrp.currentSelectedChar;
        EXPECT_TRUE(selected && !selected->isPlayer && !selected->isGuard);
        if (!selected) return nullptr;
        press("fight", 1000);
        if (action == "kill" || action == "bully" || action == "beatUp") {
            EXPECT_EQ(barCommands(game), (Row{"back", "bully", "beatUp", "kill"}));
        }
        press(action, 1500);
        EXPECT_TRUE(game.rollDiceGrp && game.rollDiceGrp->currentAction == "spin");
        EXPECT_EQ(barCommands(game), (Row{"back", "spin"}));
        press("spin", 4000);
        // Once the opponent has rolled, "back" is gone: the player can only fight on.
        EXPECT_EQ(barCommands(game), (Row{"fightOn"}));
        EXPECT_GT(game.sceneGrp.opponentNumber, 0);
        return selected;
    }
    // "fightOn": the opponent's panel goes and the player's opens against his total.
    void playerTurn(const std::string& action) {
        press("fightOn", 1500);
        ASSERT_TRUE(game.rollDiceGrp);
        // The two fields trade places between the turns: during the opponent's roll "spin" was the
        // current action, now it is the current item.
        EXPECT_EQ(game.rollDiceGrp->currentAction, action);
        EXPECT_EQ(game.rollDiceGrp->currentItem, "spin");
    }
    bool outcomeOpen() const { return game.outComeGrp.group != nullptr; }
    // Once the panel has risen, a tap beside its cards sends it away.
    void tapOutcomeAway() {
        // The handler has to be in place before the tap, or the tap would do nothing and the later
        // checks would fail for a less obvious reason.
        ASSERT_TRUE(game.outComeGrp.t_tapAnywhere);
        harness.tap(10, 470);
        harness.ms(1500);
    }
};

TEST_F(Confrontation, BullyingAnInmateIsWonAndChangesTheRecords) {
    setStats(30);  // rolls 60, more than any inmate reaches
    const double energy = data().stats[2];
    const double money = data().money;
    const CharFigurePtr victim = opponentRolls("bully");
    ASSERT_TRUE(victim);
    // Read before the player's roll, because the outcome lowers it.
    const int before = data().relationPrisoner[victim->charNum];
    playerTurn("bully");
    EXPECT_EQ(barCommands(game), (Row{"bully"}));
    press("bully", 5000);
    ASSERT_TRUE(outcomeOpen());
    EXPECT_EQ(data().myRecord.bullyCount, 1);
    EXPECT_EQ(data().myRecord.bullyArray, OneList<int>{victim->charNum});
    EXPECT_TRUE(contains(data().weeklyReset.stayAwayList, victim->charNum));
    // The relation drops by 25 but not below -100: 10 becomes -15, while -90 becomes -100.
    EXPECT_EQ(data().relationPrisoner[victim->charNum], std::max(-100, before - 25));
    // 18 is the price of the whole contest, both rolls together.
    EXPECT_EQ(data().stats[2], energy - 18);
    EXPECT_GE(data().money, money + 6);

    tapOutcomeAway();
    EXPECT_FALSE(outcomeOpen());
    EXPECT_EQ(barCommands(game), (Row{"bullySuccess"}));
    // Tapping the panel away isn't the end. The result button is what drops the selection, removes
    // the roll panel and makes the figures clickable again.
    press("bullySuccess", 1000);
    EXPECT_FALSE(game.sceneGrp.currentSelectedChar);
    EXPECT_FALSE(game.rollDiceGrp);
    EXPECT_TRUE(game.sceneGrp.allCharClickable);
}

TEST_F(Confrontation, ALostBeatUpSendsThePlayerToTheSickBayAndTheWinnerToSolitary) {
    setStats(1);
    const CharFigurePtr winner = opponentRolls("beatUp");
    ASSERT_TRUE(winner);
    // Has to come after the opponent's roll, which sets this number itself, and before playerTurn
    // opens the panel that is played against it.
    game.sceneGrp.opponentNumber = 99;  // out of the player's reach
    playerTurn("beatUp");
    press("beatUp", 5000);
    ASSERT_TRUE(outcomeOpen());
    // The winner is on the solitary list as soon as the panel opens; the player's move to the sick
    // bay is checked after the panel is gone.
    EXPECT_TRUE(contains(data().weeklyReset.solitaryList, winner->charNum));
    tapOutcomeAway();
    EXPECT_EQ(game.sceneGrp.whichScene, "bg_sickBay");
    EXPECT_TRUE(data().injured);
    EXPECT_EQ(data().sickBayTime, 6);
    EXPECT_EQ(data().myRecord.injured, 1);
}

TEST_F(Confrontation, ASecondMurderEndsOnDeathRow) {
    setStats(30);
    data().murdererCount = 1;  // a murder charged before
    // Gives the player a way to kill. Without one the command is refused before any roll, as
    // AKillWithoutAWayToKillIsRefused shows.
    data().charInfos.skills = {"killer"};
    const CharFigurePtr victim = opponentRolls("kill");
    ASSERT_TRUE(victim);
    playerTurn("kill");
    EXPECT_EQ(barCommands(game), (Row{"selectWeapon", "kill"}));
    press("kill", 5000);
    ASSERT_TRUE(outcomeOpen());
    tapOutcomeAway();
    EXPECT_TRUE(victim->died);
    EXPECT_TRUE(contains(data().deadList, victim->charNum));
    ASSERT_TRUE(game.sceneGrp.guardChar);
    EXPECT_EQ(game.sceneGrp.currentEvent, "killSuccess");
    // The guard's event moves on by the clock alone, from "killSuccess" to "goSolitary"; no button
    // is pressed in between.
    harness.ms(3600);
    EXPECT_EQ(game.sceneGrp.currentEvent, "goSolitary");
    EXPECT_EQ(game.sceneGrp.solitaryTime, 48);
    press("continue", 1500);
    ASSERT_TRUE(outcomeOpen());
    EXPECT_TRUE(data().charInfos.deathRow);
    EXPECT_EQ(data().sentenceDay, 30);
    EXPECT_EQ(data().myRecord.prisonSentence, -1);
    // A count of its own: the murder preset in `murdererCount` isn't in it, so this kill makes it
    // 1, not 2.
    EXPECT_EQ(data().myRecord.killCount, 1);
    EXPECT_TRUE(contains(data().titles, std::string("titles_DeathSentence")));
    tapOutcomeAway();
    EXPECT_EQ(barCommands(game), (Row{"continue"}));
}

TEST_F(Confrontation, AKillWithoutAWayToKillIsRefused) {
    const CharFigurePtr inmate = firstInmate();
    ASSERT_TRUE(inmate);
    tapOn(*inmate);
    press("fight", 1000);
    press("kill", 500);
    EXPECT_FALSE(game.rollDiceGrp);
    EXPECT_EQ(barCommands(game), (Row{"back"}));
    EXPECT_EQ(bubbleLine(game), game.texts.text("murder", 14));
}

TEST_F(Confrontation, TheOpponentsRollNeedsTheEnergyOfTheContest) {
    const CharFigurePtr inmate = firstInmate();
    ASSERT_TRUE(inmate);
    tapOn(*inmate);
    press("fight", 1000);
    press("bully", 1500);
    // One short of the 18 a bullying costs. The energy is lowered after the panel is open because
    // the check is made at the press of "spin"; a refusal leaves panel and bar as they were, so
    // the same press works at 18.
    data().stats[2] = 17;
    press("spin", 500);
    EXPECT_FALSE(game.rollDiceGrp->createNextAction);
    EXPECT_EQ(barCommands(game), (Row{"back", "spin"}));
    data().stats[2] = 18;
    press("spin", 100);
    EXPECT_TRUE(game.rollDiceGrp->createNextAction);
}

TEST_F(Confrontation, TheFirstContestShowsTheFightRollTutorial) {
    // The constructor stored 100 to keep the tutorial away; an empty field brings it back.
    data().tutorialRoll2.reset();
    const CharFigurePtr inmate = firstInmate();
    ASSERT_TRUE(inmate);
    tapOn(*inmate);
    press("fight", 1000);
    press("bully", 1500);
    EXPECT_EQ(data().tutorialRoll2, 2);
    ASSERT_TRUE(game.tutorialGrp2);
    EXPECT_FALSE(harness.tapButton("spin"));  // the overlay covers the bar
    // A plain tap doesn't move this step on. The stored step stays at 2 until the stat popup is
    // closed, goes to 3 then, and to 4 when the player's turn opens.
    harness.tap(160, 300);
    harness.ms(100);
    EXPECT_EQ(data().tutorialRoll2, 2);
    ASSERT_TRUE(game.tutorialGrp2);
    EXPECT_EQ(game.tutorialGrp2->children().size(), 3u);  // the blocking step: two layers and its picture

    fightTutorialPopupClosed(game);  // a reel's stat popup closed
    EXPECT_EQ(data().tutorialRoll2, 3);
    EXPECT_FALSE(game.tutorialGrp2);
    press("spin", 4000);
    press("fightOn", 1500);
    EXPECT_EQ(data().tutorialRoll2, 4);
    EXPECT_TRUE(game.tutorialGrp2);
}

TEST_F(Confrontation, AWonBullyEventPlaysItsLinesThenTheAttackerLeaves) {
    const CharFigurePtr attacker = firstInmate();
    ASSERT_TRUE(attacker);
    SceneGrp& scene = game.sceneGrp;
    // The number of lines is drawn at random, 1 or 3, so twelve fixed seeds give both lengths a
    // chance and stay repeatable. The end of a conversation clears the event, the attacker and the
    // locks, so each round sets them again.
    for (int seed = 1; seed <= 12; ++seed) {
        game.random.seed(static_cast<std::uint64_t>(seed));
        scene.currentEvent = "bully";
        scene.bullyChar = attacker;
        attacker->lockChar = true;
        game.dispatch.eventLock = true;
        pressCommand(game, "bullySuccess");
        ASSERT_TRUE(scene.conversationArray);
        const std::size_t lines = scene.conversationArray->size() - 1;  // the closing call last
        EXPECT_TRUE(lines == 1 || lines == 3) << lines;
        // One press for each line and one more for the closing call: 1 line takes 2 presses, 3
        // lines take 4.
        for (std::size_t k = 0; k <= lines; ++k) pressCommand(game, "continue");
        EXPECT_FALSE(scene.currentEvent);
        EXPECT_FALSE(scene.bullyChar);
        EXPECT_FALSE(game.dispatch.eventLock);
        EXPECT_FALSE(attacker->lockChar);
        harness.ms(700);
    }
    // Without an event a lost roll's "bullyFailed" does nothing.
    game.dispatch.eventLock = true;
    // The last round left no current event. The lock set just above shows whether the command
    // touched anything.
    pressCommand(game, "bullyFailed");
    EXPECT_TRUE(game.dispatch.eventLock);
}

}  // namespace
}  // namespace game::test
