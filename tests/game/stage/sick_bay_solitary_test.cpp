// The sick bay and solitary as a player lives them: the greetings, the rows,
// the hours passing on the wall, the doctor's deal and the way out.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "game/actions/roll_resolution.h"
#include "game/core/contains.h"
#include "game/interface/bars.h"
#include "game/roll/roll_panel.h"
#include "game/rules/logic/checks.h"
#include "game/stage/schedule.h"
#include "game/stage/tutorial.h"
#include "support/punishment_places_fixture.h"

namespace game::test {
namespace {

using Row = std::vector<std::string>;

// Starts each test with three hours left of the stay. OneList counts from 1, so the 40 is
// stats[3], the value the treatments below raise. A test that needs another start writes over
// these before it enters.
class SickBay : public PlacesTest {
protected:
    SickBay() {
        data().stats = {60, 60, 40};
        data().sickBayTime = 3;
    }
    std::string countdown() const { return scene.sickBayText ? scene.sickBayText->text : ""; }
    int patients() const {
        int lying = 0;
        for (const CharFigurePtr& figure : scene.allCharArray)
            if (figure->lieDown && !figure->isPlayer) ++lying;
        return lying;
    }
};

TEST_F(SickBay, AnIllnessIsTreatedAndHealedAndTheDoctorLetsThePlayerGo) {
    data().weeklyReset.medicalCondition = 1;
    // Writes over the fixture's 3, so the 3 found after the arrival can only have come from the
    // routing.
    data().sickBayTime = 0;
    data().myTime = 13;
    goToScheduledLocation(game);  // a condition due at one o'clock: three hours in the sick bay
    harness.ms(1000);
    ASSERT_EQ(scene.whichScene, "bg_sickBay");
    EXPECT_EQ(data().sickBayTime, 3);
    EXPECT_EQ(bubbleLine(game), line("doctorSalad", 2));
    EXPECT_TRUE(saidBy(scene.mainChar));
    press("continue");
    EXPECT_EQ(bubbleLine(game), line("doctorSalad", 3));
    press("continue");
    EXPECT_EQ(barCommands(game), (Row{"leave", "heal", "steal", "digTunnel", "medication"}));

    press("medication");
    closePanel();
    EXPECT_EQ(data().weeklyReset.medicalCondition, 0);
    // Medication takes stats[3] from 40 to 42 and uses one hour, 13 to 14, which leaves 2 of the 3
    // hours on the countdown. With the condition cleared, its button is gone from the row.
    EXPECT_EQ(data().stats[3], 42);
    EXPECT_EQ(data().myTime, 14);
    EXPECT_EQ(countdown(), fill(line("myDialogue", "timeLeft"), "888", 2));
    EXPECT_EQ(barCommands(game), (Row{"leave", "heal", "steal", "digTunnel"}));

    // Two healings use up the 2 hours left. Together they take stats[3] from 42 to 58, and the
    // second one ends the stay, so the doctor speaks instead of the row coming back.
    for (int hour = 0; hour < 2; ++hour) {
        press("heal");
        closePanel();
    }
    EXPECT_EQ(data().stats[3], 58);
    EXPECT_EQ(data().stats[2], 64);
    EXPECT_EQ(data().sickBayTime, 0);
    EXPECT_EQ(bubbleLine(game), line("myDialogue", "SickBayTimeUp"));
    EXPECT_TRUE(saidBy(scene.docChar));
    press("continue");
    harness.ms(6000);  // he walks out; the schedule takes him on
    EXPECT_TRUE(data().location.scene.starts_with("bg_cell")) << data().location.scene;
}

// The cases share one game, so each sets the three records again, and does so before enter, since
// the place is built from them.
TEST_F(SickBay, TheBedsTheDoctorsAndTheGreetingFollowTheRecords) {
    struct Case {
        const char* name;
        OneList<int> injured;
        bool playerInjured;
        MadDoctorState bought;
        int patients;
        Row madDoctor;
        std::string greeting;  // "" for none: the row at once
    };
    // A skill already bought drops out of the mad doctor's row. With luck bought, "deselect"
    // stands first in its place; with all five bought, "deselect" is all that is left.
    MadDoctorState luckDone;
    luckDone.luck = true;
    MadDoctorState allDone{true, true, true, true, true, ""};
    // Three patients lie here in each case: the first three of five injured, three drawn ones when
    // the list is empty, or number 20 with two drawn ones beside the injured player.
    const Case cases[] = {
        {"five injured: three beds", {20, 21, 22, 23, 24}, false, {}, 3, {"luck", "str", "agi", "cha", "int"}, ""},
        {"nobody injured: drawn patients", {}, false, luckDone, 3, {"deselect", "str", "agi", "cha", "int"}, ""},
        {"an injured player in the front bed", {20}, true, allDone, 3, {"deselect"}, line("doctorSalad", 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        data().weeklyReset.injuredList = c.injured;
        data().injured = c.playerInjured;
        data().madDoctor = c.bought;
        enter("bg_sickBay", 10, true);
        EXPECT_EQ(patients(), c.patients);
        // The set drops repeated numbers, so its size equals the patient count only if no inmate
        // lies in two beds.
        std::set<int> distinct;
        for (const CharFigurePtr& figure : scene.allCharArray)
            if (figure->lieDown && !figure->isPlayer) distinct.insert(figure->charNum);
        EXPECT_EQ(static_cast<int>(distinct.size()), c.patients);
        // The first injured in the list get the beds. Five injured check 20, 21 and 22, a list of
        // one checks 20 alone, and an empty list checks nothing.
        for (int k = 1; k <= 3 && k <= c.injured.size(); ++k) EXPECT_TRUE(distinct.contains(c.injured[k]));
        ASSERT_TRUE(scene.madDocChar && scene.madDocChar->charSkillArray);
        EXPECT_EQ(*scene.madDocChar->charSkillArray, c.madDoctor);
        EXPECT_EQ(scene.mainChar->lieDown, c.playerInjured);
        EXPECT_EQ(bubbleLine(game), c.greeting);
        if (c.greeting.empty()) EXPECT_EQ(barCommands(game), (Row{"leave", "heal", "steal", "digTunnel"}));
        else EXPECT_EQ(barCommands(game), Row{"continue"});
    }
}

TEST_F(SickBay, LeavingTakesTwoPressesAndALyingPlayerGoesStraightOn) {
    for (const bool lying : {false, true}) {
        SCOPED_TRACE(lying ? "lying" : "standing");
        data().injured = lying;
        data().sickBayTime = 3;
        enter("bg_sickBay", 10, true);
        if (lying) continueThrough();
        press("leave");
        // The first press only opens the warning, whose row uses the name "leave" again for the
        // real departure. The stay is untouched until that second press, so the player can still
        // go back.
        EXPECT_EQ(barCommands(game), (Row{"back", "leave"}));
        EXPECT_EQ(data().sickBayTime, 3);
        press("leave");
        EXPECT_EQ(data().sickBayTime, 0);
        // Checked before any time passes: a lying player is moved by the press itself. A standing
        // one first walks out, so his location is compared only after the 6 seconds.
        if (lying) {
            EXPECT_TRUE(data().location.scene.starts_with("bg_outdoor"));  // no walk
        }
        harness.ms(6000);
        EXPECT_TRUE(data().location.scene.starts_with("bg_outdoor")) << data().location.scene;
    }
}

TEST_F(SickBay, TheDoctorsKeyForAnOrigamiOrTheWardenAndSolitary) {
    // Full trust: the key card for an origami, the doctor's trust halved.
    data().relationGuards[10] = 100;
    addInventory(game, "origami", 1);
    enter("bg_sickBay", 10, true);
    select(scene.docChar);
    press("keyCard");
    EXPECT_EQ(barCommands(game), (Row{"back", "keyCard"}));
    press("keyCard");
    EXPECT_EQ(bubbleLine(game), line("convinceSalad", 3));
    EXPECT_EQ(barCommands(game), (Row{"back", "origami"}));
    press("origami");
    ASSERT_EQ(barCommands(game).size(), 2u);
    EXPECT_EQ(barCommands(game)[0], "keyCard");  // "cancel" goes back to the offer
    pressOnBar("origami");  // the items panel above shows an origami icon too
    EXPECT_EQ(bubbleLine(game), line("saladKey", 2));
    press("continue");
    closePanel();
    EXPECT_TRUE(checkInventory(game, "keyCard", 1, true));
    EXPECT_FALSE(checkInventory(game, "origami", 1, true));
    EXPECT_EQ(data().relationGuards[10], 50);
    EXPECT_EQ(data().myTime, 11);
    // Asked again with the card in his pocket: the doctor reminds him.
    select(scene.docChar);
    press("keyCard");
    EXPECT_EQ(bubbleLine(game), line("saladKey", 3));

    // One short of full trust: the warden comes in and solitary is announced.
    data().relationGuards[10] = 99;
    enter("bg_sickBay", 12, true);
    select(scene.docChar);
    press("unlockHandcuffs");
    press("unlockHandcuffs");
    ASSERT_TRUE(scene.wardenChar);
    waitForContinue();
    EXPECT_EQ(bubbleLine(game), line("saladFailed", 1));
    continueThrough();
    EXPECT_EQ(barCommands(game), Row{"solitary"});
    EXPECT_EQ(scene.solitaryTime, 4);
    EXPECT_TRUE(scene.cannotAvoid);
}

// Starts each test with a 24-hour stay. enterSolitary also presses past the guard's greeting, so a
// test that uses it begins at the row of actions; one that checks the greeting calls enter itself.
class Solitary : public PlacesTest {
protected:
    Solitary() { data().solitaryTime = 24; }
    void enterSolitary(int hour = 10) {
        enter("bg_solitary", hour);
        press("continue");
    }
};

TEST_F(Solitary, TheGuardGreetsTheCountdownShowsAndTheRowFollows) {
    enter("bg_solitary", 10);
    EXPECT_EQ(bubbleLine(game), line("escapeD", "solitary", 1));
    EXPECT_TRUE(saidBy(scene.guardChar));
    ASSERT_TRUE(scene.solitaryText);
    EXPECT_EQ(scene.solitaryText->text, fill(line("myDialogue", "timeLeft"), "888", 24));
    EXPECT_EQ(scene.layer->indexOf(*scene.mainChar), 0u);  // behind the cell picture
    press("continue");
    EXPECT_EQ(barCommands(game), (Row{"sleep", "goCrazy", "digTunnel"}));
    select(scene.guardChar);
    EXPECT_EQ(barCommands(game), (Row{"deselect", "social", "shower"}));
}

// Exhausted means stats[2] at 25 or below: 26 gets the refusal and no outcome panel, 25 lets him
// sleep.
TEST_F(Solitary, SleepingOnlyWhenExhaustedAndNeverPastTheStay) {
    data().stats = {60, 26, 60};
    enterSolitary();
    press("sleep");
    EXPECT_EQ(bubbleLine(game), line("escapeD", "solitary", 5));
    EXPECT_FALSE(game.outComeGrp.group);

    data().stats = {60, 25, 60};
    // Only 2 hours are left, so the sleep stops there, at 12 o'clock. Those hours change the stats
    // by -16, +10 and -2, from {60, 25, 60} to {44, 35, 58}.
    data().solitaryTime = 2;
    enterSolitary();
    press("sleep");
    closePanel();
    EXPECT_EQ(data().stats, (OneList<int>{44, 35, 58}));
    EXPECT_EQ(data().myTime, 12);
    EXPECT_EQ(data().solitaryTime, 0);
    // The stay is over: the guard lets him out.
    EXPECT_EQ(bubbleLine(game), line("solitary", 5));
    press("continue");
    harness.ms(6000);
    EXPECT_EQ(data().location.scene, "bg_kitchen");
}

TEST_F(Solitary, GoingCrazyPassesThreeToFiveHoursOrWhatIsLeft) {
    for (const int left : {24, 1}) {
        SCOPED_TRACE(left);
        data().stats = {60, 60, 60};
        data().solitaryTime = left;
        enterSolitary(8);
        press("goCrazy");
        closePanel();
        // The length is drawn by the game, so it is read back from the stay and the expected stats
        // follow from it: 4 hours would give stats[1] = 56 and stats[3] = 48. The range for
        // stats[2], a fall of 11 to 25, is the same for one hour as for five.
        const int hours = left - data().solitaryTime;
        if (left == 1) EXPECT_EQ(hours, 1);
        else EXPECT_TRUE(hours >= 3 && hours <= 5) << hours;
        EXPECT_EQ(data().stats[1], 60 - hours);
        EXPECT_EQ(data().stats[3], 60 - 3 * hours);
        EXPECT_TRUE(data().stats[2] >= 35 && data().stats[2] <= 49);
    }
}

TEST_F(Solitary, AShowerForAJokeWithTheGuardsFullTrustOnly) {
    data().relationGuards[5] = 99;
    enterSolitary();
    select(scene.guardChar);
    press("shower");
    EXPECT_EQ(bubbleLine(game), line("escapeD", "solitary", 7));
    press("continue");
    EXPECT_EQ(bubbleLine(game), line("escapeD", "solitary", 8));

    data().relationGuards[5] = 100;
    data().stats = {30, 30, 30};
    enterSolitary();
    select(scene.guardChar);
    press("shower");
    EXPECT_EQ(bubbleLine(game), line("escapeD", "solitary", 10));
    press("continue");
    EXPECT_EQ(barCommands(game), (Row{"back", "jokes"}));
    pressOnBar("jokes");  // no joke to tell
    EXPECT_FALSE(game.outComeGrp.group);
    // The press without a joke left the bar as it was, so the same button works once the item is
    // there. The joke is then used up and the shower takes an hour.
    addInventory(game, "jokes", 1);
    pressOnBar("jokes");
    continueThrough();
    closePanel();
    EXPECT_EQ(data().stats, (OneList<int>{70, 35, 40}));
    EXPECT_FALSE(checkInventory(game, "jokes", 1, true));
    EXPECT_EQ(data().myTime, 11);
}

}  // namespace
}  // namespace game::test

namespace game::test {
namespace {

// The back key on the two places' panels: a description closes with the
// bar's "back", an outcome panel as its tap would.
TEST_F(SickBay, TheBackKeyClosesThePanelsOfBothPlaces) {
    // Each case opens one panel through its function, then names the row that must stand once the
    // back key has closed it.
    struct Case {
        const char* name;
        const char* scene;
        std::function<void()> open;
        Row rowAfter;
    };
    const Row sickBayRow{"leave", "heal", "steal", "digTunnel"};
    const Case cases[] = {
        {"leaving's warning", "bg_sickBay", [&] { press("leave"); }, sickBayRow},
        {"the doctor's offer", "bg_sickBay",
         [&] {
             select(scene.docChar);
             press("keyCard");
         },
         Row{"deselect", "flirt", "keyCard", "unlockHandcuffs"}},
        {"healing's panel", "bg_sickBay", [&] { press("heal"); }, sickBayRow},
        {"the joke for a shower", "bg_solitary",
         [&] {
             // This case comes through enter, not enterSolitary, so it has to press past the
             // greeting itself. Full trust is needed to get as far as the joke.
             press("continue");
             data().relationGuards[5] = 100;
             select(scene.guardChar);
             press("shower");
             press("continue");
         },
         Row{"deselect", "social", "shower"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both stays are set again for each case. Healing uses an hour, so from 4 some stay
        // remains and closing its panel gives the row back, not the doctor's farewell.
        data().solitaryTime = 24;
        data().sickBayTime = 4;
        enter(c.scene, 10, true);
        c.open();
        harness.ms(1500);
        EXPECT_TRUE(game.descriptionGrp || game.outComeGrp.group);
        harness.back();
        harness.ms(1500);
        EXPECT_FALSE(game.descriptionGrp);
        EXPECT_FALSE(game.outComeGrp.group);
        EXPECT_EQ(barCommands(game), c.rowAfter);
    }
}

}  // namespace
}  // namespace game::test

namespace game::test {
namespace {

// A beaten inmate in the yard: the guards step in, the player accepts his
// 24 hours, passes them in solitary and walks out to the place of the hour.
TEST_F(Solitary, ABeatUpInTheYardSendsThePlayerToSolitaryAndBack) {
    // Clears the fixture's 24, so the 24 found later must come from the sentence.
    data().solitaryTime = 0;
    data().stats = {80, 100, 100};
    enter("bg_outdoor6", 10);
    continueThrough();
    CharFigurePtr victim;
    for (const CharFigurePtr& figure : scene.allCharArray)
        if (!figure->isPlayer && !figure->isGuard) victim = figure;
    ASSERT_TRUE(victim);
    scene.currentSelectedChar = victim;
    scene.opponentNumber = 1;
    createRollDiceGrp(game, "beatUp", "spin", true);
    harness.ms(1000);
    ASSERT_TRUE(game.rollDiceGrp && game.rollDiceGrp->rollBar);
    // The roll is set to the bar's highest value instead of spun, so chance plays no part in the
    // number that resolveRoll gets.
    game.rollDiceGrp->myRollNum = game.rollDiceGrp->rollBar->maxNum;
    resolveRoll(game);
    harness.ms(1500);
    closePanel();
    waitForContinue();
    continueThrough();
    ASSERT_EQ(barCommands(game), Row{"solitary"});
    press("solitary");
    press("solitary");  // the second press accepts the stay
    harness.ms(6000);   // he is led off; the schedule takes him to solitary
    ASSERT_EQ(scene.whichScene, "bg_solitary");
    EXPECT_EQ(data().solitaryTime, 24);
    EXPECT_EQ(data().myRecord.solitary, 1);
    press("continue");
    // The limit of 20 ends the loop if the stay stops shrinking; at 3 hours or more each, 24 hours
    // need at most 8 rounds of goCrazy. Sleep is refused while stats[2] is above 25, so the choice
    // follows that value.
    for (int activity = 0; activity < 20 && scene.whichScene == "bg_solitary" && data().solitaryTime > 0; ++activity) {
        press(data().stats[2] <= 25 ? "sleep" : "goCrazy");
        closePanel();
    }
    EXPECT_EQ(data().solitaryTime, 0);
    EXPECT_EQ(bubbleLine(game), line("solitary", 5));  // the guard lets him out
    press("continue");
    harness.ms(6000);
    EXPECT_NE(scene.whichScene, "bg_solitary");
    EXPECT_EQ(data().location.scene, scene.whichScene);
    EXPECT_EQ(data().myTime, 10);  // a day later
}

// After the lesson, a first afternoon's 24 hours of solitary end on the next
// day in a cell block: the day's news is told and the cook's tour of the
// blocks starts after it, with the bar and the figures working.
TEST_F(Solitary, OutOfSolitaryIntoTheCellBlocksTheTourFollowsTheDaysNews) {
    setTutorialHooks(game);
    // 9 is the state the lesson leaves behind, so the next arrival in a cell block starts the
    // tour.
    data().tutorial = 9;
    enterSolitary(14);
    for (int activity = 0; activity < 20 && scene.whichScene == "bg_solitary" && data().solitaryTime > 0; ++activity) {
        press(data().stats[2] <= 25 ? "sleep" : "goCrazy");
        closePanel();
    }
    ASSERT_EQ(data().solitaryTime, 0);
    press("continue");
    harness.ms(6000);
    ASSERT_TRUE(scene.whichScene.starts_with("bg_cell")) << scene.whichScene;
    EXPECT_EQ(data().myTime, 14);
    EXPECT_FALSE(data().weeklyReset.anotherDay);
    // The text lists run against the block numbers: block 6 uses tutorial8 and block 1 uses
    // tutorial13. The last character of the scene name is the block.
    const std::string tour = "tutorial" + std::to_string(14 - (scene.whichScene.back() - '0'));
    // The number of news lines is left open, so this presses on until the cook is there, no
    // "continue" is offered or ten presses are done.
    for (int news = 0; news < 10 && !scene.cookChar && onBar("continue"); ++news) press("continue");
    waitForContinue();
    ASSERT_TRUE(scene.cookChar) << "the tour started";
    EXPECT_EQ(bubbleLine(game), line(tour.c_str(), 1));
    EXPECT_TRUE(saidBy(scene.cookChar));
    EXPECT_EQ(data().tutorial, 1);
    EXPECT_EQ(barCommands(game), Row{"continue"});
}

}  // namespace
}  // namespace game::test
