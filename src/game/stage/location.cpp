#include "game/stage/location.h"

#include "game/game.h"
#include "game/bar/bar_hooks.h"
#include "game/stage/stage_hooks.h"
#include "game/interface/blockers.h"
#include "game/interface/speech_bubble.h"
#include "game/stage/location_table.h"
#include "game/stage/walking.h"
#include "game/roll/roll_hooks.h"
#include "platform/runtime.h"

namespace game {

namespace {

// The old layer fades over the new one; its fade removes the slot-3 blocker
// only while that blocker is still the one this teardown made.
void fadeOut(Game& game, const std::shared_ptr<platform::Group>& layer, const std::shared_ptr<Blocker>& blocker) {
    std::weak_ptr<Blocker> made = blocker;
    game.runtime.transitions().to(layer, {.alpha = 0, .time = kSceneFadeMs, .onComplete = [&game, made](const platform::NodePtr& node) {
                                              if (node) node->removeSelf();
                                              const auto current = blockerIn(game, kSceneFadeBlocker);
                                              if (current && current == made.lock()) destroyBlocker(game, kSceneFadeBlocker);
                                          }});
}

// The old scene ends; its layer, with the blocker that holds it, is left to fade.
struct OldScene {
    std::shared_ptr<platform::Group> layer;
    std::shared_ptr<Blocker> blocker;
};

OldScene tearDown(Game& game) {
    SceneGrp& old = game.sceneGrp;
    if (!old.layer) return {};
    if (old.menu && old.menu->signBoardFix) game.runtime.frameListeners().remove(old.menu->signBoardFix);
    removeDialogue(game);
    barHooks(game).deselectChar(game);
    rollHooks(game).hideSpinBoxGrp(game);
    const auto blocker = createBlocker(game, "noColor", kSceneFadeBlocker);
    stageHooks(game).removeAllFaces(game);
    for (const CharFigurePtr& figure : old.allCharArray) cancelCharTransitions(game, *figure);
    return {old.layer, blocker};
}

void startScene(Game& game, const std::string& id, bool isWork) {
    auto layer = std::make_shared<platform::Group>();
    game.sceneGrp = SceneGrp{};
    game.dispatch = DispatchMemory{};  // the presses of the old scene are forgotten with it
    SceneGrp& scene = game.sceneGrp;
    scene.layer = layer;
    game.runtime.stage().insert(layer);
    if (const auto blocker = blockerIn(game, kSceneFadeBlocker)) blocker->toFront();
    layer->toBack();
    scene.whichScene = id;
    scene.isWork = isWork;
}

// The new layer shows, and the old one fades over it, once the new place's
// pictures are decoded (off the frame where frames are drawn; at once elsewhere).
void showWhenPicturesReady(Game& game, OldScene old) {
    const std::shared_ptr<platform::Group> layer = game.sceneGrp.layer;
    const bool wasVisible = layer->isVisible;
    auto ready = std::make_shared<bool>(false);
    game.runtime.preparePictures(*layer, [&game, old, ready, wasVisible, weak = std::weak_ptr(layer)] {
        *ready = true;
        const auto shown = weak.lock();
        if (!shown) return;  // the session ended
        shown->isVisible = wasVisible;
        if (old.layer) fadeOut(game, old.layer, old.blocker);
    });
    if (!*ready) layer->isVisible = false;
}

}  // namespace

void createLocation(Game& game, const std::string& id, bool isWork) {
    OldScene old = tearDown(game);
    startScene(game, id, isWork);
    if (const LocationBuilder* build = locationTable().find(id)) (*build)(game);
    showWhenPicturesReady(game, std::move(old));
    if (id == "mainMenu") return;
    stageHooks(game).arrivalRules(game);
    if (!game.sceneGrp.barSettled) barHooks(game).showActionButtons(game, nullptr);
}

}  // namespace game
