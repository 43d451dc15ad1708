/*
 * Picks, in a fixed order, the waiting tutorial that a closed popup moves on; the first case that
 * applies returns at once.
 */
#include "game/pages/popup_tutorials.h"

#include "game/game.h"
#include "game/pages/pages_hooks.h"
#include "game/roll/coach_mark.h"

namespace game {

namespace {

constexpr int kFightStepWaiting = 2;

}  // namespace

void popupClosedTutorials(Game& game, int trainingStepWaiting) {
    auto& training = game.data.tutorialRoll;
    if (pagesHooks(game).tutorialGrpShown(game) && training == trainingStepWaiting) {
        training = trainingStepWaiting + 1;
        pagesHooks(game).createTutorialRoll_f(game);
        return;
    }
    if (!game.tutorialGrp2) return;
    if (game.data.tutorialRoll2 == kFightStepWaiting) {
        pagesHooks(game).fightTutorialPopupClosed(game);
        return;
    }
    removeTutorialGrp2(game);
    // The test asks whether a step is stored, not whether it is non-zero, so a stored 0 becomes 1.
    if (game.data.tutorialRoll2) ++*game.data.tutorialRoll2;
}

}  // namespace game
