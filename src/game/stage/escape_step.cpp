/*
 * Reads the running escape's plan relative to escapeProgress, turning whatever is missing into ""
 * or null. The mission lookup builds on the requirement read.
 */
#include "game/stage/escape_step.h"

#include "game/game.h"
#include "game/rules/tables/game_table.h"

namespace game {

namespace {

const EscapePlanStep* stepAt(const Game& game, int offset) {
    // With escapeProgress 3, offset 1 reads entry 4.
    const int entry = game.table.escapeProgress + offset;
    return game.data.escapePlans.has(entry) ? &game.data.escapePlans[entry] : nullptr;
}

}  // namespace

std::string escapeStepLabel(const Game& game, int offset) {
    const EscapePlanStep* step = stepAt(game, offset);
    return step ? step->label : "";
}

std::string escapeStepRequirement(const Game& game, int offset, int requirement) {
    const EscapePlanStep* step = stepAt(game, offset);
    // The order matters: each check guards the access after it.
    if (!step || !step->requirements || !step->requirements->has(requirement)) return "";
    return (*step->requirements)[requirement].id;
}

const GuardedMission* guardedMission(const Game& game, std::span<const GuardedMission> table) {
    // Without a first requirement this is "", which matches only an entry whose mission is "".
    const std::string mission = escapeStepRequirement(game, 0, 1);
    for (const GuardedMission& entry : table)
        if (mission == entry.mission) return &entry;
    return nullptr;
}

}  // namespace game
