/*
 * Checks how a finished game becomes a record in the history file and how that record is read
 * back. saveRecord puts the game into the history in memory and writes it out, readRecord turns a
 * stored record into typed fields, and endGame leads through its panels to the final page. The
 * record tests prepare a game with endedGame, save it and compare the harness's stored document
 * with what was set. The ending tests must tap the panels away before they look at the record or
 * the page. FullDisk makes writes fail for as long as it is in scope.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/core/contains.h"
#include "game/pages/ending.h"
#include "game/pages/record_writer.h"
#include "game/rules/tables/texts.h"
#include "game/shell/storage.h"
#include "game/rules/logic/roster_upkeep.h"
#include "game/rules/logic/setup_character.h"
#include "support/full_disk.h"
#include "support/page_support.h"
#include "support/game_harness.h"

namespace game {
namespace {

using test::FullDisk;
using test::GameHarness;

// Decodes the document afresh on each call, so it shows what was really written and not the copy
// in memory. A document that cannot be decoded, such as one not yet written, gives an empty
// history.
HistoryData historyFile(const GameHarness& harness) {
    return platform::decodeJson<HistoryData>(harness.document(kHistoryFile)).value_or(HistoryData{});
}

// The ended game of one prisoner, with a victim, a team and a title.
void endedGame(Game& game, int prisoner, int victim, const std::string& title) {
    // Comes before the assignments below, so that the values set there are the ones saved. A test
    // may call this again on the same game to play another prisoner.
    setupCharacter(game, prisoner);
    game.data.deadList = {victim};
    // The team is derived from the victim, so games with different victims can be told apart:
    // victim 20 gives 21 and 22, victim 30 gives 31 and 32.
    game.data.escapeTeam = {victim + 1, victim + 2};
    game.data.titles = {title};
    game.data.myDay = 40;
    game.data.myRecord.endResult = "t_final_released";
}

// Prisoners 9, 12 and 9 again are saved. The third save finds the record with head 9 in position 1
// and overwrites it, so the count stays at 2 and prisoner 12 keeps position 2.
TEST(RecordWriter, TheFirstEndingAppendsAndALaterOneReplacesInPlace) {
    GameHarness harness;
    Game& game = harness.game();
    endedGame(game, 9, 20, "titles_boxer");
    saveRecord(game);
    endedGame(game, 12, 30, "titles_rat");
    saveRecord(game);
    ASSERT_EQ(historyFile(harness).prisoner.size(), 2);
    EXPECT_EQ(readRecord(historyFile(harness).prisoner[1]).deadList, OneList<int>{20});

    endedGame(game, 9, 50, "titles_snitch");
    // Set in the second game of prisoner 9 alone, so the record must also take up a list its
    // predecessor had left empty.
    game.data.abandoned = OneList<int>{51};
    saveRecord(game);
    const HistoryData stored = historyFile(harness);
    // The file and the history in memory must agree as a whole, not just in the fields checked
    // below.
    ASSERT_EQ(stored, game.history);
    ASSERT_EQ(stored.prisoner.size(), 2);
    const RecordFields replaced = readRecord(stored.prisoner[1]);
    EXPECT_EQ(replaced.head, 9);
    EXPECT_EQ(replaced.deadList, OneList<int>{50});  // nothing of the earlier game is merged in
    EXPECT_EQ(replaced.titles, OneList<std::string>{"titles_snitch"});
    EXPECT_EQ(replaced.abandoned, OneList<int>{51});
    EXPECT_EQ(replaced.charStats, game.roster.prisoner(9).charStats);
    EXPECT_EQ(replaced.myDay, 40);
    EXPECT_EQ(stored.prisoner[2].head, 12);
}

TEST(RecordWriter, AnEndingWithoutAnAbandonedListWritesAnEmptyOne) {
    GameHarness harness;
    endedGame(harness.game(), 9, 20, "titles_boxer");
    saveRecord(harness.game());
    // Parses the raw JSON because readRecord fills in an empty list for a missing key and would
    // hide the difference. Raw arrays count from 0, while the lists elsewhere in these tests count
    // from 1.
    const auto json = nlohmann::json::parse(harness.document(kHistoryFile));
    EXPECT_EQ(json["prisoner"][0]["abandoned"], nlohmann::json::array());
    EXPECT_EQ(json["prisoner"][0]["deathRow"], false);
}

TEST(RecordWriter, AFailedWriteLeavesTheOldFileWholeAndKeepsTheRecordForTheNextWrite) {
    GameHarness harness;
    Game& game = harness.game();
    endedGame(game, 9, 20, "titles_boxer");
    saveRecord(game);
    const std::string before = harness.document(kHistoryFile);

    endedGame(game, 12, 30, "titles_rat");
    {
        // The disk is full just inside this block; the write further down must work again.
        FullDisk full;
        saveRecord(game);
    }
    // The file still holds the single old record, while the history in memory already has two.
    // That gap is what the next write closes.
    EXPECT_EQ(harness.document(kHistoryFile), before);
    ASSERT_EQ(game.history.prisoner.size(), 2);

    // Writes the whole history from memory, so prisoner 12 reaches the file without a second
    // saveRecord.
    ASSERT_TRUE(saveHistory(game));  // the next save point
    EXPECT_EQ(historyFile(harness).prisoner[2].head, 12);
}

TEST(Ending, EveryQueuedTitleIsInTheRecordAndTheGoalPicksTheEndResult) {
    struct Case {
        bool goalDone;
        const char* expected;
    };
    for (const Case& c : {Case{true, "t_final_released"}, Case{false, "t_final_returnRelease"}}) {
        SCOPED_TRACE(c.expected);
        GameHarness harness;
        Game& game = harness.game();
        setupCharacter(game, 9);
        // Having this title among the player's titles is what counts as reaching the goal. With it
        // endResult is recorded, without it returnResult.
        if (c.goalDone) game.data.titles.push_back(kPersonalGoalTitle);
        endGame(game, {.endResult = "t_final_released", .returnResult = "t_final_returnRelease",
                       .titles = {"titles_boxer", "titles_rat"}});
        EXPECT_EQ(test::tapPanelsAway(harness), 3);  // the ending's, then one per title
        ASSERT_EQ(game.history.prisoner.size(), 1);
        const RecordFields record = readRecord(game.history.prisoner[1]);
        EXPECT_EQ(record.endResult, c.expected);
        EXPECT_TRUE(contains(record.titles, std::string("titles_boxer")) && contains(record.titles, std::string("titles_rat")));
        // The queue must be empty once its panels are gone, with the titles now held in the
        // record.
        EXPECT_TRUE(game.data.newTitles.empty());
        ASSERT_NE(game.skillPageGrp, nullptr);  // the final page opens
        EXPECT_EQ(game.skillPageGrp->carry.whichChar, 9);
    }
}

TEST(Ending, ItsFinalPageTellsWhenTheRecordCouldNotBeWritten) {
    for (const bool full : {false, true}) {
        SCOPED_TRACE(full);
        GameHarness harness;
        Game& game = harness.game();
        setupCharacter(game, 9);
        {
            // An optional lets one block serve both cases: the full disk exists only when
            // emplaced, and it ends with the block. The panels are tapped away inside it so that
            // the record's write still meets the full disk.
            std::optional<FullDisk> disk;
            if (full) disk.emplace();
            endGame(game, {.endResult = "t_final_released", .returnResult = "t_final_returnRelease"});
            test::tapPanelsAway(harness);
        }
        ASSERT_NE(game.skillPageGrp, nullptr);
        // Comparing with the flag checks both directions: the message is there when the write
        // failed and absent when it worked.
        EXPECT_EQ(test::joinedTexts(*game.skillPageGrp).find(game.texts.text("saveFailed")) != std::string::npos, full);
        // The harness starts without a history, so after a failed write there is no earlier
        // content and the document stays empty.
        EXPECT_EQ(harness.document(kHistoryFile).empty(), full);
    }
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// The input mixes a plain boolean where a list belongs, a word where a number belongs and a
// half-filled charStats. Each bad field falls back on its own, to an empty list or 0, without
// spoiling its neighbours.
TEST(RecordWriter, AStoredRecordReadsWithDefaultsForWhatIsMissingOrMistyped) {
    const auto stored = platform::decodeJson<PrisonerRecord>(
        R"({"head": 40, "titles": ["titles_snitch"], "abandoned": true, "myDay": "nine", "charStats": {"name": "Dwayne", "str": 7}, "pet": "rat"})");
    ASSERT_TRUE(stored);
    const RecordFields fields = readRecord(*stored);
    EXPECT_EQ(fields.head, 40);
    EXPECT_EQ(fields.titles, OneList<std::string>{"titles_snitch"});
    EXPECT_TRUE(fields.abandoned.empty());
    EXPECT_EQ(fields.myDay, 0);
    EXPECT_EQ(fields.charStats.name, "Dwayne");
    EXPECT_EQ(fields.charStats.str, 7);
    EXPECT_EQ(platform::Json(*stored).at("pet"), "rat");  // unknown keys stay for the next write
}

}  // namespace
}  // namespace game
