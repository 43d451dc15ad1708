#pragma once
// The second cell block's boxing: signing up on registration day, and on
// fight day choosing a fighter and raising the bet on the boxing bet page.

namespace game {

class CommandTable;

void registerBoxingCommands(CommandTable& table);

}  // namespace game
