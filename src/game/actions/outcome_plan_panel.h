#pragma once
// Shows an outcome plan of the roll rules on the outcome panel: its
// headline, its cards in order (each applying its change as it is added),
// the last closing the panel with the continuation.
#include "game/interface/outcome_panel.h"
#include "game/rules/logic/outcome_plan.h"

namespace game {

void showOutcomePlan(Game& game, const OutcomePlan& plan, Continuation continuation);

}  // namespace game
