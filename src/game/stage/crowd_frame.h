#pragma once
// The per-frame duties of the shower room and the lunch hall, their depth
// order, the choreographed exits and arrivals, and their hooks.
#include <string>

namespace game {

class CharFigure;
class Game;

// The figures marked doNotSort come to the front in ascending y (equal y
// keeps their order in allCharArray).
void sortUnsortedChars(Game& game);

// The lunch hall's depth order: the unsorted figures, then each table row's
// diners (seats 1 to 6) and its table, row by row, then the guard.
void sortKitchenChars(Game& game);

// At lunch: the food line's counter and the depth order. In the toilet: the
// shower counter, the unsorted figures' order and the running water.
void updateCrowdPlaces(Game& game);

// The visible table glows breathe between 0.97 and 1.03.
void breatheTableGlows(Game& game);

// The choreographed exits: of the shower room at shower time, of the lunch
// hall at lunch; false (nothing done) at other times.
bool showerExit(Game& game, CharFigure& figure);
bool lunchExit(Game& game, CharFigure& figure);

// The arrival actions "toilet_shower", "kitchen_sit" and "kitchen_BackDown" at the end of a walk.
void walkFinishArrival(Game& game, CharFigure& figure, const std::string& action);

// Installs walkOutOfScene, leaveKitchen and startLunch; once at load.
void setCrowdHooks(Game& game);

}  // namespace game
