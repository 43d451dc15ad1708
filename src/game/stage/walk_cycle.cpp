/*
 * Animates a walk as two half-steps that start each other through a clock tween, and the idle sway
 * in the same way. The second half-step also starts the move across the stage that toDestination,
 * shortWalk or toWalk asks for. setEndWalk merely raises a flag, which the next half-step reads
 * before it poses anything. stopWalking then cancels the running tweens, turns the limbs back to
 * zero and leaves the figure standing for the idle count.
 */
#include "game/stage/walk_cycle.h"

#include "game/figure/char_figure.h"
#include "game/game.h"
#include "game/shell/sounds.h"
#include "game/stage/tweens.h"
#include "game/stage/walking.h"
#include "platform/runtime.h"

namespace game {

namespace {

// One play of a step sound, unless three already count.
void footstep(Game& game, int& counter, const char* sound) {
    if (counter >= kFootstepLimit) return;
    ++counter;
    playSound(game, sound);
    // The count drops again after kFootstepHoldMs, so the limit bounds the sounds started within
    // that time, separately for each counter.
    game.runtime.timers().after(kFootstepHoldMs, [&counter] { --counter; }, 1, game.root);
}

// The half-step's pose: head, body group and body, then the hands.
void swing(Game& game, CharFigure& f, double time, double head, double bodyGrp, double body) {
    turnPart(game, f, f.head, head, time);
    turnPart(game, f, f.bodyGrp, bodyGrp, time);
    turnPart(game, f, f.body, body, time);
}

void swingHands(Game& game, CharFigure& f, double time, double degrees) {
    if (f.noMoveArm) {
        f.hand1->rotation = 0;
        f.hand2->rotation = 0;
        return;
    }
    turnPart(game, f, f.hand1, degrees, time);
    turnPart(game, f, f.hand2, degrees, time);
}

// A move of the figure kept with its tweens.
void moveTo(Game& game, CharFigure& f, platform::Tween tween) { figureTween(game, f, f.shared_from_this(), std::move(tween)); }

WalkPoint takeFirstWaypoint(CharFigure& f) {
    const WalkPoint point = f.destinationArray.front();
    f.destinationArray.erase(f.destinationArray.begin());
    return point;
}

// A default argument is not part of a function's type, so walkToDestination needs this
// two-parameter wrapper to serve as a FigureStep.
void arriveAtWaypoint(Game& game, CharFigure& f) { walkToDestination(game, f); }

// The move that starts with the second half-step, when one is asked for.
void startMove(Game& game, CharFigure& f) {
    if (f.toDestination && !f.destinationArray.empty()) {
        const WalkPoint to = takeFirstWaypoint(f);
        f.walkingTran = game.runtime.transitions().to(
            f.shared_from_this(), {.x = to.x, .y = to.y, .time = f.walkTimer, .onComplete = onFigure(game, arriveAtWaypoint)});
        // endWalk is cleared too, since a leftover one would stop the steps while the figure is
        // still moving.
        f.toDestination = f.endWalk = f.toWalk = f.shortWalk = false;
    } else if (f.shortWalk && !f.destinationArray.empty()) {
        const WalkPoint to = takeFirstWaypoint(f);
        moveTo(game, f, {.x = to.x, .y = to.y, .time = f.walkTimer, .onComplete = onFigure(game, [](Game&, CharFigure& c) { setEndWalk(c); })});
        f.shortWalk = f.toWalk = false;
    } else if (f.toWalk && f.walkRange1 && f.walkRange2) {
        const bool left = f.dir == kDirLeft;
        const double target = left ? *f.walkRange1 : *f.walkRange2;
        // A figure already at the target gets a 1 ms tween, so the completion still ends the walk,
        // without a full walkTimer of stepping on the spot.
        const double time = f.x == target ? 1 : f.walkTimer;
        moveTo(game, f, {.x = target, .time = time, .onComplete = onFigure(game, [](Game&, CharFigure& c) { setEndWalk(c); })});
        // Flipped once the target is chosen, so the next range walk heads for the other end.
        f.dir = left ? kDirRight : kDirLeft;
        f.toWalk = false;
    }
}

// A half-step ends the cycle when the walk is over.
bool stopsHere(Game& game, CharFigure& f) {
    if (!f.endWalk || f.toDestination) return false;
    stopWalking(game, f);
    return true;
}

// One half-step: side 1 the first (leg 1 leads), -1 the second (leg 2 leads,
// and the move asked for begins).
void halfStep(Game& game, CharFigure& f, int side) {
    if (stopsHere(game, f)) return;
    const WalkSpeed speed = walkSpeed(game, f);
    const double t = speed.halfStep;
    const double d = speed.legDelay;
    const bool first = side > 0;
    footstep(game, first ? game.footsteps.walkSound : game.footsteps.walkSound2, first ? "step" : "step2");
    figureClock(game, f, t, first ? walkStep2 : walkStep1);
    if (!first) startMove(game, f);
    swing(game, f, t, -10 * side, -5 * side, 5 * side);
    swingHands(game, f, t, 20 * side);
    // With t = 300 and d = 90 the leading leg waits 90 ms and turns for 0.95 * 300 - 90 = 195,
    // done at 285. The other leg takes 270 - 90 = 180. Both finish before the clock starts the
    // next half-step at 300.
    turnPart(game, f, first ? f.leg1 : f.leg2, -60 * side, 0.95 * t - d, d);
    turnPart(game, f, first ? f.leg2 : f.leg1, -5 * side, 0.9 * t - d);
}

}  // namespace

void walkStep1(Game& game, CharFigure& f) { halfStep(game, f, 1); }

void walkStep2(Game& game, CharFigure& f) { halfStep(game, f, -1); }

void setEndWalk(CharFigure& f) { f.endWalk = true; }

void stopWalking(Game& game, CharFigure& f) {
    if (f.walkFinishAction == "killMe" || f.walkFinishAction == "changeScene") return;
    // This also cancels a pending half-step clock. It has to come before the stop pose, whose own
    // tweens would otherwise be cancelled with the rest.
    cancelCharTransitions(game, f);
    const WalkSpeed speed = walkSpeed(game, f);
    const double s = speed.stopTime;
    swing(game, f, s, 0, 0, 0);
    turnPart(game, f, f.hand1, 0, s);
    turnPart(game, f, f.hand2, 0, s);
    turnPart(game, f, f.leg2, 0, s);
    turnPart(game, f, f.leg1, 0, s - speed.stopDelay, speed.stopDelay);
    figureClock(game, f, s, [](Game&, CharFigure& c) { toStop2(c); });
    f.endWalk = false;
}

void toStop2(CharFigure& f) {
    f.action = CharAction::standing;
    f.actionCount = 0;
}

void idleSway1(Game& game, CharFigure& f) {
    swing(game, f, kAniTime, -5, -3, 3);
    figureClock(game, f, kAniTime, idleSway2);
}

void idleSway2(Game& game, CharFigure& f) {
    swing(game, f, kAniTime, 5, 3, -3);
    // The count is tested before it is raised, so a figure sways actionCountMax + 1 times: with a
    // maximum of 2 the tests see 0, 1 and 2, and the third sway leads to the stop.
    if (f.actionCount >= f.actionCountMax) {
        figureClock(game, f, kAniTime, stopWalking);
        return;
    }
    ++f.actionCount;
    figureClock(game, f, kAniTime, idleSway1);
}

}  // namespace game
