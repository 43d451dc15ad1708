/*
 * Checks the rule data a GameTable holds and the small lookups over it. The fixture tests read a
 * built table and look at how its entries relate: rising prices, falling minimums, and names that
 * must exist in another table. The GameTableBuild tests make their own tables, to compare start
 * values over many seeds, to run the television deck through whole passes, or to clear an escape.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "support/game_table_fixture.h"

namespace game {
namespace {

// GoogleTest constructs the fixture anew for each test, so a change to the table cannot reach
// another test.
class RuleTables : public ::testing::Test {
protected:
    GameTable table = test::builtTable();
};

TEST_F(RuleTables, GangsTakeTheirFullNamesFromTheTexts) {
    // An assertion, since the indexing below relies on the size.
    ASSERT_EQ(table.gangArray.size(), 5);
    EXPECT_EQ(table.gangArray[1].gangName, "mobsters");
    EXPECT_EQ(table.gangArray[1].gangFullName, "The Mobsters");
    EXPECT_EQ(table.gangArray[kGuardsGang].gangName, "snitch");
    EXPECT_EQ(table.gangArray[kGuardsGang].gangFullName, "The Guards");
    // Numbers are places counted from 1, which leaves 0 free to mean no gang.
    EXPECT_EQ(table.gangNumber("rosesAndGuns"), 4);
    EXPECT_EQ(table.gangNumber(""), 0);
}

TEST_F(RuleTables, EachPromotionNeedsMoreRespectThanTheRankBelow) {
    ASSERT_EQ(table.gangRespectPromo.size(), 4);
    // Rank 1 is the highest. The loop stops at 3 because each step also reads rank + 1, and the
    // lowest rank's 8 is pinned separately.
    for (int rank = 1; rank < 4; ++rank) EXPECT_GT(table.gangRespectPromo[rank], table.gangRespectPromo[rank + 1]);
    EXPECT_EQ(table.gangRespectPromo[4], 8);
}

TEST_F(RuleTables, StudySkillsHaveObtainableFeesAndReachableMinimums) {
    // A set drops repeats, so equal sizes prove that no skill is listed twice.
    const std::set<std::string> skills(table.studySkillArray.begin(), table.studySkillArray.end());
    EXPECT_EQ(skills.size(), table.studySkillArray.size()) << "a skill is listed twice";
    // Equal sizes, together with the lookup of every skill below, mean the two tables hold exactly
    // the same skills and neither has an extra entry.
    EXPECT_EQ(table.learnSkill_info.size(), skills.size());
    for (const auto& skill : table.studySkillArray) {
        const SkillStudy* study = findIn(table.learnSkill_info, skill);
        ASSERT_NE(study, nullptr) << skill;
        const std::string_view category = table.allItems.categoryOf(study->item);
        EXPECT_TRUE(!category.empty() && category != "special" && category != "pets")
            << skill << " takes a fee nobody can hand over: " << study->item;
        EXPECT_FALSE(study->minimumStats.empty()) << skill;
        for (const auto& [stat, minimum] : study->minimumStats) {
            // Luck is 1 in every template, so it is never asked for.
            EXPECT_TRUE(stat == "str" || stat == "agi" || stat == "int" || stat == "cha") << skill << " " << stat;
            EXPECT_GE(minimum, 1) << skill;
            EXPECT_LE(minimum, 10) << skill;
        }
    }
    EXPECT_EQ(table.learnSkill_info.at("chess").requirement, "Thinks ahead.");
    EXPECT_EQ(table.skillNumber(table.studySkillArray.front()), 1);
    EXPECT_EQ(table.skillNumber("nonsense"), 0);
}

TEST_F(RuleTables, JobsCostEnergyPayMoneyAndAreNamedFromTheTexts) {
    ASSERT_EQ(table.jobInfo.size(), 6u);
    for (const auto& [job, info] : table.jobInfo) {
        // Energy is stored as a change, so a cost is negative: the toilet job's -12 takes 12 away.
        EXPECT_LT(info.energy, 0) << job;
        EXPECT_GT(info.money, 0) << job;
    }
    EXPECT_EQ(table.jobInfo.at("wardenOffice").fullName, "Warden's Office");
    EXPECT_EQ(table.jobInfo.at("toilet").energy, -12);
}

TEST_F(RuleTables, PricesArePositive) {
    for (const OneList<int>* tiers : {&table.gamblePrice, &table.bettingPrice}) {
        ASSERT_EQ(tiers->size(), 4);
        // Strictly rising tiers with a first one above 0 make all four prices positive.
        for (int tier = 1; tier < 4; ++tier) EXPECT_LT((*tiers)[tier], (*tiers)[tier + 1]);
        EXPECT_GT((*tiers)[1], 0);
    }
    for (int price : {table.boxingEarning, table.bribeBoxerPrice, table.bribeGuardsPrice, table.paroleDay,
                      table.minimumSleepEnergy})
        EXPECT_GT(price, 0);
    for (const auto& [contact, outsider] : table.outsiderInfo) {
        // Offers are optional, and a contact may lack any of them, so has_value() must come before
        // the price is read.
        for (const auto* offer : {&outsider.dress, &outsider.shirt, &outsider.car, &outsider.helicopter,
                                  &outsider.parole})
            if (offer->has_value()) {
                EXPECT_GT((*offer)->price, 0) << contact;
            }
        if (outsider.bribe) {
            EXPECT_GT(outsider.bribe->socialCost, 0) << contact;
        }
    }
}

TEST_F(RuleTables, ContactsGiveTheFirstRowTheRelationReaches) {
    for (const auto& [contact, outsider] : table.outsiderInfo) {
        ASSERT_FALSE(outsider.skillArray.empty()) << contact;
        EXPECT_EQ(outsider.skillArray.front(), "back") << contact;
        // Rows must run from the highest minimum down, or a better row would never be reached.
        for (std::size_t i = 1; i < outsider.food.size(); ++i)
            EXPECT_GT(outsider.food[i - 1].minRelation, outsider.food[i].minRelation) << contact;
        for (std::size_t i = 1; i < outsider.money.size(); ++i)
            EXPECT_GT(outsider.money[i - 1].minRelation, outsider.money[i].minRelation) << contact;
        // A food reward is stored by name and has to match a known item.
        for (const auto& row : outsider.food) EXPECT_TRUE(table.isItem(row.reward)) << contact << " " << row.reward;
    }

    const auto& gf = table.outsiderInfo.at("gf").food;
    // The first row whose minimum is not above the relation wins, and the minimum itself counts:
    // 50 already earns coffee, while 49 falls through to apple.
    EXPECT_EQ(rewardFor(gf, 50)->reward, "coffee");
    EXPECT_EQ(rewardFor(gf, 49)->reward, "apple");
    EXPECT_EQ(rewardFor(gf, 100)->reward, "burger");
    // The lowest row here asks for 0, so only a relation below that finds nothing, and callers
    // must expect a null pointer.
    EXPECT_EQ(rewardFor(gf, -1), nullptr);
    EXPECT_EQ(refusalMinimum(gf), 0);

    const auto& gangster = table.outsiderInfo.at("gangster").money;
    EXPECT_EQ(rewardFor(gangster, 29), nullptr);
    // The refusal minimum is that of the lowest row: 29 gets nothing and 30 is the figure to
    // reach.
    EXPECT_EQ(refusalMinimum(gangster), 30);
    // The first 70 is the relation, the second the money paid.
    EXPECT_EQ(rewardFor(gangster, 70)->reward, 70);

    const Outsider& quenlo = table.outsiderInfo.at("quenlo");
    // The lowest, a middle and the highest relation all give the same reward, so this contact's
    // gifts do not depend on it.
    for (int relation : {0, 37, 100}) {
        EXPECT_EQ(rewardFor(quenlo.money, relation)->reward, 4);
        EXPECT_EQ(rewardFor(quenlo.food, relation)->reward, "candy");
    }
    EXPECT_EQ(quenlo.visit->guards, -100);
}

TEST(GameTableBuild, RandomStartValuesStayInRangeAndVary) {
    // Each set gathers the different values seen over 60 seeds. Comparing whole sets checks both
    // directions: a value out of range adds a member, and one that never turns up leaves a gap.
    // Fixed seeds keep the outcome repeatable.
    std::set<int> quests, quests2, gossip;
    for (std::uint64_t seed = 1; seed <= 60; ++seed) {
        const GameTable table = test::builtTable(seed);
        quests.insert(table.boxingQuest);
        quests2.insert(table.boxingQuest2);
        gossip.insert(table.getGossip);
        EXPECT_EQ(table.getGossip2, 0);
        EXPECT_EQ(table.tvCount(), 0u);
        EXPECT_EQ(table.sleepCount(), 0u);
    }
    EXPECT_EQ(quests, (std::set<int>{1, 2}));
    EXPECT_EQ(quests2, (std::set<int>{1, 2}));
    EXPECT_EQ(gossip, (std::set<int>{1, 2, 3, 4, 5, 6}));
}

TEST(GameTableBuild, EveryTelevisionPassShowsDiscoveryAndSoapsTwice) {
    GameTable table = test::builtTable(7);
    Random random(7);
    for (int pass = 0; pass < 4; ++pass) {
        std::multiset<int> shown;
        // Nine evenings make one pass: seven programmes, with 2 and 5 shown twice. A multiset
        // ignores the order but keeps the counts, and four passes show that the weights survive
        // each new start of the deck.
        for (int evening = 0; evening < 9; ++evening) shown.insert(table.tvArray.draw(random));
        EXPECT_EQ(shown, (std::multiset<int>{1, 2, 2, 3, 4, 5, 5, 6, 7}));
    }
}

// A default table is enough, as clearing needs no rule data. All three fields are set beforehand
// to values other than the expected ones, so a field that clearEscape left alone would show.
TEST(GameTableBuild, ClearingTheEscapeForgetsItWhole) {
    GameTable table;
    table.escapingNow = true;
    table.escapeProgress = 3;
    table.changeCloth = "guard";
    table.clearEscape();
    EXPECT_FALSE(table.escapingNow);
    EXPECT_EQ(table.escapeProgress, 0);
    EXPECT_EQ(table.changeCloth, "");
}

}  // namespace
}  // namespace game
