/*
 * Turns a due change, as updateClock marks it in checkChangeScene, into the player's walk off the
 * stage. The open dialogue, dice panel and buttons go first, then the scene is locked against
 * taps. With no player, or one lying down, there is nobody to walk, so the scheduled location is
 * opened at once.
 */
#include "game/stage/change_scene.h"

#include "game/game.h"
#include "game/bar/action_bar.h"
#include "game/bar/bar_hooks.h"
#include "game/interface/speech_bubble.h"
#include "game/figure/char_figure.h"
#include "game/stage/char_leave.h"
#include "game/stage/location.h"
#include "game/stage/schedule.h"
#include "game/roll/roll_hooks.h"

namespace game {

void changeScene_f(Game& game) {
    SceneGrp& scene = game.sceneGrp;
    if (!scene.checkChangeScene) return;
    closeDialogue(game, true);
    rollHooks(game).closeRollDiceGrp(game, false);
    clearActionButtons(game);
    scene.changeSceneNow = true;
    scene.allCharClickable = false;
    const CharFigurePtr player = scene.mainChar;
    if (!player || player->lieDown) {
        goToScheduledLocation(game);
        return;
    }
    // Set ahead of charLeave, which returns before storing its finish action when the shower or
    // lunch exit takes the figure over.
    player->walkFinishAction = "changeScene";
    charLeave(game, *player, "changeScene");
}

void setChangeSceneHooks(Game& game) {
    barHooks(game).changeScene_f.install([](Game& g) { changeScene_f(g); });
    barHooks(game).createLocation.install([](Game& g, const std::string& location) { createLocation(g, location); });
    barHooks(game).goToScheduledLocation.install([](Game& g) { goToScheduledLocation(g); });
}

}  // namespace game
