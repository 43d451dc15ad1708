/*
 * Holds the crafting list and the rules for using it. canCraft merges a recipe's ingredients
 * through needs() and compares them with what the player holds, while a recipe that trades a
 * cockroach is paid by drawing from a separate deck.
 */
#include "game/rules/tables/recipes.h"

#include <algorithm>

#include "game/core/deck.h"
#include "game/rules/tables/item_catalogue.h"

namespace game {

// Merges equal entries in order of first appearance: {"longNail", "longNail"} becomes one row with
// count 2. Checked entry by entry, a single nail would satisfy both.
std::vector<ItemCount> Recipe::needs() const {
    std::vector<ItemCount> rows;
    for (const auto& item : requiredItem) {
        auto row = std::find_if(rows.begin(), rows.end(), [&](const ItemCount& r) { return r.item == item; });
        if (row == rows.end())
            rows.push_back({item, 1});
        else
            ++row->count;
    }
    return rows;
}

// Looks at the first ingredient alone, so the cockroach must stay in front in the list below.
bool Recipe::tradesCockroach() const {
    return !requiredItem.empty() && (requiredItem.front() == "cockroach" || requiredItem.front() == "roachTrade");
}

bool Recipe::makesDrug() const {
    return result == "pillDiarrhea" || result == "pillSick" || result == "druggedCoffee" || result == "druggedMeat";
}

std::vector<Recipe> makeCrafting() {
    // Some results are ingredients further down: "keyFake" goes into each of the three real keys,
    // and "pillDiarrhea" into "druggedCoffee".
    return {
        {{"cockroach", "coin"}, 1, "randomItem", "trainRoach", ""},
        {{"roachTrade"}, 1, "randomItem", "roachTrade", ""},
        {{"paper"}, 4, "origami", "", ""},
        {{"longNail", "longNail"}, 1, "spike", "", ""},
        {{"toothBrush"}, 3, "dart", "", ""},
        {{"spoon", "pencil"}, 5, "dagger", "", ""},
        {{"chemical", "wrench"}, 11, "gun", "", ""},
        {{"rottenFood", "needle"}, 8, "pillDiarrhea", "", ""},
        {{"chemical", "needle"}, 9, "pillSick", "", ""},
        {{"bread", "meat"}, 3, "burger", "", ""},
        {{"pillDiarrhea", "coffee"}, 4, "druggedCoffee", "", ""},
        {{"pillSleep", "meat"}, 3, "druggedMeat", "", ""},
        {{"sampleID", "pencil"}, 9, "idCard", "", ""},
        {{"spoon", "candle"}, 6, "keyFake", "", ""},
        {{"keyKitchenMold", "keyFake"}, 6, "keyKitchen", "", ""},
        {{"keyLaundryMold", "keyFake"}, 7, "keyLaundry", "", ""},
        {{"keyExecutionMold", "keyFake"}, 8, "keyExecution", "", ""},
    };
}

bool canCraft(const Recipe& recipe, int intelligence, const std::function<int(std::string_view)>& held) {
    // The minimum itself is enough: intelligence 4 makes "origami", 3 does not.
    if (intelligence < recipe.minimumInt) return false;
    const auto needs = recipe.needs();
    return std::all_of(needs.begin(), needs.end(), [&](const ItemCount& row) { return held(row.item) >= row.count; });
}

TradeResult drawCockroachTrade(Deck<std::string>& cockroachTrade, Random& random) {
    std::string card = cockroachTrade.draw(random);
    // An empty item tells the caller that this is money, from 11 to 20.
    if (card == kTradeMoney) return {"", 10 + random.random(1, 10)};
    return {card, 0};
}

}  // namespace game
