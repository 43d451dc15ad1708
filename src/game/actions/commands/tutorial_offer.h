#pragma once
// The answers to the cook's offer of the tour at the court yard.

namespace game {

class CommandTable;

void registerTutorialOfferCommands(CommandTable& table);

}  // namespace game
