/*
 * Plays the actions of an escape scene by pressing bar buttons: rolled actions, the walk out of a
 * door, boarding a car and driving off, killing a guard, and the conversations that close a scene.
 * A test builds a bare scene, registers handlers for the presses it needs, has the escapers walk
 * in, then presses buttons and lets game time run until the expected bar, bubble, map or ending
 * appears. Handlers have to be registered before the press they answer, and the walk-in has to be
 * over before the buttons are used. Several tests run two rounds on one game, so a round has to
 * close its panel or map before the next scene is built.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/bar/action_bar.h"
#include "game/bar/dispatcher.h"
#include "game/actions/escape_scene.h"
#include "game/escape/escape_map.h"
#include "game/stage/stage_hooks.h"
#include "game/roll/roll_close.h"
#include "game/rules/tables/texts.h"
#include "game/stage/create_char.h"
#include "support/bar_reading.h"
#include "support/escape_fixture.h"

namespace game::test {
namespace {

// Shared base of the fixtures below. Its helpers return void because gtest's ASSERT macros leave
// the enclosing function with a plain return; a failed ASSERT in a helper therefore ends the
// helper, not the test that called it.
class EscapeSceneActions : public EscapeTest {
protected:
    // The bare scene with a row; its rolled actions answer through the protocol
    // and every result press is recorded.
    void scene(int teamSize, std::vector<std::string> row) {
        enterBareEscapeScene(teamSize, std::move(row));
        for (const char* action : {"lockPick", "rope", "kidnap"}) {
            // The action name is captured by value, since the handler runs long after the loop
            // variable has moved on.
            onPress(action, [action](Game& g, Press&) { pressEscapeRoll(g, action); });
            // Result commands are the action name with a suffix, so "rope" answers as
            // "ropeSuccess" or "ropeFailed". These handlers do no more than record the command,
            // which keeps the scene unchanged after a result.
            for (const char* result : {"Success", "Failed"})
                onPress(std::string(action) + result, [this](Game&, Press& press) { results.push_back(press.command); });
        }
        // The hook brings the escapers on stage; it runs after the handlers are in place, and the
        // wait then lets them finish walking.
        stageHooks(game).createEscaptist(game, {});
        ASSERT_TRUE(waitWalkIn());
    }

    // Yields an empty string when somebody else is speaking, so one comparison with the expected
    // text checks both the speaker and the words.
    std::string speakerLine(const CharFigurePtr& figure) const {
        return bubbleSpeaker(game) == figure ? bubbleLine(game) : "";
    }
    std::string abandon(int entry) const { return game.texts.text("escapeD", "abandon", entry); }

    // Result commands in the order they were pressed. The vector outlives a call of scene(), so a
    // test with several rounds clears it itself.
    std::vector<std::string> results;
    SceneGrp& scene_ = game.sceneGrp;
};

// "back" before rolling closes the panel and brings the scene's row (or its
// notice) back; the action opens again.
TEST_F(EscapeSceneActions, BackOnARollPanelBeforeRollingRestoresTheRow) {
    // The scene's bar holds either a row of buttons or a notice text; both have to come back after
    // "back".
    for (const bool notice : {false, true}) {
        SCOPED_TRACE(notice);
        scene(0, {"lockPick"});
        if (notice) {
            // The action lies on a figure's row: its press arrives as a made-up press here.
            scene_.skillButtonArrays_t = "Pick the lock";
            showLocationRow(game);
            pressCommand(game, "lockPick");
        } else {
            ASSERT_TRUE(press("lockPick"));
        }
        // "back" next to the action's own button is the state of the panel before the roll.
        ASSERT_TRUE(waitFor([this] { return barShows("back") && barShows("lockPick"); }, 3000));
        ASSERT_TRUE(press("back"));
        // The panel is gone first and the bar is read 800 ms later, once it has had time to change
        // back.
        ASSERT_TRUE(waitFor([this] { return game.rollDiceGrp == nullptr; }, 3000));
        harness.ms(800);
        if (notice) {
            EXPECT_EQ(barNotice(game), "Pick the lock");
            EXPECT_TRUE(barCommands(game).empty());
        } else {
            EXPECT_EQ(barCommands(game), std::vector<std::string>{"lockPick"});
            // A second press shows that cancelling did not use the action up. The panel it opens
            // is closed by hand so that it does not reach into the next round.
            ASSERT_TRUE(press("lockPick"));
            EXPECT_TRUE(waitFor([this] { return game.rollDiceGrp != nullptr && barShows("back"); }, 3000));
            closeRollDiceGrpNow(game);
        }
        // Going back must not count as a result, neither as a success nor as a failure.
        EXPECT_TRUE(results.empty());
    }
}

// The roll spends nothing and asks no energy; the team fills the helper rows
// even when it has helped today; the result press reaches the scene.
TEST_F(EscapeSceneActions, ARolledActionSpendsNothingAndAnswersWithItsResult) {
    for (const bool win : {true, false}) {
        SCOPED_TRACE(win);
        results.clear();
        scene(2, {"rope"});
        // The outcome is settled in two places: sureRoll before the panel opens, fixReels once the
        // panel is up and just before the spin.
        sureRoll(win);
        // With no energy left, a roll that asked for some would be held up, and one that took some
        // would move the value away from 0.
        data().stats[kEnergy] = 0;
        // The same two members who stand in the scene are entered as having helped, so the helper
        // rows checked below cannot be filled by somebody fresh.
        data().weeklyReset.escapeTeamHelped = OneList<int>(teamOf(2));
        // A copy taken before the first press; a reference would follow the live inventory and
        // make the comparison below meaningless.
        const auto inventory = data().inventory;
        ASSERT_TRUE(press("rope"));
        ASSERT_TRUE(waitFor([this] { return game.playerBonusGrp != nullptr; }, 3000));
        EXPECT_FALSE(game.playerBonusGrp->escapeTeamHelped.empty());
        ASSERT_TRUE(waitFor([this] { return barShows("rope"); }, 3000));
        fixReels(win);
        // The command is pressed twice under one name: the first press opened the panel, this one
        // starts the roll.
        ASSERT_TRUE(press("rope"));
        // Waits for either result, so a wrong outcome shows at the next press instead of after the
        // full 12 seconds.
        ASSERT_TRUE(waitFor([this] { return barShows("ropeSuccess") || barShows("ropeFailed"); }, 12000));
        ASSERT_TRUE(press(win ? "ropeSuccess" : "ropeFailed"));
        // Comparing the whole vector also rules out a result delivered twice.
        EXPECT_EQ(results, std::vector<std::string>{win ? "ropeSuccess" : "ropeFailed"});
        EXPECT_EQ(data().stats[kEnergy], 0);
        EXPECT_EQ(data().inventory, inventory);
        closeRollDiceGrpNow(game);
    }
}

// The kidnap panel first offers nothing but the weapon choice. Leaving the weapon page through
// "goBack" with nothing chosen adds "kidnap" beside it, so the bar grows from one button to two.
TEST_F(EscapeSceneActions, KidnapChoosesAWeaponFirstAndGoesOnWithoutOne) {
    scene(0, {"kidnap"});
    ASSERT_TRUE(press("kidnap"));
    ASSERT_TRUE(waitFor([this] { return barShows("selectWeapon"); }, 3000));
    EXPECT_EQ(barCommands(game), std::vector<std::string>{"selectWeapon"});
    ASSERT_TRUE(press("selectWeapon"));
    ASSERT_TRUE(press("goBack"));
    EXPECT_EQ(barCommands(game), (std::vector<std::string>{"selectWeapon", "kidnap"}));
}

// Adds no code; the separate type gives the door test a suite name of its own while it keeps the
// inherited helpers.
class EscapeDoor : public EscapeSceneActions {};

TEST_F(EscapeDoor, ThePartyWalksThroughTheDoorAndTheLastFadeOpensTheMap) {
    // Once with three members and once with the player alone, when the first figure to fade is
    // also the last. The party then counts 4 and 1.
    for (const int team : {3, 0}) {
        SCOPED_TRACE(team);
        enterBareEscapeScene(team, {"escapeDoor"});
        onPress("escapeDoor", [](Game& g, Press&) { escapeDoorWalkOut(g, 120, 300); });
        stageHooks(game).createEscaptist(game, {});
        ASSERT_TRUE(waitWalkIn());
        // The list is copied so that the figures can still be examined after the walk out,
        // whatever the scene does with its own list.
        const std::vector<CharFigurePtr> party = scene_.allCharArray;
        ASSERT_EQ(party.size(), static_cast<std::size_t>(team + 1));
        ASSERT_TRUE(press("escapeDoor"));
        // The bar empties with the press itself, so the door cannot be pressed again while the
        // party walks.
        EXPECT_TRUE(barCommands(game).empty());
        ASSERT_TRUE(waitFor([this] { return mapOpen(); }, 8000));
        for (const CharFigurePtr& figure : party) {
            EXPECT_DOUBLE_EQ(figure->y, 300);
            // Figures may stop a little beside the door: x passes from 105 to 135, while y has to
            // be exact.
            EXPECT_NEAR(figure->x, 120, 15);
            EXPECT_DOUBLE_EQ(figure->alpha, 0);
        }
        // An open map would satisfy the next round's wait at once, so it is closed and given 600
        // ms to go.
        closeEscapeMap(game);
        harness.ms(600);
    }
}

class EscapeFreedom : public EscapeSceneActions {
protected:
    // Builds a scene whose members and player can be sent to a car one at a time. Boarding a
    // figure takes a tap to select it and then "car"; "freedom" is the press that leaves.
    void boardingScene(int team) {
        enterBareEscapeScene(team, {});
        scene_.skillButtonArrays_t = "Get in the car";
        // The selected figure walks through both points in order, first to (250, 380) and then up
        // to (250, 340).
        onPress("car", [](Game& g, Press&) { boardSelected(g, {{250, 380}, {250, 340}}); });
        onPress("freedom", [this](Game& g, Press&) {
            // The warning number picks the abandon entry spoken at the first press, the callback
            // counts departures, and 4500 is the time in milliseconds from the departure to the
            // ending.
            pressFreedom(g, {.warning = 5}, [this](Game&) { ++departures; }, 4500);
        });
        stageHooks(game).createEscaptist(game, {});
        ASSERT_TRUE(waitWalkIn());
        // The rows are handed out after the walk-in, when the figures are on stage. The player's
        // row is kept by the scene itself and is set separately.
        for (const CharFigurePtr& figure : scene_.allCharArray) figure->charSkillArray = {{"deselect", "car"}};
        scene_.mainCharSkillArray = {"deselect", "car"};
    }
    void board(const CharFigurePtr& figure) {
        ASSERT_TRUE(harness.tapReachable(figure));
        ASSERT_TRUE(press("car"));
        harness.ms(300);
    }
    int departures = 0;
};

TEST_F(EscapeFreedom, EveryoneAboardTheFirstPressAsksTheSecondEndsFree) {
    boardingScene(2);
    createChar(game, CharWho::staff(2), {.x = 40, .y = 380});  // staff standing by is nobody left behind
    // Members board first and the player last; the notice checked next is still there because the
    // player has not boarded yet.
    for (const CharFigurePtr& member : teamFigures()) board(member);
    EXPECT_EQ(barNotice(game), "Get in the car");
    board(scene_.mainChar);
    ASSERT_TRUE(waitFor([this] { return barShows("freedom"); }, 2000));
    ASSERT_TRUE(press("freedom"));
    EXPECT_EQ(barCommands(game), (std::vector<std::string>{"back", "freedom"}));
    EXPECT_EQ(bubbleLine(game), "");
    ASSERT_TRUE(press("freedom"));
    EXPECT_EQ(departures, 1);
    // The ending is due after 4500 ms: at 4000 nothing may have begun, and the next wait covers
    // the time up to 5500.
    harness.ms(4000);
    EXPECT_EQ(endingBegun(), "");
    ASSERT_TRUE(waitFor([this] { return endingBegun() == "escapeSucceed"; }, 1500));
    // The list is optional; unset and empty both mean that nobody was abandoned.
    EXPECT_TRUE(!data().abandoned || data().abandoned->empty());
}

// With somebody left behind, the first press brings the warning, the second his reply, and two
// presses of "continue" lead through his last line to the ending. The member is then recorded by
// his charNum.
TEST_F(EscapeFreedom, AMemberLeftBehindSaysTheAbandonLinesAndIsAbandoned) {
    boardingScene(2);
    const CharFigurePtr left = teamFigures()[1];
    board(teamFigures()[0]);
    board(scene_.mainChar);
    ASSERT_TRUE(press("freedom"));
    EXPECT_EQ(speakerLine(left), abandon(5));
    ASSERT_TRUE(press("freedom"));
    EXPECT_EQ(speakerLine(left), abandon(2));
    ASSERT_TRUE(press("continue"));
    EXPECT_EQ(speakerLine(left), abandon(3));
    ASSERT_TRUE(press("continue"));
    ASSERT_TRUE(waitFor([this] { return endingBegun() == "escapeSucceed"; }, 3000));
    ASSERT_TRUE(data().abandoned);
    EXPECT_EQ(data().abandoned->vector(), std::vector<int>{left->charNum});
}

// An empty list of points has to leave the figure as it was: still clickable, not walking, and
// with "bus" still on offer.
TEST_F(EscapeFreedom, ABoardingWithoutWaypointsStartsNoWalk) {
    boardingScene(1);
    onPress("bus", [](Game& g, Press&) { boardSelected(g, {}); });
    const CharFigurePtr member = teamFigures()[0];
    member->charSkillArray = {{"deselect", "bus"}};
    ASSERT_TRUE(harness.tapReachable(member));
    ASSERT_TRUE(press("bus"));
    harness.ms(500);
    EXPECT_FALSE(member->cannotClick);
    EXPECT_FALSE(partyWalking());
    EXPECT_TRUE(barShows("bus"));
}

// Plays a kill as two rolls, the guard's and then the player's, and records whom the result
// handlers found selected.
class EscapeKill : public EscapeSceneActions {
protected:
    void guardScene() {
        enterBareEscapeScene(1, {});
        scene_.skillButtonArrays_t = "Deal with the guard";
        guard = createChar(game, CharWho::staff(2), {.x = 60, .y = 380});
        guard->charSkillArray = {{"deselect", "kill"}};
        onPress("killSuccess", [this](Game& g, Press&) {
            // Read before escapeKillSuccess, which clears the selection; afterwards the guard
            // could no longer be identified this way.
            selectedAtResult = g.sceneGrp.currentSelectedChar;
            escapeKillSuccess(g, 700);
        });
        onPress("killFailed", [this](Game& g, Press&) {
            selectedAtResult = g.sceneGrp.currentSelectedChar;
            escapeKillFailed(g);
        });
        stageHooks(game).createEscaptist(game, {});
        ASSERT_TRUE(waitWalkIn());
        // Energy is emptied so that the kill shows it can be played without any.
        data().stats[kEnergy] = 0;
    }
    // Guard's roll, then the player's, without a weapon.
    void playKill(bool win) {
        sureRoll(win);
        ASSERT_TRUE(harness.tapReachable(guard));
        ASSERT_TRUE(press("kill"));
        ASSERT_TRUE(waitFor([this] { return barShows("spin"); }, 3000));
        // The two rolls are opposites: for a won kill the guard's reels are fixed to lose and the
        // player's, further down, to win.
        fixReels(!win);
        ASSERT_TRUE(press("spin"));
        ASSERT_TRUE(waitFor([this] { return barShows("fightOn"); }, 12000));
        ASSERT_TRUE(press("fightOn"));
        // The weapon button is on the bar but is left alone, so the player strikes unarmed.
        ASSERT_TRUE(waitFor([this] { return barShows("selectWeapon") && barShows("kill"); }, 3000));
        fixReels(win);
        ASSERT_TRUE(press("kill"));
    }
    CharFigurePtr guard, selectedAtResult;
};

// Two flags follow a kill: died is set with the result press, die only later, when the fall has
// played. Until the result is pressed the guard still counts as standing, even though the roll is
// already decided.
TEST_F(EscapeKill, AWonKillFellsTheGuardWithoutWeaponOrEnergy) {
    guardScene();
    playKill(true);
    ASSERT_TRUE(waitFor([this] { return barShows("killSuccess"); }, 12000));
    EXPECT_FALSE(allGuardsDown(game));
    ASSERT_TRUE(press("killSuccess"));
    EXPECT_EQ(selectedAtResult, guard);
    EXPECT_TRUE(guard->died && guard->cannotClick);
    EXPECT_TRUE(allGuardsDown(game));
    EXPECT_FALSE(scene_.currentSelectedChar);
    EXPECT_FALSE(guard->die);
    harness.ms(800);
    EXPECT_TRUE(guard->die);
    EXPECT_EQ(data().stats[kEnergy], 0);
    EXPECT_EQ(endingBegun(), "");
}

// The player is marked as died at once, but the ending waits for two lines, his own and then the
// guard's, with one "continue" after each.
TEST_F(EscapeKill, ALostKillEndsInDeath) {
    guardScene();
    playKill(false);
    ASSERT_TRUE(waitFor([this] { return barShows("killFailed"); }, 12000));
    ASSERT_TRUE(press("killFailed"));
    EXPECT_EQ(selectedAtResult, guard);
    EXPECT_EQ(speakerLine(scene_.mainChar), game.texts.text("escapeD", "die"));
    EXPECT_TRUE(scene_.mainChar->died);
    ASSERT_TRUE(press("continue"));
    EXPECT_EQ(speakerLine(guard), game.texts.text("escapeD", "die2"));
    harness.ms(600);
    EXPECT_TRUE(scene_.mainChar->die);
    ASSERT_TRUE(press("continue"));
    EXPECT_TRUE(waitFor([this] { return endingBegun() == "escapeDied"; }, 3000));
}

class EscapeAnswers : public EscapeSceneActions {};

TEST_F(EscapeAnswers, AGuardWalksInAndTheEscapeEndsInCapture) {
    enterBareEscapeScene(1, {});
    stageHooks(game).createEscaptist(game, {});
    ASSERT_TRUE(waitWalkIn());
    const CharFigurePtr catcher = createChar(game, CharWho::staff(3), {.x = 400, .y = 380});
    scene_.guardChar = catcher;
    // The entries wait behind the opening line and are taken one by one: the first "continue"
    // sends the guard from x 400 towards 220, the second leads to the capture.
    escapeTalk(game, scene_.mainChar, "Uh-oh", "red", {walkInEntry(catcher, 220, "Freeze!"), caughtEntry()});
    EXPECT_EQ(speakerLine(scene_.mainChar), "Uh-oh");
    ASSERT_TRUE(press("continue"));
    harness.ms(1500);
    // No "continue" is offered while he walks and has not spoken, so the player cannot skip ahead.
    EXPECT_FALSE(barShows("continue"));
    ASSERT_TRUE(waitFor([&] { return speakerLine(catcher) == "Freeze!"; }, 2500));
    EXPECT_GT(catcher->x, 220);  // at his own pace he is still on his way
    harness.ms(2500);
    EXPECT_DOUBLE_EQ(catcher->x, 220);
    ASSERT_TRUE(press("continue"));
    EXPECT_TRUE(waitFor([this] { return endingBegun() == "escapeFailed"; }, 3000));
}

TEST_F(EscapeAnswers, AllFallenFellsEveryFigureThenEndsInDeath) {
    enterBareEscapeScene(2, {});
    stageHooks(game).createEscaptist(game, {});
    ASSERT_TRUE(waitWalkIn());
    createChar(game, CharWho::staff(2), {.x = 60, .y = 380});
    int dropped = 0;
    // The counter is captured by reference; it has to outlive the falls, which the waits below
    // ensure by running them inside this test.
    escapeTalk(game, scene_.mainChar, "Look out!", "red", {allFallenEntry([&dropped](Game& g, const CharFigurePtr& f) {
                   ++dropped;
                   fellFigure(g, f);
               })});
    ASSERT_TRUE(press("continue"));
    EXPECT_TRUE(scene_.mainChar->died && scene_.mainChar->cannotClick);
    harness.ms(700);
    // The player, two members and the staff figure make four; the callback runs once for each of
    // them.
    EXPECT_EQ(dropped, 4);
    for (const CharFigurePtr& figure : scene_.allCharArray) EXPECT_TRUE(figure->die);
    // 700 and 3800 ms add up to 4500 without an ending; it has to begin within the next 1500.
    harness.ms(3800);
    EXPECT_EQ(endingBegun(), "");
    EXPECT_TRUE(waitFor([this] { return endingBegun() == "escapeDied"; }, 1500));
}

TEST_F(EscapeAnswers, TheDoorOpensWithHappyFacesAndTheNextCommand) {
    enterBareEscapeScene(1, {"door"});
    stageHooks(game).createEscaptist(game, {});
    ASSERT_TRUE(waitWalkIn());
    escapeTalk(game, scene_.mainChar, "Open!", "blue", {doorOpenedEntry("escapeDoor")});
    ASSERT_TRUE(press("continue"));
    // The scene's own row changes with the press, while the bar catches up later and is therefore
    // waited for.
    EXPECT_EQ(scene_.skillButtonArrays, ButtonRow{"escapeDoor"});
    EXPECT_TRUE(waitFor([this] { return barShows("escapeDoor"); }, 1500));
    for (const CharFigurePtr& figure : scene_.allCharArray) EXPECT_TRUE(figure->dialogueFace) << figure->charNum;
}

TEST_F(EscapeAnswers, GoingOnWalksThePartyOffToTheMap) {
    enterBareEscapeScene(2, {});
    stageHooks(game).createEscaptist(game, {});
    ASSERT_TRUE(waitWalkIn());
    escapeTalk(game, scene_.mainChar, "Let's go", "", {ConversationEntry::line("Right behind you", teamFigures()[0]), goOnEntry()});
    ASSERT_TRUE(press("continue"));
    // The first press moves on to the member's line, this one to the entry that sends the party
    // off.
    ASSERT_TRUE(press("continue"));
    EXPECT_TRUE(waitFor([this] { return mapOpen(); }, 6000));
    // The player ends left of the screen's edge at 0.
    EXPECT_DOUBLE_EQ(scene_.mainChar->x, -30);
}

}  // namespace
}  // namespace game::test
