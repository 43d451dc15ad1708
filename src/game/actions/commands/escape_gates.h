#pragma once
// The escape scenes at the guarded gates: the prison bus, the court yard at
// night, the main gate, the warden's office and the security room.

namespace game {

class CommandTable;

void registerEscapeGateCommands(CommandTable& table);

}  // namespace game
