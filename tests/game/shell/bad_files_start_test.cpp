// A first start on a documents directory holding a bad History or Data file
// reaches its first screen, and the save point after it keeps the bad file.
#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <functional>

#include "game/shell/game_data_file.h"
#include "support/mid_game_record.h"
#include "game/rules/logic/setup_character.h"
#include "game/shell/history.h"
#include "game/shell/settings.h"
#include "game/shell/storage.h"
#include "platform/storage.h"
#include "support/game_harness.h"

namespace game::test {
namespace {

namespace fs = std::filesystem;
using platform::Json;

// The brackets balance, so the text is well-formed JSON: 200,000 opening brackets are matched by
// deep.size() closing ones before the record is closed. Nesting depth is the only unusual thing
// about it.
std::string deepRecord() {
    const std::string deep(200000, '[');
    return R"({"prisoner":[{"head":3,"titles":[],"skills":)" + deep + std::string(deep.size(), ']') + "}]}";
}

// A sound Data file with one edit.
std::string dataFile(const std::function<void(Json&)>& edit) {
    // A separate harness plays the game that serves as the base, so nothing of it is left in the
    // documents directory under test. The edit works in place on the JSON tree, which lets it
    // store values the typed record could not hold.
    GameHarness maker;
    playSomeDays(maker.game());
    Json file = Json(maker.game().data);
    edit(file);
    return file.dump();
}

// Matches on the prefix alone, because the rest of the name is a time stamp the test cannot
// predict.
std::vector<std::string> asideCopies(const GameHarness& harness, const std::string& fileName) {
    std::vector<std::string> names;
    for (const std::string& name : harness.documentNames())
        if (name.starts_with(fileName + ".unreadable-")) names.push_back(name);
    return names;
}

// The one copy kept aside holds the bad file as it was.
bool keptAside(const GameHarness& harness, const std::string& fileName, const std::string& text) {
    // The count is checked first, so front() is never called on an empty list. A second copy fails
    // the check just as a missing one does.
    const auto copies = asideCopies(harness, fileName);
    return copies.size() == 1 && harness.document(copies.front()) == text;
}

// A dangling link has no contents to compare, so the link itself is the evidence. is_symlink looks
// at the entry and does not follow it to the absent target.
bool linkKeptAside(const GameHarness& harness, const std::string& fileName) {
    const auto copies = asideCopies(harness, fileName);
    return copies.size() == 1 && fs::is_symlink(harness.documentsDir() / copies.front());
}

// Finding "inner" shows that the directory was moved with its contents, not replaced by a new
// empty one.
bool directoryKeptAside(const GameHarness& harness, const std::string& fileName) {
    const auto copies = asideCopies(harness, fileName);
    return copies.size() == 1 && fs::is_directory(harness.documentsDir() / copies.front() / "inner");
}

void makeDirectory(const fs::path& dir, const std::string& fileName) { fs::create_directories(dir / fileName / "inner"); }

// One row of the table: what lies in the documents directory before the start, and the check to
// make after saving.
struct BadStart {
    const char* name;
    std::map<std::string, std::string> documents;
    // Sets up what file text cannot express, such as links and directories. It is null where
    // documents is enough.
    std::function<void(const fs::path&)> prepare;
    // Whether the game holds what it should once started and saved.
    std::function<bool(GameHarness&)> kept;
};

// The checks run after this function has returned, so the texts they need are captured by value;
// references to these locals would dangle. Most rows expect a copy set aside, but the body size,
// quest flag and unknown key rows expect the file to be read and its content carried into the next
// save.
std::vector<BadStart> badStarts() {
    const std::string blank = "{}";
    const std::string outsider = dataFile([](Json& f) { f["sortPpl"]["mobsters"].push_back(140); });
    // Too large for a 32-bit int, whose maximum is 2147483647, so the value can survive only as
    // text.
    const std::string hugeBody = dataFile([](Json& f) { f["charInfos"]["bodySize"] = "99999999999"; });
    const std::string emptyFlag = dataFile([](Json& f) { f["gangQuest"][0]["isComplete"] = Json::array(); });
    const std::string unknownKeys = R"({"personalGoal":[4],"titles":[],"prisoner":[],"version":"1.6.1","seasons":[1]})";
    const std::string notJson = "{\"titles\": [";
    // Sound JSON, larger than any file the game writes.
    const std::string oversized = "[1,1,1" + std::string(platform::kStoredFileLimit, ' ') + "]";
    return {
        {"a language file that is no JSON", {{kLanguageFile, "fr"}}, nullptr,
         [](GameHarness& h) { return keptAside(h, kLanguageFile, "fr"); }},
        {"a music file that is no JSON", {{kMusicFile, "[0,1"}}, nullptr,
         [](GameHarness& h) { return keptAside(h, kMusicFile, "[0,1"); }},
        {"a music file of two settings", {{kMusicFile, "[0,1]"}}, nullptr,
         [](GameHarness& h) { return keptAside(h, kMusicFile, "[0,1]"); }},
        {"a music file of 16 MB", {{kMusicFile, oversized}}, nullptr,
         [oversized](GameHarness& h) { return keptAside(h, kMusicFile, oversized) && h.game().musicSetting[1] == 1; }},
        {"a directory named as the Data file", {}, [](const fs::path& dir) { makeDirectory(dir, kDataFile); },
         [](GameHarness& h) { return directoryKeptAside(h, kDataFile); }},
        {"a directory named as the History file", {}, [](const fs::path& dir) { makeDirectory(dir, kHistoryFile); },
         [](GameHarness& h) { return directoryKeptAside(h, kHistoryFile); }},
        {"a directory named as the music file", {}, [](const fs::path& dir) { makeDirectory(dir, kMusicFile); },
         [](GameHarness& h) { return directoryKeptAside(h, kMusicFile); }},
        {"a History file that cannot be opened", {},
         [](const fs::path& dir) { fs::create_symlink(dir / "gone", dir / kHistoryFile); },
         [](GameHarness& h) { return linkKeptAside(h, kHistoryFile); }},
        {"a Data file that cannot be opened", {},
         [](const fs::path& dir) { fs::create_symlink(dir / "gone", dir / kDataFile); },
         [](GameHarness& h) { return linkKeptAside(h, kDataFile); }},
        {"a History record nested 200,000 deep", {{kHistoryFile, deepRecord()}}, nullptr,
         [](GameHarness& h) { return keptAside(h, kHistoryFile, deepRecord()); }},
        {"a blank Data file", {{kDataFile, blank}}, nullptr,
         [blank](GameHarness& h) { return keptAside(h, kDataFile, blank); }},
        {"a Data file naming an inmate outside the roster", {{kDataFile, outsider}}, nullptr,
         [outsider](GameHarness& h) { return keptAside(h, kDataFile, outsider); }},
        {"a body size too large for a number", {{kDataFile, hugeBody}}, nullptr,
         [](GameHarness& h) {
             // The value must come back as the same string after a load and a save, neither
             // clamped nor dropped.
             return Json::parse(h.document(kDataFile))["charInfos"]["bodySize"] == "99999999999";
         }},
        {"a quest flag stored as an empty list", {{kDataFile, emptyFlag}}, nullptr,
         [](GameHarness& h) { return !Json::parse(h.document(kDataFile))["gangQuest"][0].contains("isComplete"); }},
        {"an unreadable copy already in the way", {{kHistoryFile, notJson}},
         [](const fs::path& dir) {
             // Occupies the names for the current second and the two after it, so a copy made
             // within that time meets a name already in use. The links dangle, so a test for
             // existence that follows links would report these names as free.
             for (std::time_t second = std::time(nullptr), last = second + 3; second < last; ++second) {
                 std::tm utc{};
                 gmtime_r(&second, &utc);
                 char stamp[32];
                 std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
                 fs::create_symlink(dir / "gone", dir / (std::string(kHistoryFile) + ".unreadable-" + stamp));
             }
         },
         [notJson](GameHarness& h) {
             // A link adds 0, a file with the right text 1 and any other file 100. One good copy
             // beside one wrong file gives 101, so a total of 1 means exactly one good copy and no
             // wrong ones.
             int copies = 0;
             for (const std::string& name : asideCopies(h, kHistoryFile))
                 copies += fs::is_symlink(h.documentsDir() / name) ? 0 : (h.document(name) == notJson ? 1 : 100);
             // Four names are the three links placed beforehand plus the new copy, so no link was
             // replaced.
             return copies == 1 && asideCopies(h, kHistoryFile).size() == 4;
         }},
        {"History keys the game does not know", {{kHistoryFile, unknownKeys}}, nullptr,
         [](GameHarness& h) { return Json::parse(h.document(kHistoryFile))["seasons"] == Json::array({1}); }},
    };
}

// The check comes after all the saves, because a save writes to the very name the bad file had and
// could destroy it.
TEST(BadFilesAtStart, TheGameReachesItsFirstScreenAndKeepsTheBadFile) {
    for (const BadStart& bad : badStarts()) {
        SCOPED_TRACE(bad.name);
        GameHarness harness({.documents = bad.documents, .prepareDocuments = bad.prepare});
        harness.frames(30);
        // The picture goes beside the documents directory, not into it, so it never appears among
        // the documents being checked.
        const fs::path shot = harness.documentsDir().parent_path() / (harness.documentsDir().filename().string() + ".png");
        EXPECT_TRUE(harness.screenshot(shot));
        fs::remove(shot);

        // The save point: the running game (a new one unless the file held a sound one), then the hall of fame.
        Game& game = harness.game();
        // A record that loads must be put into the running game, or the save below would not carry
        // its values. With the oversized body size, this is how "99999999999" reaches the file
        // again.
        if (auto saved = loadGameData(game)) game.data = *saved;
        else setupCharacter(game, 9);
        // All four files are written for each row, so whichever one was bad has a save aimed at
        // its name.
        EXPECT_TRUE(saveGameData(game));
        EXPECT_TRUE(saveHistory(game));
        EXPECT_TRUE(saveMusicSetting(game));
        EXPECT_TRUE(saveJsonFile(game, kLanguageFile, game.language));
        EXPECT_TRUE(bad.kept(harness));
    }
}

}  // namespace
}  // namespace game::test
