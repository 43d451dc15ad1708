#pragma once
// The start of an escape from the escape map ("escapeNow": the save, the
// escape's music and run state, then the first step), the escape plan's help
// page ("escapeHelp"), and "escape", which leaves an escape scene once its
// step is done.
namespace game {

class CommandTable;
class Game;

void registerEscapeStartCommands(CommandTable& table);
// Fills hooks.startEscape and hooks.showEscapeHelp; once at load.
void setEscapeStartHooks(Game& game);

}  // namespace game
