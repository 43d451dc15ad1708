#include "game/app/frame_loop.h"

#include "game/bar/bottom_bar.h"
#include "game/game.h"
#include "game/interface/bars.h"
#include "game/interface/speech_bubble.h"
#include "game/shell/borders.h"
#include "game/stage/crowd_frame.h"
#include "game/stage/figure_kit.h"
#include "game/stage/screen_effect.h"
#include "game/stage/walking.h"
#include "platform/runtime.h"

namespace game {

namespace {

// The bars that blink past their mark: the top bar's three needs, an open
// page's bars when it holds more than one, and the top relation panel's
// while it shows.
void blinkBars(Game& game) {
    for (const auto& bar : game.topNavGrp.myBarGrpArray)
        if (bar) blinkBar(*bar);
    if (const auto& page = game.skillPageGrp; page && page->barArray.size() > 1)
        for (const auto& watched : page->barArray) {
            const platform::NodePtr node = watched.get();
            if (auto* stat = dynamic_cast<StatBar*>(node.get())) blinkBar(*stat);
            if (auto* relation = dynamic_cast<RelationBar*>(node.get())) blinkBar(*relation);
        }
    const TopRelationGrp& panel = game.topRelationGrp;
    if (panel.group && panel.group->isVisible && panel.relationBar) blinkBar(*panel.relationBar);
}

}  // namespace

// In this order. The floating effect's own step comes first, as its
// listener was registered before this one.
void enterFrame_f(Game& game) {
    screenEffect_f(game);
    bringBordersToFront(game);
    updateCrowdPlaces(game);
    updateIdleChars(game);
    blinkBars(game);
    followFigureFaces(game);
    followSpeaker(game);
    animateSelectMarkers(game);
    blinkNotEnoughGrp(game);
    breatheTableGlows(game);
}

void startFrameLoop(Game& game) {
    game.enterFrameListener = game.runtime.frameListeners().add([&game](const platform::FrameEvent&) { enterFrame_f(game); });
}

}  // namespace game
