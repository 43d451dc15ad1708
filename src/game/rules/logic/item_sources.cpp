/*
 * Turns an item id into the texts of its information page by looking it up in the rule tables, the
 * roster and the player's record. The effect line takes the first table that knows the id, while
 * the source rows add up, as each rule that matches appends its own. Some ids, such as roachTrade
 * and weapons, have special cases of their own. The game is only read, except that a pet's page
 * may first fill in missing work hours.
 */
#include "game/rules/logic/item_sources.h"

#include <algorithm>
#include <array>

#include "game/core/contains.h"
#include "game/game.h"
#include "game/rules/tables/game_table.h"
#include "game/rules/tables/roster.h"
#include "game/rules/tables/texts.h"

namespace game {

namespace {

constexpr std::string_view kRoachTrade = "roachTrade";
constexpr std::string_view kWeapons = "weapons";  // the weapons' own page names the weapon shop
constexpr int kCreeperOwner = 102;
constexpr int kBunnyGuardRelation = 30;
constexpr double kWorkRowSize = 13;

// Items whose effect line is their own `items` text.
constexpr std::array<std::string_view, 6> kOwnEffectText = {"diy", "pellit", "dunmarShoe", "sunGlasses", "luckyBall",
                                                            "sampleID"};
// Stealing places in the order they are named.
constexpr std::array<std::string_view, 6> kStealPlaces = {"toilet", "laundry", "kitchen", "breakroom", "sickBay",
                                                          "wardenOffice"};

// A source row that one item always has: an icon or a guard's portrait, and
// an `items` text (the item's own when no key is given).
struct FixedSource {
    std::string_view item;
    std::string_view icon;
    int guard = 0;  // a guard's portrait instead of an icon
    std::string_view key;
};

// An item may stand here more than once and gets a row for each entry: jokes shows both the
// watchTV and the joker icon. The size is written out, so a longer list needs a larger number, and
// a size above the list's length would leave entries with an empty item.
constexpr std::array<FixedSource, 20> kFixedSources{{
    {"dress", "phone", 0, ""},
    {"helicopter", "phone", 0, ""},
    {"car", "phone", 0, ""},
    {"shirt", "phone", 0, ""},
    {"bus", "BUS", 0, "bus"},
    {"warden", "WARDEN", 0, "warden"},
    {"guardCloth", "laundry", 0, "laundry"},
    {"jokes", "watchTV", 0, "jokes"},
    {"weather", "watchTV", 0, "weather"},
    {"jokes", "joker", 0, "joker"},
    {"keyKitchenMold", "", 1, "getFromGuard"},
    {"keyLaundryMold", "", 4, "getFromGuard"},
    {"keyExecutionMold", "", 3, "getFromGuard"},
    {"sampleID", "", 2, "getFromGuard"},
    {"unlockHandcuffs", "doctor", 0, "unlockHandcuffs"},
    {"keyCard", "doctor", 0, "keyCard"},
    {"gossip", "goWork1", 0, "findAtWork"},
    {"desert", "kitchen", 0, "getFood"},
    {"food", "kitchen", 0, "getFood"},
    {"showerGel", "snitch", 0, ""},
}};

// The trade page counts as a pet page whether or not the catalogue lists its id, so it gets the
// work-hour rows too.
bool isPetPage(const Game& game, std::string_view item) {
    return item == kRoachTrade || contains(game.table.allItems.items("pets"), item);
}

std::string itemsText(const Game& game, std::string_view key) { return game.texts.text("items", key); }

// Zero effects are left out and each one kept starts with a space, so a line that is not empty
// begins with one. Energy 10, health 0 and happiness -5 give two parts, ": +10" and ": -5" after
// their labels; the minus comes from the number itself.
std::string foodLine(const Game& game, const FoodEffect& food) {
    std::string line;
    const std::pair<const char*, int> parts[] = {
        {"energy", food.energy}, {"health", food.health}, {"happiness", food.happiness}};
    for (const auto& [stat, value] : parts) {
        if (value == 0) continue;
        line += " " + game.texts.text("stats", stat) + (value > 0 ? ": +" : ": ") + std::to_string(value);
    }
    return line;
}

// The last gang whose shop lists the item, 0 when none.
int shopGang(const Game& game, std::string_view item) {
    // Answered before the search, so this page names gang 1 whatever the shops list.
    if (item == kWeapons) return 1;
    int found = 0;
    const auto& shops = game.data.gangItems;
    for (int gang = 1; gang <= shops.size(); ++gang)
        if (std::any_of(shops[gang].begin(), shops[gang].end(), [&](const ShopRow& row) { return row.item == item; }))
            found = gang;
    return found;
}

std::string stealText(const Game& game, std::string_view item) {
    std::string text;
    for (std::string_view place : kStealPlaces) {
        const auto* items = findIn(game.table.allItems.workPlaceItems, place);
        if (!items || !contains(*items, item)) continue;
        // An empty text marks the first place found, which opens with steal1; later places are
        // joined on with steal2. An item of both laundry and kitchen reads steal1, the laundry's
        // name, steal2, the kitchen's name.
        text += itemsText(game, text.empty() ? "steal1" : "steal2") + game.texts.text("locationName", place);
    }
    return text;
}

bool isCrafted(const Game& game, std::string_view item) {
    // Tested first, so that a recipe producing the random item gives its page no crafting row.
    if (item == kRandomItem) return false;
    return item == kWeapons || std::any_of(game.table.crafting.begin(), game.table.crafting.end(),
                                           [&](const Recipe& recipe) { return recipe.result == item; });
}

// The shower gel comes first because its text is in itemName, not in items. A guard's row ends
// with the name from the roster; the others use their key or, when that is empty, the item's id.
std::string fixedText(const Game& game, const FixedSource& source) {
    if (source.item == "showerGel") return game.texts.text("itemName", "getFromSnitch");
    if (source.guard) return itemsText(game, source.key) + game.roster.guard(source.guard).charStats.name + "!";
    return itemsText(game, source.key.empty() ? source.item : source.key);
}

// Adds the prisoners who have the pet among their traits, then the rows of two particular pets,
// then the jobs whose hours earn it. The game is taken writable only for the work hours that may
// have to be filled in.
void addPetRows(Game& game, std::string_view item, std::vector<SourceRow>& rows) {
    // A game saved before the work hours were kept gets them, every place at 0.
    if (game.data.myRecord.workHourArray.empty()) game.data.myRecord.workHourArray = MyRecord{}.workHourArray;
    const auto& prisoners = game.roster.allPrisoners;
    for (int number = 1; number <= prisoners.size(); ++number) {
        if (!contains(prisoners[number].traits, item)) continue;
        rows.push_back({.portrait = prisoners[number].charInfos.head,
                        .text = number == kCreeperOwner ? game.texts.text("actions", "petCreeper2")
                                                        : game.texts.text("quests", "dead")});
    }
    if (item == "petBunny")
        rows.push_back({.icon = "snitch",
                        .text = fill(game.texts.text("actions", "petBunny"), placeholder::kNumber, kBunnyGuardRelation)});
    if (item == "petSkinnyCat")
        rows.push_back({.icon = "phone",
                        .text = fill(game.texts.text("actions", "petSkinnyCat"), placeholder::kNumber,
                                     game.data.myRecord.phoneCall)});
    // The work table is searched by pet id, so the trade page borrows the entries of petRoachKing,
    // whose effect text it shows as well.
    const std::string_view pet = item == kRoachTrade ? std::string_view("petRoachKing") : item;
    for (const WorkPet& work : kWorkPets) {
        if (work.pet != pet) continue;
        // Either lookup may find nothing: the job's id then stands in for its full name, and the
        // hours worked read 0.
        const Job* job = findIn(game.table.jobInfo, work.job);
        const double* worked = findIn(game.data.myRecord.workHourArray, work.job);
        std::string pay = fill(game.texts.text("myDialogue", "workPay1"), placeholder::kLocationName,
                               job ? job->fullName : std::string(work.job));
        pay = fill(pay, "1", work.hours);
        rows.push_back({.icon = std::string(work.job),
                        .text = pay + "\n\n" + fill(game.texts.text("myDialogue", "workPay3"), placeholder::kNumber,
                                                    worked ? *worked : 0),
                        .fontSize = kWorkRowSize});
    }
}

}  // namespace

// The first match wins, so the order matters: a weapon that is also a tool shows its damage, and a
// pet shows its own text even if a later table lists it too.
std::string itemEffectLine(const Game& game, std::string_view item) {
    const AllItems& all = game.table.allItems;
    if (contains(all.items("pets"), item)) return itemsText(game, item);
    if (item == kRoachTrade) return itemsText(game, "petRoachKing");
    if (const FoodEffect* food = findIn(all.foodInfo, item)) return foodLine(game, *food);
    if (const int* damage = findIn(game.table.weaponDmg, item))
        return fill(itemsText(game, "damage"), placeholder::kNumber, *damage);
    if (contains(all.items("tools"), item)) return itemsText(game, "tool");
    if (contains(kOwnEffectText, item)) return itemsText(game, item);
    return "";
}

std::vector<SourceRow> itemSourceRows(Game& game, std::string_view item) {
    const AllItems& all = game.table.allItems;
    std::vector<SourceRow> rows;
    // Gang 0 means no shop and counts as false, so gangArray is read only with a gang that was
    // found.
    if (const int gang = shopGang(game, item))
        rows.push_back({.icon = "buy",
                        .text = fill(itemsText(game, "buy"), placeholder::kGangName,
                                     game.table.gangArray[gang].gangFullName)});
    if (contains(all.idleFind.rules(), item)) rows.push_back({.icon = "idle", .text = itemsText(game, "idle")});
    if (std::string steal = stealText(game, item); !steal.empty()) rows.push_back({.icon = "steal", .text = steal});
    // One table gives two rows here, so an item that also lies in a work place shows the steal
    // icon twice, with different texts.
    if (contains(all.bullyFind, item)) {
        rows.push_back({.icon = "bully", .text = itemsText(game, "bullyGet")});
        rows.push_back({.icon = "steal", .text = itemsText(game, "steal3")});
    }
    if (isCrafted(game, item)) rows.push_back({.icon = "crafting", .text = itemsText(game, "craft")});
    if (contains(all.cockroachTrade.rules(), item))
        rows.push_back({.icon = "cockroach", .text = itemsText(game, "cockroach")});
    for (const FixedSource& source : kFixedSources) {
        if (source.item != item) continue;
        // A guard's row leaves the icon empty and puts the guard's number in the portrait; the
        // flag tells that number from a prisoner's head, for which it stays false.
        rows.push_back({.icon = source.guard ? "" : std::string(source.icon),
                        .portrait = source.guard,
                        .guard = source.guard != 0,
                        .text = fixedText(game, source)});
    }
    if (isPetPage(game, item)) addPetRows(game, item, rows);
    return rows;
}

std::vector<std::string> itemOutcomeGrid(const Game& game, std::string_view item) {
    const AllItems& all = game.table.allItems;
    const std::vector<std::string>* deck = item == kRandomItem ? &all.cockroachTrade.cards()
                                           : item == "idle"    ? &all.idleFind.cards()
                                                               : nullptr;
    std::vector<std::string> distinct;
    if (!deck) return distinct;
    // Keeps the first appearance of each id, so a deck of a, b, a gives a, b.
    for (const std::string& id : *deck)
        if (!contains(distinct, id)) distinct.push_back(id);
    return distinct;
}

}  // namespace game
