/*
 * Checks the built game table against itself: categories, damage, food, prices, find lists, jobs
 * and recipes have to name items the catalogue knows and keep their expected sizes. The fixture
 * builds a table for each test and shares a reference to its items. Identifiers are looked up with
 * isItem or categoryOf, so a misspelt one shows up here as an unknown item. The last test draws
 * from a deck with a fixed seed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "support/game_table_fixture.h"

namespace game {
namespace {

class ItemCatalogue : public ::testing::Test {
protected:
    GameTable table = test::builtTable();
    // Members are initialised in declaration order, so table has to stay above the reference that
    // points into it.
    const AllItems& all = table.allItems;

    // Failures are not fatal, so one run reports all the unknown names in a list. The allowed set
    // lets through outcomes that are no items, such as money in the cockroach trades.
    void expectItems(const std::vector<std::string>& ids, const std::string& where,
                     std::set<std::string> allowed = {}) const {
        for (const auto& id : ids)
            EXPECT_TRUE(table.isItem(id) || allowed.contains(id)) << where << " names the unknown item " << id;
    }
};

TEST_F(ItemCatalogue, TenCategoriesOf97DistinctItems) {
    const std::vector<std::string> names{"food",   "keys", "pills",   "cloth", "tools",
                                         "weapons", "misc", "special", "infos", "pets"};
    ASSERT_EQ(all.categories.size(), names.size());
    std::size_t total = 0;
    for (std::size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(all.categories[i].name, names[i]);
        total += all.categories[i].items.size();
    }
    EXPECT_EQ(total, 97u);
    EXPECT_EQ(table.allItemsList.size(), 97u);  // so no identifier is in two categories
    EXPECT_EQ(all.items("weapons"), (std::vector<std::string>{"spike", "dart", "dagger", "knife", "gun", "baton"}));
    EXPECT_EQ(all.categoryOf("petSpider"), "pets");
    // An unknown item has the empty category and an unknown category an empty list; neither is an
    // error.
    EXPECT_EQ(all.categoryOf("nothing"), "");
    EXPECT_TRUE(all.items("nonsense").empty());
}

TEST_F(ItemCatalogue, WeaponsAndTunnelToolsComeFromTheirCategories) {
    for (const auto& weapon : all.items("weapons")) EXPECT_TRUE(table.weaponDmg.contains(weapon)) << weapon;
    for (const auto& [weapon, damage] : table.weaponDmg) {
        EXPECT_GT(damage, 0) << weapon;
        // The damage table is wider than the weapons category: pets may have damage too, so this
        // is not simply the reverse of the check above.
        EXPECT_TRUE(all.categoryOf(weapon) == "weapons" || all.categoryOf(weapon) == "pets") << weapon;
    }
    for (const auto& [tunnel, info] : table.tunnelInfo) {
        EXPECT_GT(info.length, 0) << tunnel;
        for (const auto& tool : info.tools) {
            EXPECT_EQ(all.categoryOf(tool.item), "tools") << tunnel << " " << tool.item;
            EXPECT_GT(tool.count, 0) << tunnel;
        }
    }
    EXPECT_FALSE(tunnelOpen(table.tunnelInfo.at("executionRoomToSickBay"), 0));
    EXPECT_TRUE(tunnelOpen(table.tunnelInfo.at("executionRoomToSickBay"), 1));
    EXPECT_FALSE(tunnelOpen(table.tunnelInfo.at("breakroomToGuardTower"), 199));
}

TEST_F(ItemCatalogue, ValueTiersAreDisjointCatalogueItems) {
    // Tiers are indexed from 1 to 4, which leaves 0 free as the answer of itemTier for an item in
    // no tier, as for keyCard below.
    ASSERT_EQ(table.itemValue.size(), 4);
    std::set<std::string> seen;
    for (int tier = 1; tier <= 4; ++tier) {
        expectItems(table.itemValue[tier], "tier " + std::to_string(tier));
        for (const auto& item : table.itemValue[tier]) {
            EXPECT_TRUE(seen.insert(item).second) << item << " is in two tiers";
            EXPECT_EQ(itemTier(table.itemValue, item), tier);
        }
    }
    EXPECT_EQ(itemTier(table.itemValue, "keyCard"), 0);
}

TEST_F(ItemCatalogue, FoodEffectsBelongToEdibleCatalogueItems) {
    for (const auto& [item, effect] : all.foodInfo) {
        EXPECT_TRUE(table.isItem(item)) << item;
        EXPECT_TRUE(effect.energy != 0 || effect.health != 0 || effect.happiness != 0) << item;
    }
    // Being in the food category does not make an item edible: meat is in it and still cannot be
    // eaten.
    EXPECT_EQ(all.categoryOf("meat"), "food");
    EXPECT_FALSE(all.edible("meat"));
    EXPECT_TRUE(all.edible("pillHeal"));
    EXPECT_TRUE(all.edible("pillSick"));
    EXPECT_EQ(all.foodInfo.at("burger").energy, 100);
}

TEST_F(ItemCatalogue, MadDoctorPricesTwoItemRowsAndMoneyPerStat) {
    // With exactly five entries and at() throwing for a missing key, the five names below are the
    // whole table.
    ASSERT_EQ(table.madDoctor.size(), 5u);
    for (const char* stat : {"str", "agi", "cha", "int", "luck"}) {
        const Operation& operation = table.madDoctor.at(stat);
        EXPECT_EQ(operation.items.size(), 2u) << stat;
        EXPECT_GT(operation.money, 0) << stat;
        for (const auto& row : operation.items) {
            EXPECT_TRUE(table.isItem(row.item)) << stat << " " << row.item;
            EXPECT_GT(row.count, 0) << stat;
        }
    }
}

TEST_F(ItemCatalogue, FindListsAndDecksHoldTheirWeightedEntries) {
    struct Case {
        std::string name;
        std::vector<std::string> entries;
        std::size_t size;
        // The counts name only some entries. For idleEvents they cover 5 + 2 + 1 = 8 of the 9, and
        // the size check accounts for the rest.
        std::map<std::string, int> counts;
        std::set<std::string> nonItems;
    };
    const std::vector<Case> cases{
        {"bullyFind", all.bullyFind, 31, {{"coin", 3}, {"cockroach", 3}, {"paper", 2}, {"nothing", 1}}, {"nothing"}},
        {"idleFind", all.idleFind.rules(), 16, {{"coin", 4}, {"cockroach", 4}, {"gossip", 2}}, {}},
        {"cockroachTrade", all.cockroachTrade.rules(), 16, {{"money", 5}, {"candy", 2}}, {"money"}},
        {"idleEvents", table.idleEvents.rules(), 9, {{"findItem", 5}, {"nothing", 2}, {"energy", 1}},
         {"findItem", "nothing", "energy", "happiness"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.entries.size(), c.size) << c.name;
        for (const auto& [entry, count] : c.counts)
            EXPECT_EQ(std::count(c.entries.begin(), c.entries.end(), entry), count) << c.name << " " << entry;
        // Idle events name things that happen, not items, so the catalogue check would not fit
        // them.
        if (c.name != "idleEvents") expectItems(c.entries, c.name, c.nonItems);
    }
    // The decks are shuffled at build and read from 1.
    const std::vector<const Deck<std::string>*> decks{&all.idleFind, &all.cockroachTrade, &table.idleEvents};
    for (const auto* deck : decks) {
        EXPECT_EQ(deck->cards().size(), deck->size());
        EXPECT_EQ(deck->cursor(), 1u);
    }
    EXPECT_EQ(table.idleCount(), 1u);
    EXPECT_EQ(table.idleFindItemCount(), 1u);
    EXPECT_EQ(table.cockroachTradeCount(), 1u);
}

TEST_F(ItemCatalogue, EveryJobHoldsSixStealableCatalogueItems) {
    // Equal sizes plus a hit for each job below mean that no work place is listed without a job.
    EXPECT_EQ(all.workPlaceItems.size(), table.jobInfo.size());
    for (const auto& [job, info] : table.jobInfo) {
        const auto* items = findIn(all.workPlaceItems, job);
        ASSERT_NE(items, nullptr) << job;
        EXPECT_EQ(items->size(), 6u) << job;
        expectItems(*items, job);
    }
}

TEST_F(ItemCatalogue, RecipesUseCatalogueItemsAndMakeOne) {
    ASSERT_EQ(table.crafting.size(), 17u);
    for (const auto& recipe : table.crafting) {
        EXPECT_GE(recipe.requiredItem.size(), 1u);
        EXPECT_LE(recipe.requiredItem.size(), 2u);
        expectItems(recipe.requiredItem, "recipe for " + recipe.result);
        expectItems({recipe.result}, "recipe result");
        EXPECT_GE(recipe.minimumInt, 1) << recipe.result;
        // Only the cockroach trades pay a random item, and they say so in their own line.
        EXPECT_EQ(recipe.result == kRandomItem, recipe.tradesCockroach()) << recipe.result;
        EXPECT_EQ(recipe.tradesCockroach(), !recipe.description.empty()) << recipe.result;
    }
    EXPECT_EQ(table.crafting[1].description, "Trade the roach.");
    auto drugs = std::count_if(table.crafting.begin(), table.crafting.end(), [](const Recipe& r) { return r.makesDrug(); });
    EXPECT_EQ(drugs, 4);
}

TEST_F(ItemCatalogue, ASpikeNeedsTwoLongNails) {
    // Recipes are fetched by position, so the fatal name check catches a reordered table before
    // the numbers get the blame.
    const Recipe& spike = table.crafting[3];
    ASSERT_EQ(spike.result, "spike");
    EXPECT_EQ(spike.needs(), (std::vector<ItemCount>{{"longNail", 2}}));
    // Intelligence 10 is ample, as 1 suffices below, so having one nail of the two is what fails
    // here.
    EXPECT_FALSE(canCraft(spike, 10, [](std::string_view item) { return item == "longNail" ? 1 : 0; }));
    EXPECT_TRUE(canCraft(spike, 1, [](std::string_view item) { return item == "longNail" ? 2 : 0; }));

    const Recipe& gun = table.crafting[6];
    ASSERT_EQ(gun.result, "gun");
    auto holdsAll = [](std::string_view) { return 1; };
    // One of each item is enough for the gun; ten against eleven is the intelligence limit alone.
    EXPECT_FALSE(canCraft(gun, 10, holdsAll));
    EXPECT_TRUE(canCraft(gun, 11, holdsAll));
}

TEST_F(ItemCatalogue, ACockroachTradeOfMoneyPaysElevenToTwentyAndNoItem) {
    Random random(9);
    std::set<int> paid;
    int items = 0;
    for (int trade = 0; trade < 400; ++trade) {
        const TradeResult result = drawCockroachTrade(table.allItems.cockroachTrade, random);
        if (result.item.empty()) {
            EXPECT_GE(result.money, 11);
            EXPECT_LE(result.money, 20);
            paid.insert(result.money);
        } else {
            EXPECT_EQ(result.money, 0);
            EXPECT_TRUE(table.isItem(result.item)) << result.item;
            ++items;
        }
    }
    // 400 draws are 25 whole passes of the 16 cards, so 25 * 11 = 275 holds whatever the shuffle.
    // A number of draws that is no multiple of 16 would make the count depend on the seed.
    EXPECT_EQ(items, 400 / 16 * 11);  // 11 item cards in every pass of 16
    // The other 125 draws pay money, and with this seed they hit all ten amounts from 11 to 20.
    EXPECT_EQ(paid.size(), 10u);
}

}  // namespace
}  // namespace game
