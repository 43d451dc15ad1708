#pragma once
// The full-screen effect layer: pictures (hearts) float up from below the
// screen, swinging from side to side, while an effect is switched on.
#include <string>

namespace game {

class Game;

// Creates the layer on the stage; once, while the game scene loads. Sets the
// hooks startScreenEffect and stopScreenEffect.
void createScreenEffectGrp(Game& game);

// Switches new pictures on ("heart") or off; the risen ones float on.
void startScreenEffect(Game& game, const std::string& effectType);
void stopScreenEffect(Game& game);

// The per-frame step: every picture rises and swings, a new one comes every
// 4 to 12 frames while an effect is on, and the layer comes to the front.
void screenEffect_f(Game& game);

}  // namespace game
