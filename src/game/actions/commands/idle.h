#pragma once
// Passing an hour in the yard or the cell blocks: a nap, or idling with a
// small happening drawn from a deck.

namespace game {

class CommandTable;

void registerIdleCommands(CommandTable& table);

}  // namespace game
