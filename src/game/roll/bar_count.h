#pragma once
// Counting a value into the bar a roll fills: the roll panel's bar, else the
// top relation panel's job bar, else its relation bar (the selected gang's,
// character's or phone contact's), with a star burst where the value comes
// from and a star flying to the bar.
#include "platform/geometry.h"

namespace game {

class Game;

// The leftmost point a star flies to on a bar.
inline constexpr double kBarLeftEnd = -88;

// Adds n and shows it; `from` is the content point the value comes from.
void countIntoBar(Game& game, platform::Point from, int n);

}  // namespace game
