#pragma once
// The first arrival of the day in the yard or a cell block: the player tells,
// line after line (each press of "continue" plays the next), what the day
// brings: the parole hearing or its countdown, the execution, the release or
// their countdown, the rich trait's money, the gang tribute, new jokes and new
// nick names. The hearing and the execution move him there; the release ends
// the game. The medical condition is armed for the day.
namespace game {

class Game;

// Whether this arrival tells the day's news: the first of the day in the yard
// or a cell block, outside an escape.
bool announcementsDue(const Game& game);

// Tells the news, then runs the step the scene holds back for it
// (SceneGrp::afterAnnouncements): after the last line, or at once when there
// is nothing to tell.
void playDailyAnnouncements(Game& game);

}  // namespace game
