/*
 * Checks the saved record's validation from both sides: damaged files must be refused, and records
 * the game itself produces must pass. The first test takes a sound record as JSON, applies one
 * edit at a time, saves it and loads it back through the normal path. The second runs
 * gameDataFault on new games and on games advanced by many days, so that a check made too strict
 * shows up as well.
 */
#include "game/rules/records/game_data_check.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/rules/logic/day_rollover.h"
#include "game/shell/game_data_file.h"
#include "support/mid_game_record.h"
#include "support/record_fixture.h"
#include "game/rules/logic/setup_character.h"
#include "game/shell/storage.h"

namespace game::test {
namespace {

using platform::Json;

// One hand edit of a sound Data file.
struct BadFile {
    // Shown in the failure trace, and the only thing that tells one edit from another there.
    const char* fault;
    // Changes the document in place, so it has to be given a copy.
    std::function<void(Json&)> edit;
};

// Assigns through the reference, so the whole document is swapped and not one of its fields.
void replaceWhole(Json& file, const char* text) { file = Json::parse(text); }

// Built once and returned by reference. The test uses the same list for its loop and for the final
// count, so a new row needs no other change.
const std::vector<BadFile>& badFiles() {
    // Many values lie just past a limit, such as hour 25 or health 101. The two counts of
    // 2147483647 fit a 32-bit int but leave no room for adding one. Some edits reach into existing
    // entries, like inventory[0] or the first item of the first gang quest, so the starting record
    // must already have them.
    static const std::vector<BadFile> files = {
        {"an empty object", [](Json& f) { replaceWhole(f, "{}"); }},
        {"an empty list", [](Json& f) { replaceWhole(f, "[]"); }},
        {"money alone", [](Json& f) { replaceWhole(f, R"({"money": 5})"); }},
        {"the player outside the roster", [](Json& f) { f["charInfos"]["head"] = 103; }},
        {"no player", [](Json& f) { f["charInfos"]["head"] = 0; }},
        {"an inmate present outside the roster", [](Json& f) { f["sortPpl"]["mobsters"].push_back(103); }},
        {"a gangless inmate numbered 0", [](Json& f) { f["sortPpl"]["others1"].push_back(0); }},
        {"a roster list of nobody knows what", [](Json& f) { f["sortPpl"]["aliens"] = Json::array({3}); }},
        {"a waiting inmate outside the roster", [](Json& f) { f["waitingListPpl"]["others"].push_back(500); }},
        {"a gang leader outside the roster", [](Json& f) { f["gangleader"]["goldCoin"] = 200; }},
        {"an escape-team member outside the roster", [](Json& f) { f["escapeTeam"] = Json::array({-3}); }},
        {"a boxer outside the roster", [](Json& f) { f["weeklyReset"]["boxingInfo"]["fighters"] = Json::array({7, 999}); }},
        {"a single boxer", [](Json& f) { f["weeklyReset"]["boxingInfo"]["fighters"] = Json::array({7}); }},
        {"a solitary inmate outside the roster", [](Json& f) { f["weeklyReset"]["solitaryList"] = Json::array({104}); }},
        {"short stats", [](Json& f) { f["stats"] = Json::array({100, 100}); }},
        {"no stats", [](Json& f) { f.erase("stats"); }},
        {"a relation list one short", [](Json& f) { f["relationPrisoner"].erase(f["relationPrisoner"].size() - 1); }},
        {"a staff relation too many", [](Json& f) { f["relationGuards"].push_back(0); }},
        {"gang relations for four", [](Json& f) { f["gangRelation"] = Json::array({0, 0, 0, 0}); }},
        {"skill progress of the wrong length", [](Json& f) { f["skillProgressArray"] = Json::array({-1}); }},
        {"three gang shops", [](Json& f) { f["gangItems"].erase(3); }},
        {"an inventory count below 0", [](Json& f) { f["inventory"][0][1] = -2; }},
        {"an inventory count of 0", [](Json& f) { f["inventory"][0][1] = 0; }},
        {"an inventory row twice", [](Json& f) { f["inventory"].push_back(f["inventory"][0]); }},
        {"an inventory count at the top of the range", [](Json& f) { f["inventory"][0][1] = 2147483647; }},
        {"a counter at the top of the range", [](Json& f) { f["myRecord"]["killCount"] = 2147483647; }},
        {"a quest on an inmate outside the roster",
         [](Json& f) { f["weeklyReset"]["gangQuest"][0]["items"][0] = Json::parse(R"(["prisoner", 300])"); }},
        {"a gang rank of 7", [](Json& f) { f["gangRank"] = 7; }},
        {"a gang that does not exist", [](Json& f) { f["charInfos"]["gang"] = "pirates"; }},
        {"a job nowhere", [](Json& f) { f["job"] = "space"; }},
        {"an hour of 25", [](Json& f) { f["myTime"] = 25; }},
        {"needs of -1000000", [](Json& f) { f["stats"] = Json::array({-1000000, -1000000, -1000000}); }},
        {"a health of 101", [](Json& f) { f["stats"][2] = 101; }},
        {"money of -1e300", [](Json& f) { f["money"] = -1e300; }},
        {"fame of 1e300", [](Json& f) { f["fame"] = 1e300; }},
        {"an area of 1e9", [](Json& f) { f["location"][1] = 1000000000; }},
        {"an area of 0 before the walk", [](Json& f) { f["prevLocation"][1] = 0; }},
        {"a negative day", [](Json& f) { f["myDay"] = -1; }},
        {"an unknown cell", [](Json& f) { f["myCellType"] = "cell9"; }},
        {"no escape start", [](Json& f) { f["escapePlans"] = Json::array(); }},
        {"a strength of 0", [](Json& f) { f["charStats"]["str"] = 0; }},
        {"a luck below 0", [](Json& f) { f["charStats"]["luck"] = -2; }},
        {"an unknown stat operation", [](Json& f) { f["madDoctor"]["currentOperation"] = "wings"; }},
        {"a bet on a third boxer", [](Json& f) { f["weeklyReset"]["boxingInfo"]["playerBetWho"] = 3; }},
    };
    return files;
}

class DataFileCheck : public RecordTest {};

TEST_F(DataFileCheck, EveryHandEditedFaultIsKeptAsideAndCountsAsMissing) {
    // Gives the record some content, which the edits of inventory rows and quests rely on.
    playSomeDays(game);
    // No value means no fault. The test stops here if the starting record is already refused,
    // because the rejections below would then prove nothing about the edits.
    ASSERT_EQ(gameDataFault(game.data, game.table), std::nullopt);
    const Json sound = Json(game.data);
    for (const BadFile& bad : badFiles()) {
        SCOPED_TRACE(bad.fault);
        // A new copy for each row, so faults don't pile up and each file has just the one.
        Json edited = sound;
        bad.edit(edited);
        ASSERT_TRUE(saveValue(game, kDataFile, edited.dump()));
        // The file must count as present before loading; otherwise the failed load could come from
        // a missing file and not from the fault.
        ASSERT_TRUE(checkGotSave(game, kDataFile));
        EXPECT_FALSE(loadGameData(game).has_value());
        EXPECT_FALSE(checkGotSave(game, kDataFile)) << "it counts as missing";
    }
    // Each bad file was kept aside whole before the next one replaced it.
    std::size_t kept = 0;
    // Adds 1 for each document whose name begins with the data file's name and the unreadable
    // mark. Kept files need names of their own, since one overwriting another would lower the
    // count.
    for (const std::string& name : harness.documentNames()) kept += name.starts_with(std::string(kDataFile) + ".unreadable-");
    // One less than the number of edits, as no further save follows the last bad file: three edits
    // would leave two kept files.
    EXPECT_EQ(kept, badFiles().size() - 1);
}

TEST_F(DataFileCheck, EveryNewGameAndItsDaysPass) {
    // Prisoners count from 1, and the last number is included. The game object is reused, so
    // setupCharacter has to leave a sound record whatever the previous prisoner's days did to it.
    for (int prisoner = 1; prisoner <= kPrisonerCount; ++prisoner) {
        setupCharacter(game, prisoner);
        // Creates the weekly data before the rollovers below work on it.
        createWeeklyReset(game);
        for (int day = 0; day < 4; ++day) weeklyReset_f(game);
        EXPECT_EQ(gameDataFault(game.data, game.table), std::nullopt) << "prisoner " << prisoner;
    }
    playSomeDays(game);
    // A longer run than the four rollovers above, starting from a played record, to catch values
    // that drift out of range only with time.
    for (int day = 0; day < 30; ++day) weeklyReset_f(game);
    EXPECT_EQ(gameDataFault(game.data, game.table), std::nullopt);
}

}  // namespace
}  // namespace game::test
