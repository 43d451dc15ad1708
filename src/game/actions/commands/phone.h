#pragma once
// The phone area's commands: asking the guard for a call, the contacts'
// calls with their talk, bribes, parcels, visits and purchases, and the
// call's own "back" and "back2".

namespace game {

class CommandTable;

void registerPhoneCommands(CommandTable& table);

}  // namespace game
