#pragma once
// The shower room's commands.

namespace game {

class CommandTable;

// The shower room's branch: the shower and soap rolls, the shower gel,
// staying for another turn, a lame joke and leaving.
void registerShowerCommands(CommandTable& table);

}  // namespace game
