#pragma once
// The staff's services in the selected character's stage: the bribes of a
// guard or of the second boxer, and the four favours that yield an escape
// item (three key moulds and a sample ID card).

namespace game {

class CommandTable;

void registerStaffServiceCommands(CommandTable& table);

}  // namespace game
