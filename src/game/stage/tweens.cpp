/*
 * Starts tweens through the runtime and records their handles in the figure's tranArray, which
 * cancelCharTransitions later walks. turnPart and figureClock both go through figureTween.
 * onFigure turns a plain step function into a completion, which lets one step start the next.
 */
#include "game/stage/tweens.h"

#include "game/figure/char_figure.h"
#include "game/game.h"
#include "platform/runtime.h"

namespace game {

namespace {

// Finished tweens are dropped from the list once it grows past this.
constexpr std::size_t kPruneAbove = 24;

void prune(Game& game, CharFigure& figure) {
    if (figure.tranArray.size() <= kPruneAbove) return;
    auto& transitions = game.runtime.transitions();
    // Handles of running tweens must stay, or a later cancel would miss them, so the list can
    // remain longer than the limit.
    std::erase_if(figure.tranArray, [&](platform::TransitionHandle h) { return !transitions.isActive(h); });
}

}  // namespace

platform::TransitionHandle figureTween(Game& game, CharFigure& figure, const platform::NodePtr& node,
                                       platform::Tween tween) {
    prune(game, figure);
    auto handle = game.runtime.transitions().to(node, std::move(tween));
    figure.tranArray.push_back(handle);
    return handle;
}

void turnPart(Game& game, CharFigure& figure, const platform::NodePtr& part, double degrees, double time,
              double delay) {
    figureTween(game, figure, part, {.rotation = degrees, .time = time, .delay = delay});
}

std::function<void(const platform::NodePtr&)> onFigure(Game& game, FigureStep step) {
    return [&game, step](const platform::NodePtr& node) {
        // The cast gives null for a node that isn't a CharFigure, and the step is then skipped.
        if (auto figure = std::dynamic_pointer_cast<CharFigure>(node)) step(game, *figure);
    };
}

void figureClock(Game& game, CharFigure& figure, double time, FigureStep then) {
    figureTween(game, figure, figure.shared_from_this(), {.time = time, .onComplete = onFigure(game, then)});
}

}  // namespace game
