// Checks every language's text tables against content/schema.json.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/rules/tables/texts.h"
#include "support/content_files.h"

namespace game {
namespace {

using nlohmann::json;
using test::kContentDir;
using test::readJson;
using test::schema;
using Problems = std::vector<std::string>;


// Puts each problem on an indented line of its own for the failure message; no problems give an
// empty string.
std::string joined(const Problems& problems) {
    std::string text;
    for (const std::string& problem : problems) text += "\n  " + problem;
    return text;
}

std::vector<std::string> strings(const json& list) { return list.get<std::vector<std::string>>(); }

// Accepts null, so the result of member() can be passed on without a check.
bool isText(const json* node) { return node && node->is_string() && !node->get<std::string>().empty(); }

// Returns a pointer into the record, valid only while the record lives and is unchanged. Null
// stands both for an absent member and for a record that is not an object.
const json* member(const json& record, const std::string& name) {
    if (!record.is_object()) return nullptr;
    auto it = record.find(name);
    return it == record.end() ? nullptr : &*it;
}

// Fallbacks for field(), which returns a reference. They live at namespace scope so that the
// reference stays valid after the call.
const json kNoList = json::array();
const json kNoRecord = json::object();

// The member `name` of `record`, or `none` when it has none.
const json& field(const json& record, const std::string& name, const json& none) {
    // `none` comes back by reference, so a temporary passed for it would dangle once the caller's
    // statement ends.
    const json* found = member(record, name);
    return found ? *found : none;
}

// Checks one allText key against its schema entry.
class KeyChecker {
public:
    // Stores references only, so the arguments must outlive the checker. Problems are appended to
    // the caller's list, which lets one list collect the faults of many keys.
    KeyChecker(const std::string& key, const json& rule, const json& identifiers, Problems& problems)
        : key_(key), rule_(rule), identifiers_(identifiers), problems_(problems) {}

    void check(const json& value) {
        // Names three forms; a rule with another form, such as "mixed" or "identifiers", is
        // checked as a record. A rule without a form makes at() throw.
        const std::string form = rule_.at("form");
        if (form == "text") {
            // "." stands for the text itself: the schema lists its placeholders under that path,
            // and fail() leaves it out of the message.
            requireText(&value, ".");
        } else if (form == "random") {
            // A random pool has no set size, but an empty one would leave nothing to pick from.
            if (!value.is_array() || value.empty()) return fail("", "must be a non-empty list");
            for (std::size_t i = 0; i < value.size(); ++i) requireText(&value[i], std::to_string(i + 1));
        } else if (form == "numbered") {
            if (!value.is_array()) return fail("", "must be a list");
            // The size is a minimum and defaults to 0. A short list is reported and its entries
            // are still checked, and entries beyond the size must be valid texts too.
            int size = rule_.value("size", 0);
            if (static_cast<int>(value.size()) < size)
                fail("", "has " + std::to_string(value.size()) + " entries, needs " + std::to_string(size));
            for (std::size_t i = 0; i < value.size(); ++i) requireText(&value[i], std::to_string(i + 1));
        } else {
            if (!value.is_object()) return fail("", "must be a record");
            // Numbered members of a record have string keys from "1" up to the size, so a missing
            // one arrives in requireText as null.
            for (int i = 1; i <= rule_.value("size", 0); ++i)
                requireText(member(value, std::to_string(i)), std::to_string(i));
            checkRecord(value);
        }
    }

private:
    void checkRecord(const json& value) {
        for (const std::string& name : strings(field(rule_, "names", kNoList)))
            requireText(member(value, name), name);
        for (const auto& [name, size] : field(rule_, "lists", kNoRecord).items()) {
            const json* list = member(value, name);
            // A size of 0 still demands one entry. A list that is too short is reported once and
            // its entries are not looked at.
            int needed = std::max(1, size.get<int>());
            if (!list || !list->is_array() || static_cast<int>(list->size()) < needed) {
                fail(name, "must be a list of at least " + std::to_string(needed));
                continue;
            }
            for (std::size_t i = 0; i < list->size(); ++i)
                requireText(&(*list)[i], name + "." + std::to_string(i + 1));
        }
        // Each entry maps a member to the name of an identifier set. With "your" mapped to
        // "people", and gf and wife in that set, the texts your.gf and your.wife are required.
        for (const auto& [name, set] : field(rule_, "records", kNoRecord).items()) {
            const json* record = member(value, name);
            if (!record || !record->is_object()) {
                fail(name, "must be a record");
                continue;
            }
            for (const std::string& id : strings(identifiers_.at(set.get<std::string>())))
                requireText(member(*record, id), name + "." + id);
        }
        // Here the identifiers are members of the value itself, not of a record inside it.
        for (const std::string& set : strings(field(rule_, "identifiers", kNoList)))
            for (const std::string& id : strings(identifiers_.at(set))) requireText(member(value, id), id);
    }

