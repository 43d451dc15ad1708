#pragma once
// The own cell's evening: reading a do-it-yourself item, the store room
// through the finished tunnel, training, crafting and going to sleep.

namespace game {

class CommandTable;

void registerNightCommands(CommandTable& table);

}  // namespace game
