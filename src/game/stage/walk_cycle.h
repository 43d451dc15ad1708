#include "game/figure/figure_ptrs.h"
#pragma once
// The two half-steps of the walk cycle, the stop pose and the idle sway.

namespace game {

class Game;

inline constexpr double kAniTime = 300;

void walkStep1(Game& game, CharFigure& figure);
void walkStep2(Game& game, CharFigure& figure);
// The cycle stops at its next half-step.
void setEndWalk(CharFigure& figure);
void stopWalking(Game& game, CharFigure& figure);
void toStop2(CharFigure& figure);
void idleSway1(Game& game, CharFigure& figure);
void idleSway2(Game& game, CharFigure& figure);

}  // namespace game
