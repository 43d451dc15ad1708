/*
 * Follows a night from the "sleep" command to the morning: the save, the warnings for low
 * happiness or health, hunger and sickness, and the hours slept. The normal path saves first and
 * then shows its lines and panels one after another, each moved on with "continue" or by closing
 * the panel. A third night in a row below the mark ends the game instead and is not saved. The
 * last tests cover the store room visit and reading a DIY item from the same cell. Sleep runs
 * until 6, so the hour of going to bed decides how many hours pass.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/bar/dispatcher.h"
#include "game/core/contains.h"
#include "game/rules/logic/checks.h"
#include "game/shell/storage.h"
#include "support/full_disk.h"
#include "platform/storage.h"
#include "support/bar_reading.h"
#include "support/own_cell_fixture.h"
#include "support/storage_temp_dir.h"

namespace game::test {
namespace {

using Row = std::vector<std::string>;

// Adds a fed bedtime and presses limited to the bar to the cell fixture, which also counts the
// hours that pass.
class NightTest : public OwnCellTest {
protected:
    // The stats count from 1: happiness 60, energy 20, health 60. The low energy leaves room to
    // see the night's rest.
    NightTest() { data().stats = {60, 20, 60}; }
    // Goes to bed fed, as after a day's lunch.
    void goToBed(const std::string& cell = "cell3", int hour = 20) {
        // Marked as fed before the command, because a missed meal would add the hunger line and
        // its loss to the night.
        data().weeklyReset.eatFood = true;
        enterCell(cell, hour);
        press("sleep");
    }
    std::string line(const std::string& list, int entry) const { return game.texts.text(list, entry); }
    // Taps the bar's own button (the panel above shows an icon of the same id).
    void pressOnBar(const std::string& command) {
        if (!tapBarButton(harness, game, command)) ADD_FAILURE() << command << " not on the bar";
        harness.ms(600);
    }
};

TEST_F(NightTest, ASleepAtEightSavesDreamsAndWakesTheRestedPlayerInTheYard) {
    goToBed();
    EXPECT_EQ(bubbleLine(game), game.texts.text("savegame"));
    // The save is read back from the stored document, not from the running game, whose data the
    // night goes on to change.
    const auto saved = platform::decodeJson<GameData>(harness.document(kDataFile));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->myTime, 20);  // taken before the night changes anything
    EXPECT_FALSE(harness.document(kHistoryFile).empty());
    continueToPanel();
    ASSERT_TRUE(panelOpen());
    closePanel();
    // From 20 to 6 the next morning is 10 hours.
    EXPECT_EQ(hoursPassed, 10);
    EXPECT_EQ(data().stats[2], 100);
    // The day's marks are cleared by the night: the meal and the pet's bonus must be earned again.
    EXPECT_FALSE(data().weeklyReset.eatFood);
    EXPECT_FALSE(data().petBonus.has_value());
    EXPECT_TRUE(data().location.scene.starts_with("bg_outdoor"));
}

// The save is written off the frame: "saved" and the report wait until both
// files are durable, the bar holds nothing to press meanwhile.
TEST_F(NightTest, TheSavedWordAndTheReportWaitForBothFilesToBeWritten) {
    data().weeklyReset.eatFood = true;
    enterCell("cell3", 20);
    // Nothing advances between this press and the two checks after it, so they see the moment when
    // the save is still being written. One frame later the result has been picked up.
    pressCommand(game, "sleep");
    EXPECT_EQ(bubbleLine(game), "");
    EXPECT_TRUE(barCommands(game).empty());
    harness.frames(1);
    EXPECT_EQ(bubbleLine(game), game.texts.text("savegame"));
    EXPECT_EQ(barCommands(game), std::vector<std::string>{"continue"});
    const auto saved = platform::decodeJson<GameData>(harness.document(kDataFile));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->myTime, 20);
    EXPECT_FALSE(harness.document(kHistoryFile).empty());
}

// Ending the session while a save is under way waits for it: both files land whole.
TEST(NightSaveAtTheEnd, EndingTheSessionWaitsForTheSaveUnderWay) {
    platform::test::TempDir documents;
    // The language file exists before the game starts, as it would after an earlier session.
    documents.writeFile(kLanguageFile, "\"en\"");
    {
        // The inner block ends the session right after the press, without a single frame for the
        // save to finish in. The destructor therefore has to wait for it, and only then is the
        // directory opened again and read.
        OwnCellGame night({.documentsDir = documents.path()});
        night.data().weeklyReset.eatFood = true;
        night.enterCell("cell3", 21);
        pressCommand(night.game, "sleep");
    }
    platform::Storage storage(documents.path());
    const auto saved = platform::decodeJson<GameData>(storage.read(kDataFile));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->myTime, 21);
    EXPECT_FALSE(storage.read(kHistoryFile).empty());
}

// An unhappy night raises the count by one and a happy one lowers it by one, never below 0. The
// warning depends on the count before the night: 0 gives entry 2, 1 gives entry 4.
TEST_F(NightTest, WarningsComeByTheNightsInARowAndCountBackDown) {
    struct Case {
        const char* name;
        int happiness;
        int nightsBefore;
        std::string secondLine;
        int nightsAfter;
    };
    const Case cases[] = {
        {"first unhappy night", 10, 0, line("unhappy", 2), 1},
        {"second unhappy night", 10, 1, line("unhappy", 4), 2},
        {"a happy night counts down", 50, 2, "", 1},
        {"never below zero", 50, 0, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set anew in each round, because the rounds share one game and the last night changed the
        // stats.
        data().stats = {c.happiness, 80, 60};
        data().notHappyCount = c.nightsBefore;
        goToBed();
        EXPECT_EQ(bubbleLine(game), game.texts.text("savegame"));
        // The count has already moved when the saved word is on show, before the first "continue".
        EXPECT_EQ(data().notHappyCount, c.nightsAfter);
        ASSERT_TRUE(harness.tapButton("continue"));
        harness.ms(600);
        // Without a warning the first "continue" leads straight to the night's panel.
        if (c.secondLine.empty()) EXPECT_TRUE(panelOpen());
        else EXPECT_EQ(bubbleLine(game), c.secondLine);
        continueToPanel();
        closePanel();
    }
}

TEST(NightEnding, TheThirdNightBelowIsNotSavedAndEndsTheGame) {
    struct Case {
        const char* name;
        int happiness;
        int health;
        const char* opening;
        const char* ending;
        const char* title;
    };
    // When both stats are low, happiness is judged first and the health ending does not follow.
    const Case cases[] = {
        {"unhappy", 10, 60, "unhappy", "t_final_suicided", "titles_hangMan"},
        {"poor health", 60, 10, "lowHealth", "t_final_deadHealth", "titles_poorHealth"},
        {"both: only the unhappiness ending", 10, 10, "unhappy", "t_final_suicided", "titles_hangMan"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs its own game, since an ending closes the one it happens in.
        OwnCellGame night;
        night.data().weeklyReset.eatFood = true;
        night.data().stats = {c.happiness, 80, c.health};
        // Both counts stand at 2, one short of the limit, so it is the low stat alone that decides
        // which ending comes.
        night.data().notHappyCount = night.data().notHealthyCount = 2;
        night.enterCell("cell3");
        night.press("sleep");
        EXPECT_EQ(bubbleLine(night.game), night.game.texts.text(c.opening, 1));
        // No save is written on this path, so the stored document stays empty.
        EXPECT_TRUE(night.harness.document(kDataFile).empty());
        // Through the warnings, the ending's panel and its titles' panels.
        for (int guard = 0; guard < 12 && night.data().myRecord.endResult.empty(); ++guard) {
            // Panels and spoken lines come in a mixed order, so each turn handles whichever is
            // there. The loop stops once the ending is recorded, and its limit of 12 turns keeps a
            // stuck game from hanging the test.
            if (night.panelOpen()) night.closePanel();
            else if (night.harness.tapButton("continue")) night.harness.ms(600);
        }
        EXPECT_EQ(night.data().myRecord.endResult, c.ending);
        EXPECT_EQ(night.data().stats[3], 0);
        EXPECT_TRUE(contains(night.data().titles, std::string(c.title)));
        EXPECT_EQ(night.hoursPassed, 0);  // no night follows
    }
}

TEST_F(NightTest, HungerAndTheMedicalConditionComeAfterTheWarningsEachWithItsCard) {
    data().weeklyReset.medicalCondition = 1;
    data().stats = {60, 80, 60};
    // The cell is entered directly, not through goToBed, because the player must go to bed hungry
    // here.
    enterCell("cell3");
    press("sleep");
    ASSERT_TRUE(harness.tapButton("continue"));
    harness.ms(600);
    EXPECT_EQ(bubbleLine(game), game.texts.text("myDialogue", "sick1"));
    continueToPanel();
    closePanel();  // the medical card: health -24
    // 60 - 24 = 36. The sickness is settled before the hunger line appears, so the two losses can
    // be read one by one.
    EXPECT_EQ(data().stats[3], 36);
    EXPECT_EQ(bubbleLine(game), game.texts.text("myDialogue", "hungry1"));
    continueToPanel();  // hunger: happiness and health -30
    EXPECT_EQ(data().stats[1], 30);
    // Health goes 60 - 24 - 30 = 6, and happiness just 60 - 30 = 30, as sickness leaves it alone.
    EXPECT_EQ(data().stats[3], 6);
    closePanel();
    ASSERT_TRUE(panelOpen());  // the night itself
    closePanel();
    EXPECT_EQ(hoursPassed, 10);
}

// The counterpart to the test above: the player has eaten, so no hunger line may come between the
// medical card and the night.
TEST_F(NightTest, TheMedicalCardAloneLeadsStraightIntoTheNight) {
    data().weeklyReset.medicalCondition = 2;
    goToBed();
    continueToPanel();
    closePanel();
    ASSERT_TRUE(panelOpen());
    closePanel();
    EXPECT_EQ(hoursPassed, 10);
}

TEST(NightSaveFailure, ThePlayerIsToldAndTheNightGoesOn) {
    OwnCellGame night;
    night.data().weeklyReset.eatFood = true;
    night.enterCell("cell3", 22);
    // Created after the cell is entered and kept until the test ends, so the save at bedtime is
    // the one that fails.
    FullDisk full;  // no save can be written
    night.press("sleep");
    EXPECT_EQ(bubbleLine(night.game), night.game.texts.text("saveFailed"));
    night.continueToPanel();
    ASSERT_TRUE(night.panelOpen());
    night.closePanel();
    // From 22 to 6 is 8 hours: a failed save changes the line but not the night.
    EXPECT_EQ(night.hoursPassed, 8);
}

// At 6 the night is already over, so leaving the cell plays the save and the report with 0 hours
// to sleep.
TEST_F(NightTest, LeavingTheCellAtSixSleepsWithoutMovingTheClock) {
    data().stats = {60, 45, 60};
    data().weeklyReset.eatFood = true;
    enterCell("cell3", 6);
    press("leaveScene");
    harness.ms(700);
    EXPECT_EQ(bubbleLine(game), game.texts.text("savegame"));
    continueToPanel();
    closePanel();
    EXPECT_EQ(hoursPassed, 0);
    EXPECT_TRUE(data().location.scene.starts_with("bg_outdoor"));
}

TEST_F(NightTest, TheStoreRoomAtNightWithoutWitnessesOnly) {
    struct Case {
        const char* name;
        const char* cell;
        int hour;
        std::string line;  // "": the store room is built
    };
    // The first two cases differ just in the hour, 3 against 4, and the first and third just in
    // the cell, so each refusal has a single cause.
    const Case cases[] = {
        {"three o'clock alone", "cell3", 3, ""},
        {"four o'clock is too risky", "cell3", 4, game.texts.text("myDialogue", "risky")},
        {"cellmates watch", "cell1", 3, game.texts.text("myDialogue", "noEscape1")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The tunnel is set up as dug in every case, so a refusal cannot come from its absence.
        data().digTunnel["cell1ToStoreRoom"] = 150;
        data().petBonus = true;
        enterCell(c.cell, c.hour);
        pressCommand(game, "storeRoom");
        harness.ms(100);
        if (c.line.empty()) {
            EXPECT_EQ(game.sceneGrp.whichScene, "bg_storeRoom");
        } else {
            EXPECT_EQ(bubbleLine(game), c.line);
            EXPECT_EQ(barCommands(game), (Row{"continue"}));
        }
    }
}

TEST_F(NightTest, ReadingADiyItemTakesTwoPressesAndTheItem) {
    data().stats = {40, 50, 60};
    data().tutorialItem = 100;  // the items panel's one-off coach mark was seen
    enterCell("cell3");
    // The first press opens the description and the second reads. Without an item the second press
    // does nothing and leaves the description open, so the player can try again.
    pressOnBar("diy");
    EXPECT_TRUE(game.descriptionGrp);
    EXPECT_EQ(barCommands(game), (Row{"back", "diy"}));
    pressOnBar("diy");  // nothing to read
    EXPECT_FALSE(panelOpen());
    EXPECT_TRUE(game.descriptionGrp);
    // The stock is checked at each press, so the same open description works as soon as an item is
    // there.
    addInventory(game, "diy", 1);
    pressOnBar("diy");
    ASSERT_TRUE(panelOpen());
    EXPECT_FALSE(game.descriptionGrp);
    closePanel();
    // Reading raises happiness from 40 to 71, costs 5 energy (50 to 45), uses up the item and
    // takes one hour.
    EXPECT_EQ(data().stats[1], 71);
    EXPECT_EQ(data().stats[2], 45);
    EXPECT_EQ(checkInventoryCount(game, "diy", 1, true), 0);
    EXPECT_EQ(data().myRecord.diy, 1);
    EXPECT_EQ(hoursPassed, 1);
    EXPECT_EQ(barCommands(game), (Row{"sleep", "trainSkills", "crafting", "digTunnel", "diy"}));
}

}  // namespace
}  // namespace game::test
