#pragma once
// The player's own cell, for the actions that change what it offers.
#include <string>

#include "game/core/one_list.h"

namespace game {

class Game;

// The cell's row ("cell1" to "cell3"): the four-men cell's leads to the store
// room once its tunnel is finished.
OneList<std::string> ownCellRow(const Game& game, const std::string& cell);

}  // namespace game