    // A non-empty text holding exactly the placeholders that the schema gives for `path`.
    void requireText(const json* node, const std::string& path) {
        // Stops at an absent or empty text, since each required placeholder would only be reported
        // again as lacking.
        if (!isText(node)) return fail(path, "must be a non-empty text");
        const std::string text = node->get<std::string>();
        std::vector<std::string> required = wordsAt("placeholders", path);
        std::vector<std::string> allowed = wordsAt("optionalPlaceholders", path);
        // Words under "*" are allowed in every entry of the key. They are never required, and "*"
        // has no such meaning for the other two fields.
        std::vector<std::string> anyEntry = wordsAt("optionalPlaceholders", "*");
        allowed.insert(allowed.end(), anyEntry.begin(), anyEntry.end());
        for (const std::string& word : required)
            if (text.find(word) == std::string::npos) fail(path, "lacks the placeholder \"" + word + "\"");
        for (const std::string& word : wordsAt("extraWords", path))
            if (text.find(word) == std::string::npos) fail(path, "lacks \"" + word + "\"");
        // The reverse check: a known placeholder that the schema does not give for this path would
        // stay unfilled on screen. The search matches substrings, so a placeholder contained in a
        // longer word counts as present.
        for (const std::string& word : strings(schema().at("placeholderWords"))) {
            bool expected = std::count(required.begin(), required.end(), word) ||
                            std::count(allowed.begin(), allowed.end(), word);
            if (!expected && text.find(word) != std::string::npos)
                fail(path, "holds the placeholder \"" + word + "\" where none is filled");
        }
    }

    std::vector<std::string> wordsAt(const char* fieldName, const std::string& path) const {
        // Both the field and the path may be absent, which means no words; the schema lists only
        // the entries that have some.
        const json* words = member(field(rule_, fieldName, kNoRecord), path);
        return words ? strings(*words) : std::vector<std::string>{};
    }

    void fail(const std::string& path, const std::string& what) {
        // Key "list" with path "2" gives "list.2 lacks ...", while an empty path or "." gives
        // "single must be ...". The fault test compares these messages literally.
        problems_.push_back(key_ + (path.empty() || path == "." ? "" : "." + path) + " " + what);
    }

