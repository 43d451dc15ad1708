#pragma once
// The fight-roll tutorial: three overlays over the first contests of a game
// (the opponent's panel, his reels and bonuses, the player's turn).
namespace game {

class Game;

// Shows the overlay of the tutorial's step (`tutorialRoll2`) and moves the step on.
void createTutorialRoll_f2(Game& game);

}  // namespace game
