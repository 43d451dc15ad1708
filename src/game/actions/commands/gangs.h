#pragma once
// The gang areas of the yard: joining the area's gang and, for the leader of
// another gang, taking it over by the gang's own script.

namespace game {

class CommandTable;

void registerGangCommands(CommandTable& table);

}  // namespace game
