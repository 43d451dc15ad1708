/*
 * Checks how a deck deals its cards through a cursor under two disciplines. One advances and then
 * reads, so the cursor counts the cards read and a used-up pass is reshuffled by the next draw.
 * The other reads and then advances, so the cursor gives the next card's number, counted from one,
 * and the reshuffle comes with the last card. Fixed seeds make the runs repeatable.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "game/core/deck.h"
#include "game/core/random.h"

namespace game {
namespace {

// Two values occur twice, so a pass must keep the number of copies and not just the set of values.
const std::vector<int> kTv{1, 2, 2, 3, 4, 5, 5, 6, 7};

TEST(DeckCursor, EveryPassDealsEachCardOnceInBothDisciplines) {
    for (DeckCursor discipline : {DeckCursor::advanceThenRead, DeckCursor::readThenAdvance}) {
        Random random(11);
        Deck<int> deck(kTv, discipline);
        deck.shuffle(random);
        // Holds the distinct orders of six passes. A deck that replayed its first shuffle would
        // leave one entry here.
        std::set<std::vector<int>> orders;
        for (int pass = 0; pass < 6; ++pass) {
            std::vector<int> order;
            for (std::size_t i = 0; i < kTv.size(); ++i) order.push_back(deck.draw(random));
            EXPECT_TRUE(std::is_permutation(order.begin(), order.end(), kTv.begin())) << "pass " << pass;
            orders.insert(order);
        }
        EXPECT_GT(orders.size(), 1u) << "every pass came in the same order";
    }
}

TEST(DeckCursor, AdvanceThenReadCountsTheCardsReadAndReshufflesOnTheNextDraw) {
    Random random(5);
    // Without a second argument the deck advances and then reads.
    Deck<int> deck(kTv);
    deck.shuffle(random);
    EXPECT_EQ(deck.cursor(), 0u);
    // A copy, to compare with the deck's cards after the pass has been dealt.
    const std::vector<int> order = deck.cards();
    for (std::size_t i = 0; i < order.size(); ++i) {
        EXPECT_EQ(deck.draw(random), order[i]);
        EXPECT_EQ(deck.cursor(), i + 1);
    }
    // The pass is used up but not yet reshuffled: that waits for the next draw.
    EXPECT_EQ(deck.cards(), order);
    // The tenth draw from nine cards reshuffles first and then reads card one, so the cursor is 1
    // and not 10.
    deck.draw(random);
    EXPECT_EQ(deck.cursor(), 1u);
}

TEST(DeckCursor, NightsWithoutADreamAdvanceTheCursorAndTheBoundTestWaitsForTheRead) {
    Random random(8);
    Deck<int> sleep({1, 1, 2, 2, 3, 3, 4, 4, 5, 5});
    sleep.shuffle(random);
    const std::vector<int> order = sleep.cards();

    sleep.advance();
    sleep.advance();
    EXPECT_EQ(sleep.draw(random), order[2]);  // two nights skipped, the third card is read
    EXPECT_EQ(sleep.cursor(), 3u);

    // Three cards are already passed, and twelve more steps give 15 in a deck of ten. Advancing
    // has no upper bound; the check is made when a card is read.
    for (int night = 0; night < 12; ++night) sleep.advance();
    EXPECT_EQ(sleep.cursor(), 15u);  // past the end: nothing read, nothing reshuffled
    EXPECT_EQ(sleep.cards(), order);
    sleep.draw(random);
    EXPECT_EQ(sleep.cursor(), 1u);  // the read wraps to a fresh shuffle
}

TEST(DeckCursor, ReadThenAdvanceStartsAtOneAndReshufflesAsSoonAsThePassEnds) {
    Random random(3);
    Deck<std::string> idle({"findItem", "findItem", "nothing", "energy"}, DeckCursor::readThenAdvance);
    idle.shuffle(random);
    EXPECT_EQ(idle.cursor(), 1u);
    const std::vector<std::string> order = idle.cards();
    // Stops before the last card, whose draw resets the cursor. After the first card (i = 0) the
    // cursor is 2, the number of the next one.
    for (std::size_t i = 0; i + 1 < order.size(); ++i) {
        EXPECT_EQ(idle.draw(random), order[i]);
        EXPECT_EQ(idle.cursor(), i + 2);
    }
    EXPECT_EQ(idle.draw(random), order.back());  // the card is kept although the deck reshuffles under it
    EXPECT_EQ(idle.cursor(), 1u);
    EXPECT_TRUE(std::is_permutation(idle.cards().begin(), idle.cards().end(), order.begin()));
}

TEST(DeckCursor, AnUnshuffledDeckShufflesOnItsFirstDraw) {
    for (DeckCursor discipline : {DeckCursor::advanceThenRead, DeckCursor::readThenAdvance}) {
        Random random(1);
        Deck<int> deck({4, 5, 6}, discipline);
        // The cards given to the constructor do not show here until a shuffle has laid them out.
        EXPECT_TRUE(deck.cards().empty());
        const int card = deck.draw(random);
        EXPECT_EQ(deck.cards().size(), 3u);
        EXPECT_EQ(card, deck.cards().front());
    }
}

TEST(DeckCursor, DrawWhereStopsWhenNoCardCanBeAccepted) {
    Random random(2);
    Deck<int> deck({1, 2, 3, 4}, DeckCursor::readThenAdvance);
    deck.shuffle(random);
    // No card exceeds 9, so the search must end with an empty result instead of drawing and
    // reshuffling for ever.
    EXPECT_EQ(deck.drawWhere(random, [](int card) { return card > 9; }), std::nullopt);
    EXPECT_EQ(deck.cursor(), 1u);  // nothing was drawn

    // A single acceptable card is always found, however the deck is shuffled.
    for (int i = 0; i < 50; ++i) EXPECT_EQ(deck.drawWhere(random, [](int card) { return card == 3; }), 3);
}

}  // namespace
}  // namespace game
