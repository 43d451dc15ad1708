#pragma once
// The day's confrontation on stage: the attacker walks in from the right
// edge, says what he wants and leaves the player his answers on the bar.
#include <string>

namespace game {

class Game;

// Without an event name: today's event (which uses up the day); else the
// named one. With useSelected the selected character is the attacker on the
// spot. True when a confrontation started.
bool createRandomEvent(Game& game, const std::string& event, bool useSelected);

// Installs the bar's createRandomEvent; once at load.
void setRandomEventHooks(Game& game);

}  // namespace game
