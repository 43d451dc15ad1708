#pragma once
// The new prisoner's tutorial, one saved state (GameData::tutorial): the
// cook's tour of the yard, the controls lesson in the yard, the cook's tour of
// the cell blocks and the closing line (states 1 to 11).

namespace game {

class Game;

// The tutorial's part of a yard or cell-block arrival, once the player stands:
// a tour stop (state 1), the lesson (state 2, yard) or the closing line
// (state 10, cell blocks). When the arrival tells the day's news, the step
// waits for its last line.
void tutorialArrival(Game& game);

// The answers to the tour's offer at the court yard.
void acceptTour(Game& game);
void refuseTour(Game& game);

// Sets the hook through which the yard and cell-block builders reach the tutorial; once at load.
void setTutorialHooks(Game& game);

}  // namespace game
