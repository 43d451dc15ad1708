#pragma once
// The start of a roll: the owned bonuses are counted into the bar one by
// one, 300 ms apart, then the reels spin.
namespace game {

class Game;

// With reset the count starts over at the first icon, the bar goes back to 0
// (a dig's keeps its progress) and used reels slide in again: a repeated roll
// on a panel that is still open.
void startRoll(Game& game, bool reset = false);

}  // namespace game
