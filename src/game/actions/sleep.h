#pragma once
// Going to sleep in the own cell: the night report (the save point of the
// night, or the warning that an ending comes), the night itself with its
// dream, then the clock runs to 6 o'clock and the schedule moves the player.

namespace game {

class Game;

// The night report as a conversation queue, its first line said at once.
void goToSleep(Game& game);

// The night: energy for the hours slept, the dream's outcome panel, and on
// its close the clock and the next location.
void sleepOutcome(Game& game);

}  // namespace game
