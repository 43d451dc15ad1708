#pragma once
// The game clock: every hour that passes goes through updateClock, which
// keeps the countdowns, rolls the day over at midnight, writes the clock and
// the days left on the top bar, marks the change of location that the day's
// schedule asks for and makes the day's random event due.
#include <string>

namespace game {

class Game;

// The hours at which the schedule sends the player elsewhere.
inline constexpr int kScheduleHours[] = {6, 12, 13, 19, 20};

// Advances the clock by whole hours (0 only refreshes the texts and re-tests
// the hour). It never moves the player: it marks the change as due.
void updateClock(Game& game, int hours);

// The clock's twelve-hour text: 0 gives "12:00 AM", 19 "7:00 PM".
std::string clockText(int hour);

// Installs the pages' updateClock.
void setClockHooks(Game& game);

}  // namespace game
