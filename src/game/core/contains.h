#pragma once
// Whether a list holds a value.
#include <algorithm>

namespace game {

template <typename List, typename Value>
bool contains(const List& list, const Value& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace game
