/*
 * Runs a button's press pulse as a chain of transitions: grow, shrink, then the next step from the
 * completion callback. The countdown and the resting scale live in the node's Pulsing part, so the
 * callbacks need only the node they are handed.
 */
#include "game/interface/button_pulse.h"

#include "game/game.h"
#include "platform/runtime.h"

namespace game {

namespace {

constexpr int kPulseCountdown = 5;  // three pulses: the countdown stops at 1
constexpr double kPulseScale = 1.2;
constexpr double kGrowMs = 50;
constexpr double kShrinkMs = 100;

void pulseStep(Game& game, const platform::NodePtr& node) {
    auto* pulse = dynamic_cast<Pulsing*>(node.get());
    if (!pulse || !node->parent()) return;  // removed meanwhile
    // Counting from 5, the calls see 4, 3 and 2 and pulse, and the fourth sees 1 and ends. The
    // reset lets a later touch start a new pulse.
    if (--*pulse->countAni <= 1) {
        pulse->countAni.reset();
        return;
    }
    auto& transitions = game.runtime.transitions();
    // Both targets come from the stored scale, so pulses don't build up: a button at 0.5 grows to
    // 0.6 and returns to 0.5.
    transitions.to(node, {.xScale = pulse->countAniX * kPulseScale,
                          .yScale = pulse->countAniY * kPulseScale,
                          .time = kGrowMs,
                          .onComplete = [&game](const platform::NodePtr& grown) {
                              const auto* self = dynamic_cast<Pulsing*>(grown.get());
                              game.runtime.transitions().to(grown, {.xScale = self->countAniX,
                                                                    .yScale = self->countAniY,
                                                                    .time = kShrinkMs,
                                                                    .onComplete = [&game](const platform::NodePtr& back) {
                                                                        pulseStep(game, back);
                                                                    }});
                          }});
}

}  // namespace

bool buttonPulse_f(Game& game, platform::TouchEvent& event) {
    const bool pressing = event.phase == platform::TouchPhase::began || event.phase == platform::TouchPhase::moved;
    auto* pulse = dynamic_cast<Pulsing*>(event.target.get());
    // A pulse in progress must not be restarted, or the enlarged scale of that moment would be
    // stored as the resting one.
    if (!pressing || !pulse || pulse->countAni) return true;
    pulse->countAni = kPulseCountdown;
    pulse->countAniX = event.target->xScale;
    pulse->countAniY = event.target->yScale;
    pulseStep(game, event.target);
    return true;
}

}  // namespace game
