/*
 * Keeps the parts of the bottom bar in step: the buttons, the notice line and the lunch display,
 * all held in game.btmNavGrp. A notice replaces the lunch display and, unless told otherwise, the
 * buttons, while restoreRow chooses the row to bring back from the current selection. Other layers
 * reach these functions through the hooks installed here.
 */
#include "game/bar/action_bar.h"

#include <algorithm>
#include <array>
#include <functional>
#include <string_view>

#include "game/bar/bar_buttons.h"
#include "game/bar/bar_hooks.h"
#include "game/interface/interface_hooks.h"
#include "game/interface/command_button.h"
#include "game/game.h"
#include "game/figure/char_figure.h"
#include "platform/runtime.h"
#include "platform/text.h"

namespace game {

namespace {

constexpr double kNoticeWidth = 300;
// With no roll panel open, its close restores the row after this long.
constexpr double kNoticeY = 10;
constexpr double kNoticeSize = 16;

// Resets the pointer too, since onlyIfNone reads it to tell whether a notice is showing.
void removeNotice(BtmNavGrp& bar) {
    if (bar.descriptionText) bar.descriptionText->removeSelf();
    bar.descriptionText.reset();
}

void removeLunchDisplay(BtmNavGrp& bar) {
    if (bar.lunchDisplay) bar.lunchDisplay->removeSelf();
    bar.lunchDisplay.reset();
}

}  // namespace

// Up to five buttons use slots from -129 to 131 in steps of 65. Six share the same 260 units in
// steps of 52, so the sixth still lands on 131.
double slotX(int k, int count) {
    const double lastSlotX = kFirstSlotX + kSlotPitch * (kBarSlots - 1);
    const double pitch = count > kBarSlots ? (lastSlotX - kFirstSlotX) / (count - 1) : kSlotPitch;
    return kFirstSlotX + pitch * (k - 1);
}

void clearActionButtons(Game& game) {
    for (const auto& button : game.btmNavGrp.buttonGrp) button->removeSelf();
    game.btmNavGrp.buttonGrp.clear();
}

// The onlyIfNone test comes first, so a standing notice leaves the buttons and the lunch display
// alone as well. keepButtons spares the buttons but not the lunch display.
void showActionNotice(Game& game, const std::string& text, bool keepButtons, bool onlyIfNone) {
    BtmNavGrp& bar = game.btmNavGrp;
    if (onlyIfNone && bar.descriptionText) return;
    if (!keepButtons) clearActionButtons(game);
    removeLunchDisplay(bar);
    removeNotice(bar);
    auto notice = std::make_shared<platform::Text>(text, kMyFont2, kNoticeSize, kNoticeWidth, platform::TextAlign::center);
    notice->y = kNoticeY;
    bar.descriptionText = bar.group->insert(notice);
}

// The lambdas choose between overloads and supply default arguments, which a plain function
// pointer cannot carry.
void setActionBarHooks(Game& game) {
    barHooks(game).showActionButtons.install([](Game& g, CharFigure* who) {
        if (who) showActionButtons(g, *who);
        else showLocationRow(g);
    });
    interfaceHooks(game).showActionRow.install([](Game& g, const ButtonRow& row) { showActionButtons(g, row); });
    interfaceHooks(game).clearActionButtons.install(clearActionButtons);
    barHooks(game).showActionNotice.install([](Game& g, const std::string& text) { showActionNotice(g, text); });
}

void showLocationRow(Game& game) { showActionButtons(game, game.sceneGrp.skillButtonArrays); }

void restoreRow(Game& game) {
    SceneGrp& scene = game.sceneGrp;
    // While the player is leaving no row is built, and allCharClickable keeps its value.
    if (scene.changeSceneNow) return;
    if (const CharFigurePtr selected = scene.currentSelectedChar) {
        if (!selected->isPlayer) barHooks(game).showTopRelationGrp(game, *selected);
        showActionButtons(game, *selected);
    } else {
        showLocationRow(game);
    }
    scene.allCharClickable = true;
}

}  // namespace game
