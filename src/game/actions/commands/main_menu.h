#pragma once
// The main menu's commands: the confirmation of a picked prisoner and the
// outside links of the bar.

namespace game {

class CommandTable;

void registerMainMenuCommands(CommandTable& table);

}  // namespace game
