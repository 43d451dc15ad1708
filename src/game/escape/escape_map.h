#pragma once
// The escape map: a horizontally scrolling picture of the prison, 1536 units
// wide, with the route nodes as pins, the planned route as lines with running
// dots, and the nodes that may be added next. A tap on a pin opens its
// mission popup.
#include <functional>

namespace game {

class Game;

inline constexpr double kEscapeMapWidth = 1536;

// Opens the map and refreshes it with the release hint.
void createEscapeMap(Game& game);

// Applies the plan's rules, redraws the pins and lines, sets the bar and
// `canEscape` (outside an escape) and scrolls to the node of interest.
void refreshEscapeMap(Game& game, bool showReleaseHint);

// Fades the map out in 500 ms and removes it; the tap-to-continue picture
// goes at once, and the slot is free at once. Then runs `then`.
void closeEscapeMap(Game& game, std::function<void(Game&)> then = {});

// The horizontal offset that shows a node at x in the middle of the screen.
double escapeMapOffsetFor(double nodeX, double visibleWidth);

// Fills the map's hooks and the escape team's, and registers the mission popup with the back key; once at load.
void loadEscape(Game& game);

}  // namespace game
