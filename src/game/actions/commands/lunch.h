#pragma once
// The lunch hall's commands.

namespace game {

class CommandTable;

// The lunch hall's branch: choosing a table, eating, offering and taking
// food, the gang table's answers and leaving.
void registerLunchCommands(CommandTable& table);

}  // namespace game
