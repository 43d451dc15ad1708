#pragma once
// The commands of work.

namespace game {

class CommandTable;

// Work: going to the work place off the schedule, the pay panel, a shift of
// one to four hours, and paying a co-worker to leave.
void registerWorkShiftCommands(CommandTable& table);

}  // namespace game
