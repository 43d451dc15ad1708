#include "game/figure/figure_ptrs.h"
#pragma once
// The guards step in after a won fight: a guard comes, the player is
// charged (solitary, a longer sentence, a life sentence or death row) and
// the ways out of a pending solitary are offered.
#include <string>


namespace game {

class Game;

// After a won fight (or a failed murder) outside the showers; `opponent` is the loser.
void guardsStepIn(Game& game, const std::string& action, const CharFigurePtr& opponent);

// The charge of a murder or of a beaten guard: 48 hours of solitary pending,
// the charge's outcome panel first in the queue.
void solitaryProcedure(Game& game);

}  // namespace game
