#pragma once
// The start of an escape from the escape map ("escapeNow": the save, the
// escape's music and run state, then the first step), the escape plan's help
// page ("escapeHelp"), and "escape", which leaves an escape scene once its
// step is done.
namespace game {

class CommandTable;
class Game;

void registerEscapeStartCommands(CommandTable& table);
// The escape map's "escapeNow": saves the game and starts the escape, or says where it must start.
void startEscape(Game& game);
// The escape map's "escapeHelp": the escape plan's help page.
void showEscapeHelp(Game& game);

}  // namespace game
