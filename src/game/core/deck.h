#pragma once
// A deck: a rule list (weighted by repeated entries), shuffled, read with a
// cursor and shuffled anew when the cursor passes the end.
//
// Two cursor disciplines exist:
// - advanceThenRead (TV, dreams, voice clips): the cursor starts at 0; a draw
//   advances it, reshuffles and sets it to 1 when it has passed the end, then
//   reads the card at the cursor. The cursor may also be advanced without a
//   read (a night without a dream); the bound test waits for the next draw.
// - readThenAdvance (finds, idle events, trades, quest decks): the cursor
//   starts at 1; a draw reads the card at the cursor and moves it on; passing
//   the end reshuffles at once and sets it back to 1.
// Either way every card of a shuffle is dealt once before the next shuffle.
#include <algorithm>
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <vector>

#include "game/core/random.h"

namespace game {

enum class DeckCursor { advanceThenRead, readThenAdvance };

template <typename T>
class Deck {
public:
    Deck() = default;
    explicit Deck(std::vector<T> rules, DeckCursor discipline = DeckCursor::advanceThenRead)
        : rules_(std::move(rules)), discipline_(discipline), cursor_(startCursor()) {}

    // A new order of the rule cards; the cursor goes back to its start.
    void shuffle(Random& random) {
        cards_ = rules_;
        // Fisher-Yates through the game's random source, so seeds replay.
        for (int i = static_cast<int>(cards_.size()) - 1; i > 0; --i)
            std::swap(cards_[static_cast<std::size_t>(i)], cards_[static_cast<std::size_t>(random.random(0, i))]);
        cursor_ = startCursor();
    }

    // Puts the cards in the given order, which must hold the rule cards; the
    // cursor stays where it stands.
    void reorder(std::vector<T> cards) {
        if (!std::is_permutation(cards.begin(), cards.end(), rules_.begin(), rules_.end()))
            throw std::invalid_argument("a deck's order must hold its rule cards");
        cards_ = std::move(cards);
    }

    // The next card by the deck's discipline. The deck must not be empty.
    T draw(Random& random) {
        if (discipline_ == DeckCursor::advanceThenRead) {
            if (cursor_ >= cards_.size()) shuffle(random);
            return cards_.at(cursor_++);
        }
        if (cards_.empty()) shuffle(random);
        T card = cards_.at(cursor_ - 1);
        if (++cursor_ > cards_.size()) shuffle(random);
        return card;
    }

    // Moves an advanceThenRead cursor on by one without reading a card.
    void advance() { ++cursor_; }

    // Draws until a card is accepted; every draw moves the cursor. Gives
    // nothing, and draws nothing, when no card of the deck can be accepted.
    template <typename Accept>
    std::optional<T> drawWhere(Random& random, Accept accept) {
        if (std::none_of(rules_.begin(), rules_.end(), accept)) return std::nullopt;
        for (;;) {
            T card = draw(random);
            if (accept(card)) return card;
        }
    }

    bool empty() const { return rules_.empty(); }
    std::size_t size() const { return rules_.size(); }
    DeckCursor discipline() const { return discipline_; }
    // The game's cursor: cards read in this pass (advanceThenRead), or the
    // 1-based position of the next card (readThenAdvance).
    std::size_t cursor() const { return cursor_; }
    const std::vector<T>& cards() const { return cards_; }
    const std::vector<T>& rules() const { return rules_; }

private:
    std::size_t startCursor() const { return discipline_ == DeckCursor::advanceThenRead ? 0 : 1; }

    std::vector<T> rules_;
    std::vector<T> cards_;
    DeckCursor discipline_ = DeckCursor::advanceThenRead;
    std::size_t cursor_ = 0;
};

}  // namespace game
