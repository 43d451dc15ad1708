#pragma once
// The job boards' openers, giving a quest up, the gang menu and the gang and
// snitch information; the quest actions on a target (deliveries,
// confessions, writing in solitary).

namespace game {

class CommandTable;

void registerQuestCommands(CommandTable& table);

}  // namespace game
