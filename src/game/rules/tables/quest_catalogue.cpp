/*
 * Turns a quest id into a finished quest record. Two ids are built by hand: collectItem is
 * computed from the inventory and the shops, and bribeBoxer flips a form kept in the game table.
 * Other ids are looked up in a table of templates, and fromTemplate fills their placeholders (an
 * inmate, the player's gang leader, a guard, the job, a gang) from the game state, giving up when
 * a target is missing. createGangQuest then stamps id and category and applies the gang's terms
 * last, so the builders work with full money and leave gang respect alone.
 */
#include "game/rules/tables/quest_catalogue.h"

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "game/core/contains.h"
#include "game/core/shuffle.h"
#include "game/game.h"
#include "game/rules/logic/roster_upkeep.h"
#include "game/rules/tables/game_table.h"
#include "game/rules/tables/texts.h"

namespace game {

namespace {

constexpr std::string_view kGangJobs = "gangJobs";
// A quarter is exact in binary, so halves reach roundHalfUp unchanged: 50 becomes 12.5 and pays
// 13.
constexpr double kGangMoneyShare = 0.25;

// Whom a quest's inmate target may be.
enum class Target {
    none,               // the quest draws no inmate
    anyInmate,          // any living inmate present other than the player
    notOwnGangLeaderless,  // not of the player's gang, no gang leader
    otherGangLeaderless,   // a member of another gang, no gang leader
    notOwnGang,         // not of the player's gang
};

// Row ids and keys that are filled in when the record is made.
constexpr int kInmateTarget = -1;
// The placeholders are negative because resolveId passes any other number through as it stands, so
// real ids and amounts in a template must stay clear of these values.
constexpr int kOwnGangLeader = -2;
constexpr int kGuardUpTo4 = -4;  // a guard, staff 1 to 4
constexpr int kGuardUpTo5 = -5;  // a guard, staff 1 to 5
// The @ marks a key that resolveKey swaps for a value from the game; other keys are copied as they
// are.
constexpr std::string_view kPlayerJob = "@job";
constexpr std::string_view kRandomGang = "@gang";

// One requirement row. The value is an id, a placeholder or an amount to reach, as in {"extort",
// 3, 0}. Progress starts at 0 in the action rows and stays unset in the others.
struct RowTemplate {
    std::string key;
    int value = 0;
    std::optional<int> progress;
};

// The alternative form of a food quest, taken with probability 1/2.
struct DessertForm {
    std::string action;   // replaces entry 1 of row 2
    std::string textKey;  // replaces the description
};

struct SnitchReward {
    int snitch = 0;
    RewardRelation relation;
    std::vector<std::string> items;
};

// The table fills this with designated initialisers, which must follow the declaration order, so
// reordering the members breaks the build. Members left out keep the defaults given here.
struct QuestTemplate {
    Target target = Target::none;
    std::optional<std::string> questType;
    std::vector<std::string> locationOnly;  // none when empty
    std::vector<RowTemplate> rows;
    int fame = 0;
    int money = 0;
    std::optional<DessertForm> dessert;
    std::optional<SnitchReward> snitch;
    bool cannotCancel = false;
    std::optional<bool> isComplete;
};

// catalogue() copies these lists on its first call, so that call must not come from another file's
// static initialiser, which might run before they are constructed.
const std::vector<std::string> kAllAndToilet{"all", "toilet"};
const std::vector<std::string> kKitchen{"kitchen"};
const std::vector<std::string> kToilet{"toilet"};

// The first row is the gossip to bring, the second says whom it is about. An inmate target matters
// only if that second row holds kInmateTarget.
QuestTemplate snitchJob(RowTemplate gossip, RowTemplate whom, Target target, int fame, SnitchReward reward) {
    return {.target = target, .questType = "collectItem", .rows = {std::move(gossip), std::move(whom)},
            .fame = fame, .snitch = std::move(reward)};
}

// Fixes the row order: the inmate first, the action second, to be done once. withDessert relies on
// the action being row 2.
QuestTemplate faceToFace(Target target, std::string action, int fame, int money,
                         std::vector<std::string> locationOnly = {}) {
    return {.target = target, .locationOnly = std::move(locationOnly),
            .rows = {{"prisoner", kInmateTarget}, {std::move(action), 1, 0}},
            .fame = fame, .money = money};
}

// staff is either a fixed staff number or a guard placeholder; target is how many times the action
// must be done, such as 15 for "bribeGuards".
QuestTemplate withStaff(int staff, std::string action, int target, int fame, int money,
                        std::vector<std::string> locationOnly = {}) {
    return {.locationOnly = std::move(locationOnly), .rows = {{"guards", staff}, {std::move(action), target, 0}},
            .fame = fame, .money = money};
}

QuestTemplate boxingJob(std::string where, std::string action, int fame, int money) {
    return {.questType = "boxing", .rows = {{std::move(where), 0}, {std::move(action), 1, 0}}, .fame = fame,
            .money = money};
}

// Takes the template by value so it can wrap a temporary. The quest needs at least two rows,
// because the dessert form overwrites the key of the second one.
QuestTemplate withDessert(QuestTemplate quest, std::string action, std::string textKey) {
    quest.dessert = DessertForm{std::move(action), std::move(textKey)};
    return quest;
}

// Built once, on the first call, and read-only afterwards. The transparent std::less<> lets find()
// take a string_view without making a string. collectItem and bribeBoxer are absent because their
// contents depend on the state of the game.
const std::map<std::string, QuestTemplate, std::less<>>& catalogue() {
    static const std::map<std::string, QuestTemplate, std::less<>> quests = [] {
        const Target anyone = Target::anyInmate;
        const Target outsider = Target::notOwnGangLeaderless;
        const Target rival = Target::otherGangLeaderless;
        const Target notOwn = Target::notOwnGang;
        std::map<std::string, QuestTemplate, std::less<>> q;

        // The reward braces hold the snitch amount, then whose relation changes and by how much,
        // then the items handed over.
        q["snitchAll"] = snitchJob({"gossip", 6}, {"prisoner", 0}, Target::none, -8, {26, {"all", -25}, {"pillHeal", "burger"}});
        q["snitchAll1"] = snitchJob({"gossip", 3}, {"prisoner", 0}, Target::none, -4, {12, {"all", -10}, {"donuts", "diy"}});
        q["snitchGang"] = snitchJob({"gossip", 4}, {std::string(kRandomGang), 0}, Target::none, -6, {19, {"gang", -28}, {"burger", "pillHeal"}});
        q["snitchGang1"] = snitchJob({"gossip", 2}, {std::string(kRandomGang), 0}, Target::none, -2, {8, {"gang", -11}, {"showerGel", "donuts"}});
        q["snitchPerson"] = snitchJob({"gossip", 1}, {"prisoner", kInmateTarget}, anyone, -1, {3, {"prisoner", -15}, {"showerGel"}});
        q["snitchPerson1"] = snitchJob({"gossip", 2}, {"prisoner", kInmateTarget}, anyone, -2, {6, {"prisoner", -40}, {"showerGel", "donuts"}});
        q["snitchGuard"] = snitchJob({"gossip", 1}, {"guards", kGuardUpTo5}, Target::none, 0, {4, {"guards", -15}, {"showerGel"}});
        q["snitchGuard1"] = snitchJob({"gossip", 1}, {"guards", kGuardUpTo5}, Target::none, 0, {3, {"guards", -10}, {"showerGel"}});

        q["takeFood3"] = withDessert({.locationOnly = kKitchen, .rows = {{"prisoner", 0}, {"takeFood", 3, 0}}, .fame = 3},
                                     "takeDesert", "takeFood3_2");
        q["extort"] = faceToFace(outsider, "extort", 1, 0);
        q["extort3"] = {.rows = {{"prisoner", 0}, {"extort", 3, 0}}, .fame = 2};
        q["bully3"] = {.rows = {{"prisoner", 0}, {"bully", 3, 0}}, .fame = 2};
        q["kill"] = faceToFace(rival, "kill", 20, 4000);
        q["assassinate"] = faceToFace(rival, "assassinate", 10, 1500, kToilet);
        q["joinWinBoxing"] = boxingJob("boxing", "winner", 2, 50);
        q["dead"] = faceToFace(outsider, "dead", 15, 1000, kAllAndToilet);
        q["bribeGuard"] = withStaff(1, "bribeGuards", 15, 1, 0);  // money from the bribe price
        q["solitary"] = {.questType = "solitary", .rows = {{"solitary", 0}, {"write", 1, 0}}, .fame = 2, .money = 60};
        q["confessSteal"] = withStaff(1, "confessSteal", 1, 2, 85);
        q["confessKill"] = withStaff(3, "confessKill", 1, 15, 1000);
        q["message"] = faceToFace(anyone, "message", 1, 10);
        q["package"] = withStaff(kGuardUpTo4, "package", 1, 1, 14);
        q["takeFood"] = withDessert(faceToFace(anyone, "takeFood", 1, 35, kKitchen), "takeDesert", "takeFood2");
        q["offerFood"] = withDessert(faceToFace(anyone, "offerFood", 1, 15, kKitchen), "offerDesert", "offerFood2");
        q["jokeShower"] = faceToFace(notOwn, "jokes", 1, 45, kToilet);
        // Added after the two usual rows, so the action stays in row 2.
        q["jokeShower"].rows.push_back({"shower", 0});
        q["beatUp"] = faceToFace(outsider, "beatUp", 2, 99, kAllAndToilet);
        q["bully"] = faceToFace(outsider, "bully", 1, 10);
        q["beatUpGuards"] = withStaff(kGuardUpTo4, "beatUp", 1, 6, 450);
        q["blameSolitary"] = faceToFace(notOwn, "solitary", 3, 160);
        q["blameSolitary"].questType = "solitary";
        // The same placeholder stands in the location and in the row, so both resolve to the
        // player's current job.
        q["stealLocation"] = {.questType = "steal", .locationOnly = {std::string(kPlayerJob)},
                              .rows = {{std::string(kPlayerJob), 0}, {"steal", 1, 0}}, .fame = 1, .money = 20};
        q["stealPeople"] = faceToFace(notOwn, "steal", 1, 25);
        q["social"] = {.target = anyone, .locationOnly = {"all", "ownCell"},
                       .rows = {{"prisoner", kInmateTarget}, {"social", 20, 0}}, .fame = 1, .money = 15};
        q["packageDoc"] = withStaff(staff::kDoctor, "package", 1, 2, 30, {"sickBay"});
        q["messageWarden"] = withStaff(staff::kWarden, "message", 1, 2, 40, {"wardenOffice"});
        q["watchTV"] = {.questType = "watchTV", .rows = {{"watchTV", 3, 0}}, .fame = 1, .money = 50};
        q["joinBoxing"] = boxingJob("boxing", "apply", 1, 5);
        q["loseBoxing"] = boxingJob("boxing", "injured", 1, 0);  // money from the boxing earning
        q["applyBoxing"] = boxingJob("roofTop", "boxing", 1, 0);  // money from the boxing earning
        q["applyBoxing"].cannotCancel = true;
        // There is no action row to count here, so the record carries an explicit isComplete of
        // false; the other templates leave it unset.
        q["gangRank"] = {.rows = {{"guards", 3}}, .fame = 1, .cannotCancel = true, .isComplete = false};
        // The victim comes from the gang's leader entry and not from a random draw, so the target
        // stays none and forbidsLeaderTarget answers false.
        q["killLeader"] = {.locationOnly = kAllAndToilet, .rows = {{"prisoner", kOwnGangLeader}, {"dead", 1, 0}},
                           .fame = 15, .cannotCancel = true};
        return q;
    }();
    return quests;
}

PrisonerFilter filterFor(Target target, const std::string& playerGang) {
    switch (target) {
        // Excluding the player's gang still admits inmates without a gang; gangsOnly in the next
        // case shuts those out.
        case Target::notOwnGangLeaderless: return {.excludedGang = playerGang, .noLeader = true};
        case Target::otherGangLeaderless: return {.excludedGang = playerGang, .gangsOnly = true, .noLeader = true};
        case Target::notOwnGang: return {.excludedGang = playerGang};
        case Target::anyInmate:
        case Target::none: break;
    }
    return {};
}

// The money of the quests whose pay comes from the price tables.
int tableMoney(const GameTable& table, std::string_view questId, int listed) {
    // Multiplying before the integer division keeps the half: a price of 15 gives 75 / 2 = 37,
    // whereas 15 * (5 / 2) would give 30.
    if (questId == "bribeGuard") return table.bribeGuardsPrice * 5 / 2;
    if (questId == "loseBoxing") return table.boxingEarning * 3 / 2;
    if (questId == "applyBoxing") return table.boxingEarning;
    return listed;
}

// bribeBoxer alternates between the bribe and the drugged-coffee form.
QuestTemplate bribeBoxer(GameTable& table) {
    const bool bribeForm = table.boxingQuest == 1;
    // The switch is stored in the game table, so merely building this quest changes which form
    // comes next. Its rows hold no placeholders, so the build cannot fail after the flip.
    table.boxingQuest = bribeForm ? 2 : 1;
    if (bribeForm)
        return {.rows = {{"boxer2", 0}, {"bribeBoxer", 18, 0}}, .fame = 1, .money = table.bribeBoxerPrice * 14 / 5};
    return {.rows = {{"boxer2", 0}, {"druggedCoffee", 1, 0}}, .fame = 1, .money = 300};
}

// Values in hundredths, so that the rounding of x 0.7 and of the tier
// spread is exact.
int roundedHundredths(long long hundredths) { return static_cast<int>((hundredths + 50) / 100); }

struct ItemAsked {
    std::string item;
    int count;
};

const std::vector<ItemAsked> kCollectRows = {
    {"paper", 6}, {"soap", 3},         {"comb", 1},      {"apple", 3},     {"bread", 3},    {"burger", 1},
    {"pillDiarrhea", 1}, {"pillSleep", 1}, {"flower", 2}, {"cockroach", 2}, {"coin", 3},     {"longNail", 2},
    {"diy", 2},   {"knife", 1},        {"toothBrush", 1}, {"shoe", 1},
};
// Base worth of one item for tiers 1 to 4, indexed by tier - 1.
constexpr int kTierBase[] = {3, 9, 30, 70};
const std::vector<std::string_view> kNotAskedCategories = {"special", "keys", "cloth", "pets"};

// Chooses an item, works out the worth of one piece and then the count. A shop price takes
// precedence over the tier, and a flat worth covers items that have neither.
QuestEntry collectItem(Game& game) {
    const GameData& data = game.data;
    const GameTable& table = game.table;
    ItemAsked asked = pick(game.random, kCollectRows);

    std::vector<std::string> carried;
    // One entry goes in per inventory row, so an item that fills two rows is twice as likely to be
    // picked.
    for (const InventoryRow& row : data.inventory)
        if (!contains(kNotAskedCategories, table.allItems.categoryOf(row.item))) carried.push_back(row.item);
    // With three or more eligible rows, the quest asks for something the player already carries,
    // in place of the listed item.
    if (carried.size() >= 3)
        asked = {pick(game.random, carried), 1};

    long long value = 0;  // hundredths
    for (const OneList<ShopRow>& shop : data.gangItems)
        for (const ShopRow& row : shop)
            if (row.item == asked.item) {
                // Seventy percent of the whole-number price, in hundredths: a price of 5 gives
                // 350, which is paid as 4. A price that rounds to 0 counts as no price below.
                value = std::llround(row.price) * 70;
                break;
            }
    if (const int tier = itemTier(table.itemValue, asked.item); tier >= 1 && tier <= 4) {
        // Spreads the base by 81 to 120 percent: tier 1 runs from 243 to 360 hundredths, so one
        // piece pays 2 to 4.
        if (value == 0) value = kTierBase[tier - 1] * (game.random.random(1, 40) + 80);
        // The dearer the tier, the fewer are asked: up to 4 in tier 1, exactly 1 in tier 4. This
        // replaces the count chosen above, even for a carried item.
        asked.count = game.random.random(1, 5 - tier);
    }
    // Reached by an item with neither a usable shop price nor a tier from 1 to 4: one to four
    // pieces at 6 each.
    if (value == 0) {
        asked.count = game.random.random(1, 4);
        value = 600;
    }
    // The unit worth is rounded before it is multiplied: 350 hundredths for three pieces pays 4 *
    // 3 = 12, not 10.5 rounded.
    return {.questType = "collectItem",
            .items = {{asked.item, asked.count}},
            .description = game.texts.text("quests", "collectItem"),
            .rewards = QuestRewards{.fame = 1, .money = roundedHundredths(value) * asked.count}};
}

// The row id that the template leaves to be filled in; nullopt when the
// target cannot be found.
std::optional<int> resolveId(Game& game, int id, Target target) {
    switch (id) {
        case kInmateTarget: {
            // pickRandomPrisoner reports that nobody fits with 0, which becomes an empty result so
            // that the quest is dropped.
            const int inmate = pickRandomPrisoner(game, filterFor(target, game.data.charInfos.gang));
            return inmate == 0 ? std::nullopt : std::optional<int>(inmate);
        }
        case kOwnGangLeader: {
            const auto leader = game.data.gangleader.find(game.data.charInfos.gang);
            // A gang with no entry, or with an entry of 0 or less, has no leader to name.
            if (leader == game.data.gangleader.end() || leader->second <= 0) return std::nullopt;
            return leader->second;
        }
        case kGuardUpTo4: return game.random.random(1, 4);
        case kGuardUpTo5: return game.random.random(1, 5);
        // Real staff numbers, zeros and required amounts pass through unchanged.
        default: return id;
    }
}

// "@gang" is drawn anew on each call, so using it twice in one template could name two different
// gangs.
std::string resolveKey(Game& game, const std::string& key) {
    if (key == kPlayerJob) return game.data.job;
    if (key == kRandomGang) return pick(game.random, kGangKeys);
    return key;
}

std::optional<QuestEntry> fromTemplate(Game& game, std::string_view questId, const QuestTemplate& quest) {
    QuestEntry entry{.questType = quest.questType};
    for (const RowTemplate& row : quest.rows) {
        const std::optional<int> id = resolveId(game, row.value, quest.target);
        // One unresolved row abandons the whole quest; nothing has been written to the game state
        // by then.
        if (!id) return std::nullopt;
        entry.items.push_back({resolveKey(game, row.key), *id, row.progress});
    }
    if (!quest.locationOnly.empty()) {
        OneList<std::string> places;
        for (const std::string& place : quest.locationOnly) places.push_back(resolveKey(game, place));
        entry.locationOnly = places;
    }

    std::string textKey(questId);
    // A 2 out of 1 to 2 picks the dessert form. Action and text key change together so that the
    // description matches the row.
    if (quest.dessert && game.random.random(1, 2) == 2) {
        // OneList counts from 1, so this is the action row.
        entry.items[2].key = quest.dessert->action;
        textKey = quest.dessert->textKey;
    }
    entry.description = game.texts.text("quests", textKey);
    if (questId == "stealLocation") {
        const Job* job = findIn(game.table.jobInfo, game.data.job);
        // Falls back to the job's id when the job table has no entry for it.
        entry.description += (job ? job->fullName : game.data.job) + "!";
    }

    QuestRewards rewards{.fame = quest.fame, .money = tableMoney(game.table, questId, quest.money)};
    if (quest.snitch) {
        rewards.snitch = quest.snitch->snitch;
        rewards.relation = quest.snitch->relation;
        rewards.items = OneList<std::string>(quest.snitch->items);
    }
    entry.rewards = rewards;
    if (quest.cannotCancel) entry.cannotCancel = true;
    entry.isComplete = quest.isComplete;
    return entry;
}

}  // namespace

// Answers from the template alone, so an unknown id, collectItem and bribeBoxer all give false.
// Quests with Target::notOwnGang give false too, as their filter admits leaders.
bool forbidsLeaderTarget(std::string_view questId) {
    const auto quest = catalogue().find(questId);
    if (quest == catalogue().end()) return false;
    return quest->second.target == Target::notOwnGangLeaderless || quest->second.target == Target::otherGangLeaderless;
}

int roundHalfUp(double amount) { return static_cast<int>(std::floor(amount + 0.5)); }

std::optional<QuestEntry> createGangQuest(Game& game, std::string_view category, std::string_view questId) {
    std::optional<QuestEntry> entry;
    if (questId == "collectItem") entry = collectItem(game);
    else if (questId == "bribeBoxer") entry = fromTemplate(game, questId, bribeBoxer(game.table));
    else if (const auto found = catalogue().find(questId); found != catalogue().end())
        entry = fromTemplate(game, questId, found->second);
    // Covers an unknown id as well as a target that could not be found.
    if (!entry) return std::nullopt;

    entry->whichQuest = std::string(questId);
    entry->category = std::string(category);
    // Both builders fill in the rewards, so this dereference holds; a new builder must do the
    // same.
    QuestRewards& rewards = *entry->rewards;
    if (category == kGangJobs) {
        // Respect copies the fame in full; only the money is cut. "kill" on the gang board thus
        // gives 20 fame, 20 respect and 1000 of its 4000 money.
        rewards.gangRespect = rewards.fame;
        rewards.money = roundHalfUp(rewards.money * kGangMoneyShare);
    } else {
        rewards.gangRespect = 0;
    }
    return entry;
}

}  // namespace game
