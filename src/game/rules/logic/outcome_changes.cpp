/*
 * Applies one outcome change to the running game's records. applyOutcomeChange looks at which
 * alternative the variant holds: a relation change answers its old and new value, while stat
 * changes and titles answer a default AppliedRelation with known false. Needs, fame and relations
 * are clamped as they are stored, whereas money, gang respect and characteristics are not limited
 * here. Fame and titles are also passed on to the quest items.
 */
#include "game/rules/logic/outcome_changes.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "game/game.h"
#include "game/rules/logic/checks.h"
#include "game/rules/logic/quest_progress.h"
#include "game/rules/logic/titles.h"
#include "game/rules/tables/game_table.h"

namespace game {

namespace {

constexpr int kRelationLimit = 100;
constexpr double kFameLimit = 100;

// The order is the layout of stats: happiness is entry 1, energy 2, health 3.
constexpr std::array<std::string_view, 3> kNeeds{"happiness", "energy", "health"};
constexpr std::array<std::string_view, 5> kCharacteristics{"str", "agi", "int", "cha", "luck"};

int whole(double amount) { return static_cast<int>(std::lround(amount)); }

// The need's position in `stats` (from 1), 0 when the kind is no need.
int needNumber(std::string_view kind) {
    const auto found = std::find(kNeeds.begin(), kNeeds.end(), kind);
    return found == kNeeds.end() ? 0 : static_cast<int>(found - kNeeds.begin()) + 1;
}

// The stored relation a change concerns, or null when there is none.
int* relationOf(Game& game, const RelationChange& change) {
    GameData& data = game.data;
    const auto entry = [](OneList<int>& list, int index) { return list.has(index) ? &list[index] : nullptr; };
    switch (change.kind) {
    case RelationKind::gang: return entry(data.gangRelation, game.table.gangNumber(change.name));
    case RelationKind::outsider: {
        const auto found = data.outsider.find(change.name);
        return found == data.outsider.end() ? nullptr : &found->second;
    }
    case RelationKind::prisoner: return entry(data.relationPrisoner, change.number);
    case RelationKind::guards: return entry(data.relationGuards, change.number);
    }
    return nullptr;
}

AppliedRelation applyRelation(Game& game, const RelationChange& change) {
    int* relation = relationOf(game, change);
    if (!relation) return {};
    // The old value is read before the clamp, so the answer holds the step that took effect: 95
    // with a delta of 10 answers 95 and 100.
    const int before = *relation;
    *relation = std::clamp(before + change.delta, -kRelationLimit, kRelationLimit);
    return {.known = true, .before = before, .after = *relation};
}

void applyStat(Game& game, const StatChange& change) {
    GameData& data = game.data;
    const std::string_view kind = change.kind;
    if (kind == "newSkill" || kind == "nothing") return;
    if (needNumber(kind) || kind == "money") {
        changeStatValue(data, kind, change.amount);
    } else if (kind == "fame") {
        data.fame = std::clamp(data.fame + change.amount, 0.0, kFameLimit);
        // The quest items get the rounded total after the clamp, not the change: fame 49.7 is
        // reported as 50.
        updateQuestItems(game, "fame", whole(data.fame), true);
    } else if (kind == "gangRespect") {
        data.gangRespect += change.amount;
    } else if (isCharacteristic(kind)) {
        data.charStats.stat(kind) += whole(change.amount);
    } else {
        // A kind not matched above is taken for an item name, so a new kind of stat needs its own
        // branch before this one.
        addInventory(game, kind, whole(change.amount));
    }
}

void applyTitle(Game& game, const TitleAward& award) {
    addTitles(game, award.title);
    updateQuestItems(game, award.title, 1);
    auto& queue = game.data.newTitles.vector();
    // The search comes after both calls, so an entry they may have queued is found too; one entry
    // at most is removed.
    const auto queued = std::find(queue.begin(), queue.end(), award.title);
    if (queued != queue.end()) queue.erase(queued);
}

}  // namespace

AppliedRelation applyOutcomeChange(Game& game, const OutcomeChange& change) {
    if (const auto* relation = std::get_if<RelationChange>(&change)) return applyRelation(game, *relation);
    if (const auto* stat = std::get_if<StatChange>(&change)) applyStat(game, *stat);
    if (const auto* title = std::get_if<TitleAward>(&change)) applyTitle(game, *title);
    return {};
}

bool isCharacteristic(std::string_view kind) {
    return std::find(kCharacteristics.begin(), kCharacteristics.end(), kind) != kCharacteristics.end();
}

void limitStats(GameData& data) {
    for (int& need : data.stats) need = std::clamp(need, 0, kNeedLimit);
}

void changeStatValue(GameData& data, std::string_view kind, double amount) {
    if (kind == "money") {
        data.money += amount;
    } else if (const int need = needNumber(kind); need && data.stats.has(need)) {
        // Rounded to the nearest whole, halves away from zero, then clamped: 95 plus 7.5 becomes
        // 103 and is stored as 100.
        data.stats[need] += whole(amount);
        limitStats(data);
    }
}

}  // namespace game
