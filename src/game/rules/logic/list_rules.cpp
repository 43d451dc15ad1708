/*
 * Computes shop prices and the contents and order of several lists from the rule tables and the
 * player's data. Only putFoodFirst changes what it is given; the others return new values.
 */
#include "game/rules/logic/list_rules.h"

#include <algorithm>
#include <cmath>

#include "game/core/contains.h"
#include "game/game.h"
#include "game/rules/tables/game_table.h"
#include "game/rules/tables/item_catalogue.h"

namespace game {

namespace {

constexpr int kMemberDiscount = 20;
constexpr int kDiscountPerRank = 5;
constexpr int kMemberRank = 4;

}  // namespace

int shopDiscount(const Game& game, int gang) {
    const GameData& data = game.data;
    const bool member = !data.charInfos.gang.empty() && game.table.gangNumber(data.charInfos.gang) == gang;
    const bool tookOver = contains(data.titles, "titles_takeOver" + std::to_string(gang));
    if (!member && !tookOver) return 0;
    // Ranks outside the range count as its nearest end, so the discount never drops below 20. Rank
    // 4 gives 20 and rank 2 gives 30.
    const int rank = std::clamp(data.gangRank, kLeaderRank, kMemberRank);
    return kMemberDiscount + kDiscountPerRank * (kMemberRank - rank);
}

int discountedPrice(double price, int discount) {
    // A price of 15 at 30 percent off is 10.5; adding 0.5 and rounding down gives 11.
    return static_cast<int>(std::floor(price * (100 - discount) / 100 + 0.5));
}

// With a prisoner selected the place is ignored, even when the prisoner has nothing.
std::vector<std::string> stealableItems(const AllItems& items, std::optional<int> prisoner, std::string_view place) {
    if (prisoner) {
        if (!items.prisonerFind.has(*prisoner) || items.prisonerFind[*prisoner] == kNothing) return {};
        return {items.prisonerFind[*prisoner]};
    }
    const auto found = items.workPlaceItems.find(place);
    return found == items.workPlaceItems.end() ? std::vector<std::string>{} : found->second;
}

// Several rows of one food all stay and end up side by side. Each row survives exactly once only
// while edible agrees with the keys of foodInfo; an edible item missing there would be dropped.
void putFoodFirst(OneList<InventoryRow>& inventory, const AllItems& items) {
    OneList<InventoryRow> sorted;
    for (const auto& [food, effect] : items.foodInfo)
        for (const InventoryRow& row : inventory)
            if (row.item == food) sorted.push_back(row);
    for (const InventoryRow& row : inventory)
        if (!items.edible(row.item)) sorted.push_back(row);
    inventory = std::move(sorted);
}

std::vector<std::string> petOrder(const GameData& data, const AllItems& items) {
    std::vector<std::string> order = items.items("pets");
    std::stable_partition(order.begin(), order.end(), [&](const std::string& pet) { return contains(data.pets, pet); });
    return order;
}

}  // namespace game
