#pragma once
// The paid, traded and borrowed ways out of a confrontation: paying the
// guard off or snitching, buying one's life, calling on the gang or the
// guards, a joke or a bribe for a seat at lunch, and the weapon choice
// before a killing roll.

namespace game {

class CommandTable;

void registerWaysOutCommands(CommandTable& table);

}  // namespace game
