#pragma once
// A loaded game whose first screen, the main menu, is taken away at once
// (its scene, header and row):
// for tests of a place's build or of a widget on a quiet stage.
#include "game/game.h"
#include "game/interface/interface_hooks.h"
#include "game/stage/main_menu.h"
#include "platform/runtime.h"

namespace game::test {

inline void clearFirstScreen(Game& game) {
    SceneGrp& scene = game.sceneGrp;
    if (scene.layer) scene.layer->removeSelf();
    if (scene.menu && scene.menu->signBoardFix) game.runtime.frameListeners().remove(scene.menu->signBoardFix);
    game.sceneGrp = SceneGrp{};
    game.dispatch = DispatchMemory{};  // the presses of the old scene are forgotten with it
    removeMainMenuHeader(game);
    interfaceHooks(game).clearActionButtons(game);
}

}  // namespace game::test
