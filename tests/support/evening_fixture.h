#pragma once
// A new game past the tutorial whose places are built with the real hooks
// and the real clock; the day's random event stays away unless a test calls it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/core/deck.h"
#include "game/stage/location.h"
#include "support/bar_reading.h"
#include "support/yard_fixture.h"

namespace game::test {

// The yard fixture's bar play (press, outcome panels, gang members) at any
// place and hour.
class EveningTest : public YardTest {
protected:
    EveningTest() {
        data().stats = {50, 80, 80};
        data().money = 1000;
    }

    void build(const std::string& id, int hour) {
        data().myTime = hour;
        data().location = {.scene = id, .area = 1};
        createLocation(game, id);
        harness.ms(900);
    }
    std::vector<std::string> bar() const { return barCommands(game); }

    // The next card a deck deals is `card` (the deck's cards keep their counts).
    template <typename T>
    static void dealNext(Deck<T>& deck, Random& random, const T& card) {
        const bool readFirst = deck.discipline() == DeckCursor::readThenAdvance;
        if (deck.cards().empty() || (!readFirst && deck.cursor() >= deck.cards().size())) deck.draw(random);
        std::vector<T> cards = deck.cards();
        const std::size_t next = readFirst ? deck.cursor() - 1 : deck.cursor();
        const auto found = std::find(cards.begin(), cards.end(), card);
        ASSERT_NE(found, cards.end());
        std::iter_swap(cards.begin() + static_cast<long>(next), found);
        deck.reorder(cards);
    }

    double stat(int need) { return data().stats[need]; }
    int itemCount(const std::string& item) {
        for (const InventoryRow& row : data().inventory)
            if (row.item == item) return row.count;
        return 0;
    }

};

}  // namespace game::test
