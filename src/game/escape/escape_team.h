#pragma once
// The escape party's entrance into an escape scene and its exit to the
// escape map: the player first, then the escape team one after another.
#include "game/stage/escaptist_options.h"

namespace game {

class Game;

// Brings the player and the escape team in from the scene's side and, when
// the player has arrived, runs the options' talk and shows the scene's row.
void createEscaptist(Game& game, const EscaptistOptions& options = {});

// Takes the party out of the scene (on foot, or aboard the bus) and opens
// the escape map. A member whose figure is not on stage is passed over, so
// the last walker present (or the player) opens the map.
void escaptistLeave(Game& game);

// Installs the stage's createEscaptist and escaptistLeave; once at load.
void setEscapeTeamHooks(Game& game);

}  // namespace game
