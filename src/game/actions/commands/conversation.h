#pragma once
// The conversation queue on "continue", leaving a place ("leaveScene",
// "leaveSleep") and the generic "back".

namespace game {

class CommandTable;

void registerConversationCommands(CommandTable& table);

}  // namespace game
