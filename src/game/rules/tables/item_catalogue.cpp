/*
 * Builds the item catalogue and the lists drawn from it, and answers which category or value tier
 * an item belongs to. The categories are the base: makeAllItemsList flattens them into the set
 * used for membership tests. Find lists express chance by repeating an entry, so adding or
 * removing one shifts the odds of all the others. Identifiers are plain strings repeated across
 * these tables, so a renamed item has to change in each of them.
 */
#include "game/rules/tables/item_catalogue.h"

#include <algorithm>

namespace game {

namespace {
// `item` repeated `times` times, for the weighted find lists.
void addTimes(std::vector<std::string>& list, const std::string& item, int times) {
    // `times` must not be negative: the cast would turn it into a huge count. Zero adds nothing.
    list.insert(list.end(), static_cast<std::size_t>(times), item);
}

// categoryOf answers with the first category holding an item, so an identifier should stand in one
// only. "food" and "weapons" are category names and also items of "special": items("weapons")
// gives the six weapons, while categoryOf("weapons") gives "special".
std::vector<ItemCategory> makeCategories() {
    return {
        {"food", {"rottenFood", "apple", "candy", "bread", "burger", "coffee", "donuts", "meat"}},
        {"keys", {"keyLaundry", "keyKitchen", "keyExecution", "keyCard"}},
        {"pills", {"pillSick", "pillSleep", "pillDiarrhea", "pillHeal"}},
        {"cloth", {"guardCloth", "dress", "shirt", "briefcase", "idCard", "shoe", "rainCoat"}},
        {"tools", {"nailCutter", "rope", "chisel", "shovel", "wireCutter", "coin", "chemical", "wrench"}},
        {"weapons", {"spike", "dart", "dagger", "knife", "gun", "baton"}},
        {"misc",
         {"showerGel", "longNail", "toothBrush", "spoon", "soap", "candle", "paper", "needle", "cockroach", "diy",
          "pencil", "mirror", "comb", "origami", "flower"}},
        {"special",
         {"roachTrade", "keyFake", "keyKitchenMold", "keyLaundryMold", "keyExecutionMold", "package", "message",
          "druggedMeat", "druggedCoffee", "helper", "warden", "weapons", "sampleID", "pellit", "sunGlasses",
          "luckyBall", "glasses", "fancyHat", "tvRemote", "dreamCatcher", "dunmarShoe", "helicopter", "car", "bus",
          "mouse", "unlockHandcuffs", "desert", "food", "randomItem", "idle"}},
        {"infos", {"jokes", "busTiming", "weather", "gossip", "skillBoost"}},
        {"pets",
         {"petBunny", "petCreeper", "petLadyBug", "petLizzard", "petMouse", "petParrot", "petRat", "petRoachKing",
          "petSkinnyCat", "petSpider"}},
    };
}

// Makes 31 entries, so a uniform draw gives a coin or a cockroach 3 times in 31 each. Paper is in
// both loops and therefore counts twice.
std::vector<std::string> makeBullyFind() {
    std::vector<std::string> find{"nailCutter", "shoe", "longNail"};
    addTimes(find, "coin", 3);
    for (const char* item : {"flower", "pencil", "paper", "soap"}) find.emplace_back(item);
    addTimes(find, "cockroach", 3);
    for (const char* item : {"rottenFood", "diy", "candle", "paper", "needle", "mirror", "comb", "origami", "spoon",
                             "toothBrush", "apple", "candy", "bread", "burger", "coffee", "donuts", "meat"})
        find.emplace_back(item);
    // emplace_back builds the string from the string_view; push_back would not convert it.
    find.emplace_back(kNothing);
    return find;
}

// Sixteen cards: coin and cockroach four each, gossip two, the rest one. "gossip" is an item of
// "infos", so it passes isItem like the other finds.
std::vector<std::string> makeIdleFind() {
    std::vector<std::string> find{"longNail"};
    addTimes(find, "coin", 4);
    for (const char* item : {"flower", "pencil", "paper", "soap"}) find.emplace_back(item);
    addTimes(find, "gossip", 2);
    addTimes(find, "cockroach", 4);
    find.emplace_back("rottenFood");
    return find;
}

// Sixteen cards, five of them money. "money" is in no category, so code that reads a trade has to
// compare with kTradeMoney before treating the card as an item.
std::vector<std::string> makeCockroachTrade() {
    std::vector<std::string> trade{"longNail", "busTiming", "spoon", "candle", "comb", "paper", "nailCutter"};
    addTimes(trade, "candy", 2);
    trade.emplace_back("needle");
    addTimes(trade, std::string(kTradeMoney), 5);
    trade.emplace_back("pillSick");
    return trade;
}
}  // namespace

const std::vector<std::string>& AllItems::items(std::string_view category) const {
    // Static, so that the reference returned for an unknown category stays valid after the call.
    static const std::vector<std::string> kNone;
    for (const auto& entry : categories)
        if (entry.name == category) return entry.items;
    return kNone;
}

// The view points into the entry's own name and holds only while `categories` is unchanged. For
// example, "petRat" gives "pets".
std::string_view AllItems::categoryOf(std::string_view item) const {
    for (const auto& entry : categories)
        if (std::find(entry.items.begin(), entry.items.end(), item) != entry.items.end()) return entry.name;
    return {};
}

// Leaves prisonerFind empty and both decks unshuffled; buildItemTables does the shuffling.
AllItems makeAllItems() {
    AllItems all;
    all.categories = makeCategories();
    // The numbers are energy, health and happiness: rotten food gives 18 energy and takes 6 health
    // and 2 happiness. edible() looks here and not at the "food" category, so "meat" is not edible
    // while "pillSick" and "pillHeal" are.
    all.foodInfo = {
        {"rottenFood", {18, -6, -2}}, {"apple", {15, 12, 0}},  {"candy", {0, 0, 3}},
        {"bread", {15, 5, 0}},        {"burger", {100, -5, 30}}, {"coffee", {25, 2, 1}},
        {"donuts", {15, -3, 8}},      {"pillSick", {0, -5, 0}}, {"pillHeal", {15, 60, 0}},
    };
    all.bullyFind = makeBullyFind();
    all.idleFind = Deck<std::string>(makeIdleFind(), DeckCursor::readThenAdvance);
    all.cockroachTrade = Deck<std::string>(makeCockroachTrade(), DeckCursor::readThenAdvance);
    all.workPlaceItems = {
        {"toilet", {"soap", "toothBrush", "mirror", "comb", "rottenFood", "shovel"}},
        {"laundry", {"rope", "chisel", "guardCloth", "rainCoat", "coin", "wrench"}},
        {"kitchen", {"coffee", "apple", "meat", "spoon", "knife", "chemical"}},
        {"breakroom", {"donuts", "shoe", "pillDiarrhea", "origami", "diy", "wireCutter"}},
        {"sickBay", {"pillHeal", "pillSick", "candle", "flower", "apple", "needle"}},
        {"wardenOffice", {"nailCutter", "pillSleep", "busTiming", "pencil", "shirt", "rainCoat"}},
    };
    return all;
}

// The transparent std::less<> lets isItem search with a string_view without building a string.
std::set<std::string, std::less<>> makeAllItemsList(const AllItems& allItems) {
    std::set<std::string, std::less<>> list;
    for (const auto& category : allItems.categories) list.insert(category.items.begin(), category.items.end());
    return list;
}

// The outer position is the tier, from 1. Keys, clothes, pets and the special items are in no
// tier, so itemTier gives them 0.
OneList<std::vector<std::string>> makeItemValue() {
    return {
        {"gossip", "skillBoost", "spoon", "soap", "candle", "paper", "needle", "cockroach", "pencil", "flower",
         "toothBrush", "longNail", "spike", "rottenFood", "candy", "coin"},
        {"busTiming", "weather", "jokes", "origami", "mirror", "comb", "diy", "dart", "dagger", "rope", "chisel",
         "shovel", "apple", "bread", "coffee", "donuts", "meat", "pillSick", "pillDiarrhea", "chemical"},
        {"nailCutter", "wireCutter", "wrench", "pillSleep", "burger"},
        {"knife", "gun", "baton", "pillHeal"},
    };
}

// Searches upwards, so an item listed twice would get its lower tier. "knife" gives 4.
int itemTier(const OneList<std::vector<std::string>>& itemValue, std::string_view item) {
    for (int tier = 1; tier <= itemValue.size(); ++tier)
        if (std::find(itemValue[tier].begin(), itemValue[tier].end(), item) != itemValue[tier].end()) return tier;
    return 0;
}

// Each operation takes eight items of two kinds and 100 money; "str" needs 2 spoons and 6 long
// nails.
ByName<Operation> makeMadDoctor() {
    return {
        {"str", {{{"spoon", 2}, {"longNail", 6}}, 100}},
        {"agi", {{{"toothBrush", 4}, {"bread", 4}}, 100}},
        {"cha", {{{"rottenFood", 6}, {"comb", 2}}, 100}},
        {"int", {{{"candle", 2}, {"needle", 6}}, 100}},
        {"luck", {{{"weather", 4}, {"mirror", 4}}, 100}},
    };
}

// Nine cards: a find comes up five times in nine, nothing twice, energy and happiness once each.
std::vector<std::string> makeIdleEvents() {
    std::vector<std::string> events;
    addTimes(events, "findItem", 5);
    addTimes(events, std::string(kNothing), 2);
    events.emplace_back("energy");
    events.emplace_back("happiness");
    return events;
}

}  // namespace game
