#pragma once
// The fight-roll tutorial: three overlays over the first contests of a game
// (the opponent's panel, his reels and bonuses, the player's turn).
namespace game {

class Game;

// Shows the overlay of the tutorial's step (`tutorialRoll2`) and moves the step on.
void createTutorialRoll_f2(Game& game);

// A reel's stat popup or a bonus icon's information page has closed: the
// blocking step's overlay goes and the player's turn will show the last step.
void fightTutorialPopupClosed(Game& game);

}  // namespace game
