#pragma once
// The game scene's own per-frame listener: every duty the game counts in
// frames, each subsystem's in one written order.

namespace game {

class Game;

// One frame of every duty.
void enterFrame_f(Game& game);

// Adds the listener; the last step of the scene's load. The session removes it.
void startFrameLoop(Game& game);

}  // namespace game
