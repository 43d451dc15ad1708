#include "game/stage/change_scene.h"

#include "game/figure/char_figure.h"
#include "game/game.h"
#include "game/hooks.h"
#include "game/stage/char_leave.h"
#include "game/stage/schedule.h"

namespace game {

void changeScene_f(Game& game) {
    SceneGrp& scene = game.sceneGrp;
    if (!scene.checkChangeScene) return;
    game.hooks.closeDialogue(game);
    game.hooks.closeRollDiceGrp(game, false);
    game.hooks.clearActionButtons(game);
    scene.changeSceneNow = true;
    scene.allCharClickable = false;
    const CharFigurePtr player = scene.mainChar;
    if (!player || player->lieDown) {
        goToScheduledLocation(game);
        return;
    }
    player->walkFinishAction = "changeScene";
    charLeave(game, *player, "changeScene");
}

void setChangeSceneHooks(Game& game) {
    game.hooks.changeScene_f = [](Game& g) { changeScene_f(g); };
}

}  // namespace game
