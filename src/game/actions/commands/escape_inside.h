#pragma once
// The escape scenes inside the walls: the toilet, the store room, the kitchen
// door and the kitchen, the laundry, the toilet roof, the sick bay, the
// execution room's door and the execution room.

namespace game {

class CommandTable;

void registerEscapeInsideCommands(CommandTable& table);

}  // namespace game
