/*
 * Checks HistoryData without a running game: texts are decoded into the struct, completed from its
 * prisoner records or encoded back to JSON. Decoding yields only what is stored; the goals and
 * titles that the records imply are added by the separate call to rebuildFromRecords, so both
 * states can be examined.
 */
#include <gtest/gtest.h>

#include "game/shell/history.h"
#include "platform/json.h"
#include "support/game_harness.h"

namespace game {
namespace {

using test::fixture;
using Titles = OneList<std::string>;

TEST(HistoryData, RebuildAddsGoalsAndTitlesFromTheRecordsAndKeepsTheRest) {
    auto history = platform::decodeJson<HistoryData>(fixture("history/goal_in_records.txt"));
    ASSERT_TRUE(history);
    EXPECT_TRUE(history->personalGoal.empty());  // stored as {}
    rebuildFromRecords(*history);

    EXPECT_EQ(history->personalGoal, (OneList<int>{12, 40}));
    EXPECT_EQ(history->titles, (Titles{"titles_saved_only", "titles_boxer", "titles_personalGoal", "titles_snitch",
                                       "titles_cook"}));
    EXPECT_EQ(history->version, "1.6.0");
    EXPECT_EQ(history->rateItReminder, 4);
    ASSERT_EQ(history->prisoner.size(), 4);
    // prisoner[1] is the first record; keys without a field of their own stay reachable in
    // otherFields.
    EXPECT_EQ(history->prisoner[1].otherFields.at("charStats").at("name"), "Dwayne");

    rebuildFromRecords(*history);  // a second rebuild adds nothing
    EXPECT_EQ(history->personalGoal.size(), 2);
    EXPECT_EQ(history->titles.size(), 5);
}

TEST(HistoryData, RoundTripKeepsEveryFieldOfTheRecords) {
    const auto original = platform::parseJson(fixture("history/goal_in_records.txt"));
    ASSERT_TRUE(original);
    auto history = original->get<HistoryData>();
    const auto again = platform::Json(history).get<HistoryData>();
    EXPECT_EQ(again, history);
    // Comparing two structs would miss a key lost in the first decoding, so the written JSON is
    // also held against the original text. Json arrays count from zero, unlike OneList.
    const platform::Json written = history;
    EXPECT_EQ(written.at("prisoner").at(0), original->at("prisoner").at(0));
    EXPECT_EQ(written.at("prisoner").at(3), original->at("prisoner").at(3));
    EXPECT_EQ(written.at("prisoner").at(1).at("titles"), platform::Json::array());
}

TEST(HistoryData, MissingFieldsTakeTheirDefaultsAndAbsentReminderStaysAbsent) {
    auto history = platform::decodeJson<HistoryData>(fixture("history/without_lists.txt"));
    ASSERT_TRUE(history);
    EXPECT_TRUE(history->prisoner.empty());
    EXPECT_EQ(history->version, "1.6.1");
    EXPECT_FALSE(history->rateItReminder);
    // An absent reminder leaves its key out instead of writing null or 0.
    EXPECT_FALSE(platform::Json(*history).contains("rateItReminder"));
}

TEST(HistoryData, UndecodableContentGivesNoRecord) {
    EXPECT_FALSE(platform::decodeJson<HistoryData>(fixture("history/not_json.txt")));
    EXPECT_FALSE(platform::decodeJson<HistoryData>(fixture("history/wrong_shape.txt")));
    EXPECT_FALSE(platform::decodeJson<HistoryData>("[1, 2]"));
    // One number among a record's titles fails the whole decoding; the record is not just dropped.
    EXPECT_FALSE(platform::decodeJson<HistoryData>(R"({"prisoner": [{"head": 1, "titles": [7]}]})"));
}

}  // namespace
}  // namespace game
