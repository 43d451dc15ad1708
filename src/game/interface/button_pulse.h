#pragma once
// The press feedback of the game's buttons: three short pulses.
#include "game/core/pulsing.h"
#include "platform/input.h"

namespace game {

class Game;

// Pulses the touched node (a Pulsing one) on "began" and "moved" unless it is
// pulsing already: three times to 1.2 of its scale and back, 150 ms each.
// Claims every phase.
bool buttonPulse_f(Game& game, platform::TouchEvent& event);

}  // namespace game
