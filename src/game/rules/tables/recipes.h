#pragma once
// The crafting recipes and the cockroach trade they may pay out.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/rules/tables/rule_types.h"

namespace game {

class Random;
template <typename T>
class Deck;

inline constexpr std::string_view kRandomItem = "randomItem";  // a result drawn from the cockroach trade

struct Recipe {
    std::vector<std::string> requiredItem;  // one or two item identifiers
    int minimumInt = 1;                     // the recipe's `int`: intelligence needed
    std::string result;                     // an item, or "randomItem"
    std::string descriptionKey;             // `items` text key of the line, "" for the common line
    std::string description;                // that text, filled in from the texts at start-up

    // One of each required item, two when both entries name the same item.
    std::vector<ItemCount> needs() const;
    // A cockroach trade ("cockroach" or "roachTrade" first) pays from the trade deck.
    bool tradesCockroach() const;
    bool makesDrug() const;
};

// The seventeen recipes, in the order of the crafting list.
std::vector<Recipe> makeCrafting();

// Whether a player of this intelligence, holding `held(item)` of each item, can craft it.
bool canCraft(const Recipe& recipe, int intelligence, const std::function<int(std::string_view)>& held);

// What a cockroach trade pays: an item, or money (10 plus 1 to 10).
struct TradeResult {
    std::string item;  // "" when paid in money
    int money = 0;
};
TradeResult drawCockroachTrade(Deck<std::string>& cockroachTrade, Random& random);

}  // namespace game
