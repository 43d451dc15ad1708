/*
 * Decides whether a quest is complete and changes the counters that this decision reads, all on
 * game.data.gangQuest. Completion is worked out from the rows at each check unless the quest
 * carries a fixed isComplete, so a changed counter shows at the next check. Outside collectItem
 * quests, a row with a kind goes through the table of goal tests and a row without one is judged
 * by its own progress. One update function matches an action and, for most rows, its target; the
 * other matches personal rows by key.
 */
#include "game/rules/logic/quest_progress.h"

#include <algorithm>
#include <functional>
#include <map>
#include <string>

#include "game/core/contains.h"
#include "game/game.h"
#include "game/rules/logic/checks.h"
#include "game/rules/logic/roster_upkeep.h"

namespace game {

namespace {

constexpr std::string_view kPersonal = "personal";

bool isPersonTarget(std::string_view kind) { return kind == "prisoner" || kind == "guards"; }

// An outsider without an entry fails even a value of 0, so being absent is not the same as scoring
// zero.
bool outsiderAtLeast(const GameData& data, const std::string& who, int value) {
    const auto found = data.outsider.find(who);
    return found != data.outsider.end() && found->second >= value;
}

// A key other than doctor, wife or gf passes, so such a relation row does not block its quest.
bool relationPasses(const GameData& data, const QuestRow& row) {
    if (row.key == "doctor") return data.relationGuards[staff::kDoctor] >= row.value;
    if (row.key == "wife" || row.key == "gf") return outsiderAtLeast(data, row.key, row.value);
    return true;
}

using GoalTest = std::function<bool(Game&, const QuestRow&)>;

const std::map<std::string, GoalTest, std::less<>>& goalTests() {
    // Amounts compare with >=, so overshooting a goal still counts. A countDown row without
    // progress reads as 0 and passes once its value has sunk to 0. The betrayed test makes sure
    // abandoned is set before looking inside it.
    static const std::map<std::string, GoalTest, std::less<>> tests = {
        {"skill", [](Game& g, const QuestRow& r) { return contains(g.data.charInfos.skills, r.key); }},
        {"pet", [](Game& g, const QuestRow& r) { return contains(g.data.pets, r.key); }},
        {"petsAllowed", [](Game& g, const QuestRow&) { return g.data.petsAllowed == true; }},
        {"skillAmt", [](Game& g, const QuestRow& r) { return g.data.charInfos.skills.size() >= r.value; }},
        {"title", [](Game& g, const QuestRow& r) { return contains(g.data.titles, r.key); }},
        {"loadGame", [](Game& g, const QuestRow& r) { return g.data.myRecord.loadGame >= r.value; }},
        {"relation", [](Game& g, const QuestRow& r) { return relationPasses(g.data, r); }},
        {"money", [](Game& g, const QuestRow& r) { return g.data.money >= r.value; }},
        {"gambleWinAmt", [](Game& g, const QuestRow& r) { return g.data.myRecord.gambleWinAmt >= r.value; }},
        {"cellType", [](Game& g, const QuestRow& r) { return g.data.myCellType == r.key; }},
        {"items", [](Game& g, const QuestRow& r) { return r.value < 1 || checkInventory(g, r.key, r.value, true); }},
        {"escapeTeam", [](Game& g, const QuestRow& r) { return g.data.escapeTeam.size() >= r.value; }},
        {"countDown", [](Game&, const QuestRow& r) { return r.progress.value_or(0) >= r.value; }},
        {"escapeWith", [](Game& g, const QuestRow& r) { return contains(g.data.escapeTeam, r.value); }},
        {"betrayed", [](Game& g, const QuestRow& r) { return g.data.abandoned && contains(*g.data.abandoned, r.value); }},
    };
    return tests;
}

bool rowPasses(Game& game, const QuestRow& row) {
    // A kind that is not in the table passes instead of blocking the quest.
    if (row.kind) {
        const auto test = goalTests().find(*row.kind);
        return test == goalTests().end() || test->second(game, row);
    }
    // A row with neither kind nor progress, such as a plain target row, has nothing to reach and
    // must pass, or its quest could not finish.
    if (row.progress) return *row.progress >= row.value;
    return true;
}

// Person rows say whom, not what to hold, and a value below 1 asks for nothing, so both pass
// before the inventory is consulted.
bool collectRowPasses(Game& game, const QuestRow& row) {
    return isPersonTarget(row.key) || row.value < 1 || checkInventory(game, row.key, row.value, true);
}

}  // namespace

bool checkIfGangQuestComplete(Game& game, int index) {
    if (!game.data.gangQuest.has(index)) return false;
    const QuestEntry& quest = game.data.gangQuest[index];
    // A set isComplete decides either way: a stored false keeps the quest open even if its rows
    // would pass. Without it, a quest with no rows counts as complete.
    if (quest.isComplete) return *quest.isComplete;
    const bool collect = quest.questType == "collectItem";
    return std::all_of(quest.items.begin(), quest.items.end(), [&](const QuestRow& row) {
        return collect ? collectRowPasses(game, row) : rowPasses(game, row);
    });
}

void updateGangQuestItems(Game& game, std::string_view targetKind, int targetId, std::string_view action) {
    OneList<QuestEntry>& quests = game.data.gangQuest;
    for (int index = 1; index <= quests.size(); ++index) {
        QuestEntry& quest = quests[index];
        if (quest.items.empty() || checkIfGangQuestComplete(game, index)) continue;
        QuestRow& first = quest.items[1];
        // watchTV keeps its counter in row 1 and names no target, so it is handled before the
        // two-row layout is assumed.
        if (quest.questType == "watchTV") {
            if (first.key == action && first.progress) ++*first.progress;
            continue;
        }
        if (quest.items.size() < 2) continue;
        QuestRow& progress = quest.items[2];
        // Row 1 says who, row 2 counts. With guards 3 in row 1, the action on guard 3 moves the
        // counter from 1 to 2, while guard 4 leaves it at 1.
        if (progress.key == action && progress.progress && first.key == targetKind &&
            (first.value == 0 || first.value == targetId))
            ++*progress.progress;
    }
}

void updateQuestItems(Game& game, std::string_view key, int amount, bool set) {
    const bool viaTargets = key == "dead" || key == "steal";
    for (QuestEntry& quest : game.data.gangQuest) {
        if (quest.category != kPersonal) continue;
        // These quests need the right victim, which a bare key cannot tell; updateGangQuestItems
        // counts them by target.
        if (viaTargets && !quest.items.empty() && isPersonTarget(quest.items[1].key) && !quest.items[1].kind &&
            !quest.items[1].progress)
            continue;
        for (QuestRow& row : quest.items) {
            if (row.key != key) continue;
            // A countDown row moves its threshold, not its progress: value 3 with amount -1
            // becomes 2, and set plays no part.
            if (row.kind == "countDown") row.value += amount;
            else if (row.progress) row.progress = set ? amount : *row.progress + amount;
        }
    }
}

}  // namespace game
