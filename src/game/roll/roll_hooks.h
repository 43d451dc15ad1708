#pragma once
// The roll panels' side of the hooks.

namespace game {

class Game;

// Sets the hooks through which the layers below reach the roll panels; once at load.
void setRollHooks(Game& game);

}  // namespace game
