#pragma once
// The item catalogue: every identifier the player can carry, buy, steal,
// find, eat, craft or be given, with values, food effects, the mad doctor's
// prices, the find lists and decks, and what each work place holds.
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/deck.h"
#include "game/core/one_list.h"
#include "game/rules/tables/rule_types.h"

namespace game {

inline constexpr std::string_view kNothing = "nothing";  // a find that yields no item
inline constexpr std::string_view kTradeMoney = "money";  // a cockroach trade paid in money

struct ItemCategory {
    std::string name;  // "food", "keys", "pills", "cloth", "tools", "weapons", "misc", "special", "infos", "pets"
    std::vector<std::string> items;
};

struct FoodEffect {
    int energy = 0;
    int health = 0;
    int happiness = 0;
};

// A mad-doctor operation on one stat: two item rows and the money.
struct Operation {
    std::vector<ItemCount> items;
    int money = 0;
};

struct AllItems {
    std::vector<ItemCategory> categories;  // the ten categories, in order
    ByName<FoodEffect> foodInfo;           // only these items can be eaten
    std::vector<std::string> bullyFind;    // drawn uniformly; never shuffled in place
    OneList<std::string> prisonerFind;     // by roster number, item or "nothing"; dealt daily
    Deck<std::string> idleFind;            // cursor idleFindItemCount
    Deck<std::string> cockroachTrade;      // cursor cockroachTradeCount
    ByName<std::vector<std::string>> workPlaceItems;  // what can be stolen at each work place

    // The items of a category; empty for an unknown one.
    const std::vector<std::string>& items(std::string_view category) const;
    // The category of an item, or "" when it is none.
    std::string_view categoryOf(std::string_view item) const;
    bool edible(std::string_view item) const { return foodInfo.contains(item); }
};

AllItems makeAllItems();

// Every identifier of the ten categories; only membership counts.
std::set<std::string, std::less<>> makeAllItemsList(const AllItems& allItems);

// Value tiers 1 to 4; only membership counts.
OneList<std::vector<std::string>> makeItemValue();
// The tier of an item, 0 when it is in none.
int itemTier(const OneList<std::vector<std::string>>& itemValue, std::string_view item);

ByName<Operation> makeMadDoctor();

// Idle hours: "findItem", "nothing", "energy" or "happiness".
std::vector<std::string> makeIdleEvents();

}  // namespace game
