#pragma once
// The end of a fight on the scene: its outcome panel, then the loser's fall
// or walk-off, the guards stepping in and the punishments, the run from the
// showers, the sick bay, solitary, the ring's exit, or the game's end.
#include <string>

#include "game/rules/logic/fight_outcome.h"

namespace game {

class Game;

// `action` is "beatUp", "kill", "assassinate" or "boxing"; never during an escape.
void resolveFightOutcome(Game& game, const std::string& action, FightSide side);

// The boxing night's closing line (a bet won or lost, or a fight won, which
// counts in the record), then only "leave".
void leaveTheRing(Game& game);

}  // namespace game
