#pragma once
// The afternoon pastimes of the cell blocks: the television of the first
// block and the gambling table of the third (the second block's boxing is in
// boxing.h).

namespace game {

class CommandTable;

void registerPastimeCommands(CommandTable& table);

}  // namespace game
