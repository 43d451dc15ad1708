#pragma once
// Persuading a person in a contested roll (an attacker, a guard who stepped
// in, a best friend who will not join at once) and recruiting the escape team.

namespace game {

class CommandTable;

void registerPersuasionCommands(CommandTable& table);

}  // namespace game
