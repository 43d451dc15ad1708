/*
 * Starts the game on a documents folder seeded with good, missing, broken or unopenable record
 * files and compares what it holds in memory with what lies on disk. The usual path is to seed
 * through HarnessOptions, let the GameHarness constructor start the game and load, look at
 * game.history, call saveHistory and list the documents again. An unreadable file stays in place
 * until the first write to its name, which first moves it to a name with ".unreadable-" and a
 * suffix, so checks made before a save and after it cannot change places.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>

#include "game/shell/history.h"
#include "game/shell/storage.h"
#include "platform/log.h"
#include "support/game_harness.h"

namespace game {
namespace {

using test::fixture;
using test::GameHarness;
using test::HarnessOptions;
namespace fs = std::filesystem;

HarnessOptions withHistory(const std::string& fixtureName) {
    HarnessOptions options;
    options.documents[kHistoryFile] = fixture(fixtureName);
    return options;
}

// Nothing was loaded: the main menu's own counter and seen version aside,
// the hall of fame is the empty one.
bool holdsNothing(const HistoryData& history) {
    // The two fields are blanked in a copy, so the game's own record goes unchanged into the save
    // that follows.
    HistoryData loaded = history;
    loaded.rateItReminder.reset();
    loaded.version.clear();
    return loaded == HistoryData{};
}

// Matches by prefix alone, so copies that a test seeded itself are counted too, and the names keep
// the order documentNames gives them.
std::vector<std::string> asideNames(const GameHarness& harness, const std::string& fileName) {
    std::vector<std::string> names;
    for (const std::string& name : harness.documentNames())
        if (name.starts_with(fileName + ".unreadable-")) names.push_back(name);
    return names;
}

TEST(HistoryFile, LoadRebuildsTheListsFromTheRecords) {
    GameHarness harness(withHistory("history/goal_in_records.txt"));
    const HistoryData& history = harness.game().history;
    // The fixture stores no goals, so 12 and 40 can only come from the prisoner records. OneList
    // counts from one: titles[1] is the first of the five titles.
    EXPECT_EQ(history.personalGoal, (OneList<int>{12, 40}));
    EXPECT_EQ(history.titles.size(), 5);
    EXPECT_EQ(history.titles[1], "titles_saved_only");
    EXPECT_EQ(harness.document(kHistoryFile), fixture("history/goal_in_records.txt"));  // loading writes nothing
}

TEST(HistoryFile, MissingFileGivesAnEmptyHallOfFame) {
    GameHarness harness;
    EXPECT_TRUE(holdsNothing(harness.game().history));
    // The saved text is compared as it stands: keys in alphabetical order, no spaces, and empty
    // lists written as [] rather than left out.
    ASSERT_TRUE(saveHistory(harness.game()));
    // The main menu's first home state has counted the rate-it reminder.
    EXPECT_EQ(harness.document(kHistoryFile),
              R"({"personalGoal":[],"prisoner":[],"rateItReminder":1,"titles":[],"version":""})");
    // A missing file is not an unreadable one, so the save has nothing to set aside.
    EXPECT_TRUE(asideNames(harness, kHistoryFile).empty());
}

TEST(HistoryFile, UnreadableFileIsKeptAsideBeforeItIsReplaced) {
    // Both fixtures fail to decode as HistoryData and must be treated alike.
    for (const char* name : {"history/not_json.txt", "history/wrong_shape.txt"}) {
        SCOPED_TRACE(name);
        GameHarness harness(withHistory(name));
        Game& game = harness.game();
        EXPECT_TRUE(holdsNothing(game.history));
        EXPECT_TRUE(asideNames(harness, kHistoryFile).empty());  // nothing moves until a write
        EXPECT_FALSE(checkGotSave(game, kHistoryFile));           // it counts as missing

        // The added title makes the record differ from an empty one, so the decoded file below
        // proves that this save's content was written.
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

// A History file that cannot be opened: a link to a drive that is gone.
TEST(HistoryFile, AFileThatCannotBeOpenedIsMovedAsideBeforeItIsReplaced) {
    HarnessOptions options;
    options.prepareDocuments = [](const fs::path& dir) {
        // The target's folder does not exist, so the file can be neither read nor created through
        // the link.
        fs::create_symlink(dir / "unmounted" / "history.txt", dir / kHistoryFile);
    };
    GameHarness harness(options);
    Game& game = harness.game();
    EXPECT_TRUE(holdsNothing(game.history));
    EXPECT_FALSE(checkGotSave(game, kHistoryFile));

    game.history.titles.push_back("titles_boxer");
    ASSERT_TRUE(saveHistory(game));
    const auto aside = asideNames(harness, kHistoryFile);
    ASSERT_EQ(aside.size(), 1u);
    // Reads the link, not its target: the link itself must have been renamed, so the aside name
    // still points where the History file did.
    EXPECT_EQ(fs::read_symlink(harness.documentsDir() / aside.front()),
              harness.documentsDir() / "unmounted" / "history.txt");
    EXPECT_EQ(platform::decodeJson<HistoryData>(harness.document(kHistoryFile)), game.history);
}

TEST(HistoryFile, ARecordNestedDeeperThanAnyTheGameWritesIsKeptAside) {
    // The brackets balance, so this is well-formed JSON, but code that called itself once per
    // level would go 200,000 calls deep and could run out of stack. The game must start all the
    // same, hold nothing and keep the text whole.
    const std::string deep(200000, '[');
    const std::string text = R"({"prisoner":[{"head":3,"titles":[],"skills":)" + deep +
                             std::string(deep.size(), ']') + "}]}";
    GameHarness harness({.documents = {{kHistoryFile, text}}});
    Game& game = harness.game();
    EXPECT_TRUE(holdsNothing(game.history));
    ASSERT_TRUE(saveHistory(game));
    const auto aside = asideNames(harness, kHistoryFile);
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(harness.document(aside.front()), text);
}

TEST(HistoryFile, KeysTheGameDoesNotKnowAreWrittenBack) {
    const std::string text = R"({"personalGoal":[],"titles":["titles_boxer"],"prisoner":[],
        "version":"1.6.1","rateItReminder":[],"seasons":{"won":[3,4]},"note":"kept"})";
    EXPECT_FALSE(platform::decodeJson<HistoryData>(text)->rateItReminder.has_value())
        << "an empty table is no reminder count";
    GameHarness harness({.documents = {{kHistoryFile, text}}});
    Game& game = harness.game();
    EXPECT_EQ(game.history.rateItReminder, 1) << "counted from none by the main menu";
    game.history.titles.push_back("titles_loser");
    ASSERT_TRUE(saveHistory(game));
    // Compared as parsed values, so key order and spacing do not matter. "seasons" and "note" must
    // come back unchanged beside the known keys, which carry what the game changed in memory.
    const auto saved = platform::Json::parse(harness.document(kHistoryFile));
    EXPECT_EQ(saved.at("seasons"), platform::Json::parse(R"({"won":[3,4]})"));
    EXPECT_EQ(saved.at("note"), "kept");
    EXPECT_EQ(saved.at("titles"), platform::Json::parse(R"(["titles_boxer","titles_loser"])"));
    EXPECT_EQ(saved.at("rateItReminder"), 1);
}

// The names that the copy of an unreadable file can take in the next seconds.
std::vector<std::string> asideNamesSoon(const std::string& fileName) {
    std::vector<std::string> names;
    // Gives three consecutive seconds in UTC: a start at 10:15:59 yields stamps ending in 101559,
    // 101600 and 101601. The save has to fall within them for its first choice of name to be
    // taken.
    for (std::time_t second = std::time(nullptr); names.size() < 3; ++second) {
        std::tm utc{};
        gmtime_r(&second, &utc);
        char stamp[32];
        std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
        names.push_back(fileName + ".unreadable-" + stamp);
    }
    return names;
}

TEST(StorageHelpers, AnEarlierCopyThatCannotBeOpenedIsNeverOverwritten) {
    const std::vector<std::string> taken = asideNamesSoon(kHistoryFile);
    HarnessOptions options = withHistory("history/not_json.txt");
    options.prepareDocuments = [&taken](const fs::path& dir) {
        // The links lead to a missing target, so an existence check that follows links would call
        // these names free.
        for (const std::string& name : taken) fs::create_symlink(dir / "gone", dir / name);
    };
    GameHarness harness(options);
    ASSERT_TRUE(saveHistory(harness.game()));
    int copies = 0;
    for (const std::string& name : asideNames(harness, kHistoryFile)) {
        // Skipping the links leaves only the real copy, which must have found a name of its own.
        if (fs::is_symlink(harness.documentsDir() / name)) continue;
        ++copies;
        EXPECT_EQ(harness.document(name), fixture("history/not_json.txt"));
    }
    EXPECT_EQ(copies, 1);
    // A copy renamed over one of the links would have replaced it with a plain file.
    for (const std::string& name : taken) EXPECT_TRUE(fs::is_symlink(harness.documentsDir() / name)) << name;
}

TEST(StorageHelpers, AnUnreadableRecordIsLoggedWithItsReason) {
    HarnessOptions options = withHistory("history/not_json.txt");
    options.verbose = true;
    ::testing::internal::CaptureStderr();
    {
        // The harness ends with this block, so what it logs up to its end is in the captured text.
        GameHarness harness(options);
        saveHistory(harness.game());
    }
    const std::string log = ::testing::internal::GetCapturedStderr();
    // The verbose switch belongs to the platform and not to the harness, so it is turned off here
    // for the tests that follow.
    platform::setVerbose(false);
    EXPECT_NE(log.find(std::string(kHistoryFile) + " is unreadable (" ), std::string::npos) << log;
    EXPECT_NE(log.find("parse error"), std::string::npos) << log;
    EXPECT_NE(log.find(std::string("kept ") + kHistoryFile + " aside as " + kHistoryFile + ".unreadable-"),
              std::string::npos)
        << log;
}

TEST(StorageHelpers, AnyRecordFileThatCannotBeDecodedIsKeptAside) {
    HarnessOptions options;
    options.documents[kDataFile] = "{\"myRecord\":";
    options.documents[std::string(kDataFile) + ".unreadable-taken"] = "older";
    GameHarness harness(options);
    Game& game = harness.game();

    // The game's start read it, found it undecodable and marked it.
    EXPECT_FALSE(checkGotSave(game, kDataFile));
    EXPECT_FALSE(loadJsonFile<HistoryData>(game, kDataFile));
    // Plain text written with saveValue sets the old file aside too, just as saveHistory does.
    EXPECT_TRUE(saveValue(game, kDataFile, "{}"));
    EXPECT_EQ(harness.document(kDataFile), "{}");
    const auto aside = asideNames(harness, kDataFile);
    ASSERT_EQ(aside.size(), 2u);
    // The indexes rest on names listed in order: the new copy's stamp begins with a digit, which
    // sorts before the "t" of "taken".
    EXPECT_EQ(harness.document(aside[0]), "{\"myRecord\":");
    EXPECT_EQ(harness.document(aside[1]), "older");
}

}  // namespace
}  // namespace game
