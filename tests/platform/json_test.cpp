/*
 * Checks how text becomes records and back through decodeJson, encodeJson, parseJson and
 * readField. Record and Inner supply to_json and from_json, and from_json hands each field to
 * readField, which leaves the default in place when a field is missing or null. Bad input comes
 * out of decodeJson and parseJson as an empty result with a message in the optional error string,
 * while readField called directly throws JsonError. Empty lists and empty tables stand for each
 * other, but filled ones do not.
 */
#include "platform/json.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace platform {
namespace {

struct Inner {
    std::vector<int> numbers;
    bool operator==(const Inner&) const = default;
};

// The conversion functions must stay in the same namespace as their type, because they are found
// by argument-dependent lookup.
void to_json(Json& json, const Inner& inner) { json = {{"numbers", inner.numbers}}; }
void from_json(const Json& json, Inner& inner) { readField(json, "numbers", inner.numbers); }

// A list type of the game's kind: no value_type, only begin/end, clear and push_back.
class Numbered {
public:
    void clear() { items_.clear(); }
    void push_back(int item) { items_.push_back(item); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }
    std::size_t size() const { return items_.size(); }
    bool operator==(const Numbered&) const = default;

private:
    std::vector<int> items_;
};

// Most defaults are neither zero nor empty, so a reader that reset a missing field instead of
// leaving it would fail the comparison with Record{}.
struct Record {
    int money = 7;
    std::string name = "nobody";
    bool alive = true;
    double fame = 0.5;
    std::vector<std::string> titles{"titles_first"};
    std::map<std::string, int> relations;
    std::vector<Inner> quests;
    std::optional<int> reminder;
    std::vector<Numbered> days;
    bool operator==(const Record&) const = default;
};

void to_json(Json& json, const Record& record) {
    json = {{"money", record.money},   {"name", record.name},           {"alive", record.alive},
            {"fame", record.fame},     {"titles", record.titles},       {"relations", record.relations},
            {"quests", record.quests}};
    // Written only when set, so an absent reminder leaves no key behind and reads back as absent.
    if (record.reminder) json["reminder"] = *record.reminder;
}

void from_json(const Json& json, Record& record) {
    readField(json, "money", record.money);
    readField(json, "name", record.name);
    readField(json, "alive", record.alive);
    readField(json, "fame", record.fame);
    readField(json, "titles", record.titles);
    readField(json, "relations", record.relations);
    readField(json, "quests", record.quests);
    readField(json, "reminder", record.reminder);
    readField(json, "days", record.days);
}

TEST(JsonTest, MissingAndNullFieldsKeepTheirDefaults) {
    // The unknown key in the second text is ignored rather than refused.
    for (const char* text : {"{}", R"({"money":null,"titles":null,"unknown":[1,2]})"}) {
        const auto record = decodeJson<Record>(text);
        ASSERT_TRUE(record) << text;
        EXPECT_EQ(*record, Record{}) << text;
    }
    const auto some = decodeJson<Record>(R"({"money":12,"reminder":3})");
    ASSERT_TRUE(some);
    EXPECT_EQ(some->money, 12);
    EXPECT_EQ(some->reminder, 3);
    EXPECT_EQ(some->name, "nobody");
}

TEST(JsonTest, AnEmptyListOrTableMayBeWrittenEitherWay) {
    // Each text swaps the brackets of the other. In quests the outer list holds one entry whose
    // numbers are empty, so both the entry and the empty list inside it must survive.
    for (const char* text : {R"({"titles":[],"relations":{},"quests":[{"numbers":{}}],"days":[{},[]]})",
                             R"({"titles":{},"relations":[],"quests":[{"numbers":[]}],"days":[[],{}]})"}) {
        const auto record = decodeJson<Record>(text);
        ASSERT_TRUE(record) << text;
        EXPECT_TRUE(record->titles.empty()) << text;
        EXPECT_TRUE(record->relations.empty()) << text;
        ASSERT_EQ(record->quests.size(), 1u) << text;
        EXPECT_TRUE(record->quests[0].numbers.empty()) << text;
        ASSERT_EQ(record->days.size(), 2u) << text;
        EXPECT_EQ(record->days[0].size() + record->days[1].size(), 0u) << text;
    }
    // Numbered has no value_type, so its element type has to come from elsewhere; filled and empty
    // entries may stand side by side.
    const auto days = decodeJson<Record>(R"({"days":[[3,4],{}]})");
    ASSERT_TRUE(days);
    EXPECT_EQ(std::vector<int>(days->days[0].begin(), days->days[0].end()), (std::vector<int>{3, 4}));
}

TEST(JsonTest, AValueOfTheWrongTypeIsAnErrorValue) {
    // Nothing is converted between kinds: true is no number and 1 is no bool. 4294967296 is 2 to
    // the 32nd, which would wrap to 0 in a 32-bit int if the range were not checked. A table with
    // entries is no list, and [] is no record, although an empty list field may be written as {}.
    for (const char* text : {
             R"({"money":"seven"})",
             R"({"money":true})",
             R"({"money":1e300})",
             R"({"money":4294967296})",
             R"({"name":5})",
             R"({"alive":1})",
             R"({"titles":{"1":"titles_first"}})",
             R"({"titles":[1,2]})",
             R"({"relations":[1]})",
             R"({"quests":[{"numbers":"none"}]})",
             R"({"reminder":"soon"})",
             R"({"days":[[1,"x"]]})",
             R"([])",
             R"("a text")",
         }) {
        std::string error;
        EXPECT_FALSE(decodeJson<Record>(text, &error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
    int money = 0;
    EXPECT_THROW(readField(Json::parse(R"({"money":"x"})"), "money", money), JsonError)
        << "a caller reading fields itself can catch the error";
}

TEST(JsonTest, NumbersReadIntoIntegersWithinTheirRange) {
    // Fractions are cut off, not rounded, so 12.9 reads as 12. The last case is the largest 32-bit
    // int, which must still pass.
    const struct {
        const char* text;
        int money;
    } cases[] = {{R"({"money":-3})", -3}, {R"({"money":12.0})", 12}, {R"({"money":12.9})", 12},
                 {R"({"money":2147483647})", 2147483647}};
    for (const auto& c : cases) {
        const auto record = decodeJson<Record>(c.text);
        ASSERT_TRUE(record) << c.text;
        EXPECT_EQ(record->money, c.money) << c.text;
    }
}

TEST(JsonTest, TruncatedOrForeignTextIsAnErrorValue) {
    // Never closed and very deep, so it must be refused without a recursion per bracket using up
    // the stack.
    const std::string deep(100000, '[');
    for (const std::string& text : {std::string(), std::string("not json"), std::string(R"({"money":1)"),
                                    std::string(R"({"money":1}trailing)"), std::string("\xff\xfe{}"), deep}) {
        std::string error;
        // Only the first 20 characters are shown on failure, as one of the texts is 100000 long.
        EXPECT_FALSE(parseJson(text, &error)) << text.substr(0, 20);
        EXPECT_FALSE(error.empty());
        EXPECT_FALSE(decodeJson<Record>(text)) << text.substr(0, 20);
    }
}

// Brackets nested `depth` deep around a value, with brackets inside a text
// that must not count.
std::string nested(int depth) {
    // For depth 2 this gives [["]]]\"[[["]]. The escaped quote matters: a scan that took it for
    // the end of the text would count the three brackets after it as nesting.
    return std::string(static_cast<std::size_t>(depth), '[') + R"("]]]\"[[[")" +
           std::string(static_cast<std::size_t>(depth), ']');
}

