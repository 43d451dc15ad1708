#pragma once
// The crafting list: a list kind of the list page, one row per recipe with
// the items it needs, how many the player holds, the result and a craft
// button; crafting asks first (but for the cockroach-and-coin trade), takes
// an hour, uses the items up and gives the result and 2 happiness.
#include <string>

namespace game {

class Game;

inline constexpr const char* kCraftingList = "crafting";

// The counts a recipe row shows under its required items: of a pair of the
// same item, the first shows one less from two held, the second from one.
struct RecipeCounts {
    int first = 0;
    int second = 0;  // 0 for a recipe of one item
};
RecipeCounts recipeHeldCounts(Game& game, int recipe);

// The craft button of a row: the checks, then the popup or the craft.
void craftButton_f(Game& game, int recipe);
// The craft step: counters, the hour, the outcome panel that reopens the list.
void craftItem(Game& game, int recipe);

void registerCraftingList(Game& game);

}  // namespace game
