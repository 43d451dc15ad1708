#include <gtest/gtest.h>

#include "game/shell/history.h"
#include "game/shell/storage.h"
#include "support/game_harness.h"

namespace game {
namespace {

using test::fixture;
using test::GameHarness;
using test::HarnessOptions;

HarnessOptions withHistory(const std::string& fixtureName) {
    HarnessOptions options;
    options.documents[kHistoryFile] = fixture(fixtureName);
    return options;
}

std::vector<std::string> asideNames(const GameHarness& harness, const std::string& fileName) {
    std::vector<std::string> names;
    for (const std::string& name : harness.documentNames())
        if (name.starts_with(fileName + ".unreadable-")) names.push_back(name);
    return names;
}

TEST(HistoryFile, LoadRebuildsTheListsFromTheRecords) {
    GameHarness harness(withHistory("history/goal_in_records.txt"));
    const HistoryData& history = harness.game().history;
    EXPECT_EQ(history.personalGoal, (OneList<int>{12, 40}));
    EXPECT_EQ(history.titles.size(), 5);
    EXPECT_EQ(history.titles[1], "titles_saved_only");
    EXPECT_EQ(harness.document(kHistoryFile), fixture("history/goal_in_records.txt"));  // loading writes nothing
}

TEST(HistoryFile, MissingFileGivesAnEmptyHallOfFame) {
    GameHarness harness;
    EXPECT_EQ(harness.game().history, HistoryData{});
    ASSERT_TRUE(saveHistory(harness.game()));
    EXPECT_EQ(harness.document(kHistoryFile), R"({"personalGoal":[],"prisoner":[],"titles":[],"version":""})");
    EXPECT_TRUE(asideNames(harness, kHistoryFile).empty());
}

TEST(HistoryFile, UnreadableFileIsKeptAsideBeforeItIsReplaced) {
    for (const char* name : {"history/not_json.txt", "history/wrong_shape.txt"}) {
        SCOPED_TRACE(name);
        GameHarness harness(withHistory(name));
        Game& game = harness.game();
        EXPECT_EQ(game.history, HistoryData{});
        EXPECT_TRUE(asideNames(harness, kHistoryFile).empty());  // nothing moves until a write
        EXPECT_FALSE(checkGotSave(game, kHistoryFile));           // it counts as missing

        game.history.titles.push_back("titles_boxer");
        ASSERT_TRUE(saveHistory(game));
        const auto aside = asideNames(harness, kHistoryFile);
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(harness.document(aside.front()), fixture(name));
        EXPECT_EQ(platform::decodeJson<HistoryData>(harness.document(kHistoryFile)), game.history);
        EXPECT_TRUE(checkGotSave(game, kHistoryFile));

        ASSERT_TRUE(saveHistory(game));  // the file is readable now: no second copy
        EXPECT_EQ(asideNames(harness, kHistoryFile).size(), 1u);
    }
}

TEST(StorageHelpers, AnyRecordFileThatCannotBeDecodedIsKeptAside) {
    HarnessOptions options;
    options.documents[kDataFile] = "{\"myRecord\":";
    options.documents[std::string(kDataFile) + ".unreadable-taken"] = "older";
    GameHarness harness(options);
    Game& game = harness.game();

    EXPECT_TRUE(checkGotSave(game, kDataFile));
    EXPECT_FALSE(loadRecord<HistoryData>(game, kDataFile));
    EXPECT_FALSE(checkGotSave(game, kDataFile));
    EXPECT_TRUE(saveValue(game, kDataFile, "{}"));
    EXPECT_EQ(harness.document(kDataFile), "{}");
    const auto aside = asideNames(harness, kDataFile);
    ASSERT_EQ(aside.size(), 2u);
    EXPECT_EQ(harness.document(aside[0]), "{\"myRecord\":");
    EXPECT_EQ(harness.document(aside[1]), "older");
}

}  // namespace
}  // namespace game
