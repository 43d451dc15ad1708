/*
 * Drives the fight tutorial by a step number kept in game.data. Steps 1 and 3 show their picture
 * and move on at once, to 2 and 4, while step 2 waits for fightTutorialPopupClosed to set 3. The
 * overlay on show is held in tutorialGrp2 and is removed before another replaces it.
 */
#include "game/actions/fight_tutorial.h"

#include <memory>

#include "game/actions/coach_layers.h"
#include "game/core/identifiers.h"
#include "game/game.h"
#include "game/shell/sounds.h"
#include "platform/runtime.h"

namespace game {

namespace {

constexpr double kBelowTopBar = 50;
constexpr double kAboveBonusPanel = 70;
constexpr double kPictureAboveBonusPanel = 60;
constexpr double kAboveBottomBar = 40;

}  // namespace

void createTutorialRoll_f2(Game& game) {
    playSound(game, "mouseUp");
    if (game.tutorialGrp2) game.tutorialGrp2->removeSelf();
    game.tutorialGrp2.reset();
    std::optional<int>& step = game.data.tutorialRoll2;
    if (!step || *step < 1 || *step > 3) return;

    auto overlay = std::make_shared<platform::Group>();
    const double top = topBarY(game) + kBelowTopBar;
    if (*step == 2) {
        const double panelY = game.opponentBonusGrp ? game.opponentBonusGrp->y : kContentHeight / 2;
        addVeilAbove(game, *overlay, panelY - kAboveBonusPanel);
        addVeil(game, *overlay, bottomBarY(game) - kAboveBottomBar, false);
        addCoachPicture(game, *overlay, "tutorial_roll6.png", panelY - kPictureAboveBonusPanel, 1);
    } else {
        // The callback runs this function again with the step already moved on. After step 1 it
        // shows step 2; after step 3 the step is 4, so the old overlay goes and no new one comes.
        addVeil(game, *overlay, top, true, [](Game& game) { createTutorialRoll_f2(game); });
        addCoachPicture(game, *overlay, *step == 1 ? "tutorial_roll5.png" : "tutorial_roll7.png", top, 0);
        step = *step == 1 ? 2 : 4;
    }
    game.runtime.stage().insert(overlay);
    game.tutorialGrp2 = overlay;
}

void fightTutorialPopupClosed(Game& game) {
    std::optional<int>& step = game.data.tutorialRoll2;
    if (step != 2) return;
    if (game.tutorialGrp2) game.tutorialGrp2->removeSelf();
    game.tutorialGrp2.reset();
    step = 3;
}

}  // namespace game
