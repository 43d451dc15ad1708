#pragma once
// Effects that make a change of a number visible: a burst of stars, a signed
// number rising where it changed, and a star flying to the bar that takes it.
#include <optional>

#include "platform/geometry.h"

namespace game {

class Game;
class StatBar;

// Ten stars flying apart from a screen point.
void createStarBurst(Game& game, double x, double y, double starScale, double burstScale);

// A sound, a star burst and the picture of the signed n rising at the point,
// or at the bar's fill end when a bar is given.
void showNumberPopUp(Game& game, double x, double y, int n, const StatBar* bar = nullptr);

// A star flies from the point to the bar (at barX on it, else at its fill
// end), where n pops up.
void flyStarToBar(Game& game, double x, double y, const StatBar& bar, int n, std::optional<double> barX = std::nullopt);
// The same flight to a content point (a relation bar's marker).
void flyStarToPoint(Game& game, double x, double y, platform::Point target, int n);

}  // namespace game
