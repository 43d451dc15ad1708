#pragma once
// The confrontations: the fight menu, the contests of bullying, extorting,
// beating up, killing, assassinating and boxing (the opponent's roll, then
// the player's), the ends of a bully or extortion event, and drugging a boxer.
namespace game {

class CommandTable;

void registerFightCommands(CommandTable& table);

}  // namespace game
