#pragma once
// The escape's commands over the wall and away: the roof top's rope and
// helicopter (and its boxing opponent's back button), the jump onto the
// moving bus, the cable over the high fence, the dogs and the cut fence, and
// the last ride to freedom.
namespace game {

class CommandTable;

void registerEscapeWallCommands(CommandTable& table);

}  // namespace game