    const std::string& key_;
    const json& rule_;
    const json& identifiers_;
    Problems& problems_;
};

// Every schema key present and well-formed, and no key that the schema lacks.
Problems checkAllText(const json& allText, const json& tableSchema, const json& identifiers) {
    // Problems are collected rather than stopping at the first, so one run shows all that a
    // translator has to mend.
    Problems problems;
    if (!allText.is_object()) return {"allText must be a record"};
    for (const auto& [key, rule] : tableSchema.items()) {
        const json* value = member(allText, key);
        if (!value) {
            problems.push_back(key + " is missing");
            continue;
        }
        // A fresh checker serves each key, all of them adding to the same list.
        KeyChecker(key, rule, identifiers, problems).check(*value);
    }
    // Goes the other way round, from the table to the schema, and finds misspelt or leftover keys
    // that the loop above cannot see.
    for (const auto& [key, value] : allText.items())
        if (!tableSchema.contains(key)) problems.push_back(key + " is not a key of the schema");
    return problems;
}

// Skills and traits are told apart from items by their tables, so the tables must not overlap.
Problems checkSkillTraitItemTables(const json& allText) {
    Problems problems;
    // Item names come from the schema, skills and traits from the language's own table. An absent
    // table falls back to an empty record and reports nothing here.
    std::set<std::string> items;
    for (const std::string& id : strings(schema()["identifiers"]["items"])) items.insert(id);
    const json& skills = field(allText, "skillInfo", kNoRecord);
    const json& traits = field(allText, "traitInfo", kNoRecord);
    for (const auto& [id, text] : skills.items())
        if (items.count(id)) problems.push_back("skillInfo." + id + " is an item, shown as a skill");
    for (const auto& [id, text] : traits.items()) {
        if (items.count(id)) problems.push_back("traitInfo." + id + " is an item, shown as a trait");
        if (skills.contains(id)) problems.push_back("traitInfo." + id + " is also in skillInfo");
    }
    return problems;
}

Problems checkNameAndQuest(const json& table, bool chinese) {
    Problems problems;
    if (!table.is_object()) return {"nameAndQuest must be a record"};
    for (const auto& [list, rule] : schema().at("nameAndQuest").items()) {
        const json* entries = member(table, list);
        // The length must match exactly, unlike the lists in allText, where the size is a minimum.
        // This also keeps the index below in range.
        int size = rule.at("size");
        if (!entries || !entries->is_array() || static_cast<int>(entries->size()) != size) {
            problems.push_back(list + " must be a list of " + std::to_string(size));
            continue;
        }
        // The Chinese tables may have their own list of filled slots, which then replaces "set"
        // instead of adding to it.
        const char* setField = chinese && rule.contains("setChinese") ? "setChinese" : "set";
        std::set<int> set;
        for (int slot : rule.value(setField, std::vector<int>{})) set.insert(slot);
        // Slots count from 1. With size 3 and slots 1 and 3 set, the entries "x", "y", "" give two
        // problems: 2 must be empty and 3 must be set. A rule without "set" accepts both empty and
        // filled strings.
        for (int slot = 1; slot <= size; ++slot) {
            const json& entry = (*entries)[static_cast<std::size_t>(slot - 1)];
            if (!entry.is_string()) {
                problems.push_back(list + "." + std::to_string(slot) + " must be a text");
            } else if (rule.contains("set") && set.count(slot) != 0 && entry.get<std::string>().empty()) {
                problems.push_back(list + "." + std::to_string(slot) + " must be set");
            } else if (rule.contains("set") && set.count(slot) == 0 && !entry.get<std::string>().empty()) {
                problems.push_back(list + "." + std::to_string(slot) + " must be empty");
            }
        }
    }
    return problems;
}

Problems checkTitleInfo(const json& table) {
    Problems problems;
    if (!table.is_array()) return {"titleInfo must be a list"};
    // Keeps the ids in file order, for the checks on the first and last titles. Entries without a
    // usable id are reported and left out.
    std::vector<std::string> order;
    for (const json& entry : table) {
        // contains() must come before the index, because operator[] on a const json object is
        // undefined for an absent key.
        if (!entry.is_object() || !entry.contains("id") || !entry["id"].is_string()) {
            problems.push_back("titleInfo entry without an id: " + entry.dump());
            continue;
        }
        std::string id = entry["id"];
        if (!isText(member(entry, "description"))) problems.push_back(id + " needs a description");
        // Counted before the id is added, so that a title does not match itself.
        if (std::count(order.begin(), order.end(), id)) problems.push_back(id + " is listed twice");
        order.push_back(id);
    }
    const json& rule = schema().at("titleInfo");
    std::vector<std::string> first = strings(rule.at("first"));
    // The size is compared first: std::equal reads as many ids from order as first holds, and
    // would run past the end of a shorter list.
    if (order.size() < first.size() || !std::equal(first.begin(), first.end(), order.begin()))
        problems.push_back("titleInfo must begin with the gallery's first " + std::to_string(first.size()) + " titles");
    // The empty test guards back(), which is undefined on an empty vector.
    if (order.empty() || order.back() != rule.at("last").get<std::string>())
        problems.push_back("titleInfo must end with " + rule.at("last").get<std::string>());
    // The schema's title rule names the identifier set to use, and each id in that set must occur
    // somewhere in the list.
    for (const std::string& id : strings(schema()["identifiers"][rule.at("identifiers").get<std::string>()]))
        if (!std::count(order.begin(), order.end(), id)) problems.push_back(id + " is missing");
    return problems;
}

TEST(TextSchema, CoversEveryKeyOfTheTables) {
    ASSERT_TRUE(schema().contains("allText")) << "content/schema.json is missing or does not parse";
    // The counts are pinned because the checks loop over what the schema holds: a name dropped
    // from it would simply no longer be checked. Extending the schema means changing the number
    // here.
    EXPECT_EQ(schema()["allText"].size(), 116u);
    EXPECT_EQ(schema()["allText"]["actions"]["names"].size(), 105u);
    const json& lines = schema()["allText"]["myDialogue"];
    EXPECT_EQ(lines["names"].size() + lines["lists"].size() - 1, 75u);  // ghost is the one list beside them
    EXPECT_EQ(schema()["identifiers"]["items"].size(), 97u);
    for (const char* table : {"nameAndQuest", "titleInfo"}) EXPECT_TRUE(schema().contains(table)) << table;
}

// The checks themselves, on a small table with one fault of each kind.
TEST(TextSchema, ReportsEachKindOfFault) {
    // Most entries carry one planned fault. byId.gf is the counterexample: its "888" is allowed
    // through "*", so it must not be reported.
    const json rules = json::parse(R"({
        "single": {"form": "text"},
        "list": {"form": "numbered", "size": 3, "placeholders": {"2": ["888"]}},
        "pool": {"form": "random"},
        "mixed": {"form": "mixed", "size": 1, "names": ["a"], "lists": {"l": 2}, "records": {"your": "people"}},
        "byId": {"form": "identifiers", "identifiers": ["people"], "optionalPlaceholders": {"*": ["888"]}},
        "absent": {"form": "text"}
    })");
    // nlohmann/json reads a list of pairs that start with a string as an object, so this becomes a
    // record with "people" holding the list of gf and wife.
    const json identifiers = {{"people", {"gf", "wife"}}};
    const json table = json::parse(R"({
        "single": "",
        "list": ["one", "two", "three 888"],
        "pool": [],
        "mixed": {"1": "x", "l": ["only"], "your": {"gf": "your"}},
        "byId": {"gf": "888 bucks", "wife": "gangName"},
        "stray": "?"
    })");
    Problems problems = checkAllText(table, rules, identifiers);
    const std::set<std::string> expected = {
        "single must be a non-empty text",
        "list.2 lacks the placeholder \"888\"",
        "list.3 holds the placeholder \"888\" where none is filled",
        "pool must be a non-empty list",
        "mixed.a must be a non-empty text",
        "mixed.l must be a list of at least 2",
        "mixed.your.wife must be a non-empty text",
        "byId.wife holds the placeholder \"gangName\" where none is filled",
        "absent is missing",
        "stray is not a key of the schema",
    };
    // Comparing sets leaves the order of the reports open, yet fails on a missing message as well
    // as on an unexpected one.
    EXPECT_EQ(std::set<std::string>(problems.begin(), problems.end()), expected) << joined(problems);
}

