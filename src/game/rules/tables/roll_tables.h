#pragma once
// What a roll of each kind spins and adds: the stat reels (`spinStats`), the
// bonus lists (`bonus`) and the energy cost of the strenuous actions.
#include <string>
#include <string_view>
#include <vector>

#include "game/rules/tables/rule_types.h"

namespace game {

inline constexpr std::string_view kHelper = "helper";  // a gang mate or an escape-team member who helps

// A bonus row: counts when `id` is a skill of the roller, a helper is found,
// the id is "druggedCoffee" or "bribeBoxer", or `always` is set.
struct BonusRow {
    std::string id;
    int points = 0;  // may be negative: a handicap
    bool always = false;
    bool operator==(const BonusRow&) const = default;
};

using BonusList = std::vector<BonusRow>;

// The bonus lists by roll kind or situation; always-rows of weapons take
// their points from `weaponDmg`.
ByName<BonusList> makeBonus(const ByName<int>& weaponDmg);

// Roll kind to its one to three reels ("str", "agi", "int", "cha", "luck", "bribe").
ByName<std::vector<std::string>> makeSpinStats();

// Action to its (negative) energy change.
ByName<int> makeEnergyCost();

}  // namespace game
