#pragma once
// The target of a roll: the fixed or computed target of a solo roll, 1 on an
// opponent's turn (his total is rated instead), the opponent's total on the
// player's turn, the tunnel's length on a dig.
#include "game/rules/logic/roll_situation.h"

namespace game {

class Game;

int rollTarget(const Game& game, const RollSituation& situation);

// Energy a confrontation costs, as a positive amount (0 without an entry).
int energyCostOf(const Game& game, std::string_view action);

}  // namespace game
