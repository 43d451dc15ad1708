#pragma once
// The bottom bar group at the foot of the screen, and the not-enough banner
// that rises from behind it when a check fails.
#include "game/rules/rules_hooks.h"

namespace game {

class Game;
class CommandButton;

// Builds the bar group on the stage, its lower edge on the visible bottom, sets
// the showNotEnough hook to the banner and the bar's other hooks.
void createBtmNavGrp(Game& game);

// Shows the banner of that kind, replacing one still showing.
void createNotEnoughGrp(Game& game, NotEnoughKind kind);

// One frame of the banner text's blink: 12 frames shown, 4 hidden.
void blinkNotEnoughGrp(Game& game);

}  // namespace game
