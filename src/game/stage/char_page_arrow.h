#pragma once
// The character page's next-page arrow.
#include "platform/input.h"

namespace game {

class Game;

// On a touch's end, while no earlier page still slides away, turns the open
// page to the next one, which slides in from the right. Always true.
bool nextCharPage_f(Game& game, const platform::TouchEvent& event);

}  // namespace game
