// The execution room as a death-row prisoner and as the mad doctor's patient
// meet it: the script played by "continue", the rat's rescue, the ending
// with its record and final page, and the operation's stat and sick-bay stay.
#include <gtest/gtest.h>

#include "game/core/contains.h"
#include "game/rules/logic/checks.h"
#include "game/shell/history.h"
#include "game/shell/storage.h"
#include "support/punishment_places_fixture.h"

namespace game::test {
namespace {

class ExecutionRoom : public PlacesTest {
protected:
    // The execution falls due from these two together: a death-row prisoner whose sentence has run
    // down to 0 days.
    void deathRowDue() {
        data().charInfos.deathRow = true;
        data().sentenceDay = 0;
    }
    // Looks at the titles still waiting to be shown, not at those already held in titles.
    bool queued(const char* title) const { return contains(game.data.newTitles, std::string(title)); }
};

TEST_F(ExecutionRoom, WithoutTheRatThePrisonerIsExecutedAndTheGameEnds) {
    // Owning the rat is not enough: the second round has it with petsAllowed off and must end
    // exactly as the first one does.
    for (const bool ratNotAllowed : {false, true}) {
        SCOPED_TRACE(ratNotAllowed ? "a rat while pets are not allowed" : "no rat");
        // The round before ended in the main menu with the game over, so each needs a new game.
        startNewGame(game, kPlainPrisoner);
        deathRowDue();
        if (ratNotAllowed) {
            data().pets = {"petRat"};
            data().petsAllowed = false;
        }
        enter("bg_executionRoom", 8);
        EXPECT_EQ(scene.currentEvent, "execution");
        EXPECT_EQ(bubbleLine(game), fill(line("execution", 1), "prisonerName", data().charStats.name));
        continueThrough();
        ASSERT_TRUE(game.outComeGrp.group);
        // The loss stops at 0 and does not go below it.
        EXPECT_EQ(data().stats[1], 0);  // happiness -100 on the ending's panel
        tapPanelsAway(harness);
        EXPECT_EQ(data().myRecord.endResult, "t_final_executed");
        EXPECT_TRUE(contains(data().titles, std::string("titles_executed")));
        EXPECT_TRUE(contains(data().titles, std::string("titles_goodBoy")));
        EXPECT_NE(game.skillPageGrp, nullptr);  // the final page
        // Read back from the stored document, so it shows that the ending was written out and not
        // just kept in memory.
        const auto stored = platform::decodeJson<HistoryData>(harness.document(kHistoryFile));
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->prisoner[stored->prisoner.size()].otherFields.value("endResult", std::string()), "t_final_executed");
        harness.back();  // the back key closes the final page: the main menu
        harness.ms(1000);
        EXPECT_EQ(scene.whichScene, "mainMenu");
    }
}

TEST_F(ExecutionRoom, ThePetRatSavesHimForTenDaysOnceTitled) {
    deathRowDue();
    data().pets = {"petRat"};
    data().petsAllowed = true;
    enter("bg_executionRoom", 8);
    EXPECT_TRUE(queued("titles_escapeDeath"));
    // Five presses bring the script to the rat's line; the sixth, below, ends it and lets him out
    // into the yard.
    continueThrough(5);
    EXPECT_EQ(bubbleLine(game), line("execution", 14));
    press("continue");
    harness.ms(1000);
    // The rescue does not lift the sentence: it puts the count at 10 days, after which the
    // execution falls due again.
    EXPECT_EQ(data().sentenceDay, 10);
    EXPECT_TRUE(data().location.scene.starts_with("bg_outdoor")) << data().location.scene;
    ASSERT_TRUE(game.topNavGrp.week_t);
    EXPECT_TRUE(game.topNavGrp.week_t->text.starts_with("10 ")) << game.topNavGrp.week_t->text;
    // Ten days on, the rat saves him again; the title is not queued twice.
    data().sentenceDay = 0;
    enter("bg_executionRoom", 8);
    int escapeDeath = 0;
    // Each match adds 1, so a second copy in the queue would give 2.
    for (const std::string& title : data().newTitles) escapeDeath += title == "titles_escapeDeath";
    EXPECT_EQ(escapeDeath, 1);
}

TEST_F(ExecutionRoom, TheOperationRaisesTheStatAndPutsHimInTheSickBay) {
    struct Case {
        const char* stat;
        int hour;
        int gain;
        int hourAfter;
    };
    // The operation takes four hours. From 10 it ends at 14 on the same day; from 22 it ends at
    // 26, which is 2 o'clock on the next day.
    for (const Case& c : {Case{"luck", 10, 3, 14}, Case{"str", 22, 2, 2}}) {
        SCOPED_TRACE(c.stat);
        startNewGame(game, kPlainPrisoner);
        data().stats = {60, 60, 60};
        data().madDoctor.currentOperation = c.stat;
        const int day = data().myDay;
        // A copy taken before the operation; after, below, is a reference to the live data.
        const CharStats before = data().charStats;
        enter("bg_executionRoom", c.hour, true);
        EXPECT_EQ(bubbleLine(game), line("madDocOperation", 3));
        continueThrough();
        ASSERT_TRUE(game.outComeGrp.group);
        const CharStats& after = data().charStats;
        // Adding both differences lets one check serve either stat: the one not operated on adds
        // 0.
        EXPECT_EQ(after.luck - before.luck + after.str - before.str, c.gain);
        EXPECT_EQ(data().stats[3], 30);
        closePanel();
        EXPECT_EQ(scene.whichScene, "bg_sickBay");
        EXPECT_EQ(data().myTime, c.hourAfter);
        EXPECT_EQ(data().myDay, day + (c.hour + 4 >= 24 ? 1 : 0));
        EXPECT_EQ(data().sickBayTime, 4);
        EXPECT_TRUE(data().injured);
        // Cleared once done, so that entering the room again does not repeat the operation.
        EXPECT_TRUE(data().madDoctor.currentOperation.empty());
        EXPECT_FALSE(data().weeklyReset.justOperated);  // the sick bay's greeting took it
        EXPECT_TRUE(scene.mainChar->lieDown);
        EXPECT_EQ(bubbleLine(game), line("madDocOperation", 1));
        EXPECT_EQ(*scene.madDocChar->charSkillArray, std::vector<std::string>{"deselect"});
    }
}

TEST_F(ExecutionRoom, TheMadDoctorsOperationBookedInTheSickBayIsDoneHere) {
    data().sickBayTime = 3;
    // The operation costs 100, which leaves the 50 checked below.
    data().money = 150;
    addInventory(game, "spoon", 2);
    addInventory(game, "longNail", 6);
    enter("bg_sickBay", 10, true);
    select(scene.madDocChar);
    // The first press only chooses the operation; no money is taken yet.
    press("str");
    pressOnBar("str");  // the second press pays
    closePanel();
    continueThrough();  // his lines on the way
    ASSERT_TRUE(game.outComeGrp.group);  // the operation's result
    EXPECT_EQ(data().money, 50);
    closePanel();
    EXPECT_EQ(scene.whichScene, "bg_sickBay");
    EXPECT_EQ(data().sickBayTime, 4);
    // The doctor's record keeps that this stat has been done, apart from currentOperation, which
    // names only the one still to come.
    EXPECT_TRUE(data().madDoctor.str);
    EXPECT_EQ(bubbleLine(game), line("madDocOperation", 1));
}

// With both due at once the execution is played, and the doctor's figure is not even made.
TEST_F(ExecutionRoom, ADueExecutionGoesBeforeAPendingOperation) {
    deathRowDue();
    data().madDoctor.currentOperation = "str";
    enter("bg_executionRoom", 8);
    EXPECT_EQ(scene.currentEvent, "execution");
    EXPECT_FALSE(scene.madDocChar);
}

}  // namespace
}  // namespace game::test
