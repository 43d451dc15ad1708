/*
 * Builds quests through createGangQuest and checks their rows, places, rewards and texts against
 * written-out tables. Quests with a fixed shape are compared on both boards in one sweep; those
 * with several forms, a leader as target or a calculated price have tests of their own. Inmates
 * and guards are drawn at random, so such tests check a range or repeat the build many times,
 * while the pricing test scripts the draws. An empty result means that no quest could be made,
 * which is checked before the quest is read wherever that is in doubt.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/core/contains.h"
#include "game/rules/logic/roster_upkeep.h"
#include "game/rules/tables/game_table.h"
#include "game/rules/tables/quest_catalogue.h"
#include "game/rules/tables/roster.h"
#include "support/new_game_fixture.h"

namespace game::test {
namespace {

using QuestCatalogueTest = NewGameTest;

constexpr int kDrawn = -1;  // an inmate drawn as the target
// The guard marks are negated upper limits, so expectRows turns -4 back into the range 1 to 4.
// Being negative, they cannot be mistaken for a real value in the table.
constexpr int kGuard4 = -4;  // a guard 1 to 4
constexpr int kGuard5 = -5;  // a guard 1 to 5

// A target row leaves progress empty and a counting row starts it at 0; the two must not be mixed
// up, as the comparison tells empty from 0.
struct ExpectedRow {
    std::string key;
    int value;
    std::optional<int> progress;
};

// An empty questType or locationOnly is itself an expectation: the quest must then have none.
struct CatalogueCase {
    std::string id;
    std::optional<std::string> questType;
    std::optional<std::vector<std::string>> locationOnly;
    std::vector<ExpectedRow> rows;
    // Doubles as the gang respect expected when the quest is a gang job.
    int fame;
    int money;      // on the common board
    // A quarter of the common pay, rounded half up: 50 gives 12.5 and so 13, 85 gives 21.25 and so
    // 21. It is written out so that the table does not repeat the calculation it checks.
    int gangMoney;  // as a gang job
};

// In a row with progress the value is the goal, as in 20 for social; in a target row it is a
// number, and 0 names nobody. The "toilet" of stealLocation is the job the player has at the start
// of the fixture's game.
const std::vector<CatalogueCase> kCatalogue = {
    {"extort", {}, {}, {{"prisoner", kDrawn}, {"extort", 1, 0}}, 1, 0, 0},
    {"extort3", {}, {}, {{"prisoner", 0}, {"extort", 3, 0}}, 2, 0, 0},
    {"bully3", {}, {}, {{"prisoner", 0}, {"bully", 3, 0}}, 2, 0, 0},
    {"kill", {}, {}, {{"prisoner", kDrawn}, {"kill", 1, 0}}, 20, 4000, 1000},
    {"assassinate", {}, {{"toilet"}}, {{"prisoner", kDrawn}, {"assassinate", 1, 0}}, 10, 1500, 375},
    {"joinWinBoxing", "boxing", {}, {{"boxing", 0}, {"winner", 1, 0}}, 2, 50, 13},
    {"dead", {}, {{"all", "toilet"}}, {{"prisoner", kDrawn}, {"dead", 1, 0}}, 15, 1000, 250},
    {"bribeGuard", {}, {}, {{"guards", 1}, {"bribeGuards", 15, 0}}, 1, 50, 13},
    {"solitary", "solitary", {}, {{"solitary", 0}, {"write", 1, 0}}, 2, 60, 15},
    {"confessSteal", {}, {}, {{"guards", 1}, {"confessSteal", 1, 0}}, 2, 85, 21},
    {"confessKill", {}, {}, {{"guards", 3}, {"confessKill", 1, 0}}, 15, 1000, 250},
    {"message", {}, {}, {{"prisoner", kDrawn}, {"message", 1, 0}}, 1, 10, 3},
    {"package", {}, {}, {{"guards", kGuard4}, {"package", 1, 0}}, 1, 14, 4},
    {"jokeShower", {}, {{"toilet"}}, {{"prisoner", kDrawn}, {"jokes", 1, 0}, {"shower", 0}}, 1, 45, 11},
    {"beatUp", {}, {{"all", "toilet"}}, {{"prisoner", kDrawn}, {"beatUp", 1, 0}}, 2, 99, 25},
    {"bully", {}, {}, {{"prisoner", kDrawn}, {"bully", 1, 0}}, 1, 10, 3},
    {"beatUpGuards", {}, {}, {{"guards", kGuard4}, {"beatUp", 1, 0}}, 6, 450, 113},
    {"blameSolitary", "solitary", {}, {{"prisoner", kDrawn}, {"solitary", 1, 0}}, 3, 160, 40},
    {"stealLocation", "steal", {{"toilet"}}, {{"toilet", 0}, {"steal", 1, 0}}, 1, 20, 5},
    {"stealPeople", {}, {}, {{"prisoner", kDrawn}, {"steal", 1, 0}}, 1, 25, 6},
    {"social", {}, {{"all", "ownCell"}}, {{"prisoner", kDrawn}, {"social", 20, 0}}, 1, 15, 4},
    {"packageDoc", {}, {{"sickBay"}}, {{"guards", 10}, {"package", 1, 0}}, 2, 30, 8},
    {"messageWarden", {}, {{"wardenOffice"}}, {{"guards", 11}, {"message", 1, 0}}, 2, 40, 10},
    {"watchTV", "watchTV", {}, {{"watchTV", 3, 0}}, 1, 50, 13},
    {"joinBoxing", "boxing", {}, {{"boxing", 0}, {"apply", 1, 0}}, 1, 5, 1},
    {"loseBoxing", "boxing", {}, {{"boxing", 0}, {"injured", 1, 0}}, 1, 150, 38},
    {"applyBoxing", "boxing", {}, {{"roofTop", 0}, {"boxing", 1, 0}}, 1, 100, 25},
    {"gangRank", {}, {}, {{"guards", 3}}, 1, 0, 0},
    {"snitchAll", "collectItem", {}, {{"gossip", 6}, {"prisoner", 0}}, -8, 0, 0},
    {"snitchAll1", "collectItem", {}, {{"gossip", 3}, {"prisoner", 0}}, -4, 0, 0},
    {"snitchPerson", "collectItem", {}, {{"gossip", 1}, {"prisoner", kDrawn}}, -1, 0, 0},
    {"snitchPerson1", "collectItem", {}, {{"gossip", 2}, {"prisoner", kDrawn}}, -2, 0, 0},
    {"snitchGuard", "collectItem", {}, {{"gossip", 1}, {"guards", kGuard5}}, 0, 0, 0},
    {"snitchGuard1", "collectItem", {}, {{"gossip", 1}, {"guards", kGuard5}}, 0, 0, 0},
};

// Compares the rows in order, the quest's counted from 1 and the table's from 0. The ASSERT leaves
// only this helper, but that is enough to keep the loop from indexing past the shorter list.
void expectRows(const QuestEntry& quest, const CatalogueCase& c) {
    ASSERT_EQ(quest.items.size(), static_cast<int>(c.rows.size()));
    for (int i = 1; i <= quest.items.size(); ++i) {
        const QuestRow& row = quest.items[i];
        const ExpectedRow& want = c.rows[static_cast<std::size_t>(i - 1)];
        EXPECT_EQ(row.key, want.key) << "row " << i;
        EXPECT_EQ(row.progress, want.progress) << "row " << i;
        // The kind belongs to the goal rows of personal quests, so a board row must have none.
        EXPECT_FALSE(row.kind);
        // Here a drawn inmate only has to exist; whom each quest may draw is checked in
        // TargetsFollowTheirFilters.
        if (want.value == kDrawn) EXPECT_GT(row.value, 0) << "row " << i;
        else if (want.value == kGuard4 || want.value == kGuard5) {
            EXPECT_GE(row.value, 1);
            EXPECT_LE(row.value, -want.value);
        } else {
            EXPECT_EQ(row.value, want.value) << "row " << i;
        }
    }
}

// Every row of the table is built twice, once for each board, as the category changes only the
// money and the gang respect.
TEST_F(QuestCatalogueTest, EveryQuestOnEveryBoard) {
    for (const CatalogueCase& c : kCatalogue) {
        for (const std::string category : {"commonJobs", "gangJobs"}) {
            SCOPED_TRACE(c.id + " as " + category);
            const std::optional<QuestEntry> quest = createGangQuest(game, category, c.id);
            // Has to stop the test, since the quest is dereferenced from here on.
            ASSERT_TRUE(quest);
            EXPECT_EQ(quest->whichQuest, c.id);
            EXPECT_EQ(quest->category, category);
            EXPECT_EQ(quest->questType, c.questType);
            if (c.locationOnly) EXPECT_EQ(quest->locationOnly, OneList<std::string>(*c.locationOnly));
            else EXPECT_FALSE(quest->locationOnly);
            expectRows(*quest, c);
            ASSERT_TRUE(quest->rewards);
            const QuestRewards& rewards = *quest->rewards;
            const bool gang = category == "gangJobs";
            EXPECT_EQ(rewards.fame, c.fame);
            EXPECT_EQ(rewards.money, gang ? c.gangMoney : c.money);
            // Gang respect follows fame also below zero: snitchAll as a gang job costs 8 of both.
            EXPECT_EQ(rewards.gangRespect, gang ? c.fame : 0);
            // rfind from position 0 asks whether the description starts with the text.
            EXPECT_EQ(quest->description.rfind(game.texts.text("quests", c.id), 0), 0u);  // stealLocation adds the job
            const bool special = c.id == "applyBoxing" || c.id == "gangRank";
            EXPECT_EQ(quest->cannotCancel.value_or(false), special);
            // Only gangRank carries the flag from the start. With the others it must be absent
            // rather than false, because a flag that is present overrules the rows.
            EXPECT_EQ(quest->isComplete, c.id == "gangRank" ? std::optional<bool>(false) : std::nullopt);
        }
    }
}

// Only the money is divided, 1000 to 250; the fame stays whole and is given again as gang respect.
// The pairs at the end cover exact halves, such as 2 giving 0.5 and so 1, and values on either
// side of them.
TEST_F(QuestCatalogueTest, GangJobsPayAQuarterRoundedHalfUp) {
    const std::optional<QuestEntry> gang = createGangQuest(game, "gangJobs", "confessKill");
    const std::optional<QuestEntry> common = createGangQuest(game, "commonJobs", "confessKill");
    EXPECT_EQ(gang->rewards->money, 250);
    EXPECT_EQ(gang->rewards->fame, 15);
    EXPECT_EQ(gang->rewards->gangRespect, 15);
    EXPECT_EQ(common->rewards->money, 1000);
    EXPECT_EQ(common->rewards->gangRespect, 0);
    for (const auto& [money, quarter] : std::vector<std::pair<double, int>>{{50, 13}, {450, 113}, {85, 21}, {4, 1}, {2, 1}})
        EXPECT_EQ(roundHalfUp(money * 0.25), quarter) << money;
}

// Snitching pays no money: it gives a snitch value and items, and lowers the relation to those
// betrayed, with whom and amount together forming the expected RewardRelation.
TEST_F(QuestCatalogueTest, SnitchJobsRewardTheGuardsAndCostRelations) {
    struct SnitchCase {
        std::string id;
        int snitch;
        std::string whom;
        int amount;
        std::vector<std::string> items;
    };
    const std::vector<SnitchCase> cases = {
        {"snitchAll", 26, "all", -25, {"pillHeal", "burger"}},
        {"snitchAll1", 12, "all", -10, {"donuts", "diy"}},
        {"snitchGang", 19, "gang", -28, {"burger", "pillHeal"}},
        {"snitchGang1", 8, "gang", -11, {"showerGel", "donuts"}},
        {"snitchPerson", 3, "prisoner", -15, {"showerGel"}},
        {"snitchPerson1", 6, "prisoner", -40, {"showerGel", "donuts"}},
        {"snitchGuard", 4, "guards", -15, {"showerGel"}},
        {"snitchGuard1", 3, "guards", -10, {"showerGel"}},
    };
    for (const SnitchCase& c : cases) {
        SCOPED_TRACE(c.id);
        const auto quest = createGangQuest(game, "snitchJobs", c.id);
        ASSERT_TRUE(quest);
        EXPECT_EQ(quest->rewards->money, 0);
        // The exact fame of most of these is in the catalogue; what matters here is that none of
        // them raises it.
        EXPECT_LE(quest->rewards->fame, 0);
        EXPECT_EQ(quest->rewards->gangRespect, 0);
        EXPECT_EQ(quest->rewards->snitch, c.snitch);
        EXPECT_EQ(quest->rewards->relation, (RewardRelation{c.whom, c.amount}));
        EXPECT_EQ(quest->rewards->items, OneList<std::string>(c.items));
        // Tests only the two gang quests, whose second row must name a real gang; for the others
        // the first half is already true.
        EXPECT_TRUE(c.whom != "gang" || contains(kGangKeys, quest->items[2].key)) << quest->items[2].key;
    }
    // Board jobs other than snitch jobs carry no item rewards.
    EXPECT_TRUE(createGangQuest(game, "commonJobs", "message")->rewards->items.empty());
    EXPECT_FALSE(createGangQuest(game, "commonJobs", "message")->rewards->snitch);
}

// Whom each kind of quest may target, over many builds.
TEST_F(QuestCatalogueTest, TargetsFollowTheirFilters) {
    // The player needs a gang, or nobody could be ruled out as one of his own.
    data().charInfos.gang = "mobsters";
    const auto gangOf = [&](int inmate) { return game.roster.prisoner(inmate).charInfos.gang; };
    // The map goes from gang to the leader's number, so the values have to be searched.
    const auto isLeader = [&](int inmate) {
        for (const auto& [gang, leader] : data().gangleader)
            if (leader == inmate) return true;
        return false;
    };
    // The targets are random and a single build could pass by luck, hence the repetition.
    for (int build = 0; build < 60; ++build) {
        // The strictest filter: the target belongs to some gang, but not to the player's, and
        // leads none.
        for (const char* id : {"kill", "assassinate"}) {
            const int target = createGangQuest(game, "gangJobs", id)->items[1].value;
            EXPECT_NE(gangOf(target), "");
            EXPECT_NE(gangOf(target), "mobsters");
            EXPECT_FALSE(isLeader(target));
        }
        // An inmate without a gang will do here, but neither a fellow member nor a leader.
        for (const char* id : {"extort", "dead", "beatUp", "bully"}) {
            const int target = createGangQuest(game, "gangJobs", id)->items[1].value;
            EXPECT_NE(gangOf(target), "mobsters");
            EXPECT_FALSE(isLeader(target));
        }
        for (const char* id : {"jokeShower", "blameSolitary", "stealPeople"})
            EXPECT_NE(gangOf(createGangQuest(game, "commonJobs", id)->items[1].value), "mobsters");
    }
}

// The lists are emptied in two steps. Without gang members kill finds nobody while extort still
// does; without anyone at all each quest aimed at an inmate fails, and watchTV, which has no
// target, can still be made.
TEST_F(QuestCatalogueTest, NoTargetNoQuest) {
    for (const std::string& gang : kGangKeys) present(gang).clear();
    EXPECT_FALSE(createGangQuest(game, "gangJobs", "kill"));
    EXPECT_TRUE(createGangQuest(game, "gangJobs", "extort"));  // gangless inmates will do
    for (auto& [key, list] : data().sortPpl) list.clear();
    for (const char* id : {"extort", "message", "social", "snitchPerson", "takeFood", "stealPeople"})
        EXPECT_FALSE(createGangQuest(game, "commonJobs", id)) << id;
    EXPECT_TRUE(createGangQuest(game, "commonJobs", "watchTV"));
    // An unknown id gives the same empty result as a missing target.
    EXPECT_FALSE(createGangQuest(game, "commonJobs", "noSuchQuest"));
}

// The quest depends on the player's own gang and its leader, so it fails before a gang is set and
// again once the leader's number is -1. It pays 15 gang respect and no money.
TEST_F(QuestCatalogueTest, KillLeaderTargetsTheOwnLeader) {
    EXPECT_FALSE(createGangQuest(game, "gangJobs", "killLeader"));  // no gang, no leader
    data().charInfos.gang = "goldCoin";
    const auto quest = createGangQuest(game, "gangJobs", "killLeader");
    ASSERT_TRUE(quest);
    EXPECT_EQ(quest->items[1], (QuestRow{"prisoner", data().gangleader.at("goldCoin")}));
    EXPECT_EQ(quest->items[2], (QuestRow{"dead", 1, 0}));
    EXPECT_EQ(quest->rewards->money, 0);
    EXPECT_EQ(quest->rewards->gangRespect, 15);
    EXPECT_EQ(quest->cannotCancel, true);
    data().gangleader["goldCoin"] = -1;
    EXPECT_FALSE(createGangQuest(game, "gangJobs", "killLeader"));
}

// The game remembers between builds which form comes next, so the first and third agree. Which
// form starts is left open, and both are checked by their key.
TEST_F(QuestCatalogueTest, BribeBoxerAlternatesItsTwoForms) {
    const auto first = createGangQuest(game, "commonJobs", "bribeBoxer");
    const auto second = createGangQuest(game, "commonJobs", "bribeBoxer");
    const auto third = createGangQuest(game, "commonJobs", "bribeBoxer");
    EXPECT_NE(first->items[2].key, second->items[2].key);
    EXPECT_EQ(first->items[2].key, third->items[2].key);
    // These are pointers to optionals, which is why each access dereferences twice.
    for (const auto* quest : {&first, &second}) {
        EXPECT_EQ((*quest)->items[1], (QuestRow{"boxer2", 0}));
        // The bribe has to reach 18 and pays 140; the drugged coffee is done in one action and
        // pays 300.
        if ((*quest)->items[2].key == "bribeBoxer") {
            EXPECT_EQ((*quest)->items[2].value, 18);
            EXPECT_EQ((*quest)->rewards->money, 140);
        } else {
            EXPECT_EQ((*quest)->items[2], (QuestRow{"druggedCoffee", 1, 0}));
            EXPECT_EQ((*quest)->rewards->money, 300);
        }
    }
}

TEST_F(QuestCatalogueTest, FoodQuestsComeInBothForms) {
    struct FoodCase {
        std::string id, food, dessert, foodText, dessertText;
    };
    for (const FoodCase& c : {FoodCase{"takeFood3", "takeFood", "takeDesert", "takeFood3", "takeFood3_2"},
                              FoodCase{"takeFood", "takeFood", "takeDesert", "takeFood", "takeFood2"},
                              FoodCase{"offerFood", "offerFood", "offerDesert", "offerFood", "offerFood2"}}) {
        int desserts = 0;
        for (int build = 0; build < 80; ++build) {
            const auto quest = createGangQuest(game, "commonJobs", c.id);
            // The row's key decides which text is expected, so a dessert quest with the food text
            // would fail.
            const bool dessert = quest->items[2].key == c.dessert;
            desserts += dessert;
            EXPECT_EQ(quest->items[2].key, dessert ? c.dessert : c.food);
            EXPECT_EQ(quest->description, game.texts.text("quests", dessert ? c.dessertText : c.foodText));
            EXPECT_EQ(quest->locationOnly, OneList<std::string>{"kitchen"});
        }
        // An even draw gives about 40 desserts in 80 builds with a deviation of about 4.5, so a
        // count outside 21 to 59 points to a lopsided draw rather than to chance.
        EXPECT_GT(desserts, 20) << c.id;
        EXPECT_LT(desserts, 60) << c.id;
    }
}

// The job has to show up in three places: as the key of the target row, as the only location, and
// by its full name at the end of the description.
TEST_F(QuestCatalogueTest, StealLocationNamesThePlayersJob) {
    data().job = "laundry";
    const auto quest = createGangQuest(game, "commonJobs", "stealLocation");
    EXPECT_EQ(quest->items[1], (QuestRow{"laundry", 0}));
    EXPECT_EQ(quest->locationOnly, OneList<std::string>{"laundry"});
    EXPECT_EQ(quest->description,
              game.texts.text("quests", "stealLocation") + game.table.jobInfo.at("laundry").fullName + "!");
}

// A scripted value that makes random(1, n) give `pick`.
double picking(int pick, int n) { return (pick - 0.5) / n; }

// The scripted values steer each draw: picking(14, 16) is 13.5 / 16, the middle of the fourteenth
// of sixteen equal parts, so rounding cannot push it into a neighbour. An item that is not sold
// takes one more draw, for a percentage from 81 to 120, before the count.
TEST_F(QuestCatalogueTest, CollectItemPricing) {
    struct PriceCase {
        const char* name;
        std::vector<std::string> extraItems;  // carried besides an apple and a candy
        std::vector<double> script;
        std::string item;
        int count;
        int money;
    };
    // The price is rounded for one piece and then multiplied: four tooth brushes at 6.3 cost 4 x 6
    // = 24, not the 25 that rounding 25.2 would give. The size of the count draw shrinks as the
    // tier rises, from 4 at tier 1 to 1 at tier 4. In the last case the key and the shoe are
    // carried but not eligible, so the choice is among three.
    const std::vector<PriceCase> cases = {
        {"sold knife, tier 4: 200 x 0.7, once", {}, {picking(14, 16), picking(1, 1)}, "knife", 1, 140},
        {"sold tooth brush, tier 1: 6.3 rounds to 6", {}, {picking(15, 16), picking(4, 4)}, "toothBrush", 4, 24},
        {"sold diy, tier 2: 12.6 rounds to 13", {}, {picking(13, 16), picking(3, 3)}, "diy", 3, 39},
        {"sold sleeping pill, tier 3", {}, {picking(8, 16), picking(2, 2)}, "pillSleep", 2, 238},
        {"unsold paper, tier 1 at 81 %", {}, {picking(1, 16), picking(1, 40), picking(2, 4)}, "paper", 2, 4},
        {"unsold paper, tier 1 at 120 %", {}, {picking(1, 16), picking(40, 40), picking(1, 4)}, "paper", 1, 4},
        {"unsold burger, tier 3 at 90 %", {}, {picking(6, 16), picking(10, 40), picking(1, 2)}, "burger", 1, 27},
        {"shoe: neither sold nor in a tier", {}, {picking(16, 16), picking(3, 4)}, "shoe", 3, 18},
        {"carried donuts: 17.5 rounds up to 18", {"donuts", "keyLaundry", "shoe"},
         {picking(2, 16), picking(3, 3), picking(2, 3)}, "donuts", 2, 36},
    };
    for (const PriceCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Set afresh for each case, or the extra items would pile up and change the draws.
        data().inventory = {{"apple", 1}, {"candy", 1}};
        for (const std::string& item : c.extraItems) data().inventory.push_back({item, 1});
        // Scripted right before the build, so that the values go to the draws of this quest in
        // their order.
        game.random.script(c.script);
        const auto quest = createGangQuest(game, "commonJobs", "collectItem");
        ASSERT_TRUE(quest);
        EXPECT_EQ(quest->questType, "collectItem");
        EXPECT_EQ(quest->items, (OneList<QuestRow>{{c.item, c.count}}));
        EXPECT_EQ(quest->rewards->money, c.money);
        EXPECT_EQ(quest->rewards->fame, 1);
        EXPECT_EQ(quest->description, game.texts.text("quests", "collectItem"));
    }
}

// Of the seven things carried only three may be asked for; the key, the shoe, the rat and the
// pellit must never come up.
TEST_F(QuestCatalogueTest, CollectItemAsksForACarriedOrdinaryItem) {
    data().inventory = {{"apple", 2}, {"keyKitchen", 1}, {"toothBrush", 1}, {"shoe", 1},
                        {"petRat", 1}, {"pellit", 1}, {"coin", 7}};
    for (int build = 0; build < 60; ++build) {
        const QuestRow row = createGangQuest(game, "gangJobs", "collectItem")->items[1];
        EXPECT_TRUE(row.key == "apple" || row.key == "toothBrush" || row.key == "coin") << row.key;  // shoe is cloth
        const int tier = itemTier(game.table.itemValue, row.key);
        EXPECT_GE(row.value, 1);
        // The dearer the tier, the fewer are asked for: up to 4 at tier 1 and a single one at tier
        // 4.
        EXPECT_LE(row.value, 5 - tier);
    }
}

}  // namespace
}  // namespace game::test
