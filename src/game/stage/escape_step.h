#pragma once
// What the running escape's plan asks of the scene it reaches: the route node
// and the requirements of a plan step counted from the current one.
#include <string>

namespace game {

class Game;

// Offset 0 is the step being played (entry escapeProgress), 1 the next one.
// The step's route-node label; "" when the plan has no such step.
std::string escapeStepLabel(const Game& game, int offset);
// The id of the step's requirement (from 1); "" when there is none.
std::string escapeStepRequirement(const Game& game, int offset, int requirement);

}  // namespace game
