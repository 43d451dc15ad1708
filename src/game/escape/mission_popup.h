#pragma once
// The mission popup of a node of the escape map: the node's missions with
// what they need, and the plan's edits: choose a mission of a node that may
// be added, remove a planned step (and all after it), or, during an escape,
// move on to the next step.
#include <string>

namespace game {

class Game;

// Opens the popup for the node's label over a black backdrop (blocker slot 2).
void createMissionGrp(Game& game, const std::string& label);

// Shrinks the popup away; nothing when none is open or it is closing already.
void closeMissionGrp(Game& game);

// The back key closes the popup once it has opened.
void registerMissionPopupBackKey(Game& game);

}  // namespace game
