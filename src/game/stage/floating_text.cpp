/*
 * Shows a short word over a point and lets one transition both lift it and end its life, so
 * callers keep no handle.
 */
#include "game/stage/floating_text.h"

#include "game/game.h"
#include "platform/runtime.h"
#include "platform/text.h"

namespace game {

namespace {

constexpr double kAbove = 70;
constexpr double kRise = 20;
constexpr double kSize = 16;
constexpr int kLowestAngle = -24;
constexpr int kHighestAngle = 25;

}  // namespace

void floatText(Game& game, const FloatingText& floating) {
    const auto& layer = game.sceneGrp.layer;
    // Without a scene layer the word is dropped.
    if (!layer) return;
    auto text = layer->insert(std::make_shared<platform::Text>(floating.text, floating.font, kSize));
    text->fill = floating.colour;
    text->x = floating.x;
    // For feet at y 400 the word starts at 330 and rises to 310.
    text->y = floating.y - kAbove;
    text->rotation = game.random.random(kLowestAngle, kHighestAngle);
    // The callback removes the node it is handed, so it captures nothing.
    game.runtime.transitions().to(text, {.y = text->y - kRise,
                                         .time = floating.riseMs,
                                         .easing = platform::Easing::outQuad,
                                         .onComplete = [](const platform::NodePtr& node) { node->removeSelf(); }});
}

}  // namespace game
