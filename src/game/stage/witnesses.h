#pragma once
// Whether anyone could see the player slip away.

namespace game {

class Game;

// True when nobody but the player, the escape team, staff and ghosts is on
// stage, or in the sick bay. Otherwise the player says that there are too
// many eyes, the queue holds his second thought and the bar shows "continue".
bool checkNoWitnesses(Game& game);

}  // namespace game
