#pragma once
// The location builder: tears the current location down (a 600 ms fade behind
// the slot-3 blocker) and builds the named one from the location table.
#include <string>

namespace game {

class Game;

inline constexpr double kSceneFadeMs = 600;
inline constexpr int kSceneFadeBlocker = 3;

// Builds the location; isWork: entered off the daily schedule (a work shift,
// the sick bay after an injury, ...). An identifier with no builder gives an
// empty scene with the defaults.
void createLocation(Game& game, const std::string& id, bool isWork = false);

}  // namespace game
