#include "game/interface/button_pulse.h"

#include "game/game.h"
#include "game/interface/command_button.h"
#include "platform/runtime.h"

namespace game {

namespace {

constexpr int kPulseCountdown = 5;  // three pulses: the countdown stops at 1
constexpr double kPulseScale = 1.2;
constexpr double kGrowMs = 50;
constexpr double kShrinkMs = 100;

void pulseStep(Game& game, CommandButton& button) {
    if (!button.parent()) return;  // removed meanwhile
    if (--*button.countAni <= 1) {
        button.countAni.reset();
        return;
    }
    auto& transitions = game.runtime.transitions();
    transitions.to(button.shared_from_this(),
                   {.xScale = button.countAniX * kPulseScale,
                    .yScale = button.countAniY * kPulseScale,
                    .time = kGrowMs,
                    .onComplete = [&game](const platform::NodePtr& grown) {
                        auto& self = static_cast<CommandButton&>(*grown);
                        game.runtime.transitions().to(grown, {.xScale = self.countAniX,
                                                              .yScale = self.countAniY,
                                                              .time = kShrinkMs,
                                                              .onComplete = [&game](const platform::NodePtr& back) {
                                                                  pulseStep(game, static_cast<CommandButton&>(*back));
                                                              }});
                    }});
}

}  // namespace

bool buttonPulse_f(Game& game, platform::TouchEvent& event) {
    const bool pressing = event.phase == platform::TouchPhase::began || event.phase == platform::TouchPhase::moved;
    auto* button = dynamic_cast<CommandButton*>(event.target.get());
    if (!pressing || !button || button->countAni) return true;
    button->countAni = kPulseCountdown;
    button->countAniX = button->xScale;
    button->countAniY = button->yScale;
    pulseStep(game, *button);
    return true;
}

}  // namespace game
