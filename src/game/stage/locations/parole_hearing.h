#pragma once
// The parole hearing in the warden's office: the parole officer at the desk
// hears five guards in turn, shows the score on the result page, and the
// warden gives the verdict; a granted parole ends the game.
namespace game {

class Game;

// The hearing's scene, built into the fresh office.
void buildParoleHearing(Game& game);

// Sends the player to his hearing now: the office is built for it.
void openParoleHearing(Game& game);

}  // namespace game
