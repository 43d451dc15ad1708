#pragma once
// The three ways an escape ends the game, each through the one ending
// function: out and free, caught, or dead trying. Each shows its outcome
// panel, then every new title, writes the hall of fame and opens the final
// page.
namespace game {

class Game;

// Freedom: every figure of the scene that can still be tapped is left behind
// (recorded in `abandoned`); the escape-team, record and plan titles follow.
void escapeSucceed(Game& game);
// Caught by a guard: "t_final_captured".
void escapeFailed(Game& game);
// Fallen during the escape: "t_final_deadEscape".
void escapeDied(Game& game);

}  // namespace game
