/*
 * Runs a decoded running-game record through a list of rules and returns the text of the first one
 * that fails, or nothing when all hold. Each rule pairs a fault text with a test over the record
 * and the game table, and the small helpers ahead of the list do the repeated work on lists, keys
 * and ranges. The record and the table are only read; the rule list is built on the first call and
 * kept for later ones. No rule relies on an earlier one having passed, so their order decides only
 * which fault is reported when several apply.
 */
#include "game/rules/records/game_data_check.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <set>
#include <string_view>
#include <vector>

#include "game/rules/logic/roll_model.h"
#include "game/rules/logic/roster_upkeep.h"
#include "game/rules/records/game_data.h"
#include "game/rules/tables/game_table.h"
#include "game/rules/tables/gang_tables.h"

namespace game {

namespace {

constexpr int kNeedCount = 3;       // happiness, energy, health
constexpr int kLastRank = 4;        // 1 leader ... 4 member
constexpr int kLastHour = 23;
constexpr int kLastArea = 6;        // an area's list of scenes
// The player is not counted among the mates: a cell for 4 leaves room for 3, a cell for 2 leaves
// room for 1.
constexpr int kFourMenCellMates = 3;
constexpr int kTwoMenCellMates = 1;
constexpr int kLastBetTier = 4;
constexpr int kLastCycleDay = 3;
constexpr int kVacantSeat = -1;     // a dead leader without a successor

// Serves two rules: each characteristic is looked up under these names, and an operation must
// carry one of them. A stat left out here would go untested and its operation would be refused.
const std::vector<std::string_view> kStatNames = {"str", "agi", "int", "cha", "luck"};
const std::vector<std::string_view> kCellTypes = {"cell1", "cell2", "cell3"};

// True for an empty list, as std::all_of defines it. Where entries must exist, a separate length
// rule is needed: empty stats pass the 0 to 100 rule and are caught by the size rule.
template <typename List, typename Test>
bool every(const List& list, Test test) {
    return std::all_of(list.begin(), list.end(), test);
}

template <typename List, typename Value>
bool among(const List& list, const Value& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Works in one direction: a key outside the list fails, but a key that the table lacks is
// accepted, so an empty table passes.
template <typename Table>
bool keysAmong(const Table& table, const std::vector<std::string>& keys) {
    return every(table, [&](const auto& entry) { return among(keys, entry.first); });
}

bool rosterTable(const ByName<OneList<int>>& table, const std::vector<std::string>& keys) {
    return keysAmong(table, keys) &&
           every(table, [](const auto& entry) { return every(entry.second, isRosterPrisoner); });
}

// A match has both sides or has not been drawn up: 0 and 2 pass, 1 and 3 fail.
bool pairOrNone(int size) { return size == 0 || size == 2; }

// A quest's target row: an inmate by roster number or a staff slot, 0 for anyone.
bool targetsExist(const OneList<QuestEntry>& quests) {
    return every(quests, [](const QuestEntry& quest) {
        // Tests only the leading row, and reads it only once the list is known to hold one. A row
        // with a kind is a personal goal, whose value is no roster number, so it passes here.
        if (quest.items.empty() || quest.items[1].kind) return true;
        const QuestRow& target = quest.items[1];
        // The range starts at 0 because a quest may leave its target open; a negative number
        // fails. Rows with other keys, such as ("gossip", 3), hold a count and fall through to
        // true.
        if (target.key == "prisoner") return target.value >= 0 && target.value <= kPrisonerCount;
        if (target.key == "guards") return target.value >= 0 && target.value <= kStaffSlotCount;
        return true;
    });
}

bool inventoryRowsSound(const OneList<InventoryRow>& rows) {
    // Holds the item ids met so far. The test captures it by reference, so the set is shared
    // across rows even though std::all_of takes its predicate by value. The views point into the
    // rows, which outlive the set.
    std::set<std::string_view> items;
    return every(rows, [&](const InventoryRow& row) {
        // insert reports false for an id already present, which is how a repeat is found: rows
        // ("gossip", 2) and ("gossip", 1) fail at the second, although each count is fine alone.
        return !row.item.empty() && row.count >= 1 && row.count <= kCountLimit && items.insert(row.item).second;
    });
}

// Every number of the record, at any depth, within the count bound.
bool numbersBounded(const Json& json) {
    // Arrays and objects recurse; iterating a JSON object yields its values, so the keys are not
    // looked at.
    if (json.is_structured()) return every(json, numbersBounded);
    // Asked before the signed case, because is_number_integer is also true for unsigned values and
    // a very large one would turn negative when read as a signed number.
    if (json.is_number_unsigned()) return json.get<std::uint64_t>() <= static_cast<std::uint64_t>(kCountLimit);
    if (json.is_number_integer()) return std::abs(json.get<std::int64_t>()) <= kCountLimit;
    // A NaN fails here too, since every ordered comparison with it is false.
    if (json.is_number_float()) return std::abs(json.get<double>()) <= kCountLimit;
    return true;
}

bool inArea(const Location& location) { return location.area >= 1 && location.area <= kLastArea; }

// The test returns true for a sound record; the fault text describes the case where it returns
// false.
struct Rule {
    const char* fault;
    std::function<bool(const GameData&, const GameTable&)> holds;
};

// Takes the keys by value, so the shared gang list passed in stays unchanged and only the copy
// grows.
std::vector<std::string> withKeys(std::vector<std::string> keys, std::initializer_list<std::string_view> more) {
    for (std::string_view key : more) keys.emplace_back(key);
    return keys;
}

// The key lists and the rules are function statics, set up once in this order on the first call.
// Being static, the key lists can be used in the rules' lambdas without a capture.
const std::vector<Rule>& rules() {
    // An inmate present may be filed under any of three extra groups, while a waiting list knows
    // just kOthers; kOthers1 as a waiting key is therefore a fault.
    static const std::vector<std::string> presentKeys = withKeys(kGangKeys, {kOthers, kOthers1, kOthers2});
    static const std::vector<std::string> waitingKeys = withKeys(kGangKeys, {kOthers});
    static const std::vector<Rule> list = {
        {"the player is no prisoner of the roster", [](const GameData& d, const GameTable&) { return isRosterPrisoner(d.charInfos.head); }},
        {"the player's gang is unknown",
         [](const GameData& d, const GameTable&) { return d.charInfos.gang.empty() || among(kGangKeys, d.charInfos.gang); }},
        {"the gang rank is outside 0 to 4",
         [](const GameData& d, const GameTable&) { return d.gangRank >= 0 && d.gangRank <= kLastRank; }},
        {"stats does not hold the three needs", [](const GameData& d, const GameTable&) { return d.stats.size() == kNeedCount; }},
        {"relationPrisoner does not hold one entry per prisoner",
         [](const GameData& d, const GameTable&) { return d.relationPrisoner.size() == kPrisonerCount; }},
        {"relationGuards does not hold one entry per staff slot",
         [](const GameData& d, const GameTable&) { return d.relationGuards.size() == kStaffSlotCount; }},
        {"gangRelation does not hold one entry per gang",
         [](const GameData& d, const GameTable&) { return d.gangRelation.size() == kGuardsGang; }},
        {"gangItems does not hold one shop per gang",
         [](const GameData& d, const GameTable&) { return d.gangItems.size() == static_cast<int>(kGangKeys.size()); }},
        {"skillProgressArray does not match the studiable skills",
         [](const GameData& d, const GameTable& t) {
             // This length comes from the table, not from a constant, so a record is sound only
             // together with the table it is checked against.
             return d.skillProgressArray.size() == static_cast<int>(t.studySkillArray.size());
         }},
        {"the job is no work place", [](const GameData& d, const GameTable& t) { return t.jobInfo.contains(d.job); }},
        {"the hour is outside 0 to 23", [](const GameData& d, const GameTable&) { return d.myTime >= 0 && d.myTime <= kLastHour; }},
        {"the day is before the first", [](const GameData& d, const GameTable&) { return d.myDay >= 0; }},
        {"a need is outside 0 to 100",
         [](const GameData& d, const GameTable&) {
             return every(d.stats, [](int need) { return need >= 0 && need <= kNeedLimit; });
         }},
        {"the area is outside 1 to 6",
         [](const GameData& d, const GameTable&) { return inArea(d.location) && inArea(d.prevLocation); }},
        {"the cell type is unknown", [](const GameData& d, const GameTable&) { return among(kCellTypes, d.myCellType); }},
        {"the escape plan has no start", [](const GameData& d, const GameTable&) { return !d.escapePlans.empty(); }},
        {"a cell holds too many mates",
         [](const GameData& d, const GameTable&) {
             return d.cellMate1.size() <= kFourMenCellMates && d.cellMate2.size() <= kTwoMenCellMates;
         }},
        {"the inmates present are not prisoners of the roster",
         [](const GameData& d, const GameTable&) { return rosterTable(d.sortPpl, presentKeys); }},
        {"the waiting inmates are not prisoners of the roster",
         [](const GameData& d, const GameTable&) { return rosterTable(d.waitingListPpl, waitingKeys); }},
        {"a gang leader is no prisoner of the roster",
         [](const GameData& d, const GameTable&) {
             // The seat rule accepts kVacantSeat besides roster numbers, and a gang without an
             // entry passes as well.
             return keysAmong(d.gangleader, kGangKeys) &&
                    every(d.gangleader, [](const auto& seat) { return isRosterPrisoner(seat.second) || seat.second == kVacantSeat; });
         }},
        {"a list of inmates holds someone who is no prisoner of the roster",
         [](const GameData& d, const GameTable&) {
             const WeeklyReset& day = d.weeklyReset;
             // Holds pointers so that no list is copied. A new list of roster numbers in the
             // record has to be added here, or its numbers meet only the general count bound. The
             // optional abandoned list is tested apart, and passes when absent.
             const std::vector<const OneList<int>*> lists = {
                 &d.escapeTeam, &d.deadList, &d.cellMate1, &d.cellMate2, &d.myRecord.bullyArray, &d.myRecord.extortArray,
                 &day.stayAwayList, &day.druggedCoffee, &day.escapeTeamHelped, &day.solitaryList, &day.injuredList,
                 &day.boxingInfo.bribeBoxer};
             return every(lists, [](const OneList<int>* list) { return every(*list, isRosterPrisoner); }) &&
                    (!d.abandoned || every(*d.abandoned, isRosterPrisoner));
         }},
        {"the boxing match is not two fighters of the roster",
         [](const GameData& d, const GameTable&) {
             const BoxingInfo& boxing = d.weeklyReset.boxingInfo;
             // The two lengths are tested separately and not compared, because a default
             // BoxingInfo has no fighters but already two odds of 0. A fighter of 0 is accepted as
             // well as a roster number.
             return pairOrNone(boxing.fighters.size()) && pairOrNone(boxing.odds.size()) &&
                    every(boxing.fighters, [](int fighter) { return fighter == 0 || isRosterPrisoner(fighter); });
         }},
        {"the boxing bet or cycle is out of range",
         [](const GameData& d, const GameTable&) {
             const BoxingInfo& boxing = d.weeklyReset.boxingInfo;
             // The BoxingInfo defaults, 0 for playerBetWho, 1 for howMuch and 3 for boxingWeek,
             // all lie within these ranges.
             return boxing.playerBetWho >= 0 && boxing.playerBetWho <= 2 && boxing.howMuch >= 0 &&
                    boxing.howMuch <= kLastBetTier && boxing.boxingWeek >= 1 && boxing.boxingWeek <= kLastCycleDay;
         }},
        {"an inventory row is empty, below 1, too large or repeated",
         [](const GameData& d, const GameTable&) { return inventoryRowsSound(d.inventory); }},
        {"a quest targets nobody of the roster",
         [](const GameData& d, const GameTable&) {
             const WeeklyReset& day = d.weeklyReset;
             return targetsExist(d.gangQuest) && targetsExist(day.gangQuest) && targetsExist(day.commonQuest) &&
                    (!day.snitchQuest || targetsExist(*day.snitchQuest));
         }},
        {"a characteristic is below 1",
         [](const GameData& d, const GameTable&) {
             return every(kStatNames, [&](std::string_view stat) { return d.charStats.stat(stat) >= kLeastCharacteristic; });
         }},
        {"a stat operation is unknown",
         [](const GameData& d, const GameTable&) {
             // No operation under way is valid for the current one, but each entry of the recorded
             // list must name a stat.
             const std::string& current = d.madDoctor.currentOperation;
             return (current.empty() || among(kStatNames, current)) &&
                    every(d.myRecord.madDoctor, [](const std::string& stat) { return among(kStatNames, stat); });
         }},
        {"a number is beyond the count bound",
         [](const GameData& d, const GameTable&) { return numbersBounded(Json(d)); }},
    };
    return list;
}

}  // namespace

// Stops at the first failing rule, so later faults stay unreported until that one is gone. The
// text is copied into the returned string.
std::optional<std::string> gameDataFault(const GameData& data, const GameTable& table) {
    for (const Rule& rule : rules())
        if (!rule.holds(data, table)) return rule.fault;
    return std::nullopt;
}

}  // namespace game
