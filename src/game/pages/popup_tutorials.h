#pragma once
// The roll tutorials wait for an information popup (a reel's stat popup, an
// icon's item page) to close, and move on once it has gone.
namespace game {

class Game;

// The training-roll tutorial at step 2 moves to 3 and shows it; else the
// fight-roll tutorial's or the item coach mark's overlay goes and the fight
// tutorial's step moves on.
void popupClosedTutorials(Game& game, int trainingStepWaiting);

}  // namespace game
