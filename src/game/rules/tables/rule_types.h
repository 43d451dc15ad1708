#pragma once
// Small shapes shared by the rule tables.
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace game {

// A table keyed by an identifier, looked up with any string type.
template <typename T>
using ByName = std::map<std::string, T, std::less<>>;

// An item row {item, count}: tunnel tools, mad-doctor prices, recipe needs.
struct ItemCount {
    std::string item;
    int count = 1;
    bool operator==(const ItemCount&) const = default;
};

// The entry of `table` under `key`, or nullptr.
template <typename T>
const T* findIn(const ByName<T>& table, std::string_view key) {
    auto found = table.find(key);
    return found == table.end() ? nullptr : &found->second;
}

}  // namespace game
