/*
 * Shows one coach mark at a time as an overlay held in game.tutorialGrp, chosen by the step in
 * game.data.tutorialRoll. Each call takes the previous overlay down before it builds the next, so
 * marks do not pile up. Steps 2 and 3 darken the screen around a part of the roll and read its
 * position from the group on stage. Other code reaches all this through the hooks on the pages.
 */
#include "game/actions/roll_tutorial.h"

#include <memory>

#include "game/actions/coach_layers.h"
#include "game/actions/fight_tutorial.h"
#include "game/core/identifiers.h"
#include "game/game.h"
#include "game/pages/pages_hooks.h"
#include "game/roll/spin_box.h"
#include "game/shell/sounds.h"
#include "platform/runtime.h"

namespace game {

namespace {

constexpr double kBandAbovePanel = 70;
constexpr double kBandBelowPanel = 50;
constexpr double kPictureAbovePanel = 50;
constexpr double kBandAboveReels = 50;
constexpr double kBandBelowReels = 31;
constexpr double kPictureAboveReels = 40;
constexpr double kAboveBottomBar = 30;

// Dark veils above and below a band around y, the picture's bottom edge above it.
void bandAround(Game& game, platform::Group& overlay, double y, double above, double below, double pictureAbove,
                const char* picture) {
    // With y = 300 and the panel's distances 70, 50 and 50, the clear band runs from 230 to 350
    // and the picture ends at 250.
    addVeilAbove(game, overlay, y - above);
    addVeil(game, overlay, y + below, false);
    addCoachPicture(game, overlay, picture, y - pictureAbove, 1);
}

}  // namespace

void removeTutorialRoll(Game& game) {
    if (game.tutorialGrp) game.tutorialGrp->removeSelf();
    game.tutorialGrp.reset();
}

void createTutorialRoll_f(Game& game) {
    playSound(game, "mouseUp");
    // Comes before the step is checked, so a call with the step unset or done still clears the
    // last mark.
    removeTutorialRoll(game);
    std::optional<int>& step = game.data.tutorialRoll;
    if (!step || *step < 1 || *step > 4) return;
    auto overlay = std::make_shared<platform::Group>();
    switch (*step) {
    case 1:
        // `step` refers to the game data, so a tap on the veil, which calls this function again,
        // shows mark 2. The other cases leave the step alone, and a repeated call draws the same
        // mark.
        step = 2;
        addVeil(game, *overlay, kContentHeight / 2 - kVeilHeight / 2, true, [](Game& game) { createTutorialRoll_f(game); });
        addCoachPicture(game, *overlay, "tutorial_roll1.png", kContentHeight / 2, 0.5);
        break;
    case 2: {
        const double panelY = game.playerBonusGrp ? game.playerBonusGrp->y : kContentHeight / 2;
        bandAround(game, *overlay, panelY, kBandAbovePanel, kBandBelowPanel, kPictureAbovePanel, "tutorial_roll2.png");
        break;
    }
    case 3: {
        const double reelsY = game.spinBoxGrp ? game.spinBoxGrp->my : kContentHeight / 2;
        bandAround(game, *overlay, reelsY, kBandAboveReels, kBandBelowReels, kPictureAboveReels, "tutorial_roll3.png");
        break;
    }
    default: {
        const double barTop = bottomBarY(game) - kAboveBottomBar;
        addVeilAbove(game, *overlay, barTop);
        addCoachPicture(game, *overlay, "tutorial_roll4.png", barTop, 1);
        break;
    }
    }
    game.runtime.stage().insert(overlay);
    game.tutorialGrp = overlay;
}

void resetTutorialRoll(Game& game) {
    const std::optional<int>& step = game.data.tutorialRoll;
    // A finished tutorial (5) is left alone. After a reset the step is unset, and no mark shows
    // until it is set again.
    if (!step || *step < 1 || *step >= kRollTutorialDone) return;
    removeTutorialRoll(game);
    game.data.tutorialRoll.reset();
}

void setRollTutorialHooks(Game& game) {
    pagesHooks(game).createTutorialRoll_f.install([](Game& game) { createTutorialRoll_f(game); });
    pagesHooks(game).tutorialGrpShown.install([](Game& game) { return game.tutorialGrp != nullptr; });
    pagesHooks(game).fightTutorialPopupClosed.install(fightTutorialPopupClosed);
}

}  // namespace game
