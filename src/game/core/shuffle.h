#pragma once
// shuffleArray: a new list with the same elements in uniformly random order;
// pick: one element drawn uniformly.
#include <cstddef>
#include <iterator>
#include <stdexcept>
#include <vector>

#include "game/core/one_list.h"
#include "game/core/random.h"

namespace game {

// Draws each element at a uniformly random position of what is left, so a
// given seed replays the same order. The given list is unchanged.
template <typename T>
std::vector<T> shuffleArray(Random& random, const std::vector<T>& list) {
    std::vector<T> rest = list;
    std::vector<T> result;
    result.reserve(list.size());
    while (!rest.empty()) {
        const auto at = static_cast<std::size_t>(random.random(1, static_cast<int>(rest.size())) - 1);
        result.push_back(std::move(rest[at]));
        rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(at));
    }
    return result;
}

template <typename T>
OneList<T> shuffleArray(Random& random, const OneList<T>& list) {
    return OneList<T>(shuffleArray(random, list.vector()));
}

// One element at a uniformly random position (one draw of the random source).
// The list must not be empty.
template <typename List>
const auto& pick(Random& random, const List& list) {
    const auto size = static_cast<int>(std::distance(list.begin(), list.end()));
    if (size == 0) throw std::out_of_range("pick from an empty list");
    return *std::next(list.begin(), random.random(1, size) - 1);
}

}  // namespace game
