#pragma once
// The first arrival of the day in the yard or a cell block: the player tells,
// line after line (each press of "continue" plays the next), what the day
// brings: the parole hearing or its countdown, the execution, the release or
// their countdown, the rich trait's money, the gang tribute, new jokes and new
// nick names. The hearing and the execution move him there; the release ends
// the game. The medical condition is armed for the day.
namespace game {

class Game;

void playDailyAnnouncements(Game& game);

}  // namespace game
