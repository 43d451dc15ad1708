#pragma once
// Digging a tunnel: a destination of the tunnel choice opens the tunnel's
// digging panel (or says that it is finished), "digTunnel2" digs with the
// tools and 20 energy, and "petCreeper" lets the creeper blast 60 units.
#include <string>

namespace game {

class CommandTable;
class Game;

void registerTunnelDiggingCommands(CommandTable& table);
// Installs the commands' digTunnelTo; once at load.
void setTunnelDiggingHooks(Game& game);

// The digging panel's row after a dig: "back" and "digTunnel" carrying
// "digTunnel" and "digTunnel2", then "petCreeper"; only leaving when a change
// of location is due.
void showDigRow(Game& game);
// A finished tunnel's after-effect: the four-men cell's row gains the way
// to the store room while the player is in that cell.
void openTunnelPassage(Game& game, const std::string& tunnel);

}  // namespace game
