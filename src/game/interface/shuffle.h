#pragma once
// shuffleArray: a new list with the same elements in uniformly random order.
#include <cstddef>
#include <vector>

#include "game/rules/one_list.h"
#include "game/shell/random.h"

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

}  // namespace game
