/*
 * Builds square buttons in layers, with the frame picture at the bottom and the identifier's icon
 * over it. Both creators get their pictures from iconOnFrame and their position and parent from
 * place, and differ in behaviour. An icon button may glow and, when put on the bottom bar, is
 * recorded in the bar's list. An item button gets a handler that opens the identifier's page
 * through the interface hooks, if the bar's state or the button's own flag allows it.
 */
#include "game/interface/icon_buttons.h"

#include "game/game.h"
#include "game/interface/interface_hooks.h"
#include "game/interface/button_pulse.h"
#include "game/rules/tables/game_table.h"
#include "game/rules/tables/texts.h"
#include "game/shell/sounds.h"
#include "platform/image.h"
#include "platform/runtime.h"

namespace game {

namespace {

constexpr double kIconSize = 80;
constexpr double kFrameSize = 60;
constexpr double kGlowSize = 70;
constexpr double kGlowPauseMs = 50;
constexpr double kGlowFadeMs = 300;
constexpr int kLargeFrame = 6;
constexpr double kLargeFrameScale = 1.1;
constexpr double kListSlop = 5;  // a drag this far hands the touch to the list's scroll view

std::string framePicture(int frame) { return "b_btm" + std::to_string(frame) + ".png"; }

// Fades the glow out and in again for as long as it lies in a group.
void pulseGlow(Game& game, const platform::NodePtr& glow) {
    // This check ends the cycle, which otherwise restarts itself from the last callback. It runs
    // once per round, every 50 + 300 + 300 = 650 ms, so the glow must already be in a group when
    // the first call is made.
    if (!glow->parent()) return;
    auto& transitions = game.runtime.transitions();
    transitions.to(glow, {.alpha = 0,
                          .time = kGlowFadeMs,
                          .delay = kGlowPauseMs,
                          .onComplete = [&game](const platform::NodePtr& faded) {
                              game.runtime.transitions().to(
                                  faded, {.alpha = 1, .time = kGlowFadeMs, .onComplete = [&game](const platform::NodePtr& back) {
                                              pulseGlow(game, back);
                                          }});
                          }});
}

CommandButtonPtr iconOnFrame(Game& game, const std::string& id, const std::string& frame, double frameScale) {
    auto button = createCommandButton(game, id);
    // An empty name means no frame: b_btm is not assigned, and frameScale has no effect.
    if (!frame.empty()) {
        button->b_btm = button->insert(std::make_shared<platform::Image>(frame, kFrameSize, kFrameSize));
        button->b_btm->xScale = button->b_btm->yScale = frameScale;
    }
    button->icon = button->insert(
        std::make_shared<platform::Image>(game.texts.picture("b_all_" + id + ".png"), kIconSize, kIconSize));
    return button;
}

// Relies on the button being held by a shared pointer, as shared_from_this requires. Without a
// parent the button is only positioned, and the caller has to keep and insert it.
void place(CommandButton& button, double x, double y, platform::Group* parent) {
    button.x = x;
    button.y = y;
    if (parent) parent->insert(button.shared_from_this());
}

// The bar takes taps while it shows buttons or its tap-to-continue picture.
bool barTakesTaps(const Game& game) {
    const BtmNavGrp& bar = game.btmNavGrp;
    return !bar.buttonGrp.empty() || (bar.t_clickToContinue && bar.t_clickToContinue->isVisible);
}

// An ignored tap returns before the sound, so it stays silent.
void openItemPage(Game& game, const std::string& id, const ButtonFields& fields, double alpha) {
    if (!fields.alwaysCanClick && !barTakesTaps(game)) return;
    playSound(game, "mouseUp");
    interfaceHooks(game).createItemPage(game, id, fields.tempWho, fields.isPlayer, alpha);
}

}  // namespace

CommandButtonPtr createIconButton(Game& game, const std::string& id, double x, double y, platform::Group* parent,
                                  std::optional<int> frame, bool glow) {
    // Frame 1 means no frame here, whereas itemButtonFrame reads it as a choice by kind; the two
    // functions' frame arguments are not interchangeable.
    const std::string framePictureName = !frame ? "b_btm.png" : *frame == kAutoFrame ? "" : framePicture(*frame);
    auto button = iconOnFrame(game, id, framePictureName, 1);
    if (glow) {
        // Index 0 puts the glow behind the frame and icon, which are already in the button.
        button->b_glow = button->insert(0, std::make_shared<platform::Image>("b_glow2.png", kGlowSize, kGlowSize));
        button->b_glow->x = -2;
        button->b_glow->y = -1;
        pulseGlow(game, button->b_glow);
    }
    place(*button, x, y, parent);
    // Membership of this list matters beyond drawing: barTakesTaps treats a non-empty list as
    // permission for item buttons to open their pages.
    if (parent && parent == game.btmNavGrp.group.get()) game.btmNavGrp.buttonGrp.push_back(button);
    return button;
}

std::string itemButtonFrame(const Game& game, const std::string& id, std::optional<int> frame) {
    if (!frame) return "b_btm.png";
    if (*frame == kNoFrame) return "";
    if (*frame != kAutoFrame) return framePicture(*frame);
    // Items are tested before skills, so an identifier known as both gets the item frame.
    if (game.table.isItem(id)) return "b_btm3.png";
    return game.table.skillNumber(id) ? "b_btm.png" : "";
}

CommandButtonPtr createItemButton(Game& game, const std::string& id, double x, double y, platform::Group* parent,
                                  std::optional<int> frame, bool touchable, bool alwaysCanClick) {
    // An absent frame compares unequal to 6, so the default frame keeps scale 1.
    const double frameScale = frame == kLargeFrame ? kLargeFrameScale : 1;
    auto button = iconOnFrame(game, id, itemButtonFrame(game, id, frame), frameScale);
    if (touchable) {
        button->fields.alwaysCanClick = alwaysCanClick;
        button->pressSlop = kListSlop;
        button->slopEverywhere = false;
        // A raw pointer avoids a cycle: a shared one captured here would make the button keep
        // itself alive. It also lets the handler read the alpha at the time of the tap, not at
        // creation.
        CommandButton* self = button.get();  // the handler is owned by the button
        button->handler = [self](Game& g, const std::string& command, const ButtonFields& fields) {
            openItemPage(g, command, fields, self->alpha);
        };
        button->beforePress = [&game](platform::TouchEvent& event) { return buttonPulse_f(game, event); };
    } else {
        button->handler = {};
    }
    place(*button, x, y, parent);
    return button;
}

}  // namespace game
