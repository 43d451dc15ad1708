// The rules behind the lists and the job boards: discounts and prices, the
// food-first order, the pets' order, my jobs' order, the snitch board made at
// opening, the snitch milestones and the promotion a hand-in leads to.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/rules/logic/job_board_rules.h"
#include "game/rules/logic/list_rules.h"
#include "game/rules/tables/game_table.h"
#include "game/rules/tables/quest_catalogue.h"
#include "support/new_game_fixture.h"

namespace game::test {
namespace {

using ListRulesTest = NewGameTest;

TEST_F(ListRulesTest, ShopDiscountByRankForMembersAndTakeOversOnly) {
    struct Case {
        const char* gang;
        int rank;
        const char* title;
        int shop;
        int discount;
    };
    // For members the discount grows by 5 with each rank gained, from 20 at rank 4 to 35 at rank
    // 1. The same member gets nothing in shop 2, and the takeOver3 title goes with shop 3 but does
    // not reach shop 4.
    const Case cases[] = {
        {"mobsters", 4, "", 1, 20}, {"mobsters", 3, "", 1, 25}, {"mobsters", 2, "", 1, 30},
        {"mobsters", 1, "", 1, 35}, {"mobsters", 2, "", 2, 0},  {"", 0, "", 1, 0},
        {"goldCoin", 1, "titles_takeOver3", 3, 35}, {"goldCoin", 1, "titles_takeOver3", 4, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.gang) + " rank " + std::to_string(c.rank) + " shop " + std::to_string(c.shop));
        data().charInfos.gang = c.gang;
        data().gangRank = c.rank;
        // The cases share one game, so a title left over from an earlier case would still count in
        // the next.
        data().titles.clear();
        if (*c.title) data().titles.push_back(c.title);
        EXPECT_EQ(shopDiscount(game, c.shop), c.discount);
    }
}

TEST(ListRules, DiscountedPricesRoundHalvesUp) {
    EXPECT_EQ(discountedPrice(200, 30), 140);
    EXPECT_EQ(discountedPrice(50, 25), 38);  // 37.5
    EXPECT_EQ(discountedPrice(10, 0), 10);
    EXPECT_EQ(discountedPrice(7, 35), 5);  // 4.55
}

TEST_F(ListRulesTest, FoodComesFirstAndTheRestKeepsItsOrder) {
    data().inventory = {{"soap", 2}, {"apple", 1}, {"knife", 1}, {"coffee", 3}};
    putFoodFirst(data().inventory, game.table.allItems);
    std::vector<std::string> order;
    for (const InventoryRow& row : data().inventory) order.push_back(row.item);
    EXPECT_EQ(order, (std::vector<std::string>{"apple", "coffee", "soap", "knife"}));
    // The inventory counts from 1: row 2 is coffee, whose 3 has moved along with it.
    EXPECT_EQ(data().inventory[2].count, 3);
}

TEST_F(ListRulesTest, OwnedPetsComeFirstInCatalogueOrder) {
    const std::vector<std::string>& catalogue = game.table.allItems.items("pets");
    ASSERT_GE(catalogue.size(), 3u);
    // Owned in the reverse of catalogue order, so a result that merely followed the order of
    // owning would fail.
    data().pets = {catalogue[2], catalogue[0]};
    const std::vector<std::string> order = petOrder(data(), game.table.allItems);
    ASSERT_EQ(order.size(), catalogue.size());
    EXPECT_EQ(order[0], catalogue[0]);
    EXPECT_EQ(order[1], catalogue[2]);
    EXPECT_EQ(order[2], catalogue[1]);
}

TEST(ListRules, HeldQuestsSortByCategoryKeepingTheirOrderWithin) {
    const auto quest = [](const char* category, const char* id) {
        return QuestEntry{.whichQuest = std::string(id), .category = category};
    };
    // The two common jobs stand apart here, c1 before c2, and must end up next to each other in
    // that same order.
    OneList<QuestEntry> held = {quest("personal", "p"), quest("commonJobs", "c1"), quest("other", "o"),
                                quest("boxing", "b"), quest("commonJobs", "c2"), quest("gangJobs", "g")};
    sortHeldQuests(held);
    std::vector<std::string> ids;
    for (const QuestEntry& entry : held) ids.push_back(*entry.whichQuest);
    EXPECT_EQ(ids, (std::vector<std::string>{"b", "g", "c1", "c2", "p", "o"}));
    // Positions count from 1, so after b and g the first common job is at 3; a category with no
    // quest gives no value.
    EXPECT_EQ(heldQuestOf(held, "commonJobs"), 3);
    EXPECT_EQ(heldQuestOf(held, "snitchJobs"), std::nullopt);
}

TEST_F(ListRulesTest, TheSnitchBoardMadeAtOpeningReadsTheCursorThenCardsTwoAndThree) {
    Deck<std::string>& deck = game.table.snitchList;
    deck.shuffle(game.random);
    deck.draw(game.random);  // the cursor stands at 2
    ASSERT_EQ(deck.cursor(), 2u);
    // An absent board and an empty one differ: only the absent one is made, and the empty one at
    // the end of the test is left as it is.
    data().weeklyReset.snitchQuest.reset();
    makeSnitchBoardIfMissing(game);
    ASSERT_TRUE(data().weeklyReset.snitchQuest);
    std::vector<std::string> made;
    for (const QuestEntry& quest : *data().weeklyReset.snitchQuest) made.push_back(*quest.whichQuest);
    const std::vector<std::string>& cards = deck.cards();
    std::vector<std::string> expected;
    // With the cursor at 2 the card there is read twice, once as the cursor's and once as card
    // two. Positions count from 1 and the vector from 0, hence the minus one; a card that yields
    // no quest is left out of the board.
    for (const std::size_t position : {2u, 2u, 3u})
        if (createGangQuest(game, "snitchJobs", cards[position - 1])) expected.push_back(cards[position - 1]);
    EXPECT_EQ(made, expected);
    // Making the board only reads the deck; a draw would have moved the cursor on.
    EXPECT_EQ(deck.cursor(), 2u);
    // A board there already stays as it is.
    data().weeklyReset.snitchQuest = OneList<QuestEntry>{};
    makeSnitchBoardIfMissing(game);
    EXPECT_TRUE(data().weeklyReset.snitchQuest->empty());
}

TEST(ListRules, SnitchMilestonesCrossedByAGain) {
    struct Case {
        int relation;
        int gain;
        int cursor;
        bool mole;
        std::optional<int> milestone;
    };
    // The relation is the value after the gain, so 41 after 26 started at 15 and crosses 20, 30
    // and 40 at once. The cursor is the lowest milestone still open, and the first one crossed
    // from there is given: cursor 2 passes over 20 and gives the second.
    const Case cases[] = {
        {41, 26, 1, false, 1},           // from 15: 20 first
        {41, 26, 2, false, 2},           // then 30
        {41, 26, 3, false, 3},           // then 40
        {41, 26, 4, false, std::nullopt},
        {53, 12, 1, false, std::nullopt},  // 41 to 53 crosses none
        {100, 10, 1, false, 5},
        {100, 10, 1, true, std::nullopt},  // the mole is not told again
        {100, 0, 1, false, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.relation) + " after +" + std::to_string(c.gain) + " from " + std::to_string(c.cursor));
        EXPECT_EQ(crossedMilestone(c.relation, c.gain, c.cursor, c.mole), c.milestone);
    }
}

