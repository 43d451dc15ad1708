#pragma once
// What the running escape's plan asks of the scene it reaches: the route node
// and the requirements of a plan step counted from the current one.
#include <span>
#include <string>

namespace game {

class Game;

// Offset 0 is the step being played (entry escapeProgress), 1 the next one.
// The step's route-node label; "" when the plan has no such step.
std::string escapeStepLabel(const Game& game, int offset);
// The id of the step's requirement (from 1); "" when there is none.
std::string escapeStepRequirement(const Game& game, int offset, int requirement);

// A guarded step's mission (the first requirement of the step being played):
// its button ("" for a notice), the disguise ("" keeps the clothes) and the
// guard's line (an entry of the scene's escapeD list, 0 for none).
struct GuardedMission {
    const char* mission;
    const char* button;
    const char* cloth = "";
    int line = 0;
    const char* colour = "";
};
// The table's entry for the step being played; null when the table has none.
const GuardedMission* guardedMission(const Game& game, std::span<const GuardedMission> table);

}  // namespace game
