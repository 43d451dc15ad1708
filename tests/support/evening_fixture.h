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
#include "support/new_game_fixture.h"

namespace game::test {

class EveningTest : public NewGameTest {
protected:
    EveningTest() {
        data().weeklyReset.randomEventLocation = "ended";
        data().stats = {50, 80, 80};
        data().money = 1000;
    }

    void build(const std::string& id, int hour) {
        data().myTime = hour;
        data().location = {.scene = id, .area = 1};
        createLocation(game, id);
        harness.ms(900);
    }
    void press(const std::string& command) {
        ASSERT_TRUE(harness.tapButton(command)) << command << " not on the bar: " << testing::PrintToString(bar());
        harness.ms(700);
    }
    bool panelOpen() const { return game.outComeGrp.group != nullptr; }
    void closePanel() {
        harness.ms(1500);
        harness.tap(10, 470);
        harness.ms(1000);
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

    // Members of a gang from the roster, other than the player.
    OneList<int> gangMembers(const std::string& gang, int count) {
        OneList<int> members;
        for (int n = 1; n <= game.roster.allPrisoners.size() && members.size() < count; ++n)
            if (game.roster.prisoner(n).charInfos.gang == gang && n != data().charInfos.head) members.push_back(n);
        return members;
    }

    double stat(int need) { return data().stats[need]; }
    int itemCount(const std::string& item) {
        for (const InventoryRow& row : data().inventory)
            if (row.item == item) return row.count;
        return 0;
    }

    SceneGrp& scene = game.sceneGrp;
};

}  // namespace game::test
