/*
 * Checks the random source, the list numbered from one and the basic dealing of a deck. Random
 * values come from a seeded engine unless a script of fractions is waiting, which is used up
 * first.
 */
#include <gtest/gtest.h>

#include <map>

#include "game/core/deck.h"
#include "game/core/one_list.h"
#include "game/core/random.h"

namespace game {
namespace {

TEST(Random, WholeNumbersStayInRangeAndCoverIt) {
    Random random(7);
    // The map is sorted by key, so its first and last keys are the lowest and highest numbers
    // drawn.
    std::map<int, int> seen;
    for (int i = 0; i < 2000; ++i) ++seen[random.random(1, 6)];
    EXPECT_EQ(seen.size(), 6u);
    EXPECT_EQ(seen.begin()->first, 1);
    EXPECT_EQ(seen.rbegin()->first, 6);
    EXPECT_EQ(random.random(5, 5), 5);
    // A range whose end lies below its start gives the start and does not fail.
    EXPECT_EQ(random.random(5, 2), 5);
}

TEST(Random, ScriptedValuesComeFirstThenTheEngine) {
    Random random(1);
    // Scripted values are fractions that get scaled to the range asked for: in 1 to 10, 0.0 gives
    // 1 and 0.999 gives 10. Without a range the fraction comes back as it is.
    random.script({0.0, 0.999, 0.5});
    EXPECT_EQ(random.random(1, 10), 1);
    EXPECT_EQ(random.random(1, 10), 10);
    EXPECT_DOUBLE_EQ(random.random(), 0.5);
    double next = random.random();
    EXPECT_GE(next, 0.0);
    EXPECT_LT(next, 1.0);
}

TEST(OneList, IsNumberedFromOneWithCheckedAccessAndTolerantJson) {
    OneList<int> list{10, 20, 30};
    EXPECT_EQ(list[1], 10);
    EXPECT_EQ(list[3], 30);
    EXPECT_THROW(list[0], std::out_of_range);
    EXPECT_THROW(list[4], std::out_of_range);
    // Erasing goes by position, also counted from one: 20 leaves and 30 moves from place three to
    // place two.
    list.erase(2);
    EXPECT_EQ(list[2], 30);

    nlohmann::json j = list;
    EXPECT_EQ(j.dump(), "[10,30]");
    // JSON that is not an array reads as an empty list instead of throwing.
    EXPECT_EQ(nlohmann::json::object().get<OneList<int>>().size(), 0);
    EXPECT_EQ(nlohmann::json::parse("[1,2]").get<OneList<int>>(), (OneList<int>{1, 2}));
}

TEST(Deck, DealsEveryCardOnceBeforeReshuffling) {
    Random random(3);
    Deck<int> deck({1, 1, 2, 3});
    deck.shuffle(random);
    // A multiset, because the deck holds the value 1 twice and both copies must be dealt.
    std::multiset<int> firstRound;
    for (int i = 0; i < 4; ++i) firstRound.insert(deck.draw(random));
    EXPECT_EQ(firstRound, (std::multiset<int>{1, 1, 2, 3}));
    deck.draw(random);
    EXPECT_EQ(deck.cursor(), 1u);
}

}  // namespace
}  // namespace game
