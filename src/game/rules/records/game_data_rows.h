#pragma once
// The small positional rows of the running-game record, each saved as a JSON
// array: carried items, shop rows, a place, and the favour of a phone call.
#include <optional>
#include <string>

#include "game/core/json_fields.h"

namespace game {

// One carried item: [item id, count].
struct InventoryRow {
    std::string item;
    int count = 0;

    static void positions(auto& self, auto&& visit) {
        visit(self.item);
        visit(self.count);
    }
    bool operator==(const InventoryRow&) const = default;
};

// One row of a gang shop: [item id, stock, price].
struct ShopRow {
    std::string item;
    int stock = 0;
    double price = 0;

    static void positions(auto& self, auto&& visit) {
        visit(self.item);
        visit(self.stock);
        visit(self.price);
    }
    bool operator==(const ShopRow&) const = default;
};

// Where the player stands: [scene id, index in the area's list of scenes].
struct Location {
    std::string scene;
    int area = 1;

    static void positions(auto& self, auto&& visit) {
        visit(self.scene);
        visit(self.area);
    }
    bool operator==(const Location&) const = default;
};

// What the phone call under way obtained: [contact, kind] or
// [contact, kind, amount]; [] while there is none.
struct OutsiderAction {
    std::string contact;
    std::string kind;
    std::optional<double> amount;

    bool empty() const { return contact.empty(); }

    static void positions(auto& self, auto&& visit) {
        visit(self.contact);
        visit(self.kind);
        visit(self.amount);
    }
    bool operator==(const OutsiderAction&) const = default;
};

}  // namespace game
