#pragma once
// The training-roll tutorial of the first social roll: four coach marks on
// the roll's parts (what it is, the bonus panel, the reels, the action).

namespace game {

class Game;

// tutorialRoll states besides the steps 1 to 4.
inline constexpr int kRollTutorialDone = 5;

// Shows the coach mark of the current step (step 1 moves on to 2 as it shows).
void createTutorialRoll_f(Game& game);
// Removes the coach mark, if any.
void removeTutorialRoll(Game& game);
// Removes the coach mark and restarts the tutorial, while one of its steps is under way ("back").
void resetTutorialRoll(Game& game);
// Sets the hooks through which the pages and "back" reach the tutorial; once at load.
void setRollTutorialHooks(Game& game);

}  // namespace game
