/*
 * Sends a figure out of the scene in one of two ways. The toilet and the kitchen first offer it to
 * a hook, which returns true when it has taken the figure over; otherwise the figure gets
 * waypoints from exitPath and walks them at raised speed. The finish action decides what happens
 * on arrival.
 */
#include "game/stage/char_leave.h"

#include "game/core/scene_ids.h"
#include "game/game.h"
#include "game/stage/stage_hooks.h"
#include "game/figure/char_figure.h"
#include "game/stage/walking.h"

namespace game {

namespace {

constexpr long long kNeverIdle = 100000000000000;  // 10 to the 14th
constexpr double kExitRight = 370;
constexpr double kExitLeft = -10;

// The lower exit: down by the drop, then off to the right.
struct LowerExit {
    const char* scene;
    double drop;
};
constexpr LowerExit kLowerExits[] = {{scenes::kOutdoor3, 20}, {scenes::kCell2, 40}, {scenes::kCell5, 40}, {scenes::kCell6, 40}};

}  // namespace

std::vector<WalkPoint> exitPath(const Game& game, const CharFigure& f) {
    const SceneGrp& scene = game.sceneGrp;
    // In kCell2 a figure at y 200 with charLeaveMove goes down to y 240, then right to x 370. The
    // bullyChar skips this detour, as does a scene not in the table.
    if (f.charLeaveMove && scene.bullyChar.get() != &f)
        for (const LowerExit& exit : kLowerExits)
            if (scene.whichScene == exit.scene) return {{f.x, f.y + exit.drop}, {kExitRight, f.y + exit.drop}};
    if (f.charLeaveMoveLeft) return {{kExitLeft, f.y}};
    return {{kExitRight, f.y}};
}

void charLeave(Game& game, CharFigure& f, std::optional<std::string> finishAction) {
    // The cancelling and the idle stop come before the hooks, so they also hold when a hook takes
    // the figure and the function returns early.
    cancelCharTransitions(game, f);
    f.actionCountChange = kNeverIdle;
    const SceneGrp& scene = game.sceneGrp;
    if (scene.whichScene == scenes::kToilet && !scene.isWork && stageHooks(game).walkOutOfScene(game, f)) return;
    if (scene.whichScene == scenes::kKitchen && scene.lunchTime && stageHooks(game).leaveKitchen(game, f)) return;
    f.walkFinishAction = finishAction.value_or("killMe");
    f.destinationArray = exitPath(game, f);
    f.cannotClick = true;
    f.doubleSpd = true;
    if (f.isPlayer) f.tripleSpd = true;
    walkToDestination(game, f, true);
}

}  // namespace game