class LanguageTables : public ::testing::TestWithParam<std::string> {
protected:
    // Reads the file of the language under test anew on each call. The result is empty when it
    // cannot be read, so callers assert on it or supply a fallback.
    std::optional<json> table(const char* file) const { return readJson(kContentDir / GetParam() / file); }
};

TEST_P(LanguageTables, AllTextMatchesTheSchema) {
    std::optional<json> allText = table("allText.json");
    ASSERT_TRUE(allText) << GetParam() << "/allText.json is missing or does not parse";
    Problems problems = checkAllText(*allText, schema().at("allText"), schema().at("identifiers"));
    // The overlap check needs only the table itself, so it runs even when the schema check has
    // found problems, and both go into one message.
    Problems overlaps = checkSkillTraitItemTables(*allText);
    problems.insert(problems.end(), overlaps.begin(), overlaps.end());
    EXPECT_TRUE(problems.empty()) << GetParam() << "/allText.json:" << joined(problems);
}

TEST_P(LanguageTables, NameAndQuestMatchesTheSchema) {
    std::optional<json> names = table("nameAndQuest.json");
    ASSERT_TRUE(names) << GetParam() << "/nameAndQuest.json is missing or does not parse";
    // "cn" and "cnt" are the languages for which a "setChinese" list takes effect.
    Problems problems = checkNameAndQuest(*names, GetParam() == "cn" || GetParam() == "cnt");
    EXPECT_TRUE(problems.empty()) << GetParam() << "/nameAndQuest.json:" << joined(problems);
}