TEST(JsonTest, DocumentsNestedDeeperThanTheBoundAreRefused) {
    EXPECT_TRUE(parseJson(nested(kMaxJsonDepth)));
    EXPECT_TRUE(parseJson(R"({"a": "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[["})"));
    // One past the bound is refused just like 200000. The last text nests the lists inside tables,
    // so both kinds of bracket must lead to the same refusal.
    for (const std::string& text :
         {nested(kMaxJsonDepth + 1), nested(200000), "{\"prisoner\":[{\"x\":" + nested(200000) + "}]}"}) {
        std::string error;
        EXPECT_FALSE(parseJson(text, &error)) << text.size();
        EXPECT_NE(error.find("nested deeper"), std::string::npos) << error;
        EXPECT_FALSE(decodeJson<Record>(text));
    }
}

TEST(JsonTest, AnOptionalValueGivenAnEmptyTableIsAbsent) {
    for (const char* text : {R"({"reminder":[]})", R"({"reminder":{}})", R"({"reminder":null})"}) {
        const auto record = decodeJson<Record>(text);
        ASSERT_TRUE(record) << text;
        EXPECT_FALSE(record->reminder.has_value()) << text;
    }
    // Here decodeJson returns an optional around the optional list. The assertion checks the outer
    // one, which says the text was readable; the comparison then needs the inner one to hold an
    // empty list, unlike the int above, for which [] means absent.
    const auto list = decodeJson<std::optional<std::vector<int>>>("[]");
    ASSERT_TRUE(list);
    EXPECT_EQ(*list, std::vector<int>{}) << "an optional list given [] is an empty list";
}

TEST(JsonTest, EncodedRecordsReadBackEqual) {
    Record record;
    record.money = -40;
    record.name = "Zo\xc3\xab";
    record.alive = false;
    // 0.125 is exact in binary, so the equality below does not hang on rounding.
    record.fame = 0.125;
    record.titles = {"titles_a", "titles_b"};
    record.relations = {{"3", -100}, {"12", 55}};
    record.quests = {Inner{{1, 2}}, Inner{}};
    record.reminder = 100;
    // The days are left empty on purpose of the comparison, since to_json does not write them.
    const auto back = decodeJson<Record>(encodeJson(record));
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, record);

    // The byte 0xff can't occur in UTF-8; it comes out as the three bytes of U+FFFD, the
    // replacement character.
    EXPECT_EQ(encodeJson(std::string("bad \xff byte")), "\"bad \xef\xbf\xbd byte\"")
        << "invalid UTF-8 is replaced rather than thrown";
}

}  // namespace
}  // namespace platform
