#pragma once
// Letting go of the selected character, walking off to the next place, the
// escape map's opening and closing, and choosing a tunnel to dig.

namespace game {

class CommandTable;

void registerLeavingCommands(CommandTable& table);

}  // namespace game
