#pragma once
// The outsiders one can phone: what each call button offers and asks.
#include <optional>
#include <string>
#include <vector>

#include "game/rules/tables/rule_types.h"

namespace game {

// A reward given from a minimum relation with the contact on.
template <typename T>
struct RelationRow {
    T reward;
    int minRelation = 0;
};

struct Visit {
    int relationship = 0;  // minimum relation with the contact
    int guards = 0;        // minimum relation with staff member 2, who keeps the telephone
    int happiness = 0;
    int energy = 0;  // 0: no change
    int relation = 0;
};

// Offered only at relation 100: pays the price, changes the relation.
struct Offer {
    int price = 0;
    int relation = 0;
};

struct OutsiderBribe {
    int socialCost = 0;      // money paid
    int socialIncrease = 0;  // relation gained
};

struct Outsider {
    std::vector<std::string> skillArray;  // the call's buttons, "back" first
    std::vector<RelationRow<std::string>> food;
    std::vector<RelationRow<int>> money;
    std::optional<Visit> visit;
    std::optional<Offer> dress, shirt, car, helicopter, parole;
    std::optional<OutsiderBribe> bribe;
};

ByName<Outsider> makeOutsiderInfo();

// The first row, in order, whose minimum the relation reaches; nullptr
// means the contact refuses, naming `refusalMinimum`.
template <typename T>
const RelationRow<T>* rewardFor(const std::vector<RelationRow<T>>& rows, int relation) {
    for (const auto& row : rows)
        if (row.minRelation <= relation) return &row;
    return nullptr;
}

template <typename T>
int refusalMinimum(const std::vector<RelationRow<T>>& rows) {
    return rows.empty() ? 0 : rows.back().minRelation;
}

}  // namespace game
