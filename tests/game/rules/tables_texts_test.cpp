/*
 * Checks that the identifiers in content/schema.json agree with the names in the built rule
 * tables, and that texts copied into those tables exist in every language. The fixture's tests
 * compare sets of names, while the last test builds fresh tables per language and looks at the
 * filled fields.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "support/game_table_fixture.h"

namespace game {
namespace {

// The identifiers the text tables hold texts for must be those the rule tables use.
class TablesAndTexts : public ::testing::Test {
protected:
    GameTable table = test::builtTable();
    nlohmann::json identifiers = nlohmann::json::parse(
        std::ifstream(std::string(QUARNEL_DATA_DIR) + "/content/schema.json"))["identifiers"];

    std::set<std::string> named(const char* kind) const { return identifiers.at(kind).get<std::set<std::string>>(); }
    // Works for a table whose entries unpack into key and value; only the keys are kept.
    template <typename Table>
    static std::set<std::string> keys(const Table& byName) {
        std::set<std::string> result;
        for (const auto& [key, value] : byName) result.insert(key);
        return result;
    }
};

TEST_F(TablesAndTexts, EveryItemSkillJobAndContactHasItsTexts) {
    // Equality of sets catches both an item without texts and texts for an unknown item. The skill
    // and location checks further down go one way only.
    EXPECT_EQ(named("items"), std::set<std::string>(table.allItemsList.begin(), table.allItemsList.end()));
    const auto& pets = table.allItems.items("pets");
    EXPECT_EQ(named("pets"), std::set<std::string>(pets.begin(), pets.end()));
    EXPECT_EQ(named("jobs"), keys(table.jobInfo));
    EXPECT_EQ(named("contacts"), keys(table.outsiderInfo));

    // Bonus rows name only studiable skills (checked with the roll tables).
    const std::set<std::string> skills = named("skills");
    for (const auto& skill : table.studySkillArray) EXPECT_TRUE(skills.contains(skill)) << skill;

    const std::set<std::string> locations = named("locations");
    for (const auto& [job, info] : table.jobInfo) EXPECT_TRUE(locations.contains(job)) << job;
}

TEST(TablesFromTheContent, EveryTextTakenFieldFindsItsTextInEveryLanguage) {
    // A text that starts with '[' counts as missing, so no real text checked here may begin with a
    // bracket.
    auto missing = [](const std::string& text) { return text.empty() || text.front() == '['; };
    for (const auto& language : kLanguages) {
        const Texts texts = Texts::load(std::string(QUARNEL_DATA_DIR) + "/content", language);
        // The same seed for each language keeps the builds comparable.
        Random random(1);
        GameTable table;
        buildRuleTables(table, texts, random);
        buildItemTables(table, texts, random);
        for (const auto& gang : table.gangArray)
            EXPECT_FALSE(missing(gang.gangFullName)) << language << " " << gang.gangName;
        for (const auto& [job, info] : table.jobInfo) EXPECT_FALSE(missing(info.fullName)) << language << " " << job;
        for (const auto& [skill, study] : table.learnSkill_info)
            EXPECT_FALSE(missing(study.requirement)) << language << " " << skill;
        for (const auto& recipe : table.crafting)
            if (!recipe.descriptionKey.empty()) {
                // Recipes without a description key are skipped, as they name no text to find.
                EXPECT_FALSE(missing(recipe.description)) << language << " " << recipe.descriptionKey;
            }
    }
}

}  // namespace
}  // namespace game
