#pragma once
// The command table of the dispatcher, filled by every group of commands.

namespace game {

class Game;

// Builds the table from every group's registration, once at load.
void loadCommandTable(Game& game);

}  // namespace game
