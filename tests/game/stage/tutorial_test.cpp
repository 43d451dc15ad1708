/*
 * Plays a new prisoner's tutorial by pressing the bar and tapping figures: the tour of the yard,
 * the lesson on selecting and rolling, and the tour of the cell blocks. The state in
 * data().tutorial links them: 1 during a tour, 2 when the yard tour hands over to the lesson, 5 to
 * 8 inside the lesson, 9 after it, 10 after the last cell block and 11 at the end. A test sets
 * that state, arrives in an area and compares each line and its speaker with the text lists. The
 * saved documents are read back where a step must also save.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/bar/dispatcher.h"
#include "game/stage/stage_hooks.h"
#include "game/rules/tables/texts.h"
#include "game/shell/storage.h"
#include "game/figure/char_figure.h"
#include "game/stage/schedule.h"
#include "game/stage/tutorial.h"
#include "support/full_disk.h"
#include "support/own_cell_fixture.h"

namespace game::test {
namespace {

using Row = std::vector<std::string>;

// A new prisoner's tutorial on the headless harness. The yard and cell-block
// builders hand over to the tutorial once the player stands; where a builder
// does not (yet), the arrival hands over here in its place.
class TutorialTest : public ::testing::Test, public OwnCellGame {
protected:
    // The hook counts the hand-overs and passes them on to the real tutorialArrival, so arrive can
    // tell whether the builder has already made one.
    explicit TutorialTest(HarnessOptions options = {}) : OwnCellGame(std::move(options)) {
        stageHooks(game).tutorialArrival.install([this](Game& g) {
            ++handOvers;
            tutorialArrival(g);
        });
    }

    // State, hour and location are set first, since the hand-over may come during the build. The
    // count is compared afterwards so that a step already played by the builder is not played a
    // second time.
    void arrive(const std::string& prefix, int area, int state, int hour) {
        data().tutorial = state;
        data().myTime = hour;
        game.currentLocationArray = areaScenes(prefix);
        data().location = {.scene = prefix + std::to_string(area), .area = area};
        const int before = handOvers;
        createLocation(game, data().location.scene);
        if (handOvers == before) stageHooks(game).tutorialArrival(game);
        harness.ms(4000);  // the cook walks in
    }
    std::string entry(const std::string& list, int n) const { return game.texts.text(list, n); }
    bool says(const CharFigurePtr& who, const std::string& text) const {
        return bubbleLine(game) == text && bubbleSpeaker(game).get() == who.get();
    }
    void next() { press("continue"); }

    int handOvers = 0;
    SceneGrp& scene = game.sceneGrp;
};

TEST_F(TutorialTest, TheCookWalksInAtTheCourtYardAndLeavesTheWayLeftOpen) {
    arrive("bg_outdoor", 6, 1, 6);
    ASSERT_TRUE(scene.cookChar);
    EXPECT_TRUE(says(scene.cookChar, entry("tutorial1", 1)));
    EXPECT_EQ(barCommands(game), (Row{"continue"}));
    EXPECT_EQ(scene.currentEvent, "tutorial");
    next();
    // Entry 2 is passed over: it is the offer for a player with a history, as TutorialOfferTest
    // shows.
    EXPECT_TRUE(says(scene.mainChar, entry("tutorial1", 3)));
    for (int line = 0; line < 6; ++line) next();  // 4 to 9
    next();  // the cook goes
    EXPECT_TRUE(barCommands(game).empty());
    EXPECT_EQ(barNotice(game), game.texts.text("notice", "walkLeft"));
    EXPECT_TRUE(scene.tutorialMove);
    EXPECT_EQ(scene.cookChar->walkFinishAction, "killMe");
}

// The mere presence of the history document, even as an empty object, marks someone who has played
// before.
class TutorialOfferTest : public TutorialTest {
protected:
    TutorialOfferTest() : TutorialTest({.documents = {{kHistoryFile, "{}"}}}) {}
};

TEST_F(TutorialOfferTest, APlayerWhoPlayedBeforeIsOfferedTheTourAndAccepts) {
    arrive("bg_outdoor", 6, 1, 6);
    EXPECT_TRUE(says(scene.mainChar, entry("tutorial1", 2)));
    EXPECT_EQ(barCommands(game), (Row{"yes", "no"}));
    press("yes");
    EXPECT_TRUE(says(scene.cookChar, entry("tutorial1", 1)));
    next();
    EXPECT_TRUE(says(scene.mainChar, entry("tutorial1", 3)));
}

TEST_F(TutorialOfferTest, RefusingEndsEveryTutorialAndGivesTheRowBack) {
    arrive("bg_outdoor", 6, 1, 6);
    press("no");
    EXPECT_TRUE(says(scene.mainChar, entry("tutorialReject", 2)));
    EXPECT_EQ(data().tutorial, 11);
    // Refusing closes the separate tutorials too, by setting each of these flags to 100.
    for (auto flag : {data().tutorialShower, data().tutorialLunch, data().tutorialRoll, data().tutorialRoll2, data().tutorialItem})
        EXPECT_EQ(flag, 100);
    for (int line = 0; line < 4; ++line) next();  // 3 to 5, then the cook goes
    EXPECT_TRUE(says(scene.mainChar, entry("tutorialReject", 6)));
    EXPECT_FALSE(game.dispatch.eventLock);
    next();
    EXPECT_FALSE(scene.conversationArray);
    EXPECT_TRUE(scene.allCharClickable);
}

TEST_F(TutorialTest, AGangsLeaderSpeaksForItElseOneOfItsMenElseTheCook) {
    struct Case {
        const char* name;
        std::vector<int> mobsters;
        bool leaderHere;
    };
    // The leader comes from the game's data, while sortPpl, set for each case, lists who of the
    // gang is about. With an empty list the cook has to speak the leader's line.
    const int leader = data().gangleader["mobsters"];
    ASSERT_GT(leader, 0);
    const Case cases[] = {{"leader here", {leader}, true}, {"nobody of the gang", {}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        data().sortPpl["mobsters"] = OneList<int>(c.mobsters);
        // Yard lists run against the area numbers: area 6 uses tutorial1 and area 4 uses
        // tutorial3.
        arrive("bg_outdoor", 4, 1, 7);
        next();  // entry 2, the cook
        next();  // entry 3, the leader
        ASSERT_EQ(bubbleLine(game), entry("tutorial3", 3));
        const auto* speaker = dynamic_cast<const CharFigure*>(bubbleSpeaker(game).get());
        ASSERT_TRUE(speaker);
        if (c.leaderHere) EXPECT_EQ(speaker->charNum, leader);
        else EXPECT_EQ(speaker, scene.cookChar.get());
    }
}

TEST_F(TutorialTest, TheYardTourEndsInAreaOneAndTheRouterTakesThePlayerToTheLesson) {
    arrive("bg_outdoor", 1, 1, 7);
    for (int line = 0; line < 6; ++line) next();  // 2 to 7
    next();  // the last call
    EXPECT_EQ(data().tutorial, 2);
    harness.ms(8000);  // the player walks off and the router builds his area
    // Only the kind of place is fixed: a yard area other than the one just left.
    EXPECT_NE(scene.whichScene, "bg_outdoor1");
    EXPECT_TRUE(scene.whichScene.starts_with("bg_outdoor"));
}

TEST_F(TutorialTest, TheLessonLeadsFromTappingHimselfToTheFirstRollAndSaves) {
    arrive("bg_outdoor", 6, 2, 7);
    EXPECT_TRUE(says(scene.mainChar, entry("tutorial7", 1)));
    EXPECT_EQ(barNotice(game), game.texts.text("notice", "selectSelf"));
    ASSERT_TRUE(scene.tutorial_f);

    // Tapping himself: his row, its first button going back.
    harness.tap(scene.mainChar->x, scene.mainChar->y - 30);
    harness.ms(500);
    EXPECT_TRUE(says(scene.mainChar, entry("tutorial7", 2)));
    EXPECT_EQ(barCommands(game), (Row{"back", "inventory", "myJobs", "escapePlan"}));
    press("back");
    EXPECT_TRUE(says(scene.mainChar, entry("tutorial7", 1)));
    EXPECT_TRUE(barCommands(game).empty());

    // Selecting another prisoner: a guard takes no part.
    data().tutorial = 5;
    // Setting the state and calling tutorial_f by hand jumps straight to the step where another
    // prisoner has to be selected. The tap on him then moves the state from 5 to 6.
    scene.tutorial_f(game);
    harness.ms(500);
    CharFigurePtr other;
    // The cook is neither player nor guard, so he has to be left out separately.
    for (const CharFigurePtr& figure : scene.allCharArray)
        if (!figure->isPlayer && !figure->isGuard && figure != scene.cookChar) other = figure;
    ASSERT_TRUE(other);
    harness.tap(other->x, other->y - 30);
    harness.ms(500);
    EXPECT_EQ(data().tutorial, 6);
    EXPECT_EQ(scene.currentSelectedChar, other);
    EXPECT_TRUE(says(other, entry("tutorial7", 8)));

    // The page closes (6 to 7), then the roll is made (7 to 8), then back.
    data().tutorial = 7;
    scene.tutorial_f(game);  // as the page frame does when the page closes
    harness.ms(500);
    EXPECT_TRUE(says(other, entry("tutorial7", 7)));
    EXPECT_EQ(barCommands(game), (Row{"deselect", "social"}));
    data().tutorial = 8;
    // The bar shows only "deselect" and "social" here, so the command is sent directly instead of
    // pressed as a button.
    pressCommand(game, "back");
    harness.ms(500);
    EXPECT_TRUE(says(scene.mainChar, entry("tutorial7", 10)));
    next();
    EXPECT_TRUE(says(scene.mainChar, entry("tutorial7", 11)));
    next();
    EXPECT_TRUE(says(scene.mainChar, entry("tutorial7", 12)));
    EXPECT_EQ(data().tutorial, 9);
    EXPECT_FALSE(scene.tutorial_f);
    EXPECT_FALSE(game.dispatch.eventLock);
    // Reads the stored document back, which proves that the state was saved and not only changed
    // in the running game.
    const auto saved = platform::decodeJson<GameData>(harness.document(kDataFile));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->tutorial, 9);
    EXPECT_FALSE(harness.document(kHistoryFile).empty());
}

TEST_F(TutorialTest, TheCellBlockTourEndsInBlockOneAndItsClosingLineSaves) {
    arrive("bg_cell", 1, 1, 13);
    EXPECT_TRUE(says(scene.cookChar, entry("tutorial13", 1)));
    for (int line = 0; line < 7; ++line) next();  // 2 to 8
    next();  // the last call
    EXPECT_EQ(data().tutorial, 10);
    harness.ms(8000);
    // State 10 waits for the next cell-block arrival, which says the closing line and moves to 11.
    // The save is done before "continue" is pressed.
    arrive("bg_cell", 6, 10, 13);
    EXPECT_TRUE(says(scene.mainChar, entry("tutorial13", 9)));
    EXPECT_EQ(data().tutorial, 11);
    EXPECT_EQ(barCommands(game), (Row{"continue"}));
    const auto saved = platform::decodeJson<GameData>(harness.document(kDataFile));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->tutorial, 11);
    next();
    EXPECT_FALSE(scene.conversationArray);
}

// The first arrival of a day tells the day's news before the tutorial's step
// of that arrival plays; the news never takes the tour's queue away.
TEST_F(TutorialTest, TheDaysNewsComesFirstAndTheTutorialsStepFollowsIt) {
    struct Case {
        const char* name;
        const char* prefix;
        int area;
        int state;
        int paroleDay;
        int hour;
    };
    const Case cases[] = {
        {"a cell-block tour, nothing to tell", "bg_cell", 6, 9, -1, 14},
        {"a cell-block tour after a parole countdown", "bg_cell", 6, 9, 3, 14},
        {"the closing line after a parole countdown", "bg_cell", 4, 10, 3, 14},
        {"the lesson after a parole countdown", "bg_outdoor", 6, 2, 3, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // This flag makes the arrival the first of a day. It is cleared by the end of each case,
        // even when there was nothing to tell.
        data().weeklyReset.anotherDay = true;
        data().paroleDay = c.paroleDay;
        data().sentenceDay = 100;
        arrive(c.prefix, c.area, c.state, c.hour);
        if (c.paroleDay > 0) {
            // With paroleDay 3 two lines come first, the first of them naming the 3 days. The case
            // with -1 has no news, so it goes straight to the tutorial's step.
            EXPECT_TRUE(says(scene.mainChar, fill(entry("parolePrep", 2), "888", c.paroleDay)));
            next();
            EXPECT_TRUE(says(scene.mainChar, entry("parolePrep", 3)));
            next();
            harness.ms(4000);  // the cook, when there is a tour, walks in
        }
        EXPECT_FALSE(data().weeklyReset.anotherDay);
        // Block 6 opens with tutorial8, as 14 - 6 = 8. The closing line is entry 9 of tutorial13
        // in either block tried: 4 here, 6 in the cell-block test above.
        if (c.state == 9) {
            ASSERT_TRUE(scene.cookChar);
            EXPECT_TRUE(says(scene.cookChar, entry("tutorial8", 1)));
            EXPECT_EQ(barCommands(game), (Row{"continue"}));
            next();
            EXPECT_TRUE(says(scene.mainChar, entry("tutorial8", 2)));
        } else if (c.state == 10) {
            EXPECT_TRUE(says(scene.mainChar, entry("tutorial13", 9)));
            EXPECT_EQ(data().tutorial, 11);
        } else {
            EXPECT_TRUE(says(scene.mainChar, entry("tutorial7", 1)));
            EXPECT_EQ(barNotice(game), game.texts.text("notice", "selectSelf"));
            EXPECT_TRUE(scene.tutorial_f);
        }
    }
}

TEST(TutorialSaveFailure, TheClosingLineSaysTheGameWasNotSaved) {
    OwnCellGame play;
    play.data().tutorial = 10;
    play.game.currentLocationArray = areaScenes("bg_cell");
    play.data().location = {.scene = "bg_cell6", .area = 6};
    play.data().myTime = 13;
    {
        // The inner block limits the full disk to the arrival, where the save is tried; it ends
        // before the results are compared.
        FullDisk full;  // no save can be written
        createLocation(play.game, "bg_cell6");
        if (!play.game.sceneGrp.barSettled) tutorialArrival(play.game);
        play.harness.ms(800);
    }
    // The failed write does not hold the tutorial back: the state still becomes 11, and "continue"
    // stays on the bar along with the notice.
    EXPECT_EQ(play.data().tutorial, 11);
    EXPECT_EQ(barNotice(play.game), play.game.texts.text("saveFailed"));
    EXPECT_EQ(barCommands(play.game), (Row{"continue"}));
}

}  // namespace
}  // namespace game::test
