#pragma once
// Tweens that belong to a figure: kept in its tranArray so that one cancel
// stops them all.
#include <functional>

#include "game/figure/figure_ptrs.h"
#include "platform/transitions.h"

namespace game {

class Game;

using FigureStep = void (*)(Game&, CharFigure&);

// Starts a tween of a node and keeps it with the figure.
platform::TransitionHandle figureTween(Game& game, CharFigure& figure, const platform::NodePtr& node,
                                       platform::Tween tween);
// Turns a part of the figure to an angle.
void turnPart(Game& game, CharFigure& figure, const platform::NodePtr& part, double degrees, double time,
              double delay = 0);
// A bare tween on the figure whose completion is the step; it ends silently once the figure is removed.
void figureClock(Game& game, CharFigure& figure, double time, FigureStep then);
// The completion that runs a step on the figure a tween moved.
std::function<void(const platform::NodePtr&)> onFigure(Game& game, FigureStep step);

}  // namespace game
