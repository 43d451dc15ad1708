/*
 * Checks how the game record is turned into JSON and back, both directly through encodeJson and
 * decodeJson and through the Data file with saveGameData and loadGameData. Records come from a
 * game played for some days, a newly set up character, or short handwritten texts. Together the
 * tests fix the written shapes, the defaults for missing fields, the reading of empty lists and
 * tables, and the inputs that must give no record. Loading returns an optional record and leaves
 * it to the caller to put it into the game.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/rules/logic/setup_character.h"
#include "game/shell/game_data_file.h"
#include "game/shell/storage.h"
#include "support/mid_game_record.h"
#include "support/record_fixture.h"

namespace game::test {
namespace {

// Single tables are compared before the whole record, so a failure points to the table that
// differs. The last comparison encodes the reloaded record again and requires the same text, which
// also covers key order and number format.
TEST_F(RecordTest, AMidGameRecordReadsBackFieldForField) {
    playSomeDays(game);

    const std::string text = platform::encodeJson(game.data);
    const auto reloaded = platform::decodeJson<GameData>(text);
    ASSERT_TRUE(reloaded.has_value());
    EXPECT_EQ(reloaded->charStats, game.data.charStats);
    EXPECT_EQ(reloaded->escapePlans, game.data.escapePlans);
    EXPECT_EQ(reloaded->gangQuest, game.data.gangQuest);
    EXPECT_EQ(reloaded->sortPpl, game.data.sortPpl);
    EXPECT_EQ(reloaded->myRecord, game.data.myRecord);
    EXPECT_EQ(reloaded->weeklyReset, game.data.weeklyReset);
    EXPECT_EQ(*reloaded, game.data);
    EXPECT_EQ(platform::encodeJson(*reloaded), text);
}

// The expected values are literal JSON, because a round trip alone would still pass if writer and
// reader changed their format together.
TEST_F(RecordTest, DataFileUsesTheFieldNamesAndShapes) {
    playSomeDays(game);
    const Json j = Json::parse(platform::encodeJson(game.data));

    // The member intel is stored under the key "int".
    EXPECT_EQ(j.at("charStats").at("int"), game.data.charStats.intel);
    EXPECT_EQ(j.at("inventory").at(1), Json::parse(R"(["candy", 1])"));
    EXPECT_EQ(j.at("gangItems").at(0).at(0), Json::parse(R"(["spike", 1, 25])"));
    EXPECT_EQ(j.at("location"), Json::parse(R"(["bg_cell2", 2])"));
    // Rows are written as positional lists, and a missing last part is left off: "2 MEN CELL" has
    // two elements, while the plans with requirements have three.
    EXPECT_EQ(j.at("escapePlans"),
              Json::parse(R"([["2 MEN CELL", 1], ["TOILET ROOF", 2, [["digTunnel", "cell2ToToiletRoof"]]],
                             ["ROOF TOP", 1, [["rope", 1, true], ["info", "climb at night"], ["stealth", -1, 2]]]])"));
    EXPECT_EQ(j.at("outsiderAction"), Json::parse(R"(["wife", "money", 35])"));
    // The same key "int" holds a boolean here but a number in charStats.
    EXPECT_EQ(j.at("madDoctor").at("int"), true);
    for (const char* table : {"outsider", "gangleader", "sortPpl", "waitingListPpl", "digTunnel", "myRecord"})
        EXPECT_TRUE(j.at(table).is_object()) << table;
    EXPECT_TRUE(j.at("myRecord").at("workHourArray").is_object());
    EXPECT_TRUE(j.at("weeklyReset").at("boxingInfo").is_object());
    EXPECT_EQ(j.at("tutorial"), 11);
    EXPECT_FALSE(j.contains("tutorialShower")) << "absent fields are not written";
    EXPECT_FALSE(j.contains("petLadyBug"));
    EXPECT_FALSE(j.at("weeklyReset").contains("rich"));
}

// An empty list and an absent optional are written differently: the list appears as [], while the
// optional has no key at all.
TEST_F(RecordTest, ANewGameWritesEmptyListsAndNoAbsentFields) {
    setupCharacter(game, 9);
    const Json j = Json::parse(platform::encodeJson(game.data));
    EXPECT_EQ(j.at("outsiderAction"), Json::array());
    EXPECT_EQ(j.at("titles"), Json::array());
    EXPECT_EQ(j.at("cellMate1"), Json::array());
    for (const char* absent : {"petsAllowed", "abandoned", "petBonus", "dropSoaped", "tutorial", "tutorialBuy"})
        EXPECT_FALSE(j.contains(absent)) << absent;
}

// Lists appear here as {} and records as [], and both must read as empty. Keys that are missing
// altogether take their defaults, such as -1 for paroleDay and 3 for boxingWeek.
TEST_F(RecordTest, AnOlderSaveLoadsWithDefaultsForWhatItLacks) {
    const auto older = platform::decodeJson<GameData>(R"({
        "charStats": {"name": "Danny", "str": 5, "agi": 5, "int": 5, "cha": 5, "luck": 1},
        "money": 30.0, "gangRank": 0, "stats": [100, 90, 80],
        "inventory": {}, "outsider": [], "gangleader": [], "titles": {},
        "sortPpl": {"mobsters": [3, 5], "others": {}},
        "escapePlans": [["4 MEN CELL", 1]],
        "outsiderAction": {},
        "madDoctor": [],
        "myRecord": {"bullyCount": 2, "madDoctor": {}},
        "weeklyReset": {"randomEvent": [], "boxingCheat": [], "gangQuest": {}, "boxingInfo": {"fighters": {}}}
    })");
    ASSERT_TRUE(older.has_value());
    EXPECT_EQ(older->charStats.name, "Danny");
    EXPECT_EQ(older->money, 30);
    EXPECT_EQ(older->stats, (OneList<int>{100, 90, 80}));
    EXPECT_TRUE(older->inventory.empty());
    EXPECT_TRUE(older->outsider.empty());
    EXPECT_TRUE(older->gangleader.empty());
    EXPECT_EQ(older->sortPpl.at("mobsters"), (OneList<int>{3, 5}));
    EXPECT_TRUE(older->sortPpl.at("others").empty());
    EXPECT_TRUE(older->outsiderAction.empty());
    EXPECT_TRUE(older->pets.empty());
    EXPECT_EQ(older->paroleDay, -1);
    EXPECT_FALSE(older->tutorial.has_value());
    EXPECT_EQ(older->myRecord.bullyCount, 2);
    EXPECT_EQ(older->myRecord.loadGame, 0);
    EXPECT_EQ(older->myRecord.phoneCall, 0);
    // The key is missing from the text, so the default is five named entries at zero, not an empty
    // table.
    EXPECT_EQ(older->myRecord.workHourArray,
              (ByName<double>{
                  {"toilet", 0}, {"laundry", 0}, {"kitchen", 0}, {"breakroom", 0}, {"wardenOffice", 0}}));
    EXPECT_FALSE(older->weeklyReset.randomEvent);
    EXPECT_TRUE(older->weeklyReset.boxingCheat.empty()) << "an emptied cheat deck stays empty";
    EXPECT_FALSE(older->weeklyReset.snitchQuest.has_value());
    EXPECT_EQ(older->weeklyReset.boxingInfo.boxingWeek, 3);
}

// Calls `each` with every list or table that is a field of a record, at any
// depth, replaced in turn by [] and by {}.
void emptyEachTableField(Json& node, const std::string& path, const std::function<void(const std::string&)>& each) {
    // List elements are only descended into, never replaced themselves. For {"a":[{"b":[1]}]}
    // there are four calls: /a as [] and as {}, then /a/0/b as [] and as {}.
    if (node.is_array()) {
        for (std::size_t i = 0; i < node.size(); ++i) emptyEachTableField(node[i], path + "/" + std::to_string(i), each);
        return;
    }
    if (!node.is_object()) return;
    for (auto& [key, value] : node.items()) {
        if (!value.is_structured()) continue;
        // A copy is needed because value refers into the tree and is about to be overwritten.
        const Json kept = value;
        for (const Json& empty : {Json::array(), Json::object()}) {
            value = empty;
            each(path + "/" + key + " as " + empty.dump());
        }
        // Restored before descending, so the deeper fields still exist and each call sees a record
        // with just one field emptied.
        value = kept;
        emptyEachTableField(value, path + "/" + key, each);
    }
}

TEST_F(RecordTest, AnyEmptiedListOrTableReadsAsArrayOrObject) {
    playSomeDays(game);
    // Index 1 is the first entry in these lists, so a size above zero is enough for the access
    // below.
    ASSERT_TRUE(game.data.weeklyReset.snitchQuest && game.data.weeklyReset.snitchQuest->size() > 0);
    QuestRewards& snitchRewards = *(*game.data.weeklyReset.snitchQuest)[1].rewards;
    snitchRewards.snitch = 5;
    // An unset relation would not be written, and the walk would then never reach it.
    snitchRewards.relation = RewardRelation{"all", -10};
    Json record = Json(game.data);
    // The record is captured by reference because the walk edits it in place. A captured copy
    // would decode the intact record each time and prove nothing.
    emptyEachTableField(record, "", [&record](const std::string& field) {
        std::string error;
        EXPECT_TRUE(platform::decodeJson<GameData>(record.dump(), &error).has_value()) << field << ": " << error;
    });
}

TEST_F(RecordTest, TheDataFileHoldsTheGameWhole) {
    playSomeDays(game);
    ASSERT_TRUE(saveGameData(game));
    EXPECT_EQ(Json::parse(harness.document(kDataFile)), Json(game.data));
    const GameData saved = game.data;
    // Replaces the running game, so the loaded record can match the saved one only if it came from
    // the file.
    setupCharacter(game, 2);
    const auto loaded = loadGameData(game);
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(*loaded, saved);
}

// A JSON text holding little more than the field in question, and the condition its decoded record
// must meet.
struct OptionalCase {
    const char* text;
    std::function<bool(const GameData&)> holds;
};

// What an empty table means depends on the type. For a flag, number or relation it means no value;
// for an optional list or a rewards record it means a present but empty one.
TEST(DataFile, AnOptionalValueStoredAsAnEmptyTableIsAbsent) {
    // The spelled-out return type gives a reference into the record instead of a copy of the
    // entry.
    const auto firstQuest = [](const GameData& d) -> const QuestEntry& { return d.gangQuest[1]; };
    const std::vector<OptionalCase> cases = {
        {R"({"tutorial": []})", [](const GameData& d) { return !d.tutorial; }},
        {R"({"petsAllowed": {}})", [](const GameData& d) { return !d.petsAllowed; }},
        {R"({"weeklyReset": {"rich": []}})", [](const GameData& d) { return !d.weeklyReset.rich; }},
        {R"({"gangQuest": [{"category": "gangJobs", "isComplete": []}]})",
         [&](const GameData& d) { return !firstQuest(d).isComplete; }},
        {R"({"gangQuest": [{"category": "gangJobs", "questType": {}}]})",
         [&](const GameData& d) { return !firstQuest(d).questType; }},
        {R"({"gangQuest": [{"category": "snitchJobs", "rewards": {"fame": 3, "relation": []}}]})",
         [&](const GameData& d) { return firstQuest(d).rewards->fame == 3 && !firstQuest(d).rewards->relation; }},
        {R"({"escapePlans": [["ROOF TOP", 1, [["rope", 1, []]]]]})",
         [](const GameData& d) { return !(*d.escapePlans[1].requirements)[1].extra; }},
        // An optional list or record given an empty table is present and empty.
        {R"({"abandoned": []})", [](const GameData& d) { return d.abandoned && d.abandoned->empty(); }},
        {R"({"weeklyReset": {"snitchQuest": {}}})",
         [](const GameData& d) { return d.weeklyReset.snitchQuest && d.weeklyReset.snitchQuest->empty(); }},
        {R"({"gangQuest": [{"category": "gangJobs", "rewards": []}]})",
         [&](const GameData& d) { return firstQuest(d).rewards == QuestRewards{}; }},
    };
    for (const OptionalCase& c : cases) {
        std::string error;
        const auto record = platform::decodeJson<GameData>(c.text, &error);
        // Stops here on a failed decode, since the next line dereferences the record.
        ASSERT_TRUE(record) << c.text << ": " << error;
        EXPECT_TRUE(c.holds(*record)) << c.text;
    }
}

// Only "2" is expected as a JSON number. The others, including "-1", stay strings, and all four
// must load as the text they started from.
TEST_F(RecordTest, ABodySizeThatIsNoIntIsSavedAsItsText) {
    setupCharacter(game, 9);
    for (const std::string body : {"2", "99999999999", "-1", "doctor"}) {
        game.data.charInfos.bodySize = body;
        ASSERT_TRUE(saveGameData(game)) << body;
        const Json saved = Json::parse(harness.document(kDataFile)).at("charInfos").at("bodySize");
        EXPECT_EQ(saved.is_number(), body == "2") << body;
        const auto loaded = loadGameData(game);
        ASSERT_TRUE(loaded) << body;
        EXPECT_EQ(loaded->charInfos.bodySize, body);
    }
}

// A missing file and a truncated one give the caller the same answer, an empty optional.
TEST(DataFile, NoSaveOrADamagedOneIsNoGame) {
    GameHarness fresh;
    EXPECT_FALSE(loadGameData(fresh.game()).has_value());
    GameHarness damaged({.documents = {{kDataFile, "{\"money\": "}}});
    EXPECT_FALSE(loadGameData(damaged.game()).has_value());
}

// Broken syntax is only part of this list. Well-formed JSON is refused too when a value has the
// wrong kind, such as text for money or a bare 5 among the inventory rows. The leniency towards
// empty tables does not extend to these.
TEST(DataFile, ADamagedFileIsNoRecord) {
    for (const char* text : {"", "{\"money\": 3", "[1, 2]", R"({"money": "lots"})", R"({"inventory": [["apple"], 5]})",
                             R"({"escapePlans": [["KITCHEN", 2, [["rope", {}, "x"]]]]})"})
        EXPECT_FALSE(platform::decodeJson<GameData>(text).has_value()) << text;
}

}  // namespace
}  // namespace game::test
