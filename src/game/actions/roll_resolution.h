#pragma once
// The resolution of a roll once its last reel stops: the gang-job check, the
// dig, a roll panel's verdict and outcome, or a relation roll's follow-up.
namespace game {

class Game;

void resolveRoll(Game& game);

// Fills the hooks through which the rolls reach the resolution; once at load.
void setRollResolutionHooks(Game& game);

}  // namespace game
