/*
 * Starts a whole game on a temporary data folder and checks that the roster takes names, greetings
 * and goal texts from the stored language. SetUp writes a small name table per language and adds
 * the real assets and two English tables; each case then starts a harness with or without a
 * language document. The texts end in their language, so a value from the wrong table shows at
 * once.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "game/rules/tables/roster.h"
#include "game/shell/storage.h"
#include "support/content_files.h"
#include "support/game_harness.h"
#include "support/storage_temp_dir.h"

namespace game {
namespace {

using nlohmann::json;

// A content folder whose name tables mark each name with its language.
class RosterAtStartUp : public ::testing::Test {
protected:
    void SetUp() override {
        // This comes first because writing the tables creates content/en, into which the files
        // below are copied.
        for (const char* language : {"en", "cn"}) writeNameTable(language);
        // The build's pictures and sounds, so that none is missing.
        std::filesystem::create_directory_symlink(std::filesystem::path(QUARNEL_DATA_DIR) / "assets",
                                                  dataDir_ / "assets");
        for (const char* table : {"allText.json", "titleInfo.json"})
            std::filesystem::copy_file(test::kContentDir / "en" / table, dataDir_ / "content" / "en" / table);
    }

    void writeNameTable(const std::string& language) {
        // JSON arrays count from 0 but the roster from 1: index 0 is guard 1, index 9 the doctor
        // in slot 10, index 4 prisoner 5 and index 10 the warden in slot 11.
        json guardNames(30, ""), prisonerNames(200, ""), guardSays(30, ""), quests(kPrisonerCount, "");
        guardNames[0] = "guard 1 " + language;
        guardNames[9] = "doctor " + language;
        prisonerNames[4] = "prisoner 5 " + language;
        guardSays[10] = "warden says " + language;
        quests[0] = "goal 1 " + language;
        const std::filesystem::path folder = dataDir_ / "content" / language;
        std::filesystem::create_directories(folder);
        std::ofstream(folder / "nameAndQuest.json") << json{{"guardNames", guardNames},
                                                            {"prisonerNames", prisonerNames},
                                                            {"guardSays", guardSays},
                                                            {"quests", quests}};
    }

    test::HarnessOptions options(const std::string& languageFile) {
        test::HarnessOptions options;
        options.dataDir = dataDir_;
        // The document holds JSON text, so the language arrives with its own quotes. An empty
        // argument stores no document, and the game then starts in English.
        if (!languageFile.empty()) options.documents[kLanguageFile] = languageFile;
        return options;
    }

    const platform::test::TempDir scratch_;
    // Refers into scratch_, which must stay declared above it, since members are initialised in
    // order of declaration.
    const std::filesystem::path& dataDir_ = scratch_.path();
};

TEST_F(RosterAtStartUp, TakesNamesGreetingsAndGoalsOfTheChosenLanguage) {
    // In English guard 1 keeps this built-in name although the table offers "guard 1 en"; the
    // doctor takes the table's name in both languages.
    const std::string ownGuardName = rosterStaff()[1].charStats.name;
    struct Case {
        std::string languageFile;
        std::string guard1, doctor, prisoner5, wardenSays, goal1;
    };
    const Case cases[] = {
        {"", ownGuardName, "doctor en", "prisoner 5 en", "warden says en", "goal 1 en"},
        {"\"cn\"", "guard 1 cn", "doctor cn", "prisoner 5 cn", "warden says cn", "goal 1 cn"},
    };
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.languageFile);
        test::GameHarness harness(options(expected.languageFile));
        const Roster& roster = harness.game().roster;
        ASSERT_EQ(roster.allPrisoners.size(), kPrisonerCount);
        ASSERT_EQ(roster.allGuards.size(), kStaffSlotCount);
        EXPECT_EQ(roster.guard(1).charStats.name, expected.guard1);
        EXPECT_EQ(roster.guard(staff::kDoctor).charStats.name, expected.doctor);
        EXPECT_EQ(roster.prisoner(5).charStats.name, expected.prisoner5);
        EXPECT_EQ(roster.guard(staff::kWarden).myDialogue, expected.wardenSays);
        EXPECT_EQ(roster.prisoner(1).personalQuest->description, expected.goal1);
    }
}

}  // namespace
}  // namespace game
