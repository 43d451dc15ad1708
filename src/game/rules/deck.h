#pragma once
// A deck: a rule list (weighted by repeated entries), shuffled, read with a
// cursor and shuffled anew when the cursor passes the end.
#include <algorithm>
#include <cstddef>
#include <vector>

#include "game/shell/random.h"

namespace game {

template <typename T>
class Deck {
public:
    Deck() = default;
    explicit Deck(std::vector<T> rules) : rules_(std::move(rules)) {}

    void shuffle(Random& random) {
        cards_ = rules_;
        // Fisher-Yates through the game's random source, so seeds replay.
        for (int i = static_cast<int>(cards_.size()) - 1; i > 0; --i)
            std::swap(cards_[static_cast<std::size_t>(i)], cards_[static_cast<std::size_t>(random.random(0, i))]);
        cursor_ = 0;
    }

    // The next card; reshuffles first when the deck is used up. The deck must not be empty.
    const T& draw(Random& random) {
        if (cursor_ >= cards_.size()) shuffle(random);
        return cards_.at(cursor_++);
    }

    bool empty() const { return rules_.empty(); }
    std::size_t cursor() const { return cursor_; }
    const std::vector<T>& cards() const { return cards_; }
    const std::vector<T>& rules() const { return rules_; }

private:
    std::vector<T> rules_;
    std::vector<T> cards_;
    std::size_t cursor_ = 0;
};

}  // namespace game
