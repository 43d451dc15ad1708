/*
 * Checks the bonus lists, reels, weapon damage, skills and energy costs of a built game table
 * against each other. Two name lists drive much of it: one test walks them to show that each name
 * has its data, the next walks the tables to show that no key lies outside them. A new roll action
 * therefore has to enter the lists and the tables together. Tests read the table and never change
 * it, and each gets a newly built one from the fixture, so their order does not matter.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "support/game_table_fixture.h"

namespace game {
namespace {

// Every action the roll panel, the reels and the relation rolls look up.
const std::vector<std::string> kRollActions{
    // contests
    "persuade", "bully", "extort", "beatUp", "kill", "assassinate", "boxing", "takeFood", "takeDesert",
    // relation rolls without a panel
    "social", "flirt", "bribe", "bodyBuilding", "chess", "chat", "basketball",
    // solo rolls
    "shower", "pickUpSoap", "gamble", "cheat", "steal", "blame", "digTunnel",
    // escape rolls
    "rope", "stealth", "kidnap", "kidnap2", "donuts", "idCard", "druggedCoffee", "druggedMeat", "wireCutter",
    "meat", "disguise", "lockPick", "knife", "cable", "busTiming"};

// Situational lists chosen in place of an action's own list.
const std::vector<std::string> kBonusVariants{"persuade2",   "kill2",    "assassinate2", "beatUpGuard",
                                              "killGuard",   "killGuardGun", "killGang", "killCheat",
                                              "boxing2",     "boxing3"};

class RollTables : public ::testing::Test {
protected:
    GameTable table = test::builtTable();
};

TEST_F(RollTables, EveryRollKindHasABonusListAndReels) {
    for (const auto& action : kRollActions) {
        EXPECT_NE(table.bonusList(action), nullptr) << action;
        EXPECT_TRUE(table.spinStats.contains(action)) << action;
    }
    // Variants need a bonus list but no reels; the next test even rejects them as keys of
    // spinStats.
    for (const auto& variant : kBonusVariants) EXPECT_NE(table.bonusList(variant), nullptr) << variant;
}

TEST_F(RollTables, NoTableHoldsAKeyThatNothingLooksUp) {
    // Reels are checked while the set holds the plain actions alone, and the variants join it only
    // for the bonus lists. Inserting them earlier would let a variant with reels of its own pass
    // unnoticed.
    std::set<std::string> known(kRollActions.begin(), kRollActions.end());
    for (const auto& [key, reels] : table.spinStats) EXPECT_TRUE(known.contains(key)) << key;
    known.insert(kBonusVariants.begin(), kBonusVariants.end());
    for (const auto& [key, list] : table.bonus) EXPECT_TRUE(known.contains(key)) << key;
}

TEST_F(RollTables, ReelsAreOneToThreeKnownStatsAndABribeReelStandsAlone) {
    const std::set<std::string> stats{"str", "agi", "int", "cha", "luck", "bribe"};
    for (const auto& [key, reels] : table.spinStats) {
        EXPECT_GE(reels.size(), 1u) << key;
        EXPECT_LE(reels.size(), 3u) << key;
        for (const auto& stat : reels) EXPECT_TRUE(stats.contains(stat)) << key << " " << stat;
        if (std::find(reels.begin(), reels.end(), "bribe") != reels.end()) {
            EXPECT_EQ(reels.size(), 1u) << key;
        }
    }
    // Fixed by the rules they serve.
    EXPECT_EQ(table.spinStats.at("digTunnel"), std::vector<std::string>{"str"});
    EXPECT_EQ(table.spinStats.at("bribe"), std::vector<std::string>{"bribe"});
    EXPECT_EQ(table.spinStats.at("social"), std::vector<std::string>{"cha"});
    // A stat may repeat, one entry per reel, so the vector comparison checks how many reels there
    // are as well as their stat.
    EXPECT_EQ(table.spinStats.at("bodyBuilding"), (std::vector<std::string>{"str", "str", "str"}));
    EXPECT_EQ(table.spinStats.at("basketball"), (std::vector<std::string>{"agi", "agi"}));
    EXPECT_EQ(table.spinStats.at("chess"), std::vector<std::string>{"int"});
    EXPECT_EQ(table.spinStats.at("chat"), std::vector<std::string>{"cha"});
    // Shower luck acts on luck reels in the showers.
    for (const char* shower : {"shower", "pickUpSoap"}) {
        // Luck may stand anywhere among the reels; only its presence is required.
        const auto& reels = table.spinStats.at(shower);
        EXPECT_NE(std::find(reels.begin(), reels.end(), "luck"), reels.end()) << shower;
    }
}

TEST_F(RollTables, EveryBonusRowNamesSomethingThatCanCount) {
    const std::set<std::string> skills(table.studySkillArray.begin(), table.studySkillArray.end());
    for (const auto& [key, list] : table.bonus) {
        EXPECT_FALSE(list.empty()) << key;
        // The set starts anew for each list, so an id may occur under several keys but only once
        // under each. insert reports false in second for a repeat.
        std::set<std::string> seen;
        for (const auto& row : list) {
            EXPECT_TRUE(seen.insert(row.id).second) << key << " repeats " << row.id;
            EXPECT_NE(row.points, 0) << key << " " << row.id;
            // Rows are sorted by id. A weapon must always count and carry exactly its weaponDmg
            // value, so both tables have to change together. Two named handicaps must be negative,
            // the helper is exempt from further checks, and whatever remains must be a studiable
            // skill that does not count by itself.
            if (const int* damage = findIn(table.weaponDmg, row.id)) {
                EXPECT_TRUE(row.always) << key << " " << row.id;
                EXPECT_EQ(row.points, *damage) << key << " " << row.id;
            } else if (row.id == "druggedCoffee" || row.id == "bribeBoxer") {
                EXPECT_LT(row.points, 0) << key << ": a cheat is a handicap";
            } else if (row.id != kHelper) {
                EXPECT_TRUE(skills.contains(row.id)) << key << " names the unknown skill " << row.id;
                EXPECT_FALSE(row.always) << key << " " << row.id;
            }
        }
    }
}

TEST_F(RollTables, FixedListsAndTheirVariantsHoldTheirRows) {
    struct Case {
        std::string key;
        BonusList rows;
    };
    // The third field of a row is the always flag. Skill and helper rows leave it at its default;
    // the baton, gun and knife rows set it.
    const std::vector<Case> cases{
        {"persuade2", {{"social", 5}, {"threaten", 5}, {"kissAss", 5}, {"helper", 5}}},
        {"bully", {{"threaten", 8}, {"bodyBuilding", 5}, {"killer", 5}, {"helper", 5}}},
        {"beatUp", {{"fighter", 8}, {"shaolinKungfu", 12}, {"helper", 5}}},
        {"beatUpGuard", {{"fighter", 8}, {"shaolinKungfu", 12}, {"baton", 11, true}}},
        {"killGuardGun", {{"fighter", 5}, {"killer", 10}, {"shaolinKungfu", 10}, {"gun", 26, true}}},
        {"killCheat", {{"fighter", 5}, {"killer", 10}, {"shaolinKungfu", 10}, {"knife", 14, true}}},
        {"kidnap2", {{"threaten", 5}, {"killer", 10}, {"helper", 5}}},
    };
    for (const auto& c : cases) EXPECT_EQ(*table.bonusList(c.key), c.rows) << c.key;

    // A drugged or bribed boxer keeps his ring craft and gets one lit handicap.
    const BonusList& boxing = *table.bonusList("boxing");
    // Both variants must begin with boxing's rows in the same order and add exactly one at the
    // end. The size is asserted first because std::equal reads the variant over the full length of
    // boxing.
    for (const char* variant : {"boxing2", "boxing3"}) {
        const BonusList& list = *table.bonusList(variant);
        ASSERT_EQ(list.size(), boxing.size() + 1) << variant;
        EXPECT_TRUE(std::equal(boxing.begin(), boxing.end(), list.begin())) << variant;
    }
    EXPECT_EQ(table.bonusList("boxing2")->back().id, "druggedCoffee");
    EXPECT_EQ(table.bonusList("boxing3")->back().id, "bribeBoxer");
}

TEST_F(RollTables, EverySoloTargetCanBeReachedByTheBestRoller) {
    // The hardest target of each solo roll (gambling at the top stake).
    const std::vector<std::pair<std::string, int>> targets{
        {"shower", 14},  {"pickUpSoap", 16},    {"gamble", 35},      {"cheat", 35},     {"steal", 20},
        {"blame", 30},   {"rope", 16},          {"stealth", 31},     {"kidnap", 31},    {"kidnap2", 31},
        {"donuts", 38},  {"idCard", 20},        {"druggedCoffee", 15}, {"druggedMeat", 15}, {"wireCutter", 14},
        {"meat", 15},    {"disguise", 31},      {"lockPick", 45},    {"knife", 30},     {"cable", 16},
        {"busTiming", 16}};
    for (const auto& [action, target] : targets) {
        // Best total: 10 for each reel plus every positive bonus, with handicaps counted as 0. For
        // kidnap2 the bonuses are 5 + 10 + 5 = 20, so one reel would stop at 30, short of its
        // target 31, and at least two reels are needed.
        int best = 10 * static_cast<int>(table.spinStats.at(action).size());
        for (const auto& row : *table.bonusList(action)) best += std::max(row.points, 0);
        EXPECT_GE(best, target) << action << " can never succeed";
    }
}

TEST_F(RollTables, AChosenWeaponAddsItsDamageAsAnAlwaysRow) {
    // The weapon's row comes after kill's own rows. A flower adds no row, so the size stays the
    // same, and an unknown roll gives null, not an empty list.
    const BonusList list = table.bonusWithWeapon("kill", "petSpider");
    ASSERT_EQ(list.size(), table.bonusList("kill")->size() + 1);
    EXPECT_EQ(list.back(), (BonusRow{"petSpider", 18, true}));
    EXPECT_EQ(table.bonusWithWeapon("kill", "flower").size(), table.bonusList("kill")->size());
    EXPECT_EQ(table.bonusList("noSuchRoll"), nullptr);
}

TEST_F(RollTables, EnergyCostsAreNegativeAndACheatKillCostsAsABeatUp) {
    // Costs carry their minus sign in the table, and 0 fails too, so no listed action can be free.
    for (const auto& [action, cost] : table.energyCost) EXPECT_LT(cost, 0) << action;
    EXPECT_EQ(table.energyCost.at("cheatKill"), table.energyCost.at("beatUp"));
    EXPECT_EQ(table.energyCost.at("kill"), -65);
    EXPECT_EQ(table.energyCost.at("gangTable"), -5);
}

}  // namespace
}  // namespace game
