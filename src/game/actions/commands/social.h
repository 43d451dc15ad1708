#pragma once
// Spending time with people: talking and flirting (a charisma roll into the
// relation), the gangs' pastimes (a roll into the gang's relation), and a
// best friend's lessons.

namespace game {

class CommandTable;

void registerSocialCommands(CommandTable& table);

}  // namespace game