TEST_P(LanguageTables, TitleInfoMatchesTheSchema) {
    std::optional<json> titles = table("titleInfo.json");
    ASSERT_TRUE(titles) << GetParam() << "/titleInfo.json is missing or does not parse";
    Problems problems = checkTitleInfo(*titles);
    EXPECT_TRUE(problems.empty()) << GetParam() << "/titleInfo.json:" << joined(problems);
}

// Taking over a gang, the guards' side (5) included, awards a title card.
TEST_P(LanguageTables, EveryTakeOverTitleHasADescription) {
    // An unreadable file becomes an empty list, and then all five titles fail as not described.
    const json titles = table("titleInfo.json").value_or(json::array());
    for (int gang = 1; gang <= 5; ++gang) {
        const std::string id = "titles_takeOver" + std::to_string(gang);
        const bool described = std::any_of(titles.begin(), titles.end(), [&](const json& entry) {
            return entry.value("id", "") == id && !entry.value("description", "").empty();
        });
        EXPECT_TRUE(described) << GetParam() << ": " << id;
    }
}

// The menu pages write a page range right after their header ("Prisoners 11 ~ 20"),
// and texts put "gang" before a gang's name ("du gang gangName").
TEST_P(LanguageTables, NamesAndHeadersReadWellWhereTheyAreJoined) {
    const json texts = table("allText.json").value_or(json::object());
    const bool chinese = GetParam() == "cn" || GetParam() == "cnt";
    for (const char* list : {"selectPrisoner", "completedPrisoner"}) {
        // The header is the first entry of its list. The two sides are truth values: a trailing
        // blank must be there for the other languages and must not be there for Chinese.
        const std::string header = texts.at(list).at(0).get<std::string>();
        EXPECT_EQ(!header.empty() && header.back() == ' ', !chinese) << GetParam() << ": " << list << " '" << header << "'";
    }
    // The article rule is for French only, where "du gang gangName" filled with a name in "Les "
    // would read wrongly.
    if (GetParam() != "fr") return;
    for (const auto& [gang, name] : texts.at("gangFullName").items())
        for (const char* article : {"Le ", "La ", "Les ", "L'"})
            EXPECT_FALSE(name.get<std::string>().starts_with(article)) << gang << ": " << name;
}

TEST_P(LanguageTables, LoaderReadsTheLanguagesOwnTables) {
    Texts texts = Texts::load(kContentDir, GetParam());
    EXPECT_EQ(texts.language(), GetParam());
    // Compares the loader's answer with the raw file, so a loader that fell back to another
    // language's text would show up wherever the two differ.
    EXPECT_EQ(texts.text("stats", "str"), table("allText.json").value_or(json::object())["stats"].value("str", ""));
    EXPECT_EQ(texts.titles().size(), table("titleInfo.json").value_or(json::array()).size());
    // The number of prisoner names is the same for every language, so it is written out here.
    EXPECT_EQ(texts.nameAndQuest().prisonerNames.size(), 200);
}

// The language code itself becomes the test's suffix, so each code must be unique and consist of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(EveryLanguage, LanguageTables, ::testing::ValuesIn(kLanguages),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace game
