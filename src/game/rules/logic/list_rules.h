#pragma once
// The rules behind the lists: shop discounts and prices, what can be stolen
// here, the inventory's food-first order and the pets' order.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/one_list.h"
#include "game/rules/records/game_data_rows.h"

namespace game {

class Game;
struct AllItems;
struct GameData;

// The discount in percent of gang `gang`'s shop: 20 + 5 x (4 - rank) for a
// member of the gang or the holder of its take-over title, else 0.
int shopDiscount(const Game& game, int gang);
// The price paid at a discount, rounded to a whole number, halves up.
int discountedPrice(double price, int discount);

// What the stealing list offers: the one thing the selected prisoner carries
// today (none when "nothing"), else the work place's items.
std::vector<std::string> stealableItems(const AllItems& items, std::optional<int> prisoner, std::string_view place);

// Moves the edible entries to the front (in the food table's order), the rest after them in their order.
void putFoodFirst(OneList<InventoryRow>& inventory, const AllItems& items);

// The pets of the catalogue the player owns, then the others, each in catalogue order.
std::vector<std::string> petOrder(const GameData& data, const AllItems& items);

}  // namespace game
