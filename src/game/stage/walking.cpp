/*
 * Moves figures along waypoints, decides what standing ones do next, and plays a fall with its
 * splash. A walk begins with walkToDestination and start set, which runs the step cycle; the
 * cycle's second half-step takes the first waypoint. Each later waypoint is taken here when the
 * previous move completes, until the array is empty and arrive carries out the finish function and
 * action. cancelCharTransitions must come before a new walk or fall, so that old clocks and moves
 * don't run alongside it.
 */
#include "game/stage/walking.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "game/core/scene_ids.h"
#include "game/game.h"
#include "game/stage/crowd_frame.h"
#include "game/stage/stage_hooks.h"
#include "game/figure/char_figure.h"
#include "game/stage/schedule.h"
#include "game/stage/tweens.h"
#include "game/stage/walk_cycle.h"
#include "game/interface/touch_helpers.h"
#include "platform/runtime.h"

namespace game {

namespace {

bool crowdScene(const SceneGrp& scene) {
    return (scene.whichScene == scenes::kKitchen && scene.lunchTime) || (scene.whichScene == scenes::kToilet && scene.showerTime);
}

bool keepsStepping(const std::string& action) {
    return action == "changeScene" || action == "kitchen_BackDown" || action == "killMe";
}

// Called before the waypoint is erased, so the size includes the leg about to begin: 1 means the
// last leg.
void lunchDepthFlags(CharFigure& f) {
    if (f.kitchen_walkin && f.destinationArray.size() <= 1) f.doNotSort = false;
    else if (f.kitchen_leave && f.destinationArray.size() <= 2) f.doNotSort = true;
}

void removeFromScene(Game& game, CharFigure& f) {
    SceneGrp& scene = game.sceneGrp;
    std::erase_if(scene.allCharArray, [&](const CharFigurePtr& c) { return c.get() == &f; });
    if (scene.mainChar.get() == &f) scene.mainChar.reset();
    f.removeSelf();
}

void arrive(Game& game, CharFigure& f) {
    // The finish function or the removal may drop other owners of the figure, so this reference
    // keeps it alive to the end. The action is copied because the finish function may set a new
    // one.
    const auto keep = f.shared_from_this();
    const std::string action = f.walkFinishAction;
    if (!keepsStepping(action)) {
        f.toDestination = false;
        f.destinationArray.clear();
        setEndWalk(f);
    }
    if (f.walkFinishFunction) {
        // Emptied before the call, so the function runs once and may itself install a successor.
        const auto finish = std::exchange(f.walkFinishFunction, nullptr);
        finish(game, f);
    }
    if (action == "changeScene") {
        cancelCharTransitions(game, f);
        goToScheduledLocation(game, f.notHere);
        return;
    }
    if (game.sceneGrp.changeSceneNow) return;
    if (action == "killMe") {
        cancelCharTransitions(game, f);
        removeFromScene(game, f);
    } else if (action == "toilet_shower" || action == "kitchen_sit" || action == "kitchen_BackDown") {
        walkFinishArrival(game, f, action);
    }
}

double radians(double degrees) { return degrees * std::numbers::pi / 180; }

void flyDrop(Game& game, platform::Group& splash) {
    Random& random = game.random;
    const int kind = random.random(1, 3);
    auto drop = std::make_shared<platform::Image>("blood" + std::to_string(kind) + ".png", 32, 32);
    const double size = random.random(1, 50) * 0.01 + 0.4;
    drop->xScale = drop->yScale = kind == 3 ? 2 * size : size;
    int angle = random.random(1, 360);
    // Angles below 70 are drawn again, up to twice, which makes them rare. Those that remain may
    // fly up to 150, the wider angles up to 50, so a few long drops stand out from a dense
    // cluster.
    if (angle < 70) {
        angle = random.random(1, 360);
        if (angle > 70) angle = random.random(1, 360);
    }
    drop->rotation = angle;
    const int distance = angle > 70 ? random.random(1, 50) : random.random(1, 150);
    const double dx = std::sin(radians(angle));
    const double dy = -std::cos(radians(angle));
    drop->x = dx * 10;
    drop->y = dy * 10;
    if (kind != 3) drop->rotation += random.random(1, 360);
    splash.insert(drop);
    // At angle 90 and distance 40 a drop starts at x = 10 and reaches x = 40 in 120 ms. The
    // longest flight, 450 ms, ends well within the splash's 2000 ms fade.
    game.runtime.transitions().to(drop, {.x = dx * distance, .y = 1.4 * dy * distance, .time = 3.0 * distance,
                                         .easing = platform::Easing::outQuad});
}

}  // namespace

WalkSpeed walkSpeed(const Game& game, bool fast, bool fastest) {
    if (!fast) return {};
    const SceneGrp& scene = game.sceneGrp;
    const bool crowd = crowdScene(scene);
    // A crowd scene outranks the main menu, and both outrank fastest, which counts only together
    // with fast.
    const double msPerUnit = crowd ? 4 : scene.whichScene == "mainMenu" ? 3 : fastest ? 7 : 12;
    if (crowd || fastest) return {msPerUnit, 120, 24, 120, 48};
    return {msPerUnit, 180, 54, 180, 60};
}

WalkSpeed walkSpeed(const Game& game, const CharFigure& f) { return walkSpeed(game, f.doubleSpd, f.tripleSpd); }

double getWalkTime(const Game& game, double from, double to, bool fast, bool fastest) {
    return walkSpeed(game, fast, fastest).msPerUnit * std::abs(to - from);
}

void walkToDestination(Game& game, CharFigure& f, bool start) {
    f.action = CharAction::walking;
    if (f.destinationArray.empty()) {
        arrive(game, f);
        return;
    }
    const WalkPoint next = f.destinationArray.front();
    // The longer axis sets the time for both: at 25 ms per unit, 100 across and 40 down give 2500
    // and 1000, so the move takes 2500.
    f.walkTimer = std::max(getWalkTime(game, f.x, next.x, f.doubleSpd, f.tripleSpd),
                           getWalkTime(game, f.y, next.y, f.doubleSpd, f.tripleSpd));
    if (next.x > f.x) f.dir = kDirRight;
    else if (next.x < f.x) f.dir = kDirLeft;
    f.faceLeft(f.dir != kDirRight);
    if (start) {
        // Set before the first half-step, because toDestination keeps a leftover endWalk from
        // stopping the cycle at once. The waypoint stays in the array for startMove to take, along
        // with the walkTimer worked out above.
        f.toDestination = true;
        cancelCharTransitions(game, f);
        walkStep1(game, f);
        return;
    }
    lunchDepthFlags(f);
    f.destinationArray.erase(f.destinationArray.begin());
    f.walkingTran = game.runtime.transitions().to(
        f.shared_from_this(),
        {.x = next.x, .y = next.y, .time = f.walkTimer, .onComplete = onFigure(game, [](Game& g, CharFigure& c) {
             walkToDestination(g, c);
         })});
}

void cancelCharTransitions(Game& game, CharFigure& f) {
    auto& transitions = game.runtime.transitions();
    for (const auto handle : f.tranArray) transitions.cancel(handle);
    // The waypoint move is stored in walkingTran and not in tranArray, so it needs its own cancel.
    transitions.cancel(f.walkingTran);
    f.walkingTran = {};
    f.tranArray.clear();
}

void updateCharAction(Game& game, CharFigure& f) {
    if (f.actionCount < f.actionCountChange || f.walkFinishAction == "killMe" || f.action == CharAction::walking) return;
    if (f.walkRange1 && f.walkRange2) {
        int draw = game.random.random(1, 2);
        // A walk has a chance of 1 in 2, or 3 in 4 with walkMore, which draws again after a 2.
        // Otherwise the figure falls through to the sway.
        if (draw == 2 && f.walkMore) draw = game.random.random(1, 2);
        if (draw == 1) {
            f.action = CharAction::walking;
            f.toWalk = true;
            walkStep1(game, f);
            f.faceLeft(f.dir != kDirRight);
        }
    }
    if (f.action != CharAction::standing) return;
    f.action = CharAction::swaying;
    // Until now the count held frames spent standing; from here idleSway2 counts sways with it,
    // against a maximum of 2 to 4.
    f.actionCount = 0;
    f.actionCountMax = 1 + game.random.random(1, 3);
    if (!f.lieDown && game.random.random(1, 2) == 2) f.faceLeft(!f.facingLeft());
    idleSway1(game, f);
}

void updateIdleChars(Game& game) {
    auto& figures = game.sceneGrp.allCharArray;
    // The index and the copied pointer keep the loop valid if a step changes the array.
    for (std::size_t i = 0; i < figures.size(); ++i) {
        const CharFigurePtr f = figures[i];
        if (f->action != CharAction::standing) continue;
        ++f->actionCount;
        updateCharAction(game, *f);
    }
}

void charDie(Game& game, CharFigure* given) {
    SceneGrp& scene = game.sceneGrp;
    const bool injured = scene.tempInjuredChar != nullptr;
    // A name serves one fall: the next fall takes whoever is named for it.
    const CharFigurePtr named = injured ? std::exchange(scene.tempInjuredChar, nullptr) : std::exchange(scene.tempDieChar, nullptr);
    scene.tempDieChar.reset();
    CharFigure* falling = named ? named.get() : given;
    if (!falling) return;
    CharFigure& f = *falling;
    f.action = CharAction::down;
    cancelCharTransitions(game, f);
    figureTween(game, f, f.head, {.x = -2, .rotation = -20, .time = 300});
    turnPart(game, f, f.bodyGrp, 0, 300);
    turnPart(game, f, f.body, 0, 300);
    turnPart(game, f, f.hand1, 30, 300);
    turnPart(game, f, f.hand2, -20, 300);
    turnPart(game, f, f.leg2, 10, 300);
    turnPart(game, f, f.leg1, 20, 200);

    f.bloodFloor = std::make_shared<platform::Image>("bloodFloor.png", 128, 50);
    f.bloodFloor->x = -15;
    f.bloodFloor->y = -30;
    f.insert(0, f.bloodFloor);
    const bool left = f.facingLeft();
    // A quarter turn against the body's, so the image lies level once the figure has fallen.
    f.bloodFloor->rotation = left ? -90 : 90;
    // The figure shifts 30 away from the side it faces, held within the stage: facing left at 280
    // it stops at 290, not 310.
    const double fallX = left ? std::min(f.x + 30, 290.0) : std::max(f.x - 30, 30.0);
    figureTween(game, f, f.shared_from_this(), {.x = fallX, .rotation = left ? 90.0 : -90.0, .time = 200});
    createBloodSplash(game, f, 0.5);
    f.die = true;
    f.bloodFloor->alpha = 0;
    figureTween(game, f, f.bloodFloor, {.alpha = 1, .time = 1000});
    const std::string face = injured ? "cry" : "dead";
    game.runtime.timers().after(
        1500,
        [&game, &f, face] { stageHooks(game).createDialogueFace(game, f, face); }, 1, f.shared_from_this());
}

void createBloodSplash(Game& game, CharFigure& f, double scale) {
    if (!game.sceneGrp.layer) return;
    auto splash = std::make_shared<platform::Group>();
    game.sceneGrp.layer->insert(splash);
    // The tween names only alpha, so the position, rotation and scale set below stay as they are.
    game.runtime.transitions().to(splash, {.alpha = 0, .time = 2000, .onComplete = removeDisplayObject});
    for (int i = 0; i < 30; ++i) flyDrop(game, *splash);
    splash->y = f.y - 50;
    splash->rotation = 270;
    splash->xScale = splash->yScale = scale;
    if (f.facingLeft()) {
        splash->x = f.x + 50;
    } else {
        splash->x = f.x - 50;
        // After the quarter turns above, the splash's own y axis runs across the stage, so a
        // negative yScale mirrors the spray sideways.
        splash->yScale = -scale;
    }
}

}  // namespace game
