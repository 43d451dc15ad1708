#pragma once
// The sick bay's commands: leaving early, healing, the medication and the
// doctor's deal for a key card or a handcuff key.
namespace game {

class CommandTable;

void registerSickBayCommands(CommandTable& table);

}  // namespace game
