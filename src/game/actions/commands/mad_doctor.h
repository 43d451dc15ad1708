#pragma once
// The mad doctor's operations on a characteristic, in the selected character's stage.

namespace game {

class CommandTable;

void registerMadDoctorCommands(CommandTable& table);

}  // namespace game
