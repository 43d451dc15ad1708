#include "game/figure/figure_ptrs.h"
#include "game/figure/walk_point.h"
#pragma once
// A figure walks out of the current scene along the scene's exit path.
#include <optional>
#include <string>
#include <vector>


namespace game {

class Game;

// Stops the figure's idling for good and walks it off: by the shower room's
// or the lunch hall's own exit where they apply, else by the scene's exit
// path with the finish action ("killMe" when none is given).
void charLeave(Game& game, CharFigure& figure, std::optional<std::string> finishAction = {});

// The waypoints of the ordinary exit path of a figure in the current scene.
std::vector<WalkPoint> exitPath(const Game& game, const CharFigure& figure);

}  // namespace game