TEST_F(ListRulesTest, PromotionDueByRankRespectAndLeader) {
    struct Case {
        int rank;
        double respect;
        int gained;
        int leader;
        Promotion due;
    };
    // At rank 4 a respect of 8 is enough and 7 is not. At rank 2 a leader value of 5 turns the
    // promotion into killLeader while 0 lets it through, a hand-in that gained nothing leads to
    // none, and rank 1 has nowhere left to go.
    const Case cases[] = {
        {4, 8, 1, 5, Promotion::gangRank},   {4, 7, 1, 5, Promotion::none},
        {3, 16, 2, 5, Promotion::gangRank},  {2, 24, 2, 5, Promotion::killLeader},
        {2, 24, 2, 0, Promotion::gangRank},  {2, 24, 0, 0, Promotion::none},
        {1, 99, 3, 5, Promotion::none},
    };
    data().charInfos.gang = "mobsters";
    for (const Case& c : cases) {
        SCOPED_TRACE("rank " + std::to_string(c.rank) + " respect " + std::to_string(c.respect));
        data().gangRank = c.rank;
        data().gangRespect = c.respect;
        data().gangleader["mobsters"] = c.leader;
        EXPECT_EQ(promotionDue(game, c.gained), c.due);
    }
}

}  // namespace
}  // namespace game::test
