#pragma once
// Solitary's commands: sleeping when exhausted, going crazy to pass the time,
// a shower from the guard for a joke, and the escape's tunnel.
namespace game {

class CommandTable;

void registerSolitaryCommands(CommandTable& table);

}  // namespace game
