/*
 * Matches the open quests against a place and a figure to tell who must be on stage and which
 * quest action that figure offers. Callers take a QuestPlace, usually from questPlaceHere, and
 * pass it to the queries, which read gangQuest in order and change nothing in it themselves. The
 * two per-figure queries share one search and differ only in the answer they accept. They apply
 * the time limits of a place, while the placing query does not.
 */
#include "game/rules/logic/quest_targets.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "game/game.h"
#include "game/rules/logic/quest_progress.h"
#include "game/rules/tables/game_table.h"

namespace game {

namespace {

template <std::size_t N>
bool among(const std::array<std::string_view, N>& list, std::string_view value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

constexpr std::array<std::string_view, 8> kPlacedActions = {"assassinate", "dead",      "beatUp",   "jokes",
                                                             "offerFood",   "takeFood", "takeDesert", "offerDesert"};
constexpr std::array<std::string_view, 3> kBarActions = {"bribeGuards", "bribeBoxer", "social"};
// Offered only in the cell block, the yard or on a work shift.
constexpr std::array<std::string_view, 4> kRoughActions = {"steal", "kill", "bully", "extort"};

bool isTargetRow(const QuestEntry& quest) { return quest.items.has(1) && quest.items[1].size() == 2; }

// The pointer leads into the quest itself, so it holds only while the quest's rows stay unchanged.
const QuestRow* actionRow(const QuestEntry& quest) { return quest.items.has(2) ? &quest.items[2] : nullptr; }

bool kindFits(Game& game, const QuestRow& target, const QuestFigure& figure) {
    const BoxingInfo& boxing = game.data.weeklyReset.boxingInfo;
    if (target.key == "prisoner") return !figure.isGuard && figure.charNum == target.value;
    if (target.key == "guards") return figure.isGuard && figure.charNum == target.value;
    // The second fighter comes from the boxing records, not from the target row's value, and
    // has(2) must come before the index.
    if (target.key == "boxer2")
        return boxing.boxingWeek == 2 && boxing.fighters.has(2) && boxing.fighters[2] == figure.charNum;
    return false;
}

// Calls `answer` with each open quest on the figure here (position and
// quest) until it returns a value.
template <typename Answer>
auto firstQuestOnFigure(Game& game, const QuestPlace& place, const QuestFigure& figure, Answer answer)
    -> decltype(answer(1, game.data.gangQuest[1])) {
    // During a confrontation or an escape no figure offers a quest, whatever the place.
    if (place.eventUnderWay || game.table.escapingNow) return std::nullopt;
    for (int index = 1; index <= game.data.gangQuest.size(); ++index) {
        // The place does not change during the call, so disableJob ends the search before the
        // first quest is looked at.
        if (place.disableJob) break;
        const QuestEntry& quest = game.data.gangQuest[index];
        if (checkIfGangQuestComplete(game, index)) continue;
        // A quest with a questType is left out here, whatever its rows say.
        if (!questPlacePasses(quest, place, true) || !isTargetRow(quest) || quest.questType) continue;
        if (!kindFits(game, quest.items[1], figure)) continue;
        // An empty answer does not stop the search; a later quest on the same figure may still
        // give one.
        if (auto found = answer(index, quest)) return found;
    }
    return std::nullopt;
}

}  // namespace

// The result is a snapshot: take a new one after the scene changes, since the rules see only these
// copied values.
QuestPlace questPlaceHere(const Game& game) {
    const SceneGrp& scene = game.sceneGrp;
    return {.locationName = scene.locationName,
            .showerTime = scene.showerTime,
            .lunchTime = scene.lunchTime,
            .isWork = scene.isWork,
            .disableJob = scene.disableJob,
            .eventUnderWay = scene.currentEvent.has_value()};
}

bool questPlacePasses(const QuestEntry& quest, const QuestPlace& place, bool withTimes) {
    // No list, an empty list or a first entry starting with "all" means anywhere, which here
    // covers only cell and outdoor. A list of "all" and "toilet" passes outdoor by this rule and
    // toilet by the search below.
    const bool anywhere = !quest.locationOnly || quest.locationOnly->empty() || (*quest.locationOnly)[1].starts_with("all");
    if (anywhere && (place.locationName == "cell" || place.locationName == "outdoor")) return true;
    // Guards the dereference below; a quest without a list has already had its chance above.
    if (!quest.locationOnly) return false;
    const auto& places = quest.locationOnly->vector();
    if (std::find(places.begin(), places.end(), place.locationName) == places.end()) return false;
    if (!withTimes) return true;
    if (place.locationName == "toilet") return place.showerTime;
    if (place.locationName == "kitchen") return place.lunchTime;
    return true;
}

std::vector<int> findGangQuestChar(Game& game, const QuestPlace& place) {
    std::vector<int> targets;
    for (int index = 1; index <= game.data.gangQuest.size(); ++index) {
        const QuestEntry& quest = game.data.gangQuest[index];
        // Times are ignored, so the target of a toilet quest is placed outside shower time too,
        // although getQuestActionForChar then offers nothing for it.
        if (checkIfGangQuestComplete(game, index) || !questPlacePasses(quest, place, false)) continue;
        const QuestRow* action = actionRow(quest);
        if (!action || !among(kPlacedActions, action->key) || !isTargetRow(quest)) continue;
        const QuestRow& target = quest.items[1];
        if (target.key != "prisoner" && target.key != "guards") continue;
        // A value of 0 names nobody in particular, so there is no one to place.
        if (quest.questType == "solitary" || target.value == 0) continue;
        const auto& dead = game.data.deadList.vector();
        if (std::find(dead.begin(), dead.end(), target.value) != dead.end()) continue;
        targets.push_back(target.value);
    }
    return targets;
}

std::optional<std::vector<std::string>> getQuestActionForChar(Game& game, const QuestPlace& place, const QuestFigure& figure) {
    const bool roughPlace = place.locationName == "cell" || place.locationName == "outdoor" || place.isWork;
    return firstQuestOnFigure(game, place, figure, [&](int, const QuestEntry& quest) -> std::optional<std::vector<std::string>> {
        const QuestRow* row = actionRow(quest);
        if (!row) return std::nullopt;
        std::string action = row->key;
        // This must come before the rough-place test, because "dead" is not a rough action but
        // "kill" is. At shower time "dead" becomes "assassinate" and needs no rough place; in the
        // kitchen it becomes "kill" and is refused unless a work shift runs.
        if (action == "dead") action = place.showerTime ? "assassinate" : "kill";
        if (among(kRoughActions, action) && !roughPlace) return std::nullopt;
        return std::vector<std::string>{"deselect", action};
    });
}

std::optional<int> getQuestBarForChar(Game& game, const QuestPlace& place, const QuestFigure& figure) {
    // The index is returned instead of the action, so it is good only until gangQuest is reordered
    // or shortened.
    return firstQuestOnFigure(game, place, figure, [](int index, const QuestEntry& quest) -> std::optional<int> {
        const QuestRow* row = actionRow(quest);
        if (row && among(kBarActions, row->key)) return index;
        return std::nullopt;
    });
}

}  // namespace game
