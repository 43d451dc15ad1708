/*
 * Checks how figures walk, stroll, sway and fall by advancing a simulated clock and reading the
 * figure's fields at chosen moments. A walk starts in walkToDestination; half-steps then swing the
 * limbs while the figure moves, and arrival leads to the stop pose and the finish action. Idle
 * behaviour goes through updateCharAction, which decides when actionCount has reached
 * actionCountChange, so the tests set the two equal to force a decision. Falls go through charDie,
 * which takes its figure from one of two scene slots or from an argument.
 */
#include <gtest/gtest.h>

#include "game/figure/char_figure.h"
#include "game/stage/walk_cycle.h"
#include "game/stage/walking.h"
#include "stage_fixture.h"

namespace game::test {
namespace {

// Milliseconds in one frame at 30 frames a second. Timed checks stand a frame or more clear of the
// expected moment, so they don't depend on which frame a tween finishes in.
constexpr double kFrame = 1000.0 / 30;

class Walking : public StageTest {
protected:
    Walking() { build("bg_outdoor6"); }

    // Starts a walk of a fresh figure to one waypoint.
    CharFigurePtr walker(WalkPoint to, bool fast = false, bool fastest = false) {
        // The distances and times in the tests below are worked out from this starting point. The
        // speed flags and the waypoint must be set before walkToDestination, because the walk it
        // starts is timed from them.
        auto f = inmate(100, 300);
        f->doubleSpd = fast;
        f->tripleSpd = fastest;
        f->destinationArray = {to};
        f->walkFinishAction = "stay";
        walkToDestination(game, *f, true);
        return f;
    }
};

// One row of the speed table: the scene state and gait going in, the milliseconds per unit and the
// half-step length expected out. The fastest flag counts only together with fast; alone, as in the
// second row, it leaves the normal 25 and 300.
struct RateCase {
    const char* scene;
    bool lunch, shower, fast, fastest;
    double msPerUnit, halfStep;
};

TEST_F(Walking, RateAndHalfStepFollowTheSpeedTable) {
    const RateCase cases[] = {
        {"bg_outdoor1", false, false, false, false, 25, 300}, {"bg_outdoor1", false, false, false, true, 25, 300},
        {"bg_outdoor1", false, false, true, false, 12, 180},  {"bg_outdoor1", false, false, true, true, 7, 120},
        {"bg_kitchen", true, false, true, false, 4, 120},     {"bg_kitchen", false, false, true, false, 12, 180},
        {"bg_kitchen", true, false, false, false, 25, 300},   {"bg_toilet", false, true, true, false, 4, 120},
        {"bg_toilet", false, false, true, true, 7, 120},      {"mainMenu", false, false, true, false, 3, 180},
        {"mainMenu", false, false, true, true, 3, 120},
    };
    for (const RateCase& c : cases) {
        scene.whichScene = c.scene;
        scene.lunchTime = c.lunch;
        scene.showerTime = c.shower;
        const WalkSpeed speed = walkSpeed(game, c.fast, c.fastest);
        // The same 100 units are measured in both directions, so the time has to come from the
        // absolute distance: at 12 ms a unit, 1200 ms either way.
        EXPECT_DOUBLE_EQ(getWalkTime(game, 50, 150, c.fast, c.fastest), 100 * c.msPerUnit) << c.scene;
        EXPECT_DOUBLE_EQ(getWalkTime(game, 150, 50, c.fast, c.fastest), 100 * c.msPerUnit) << c.scene;
        EXPECT_DOUBLE_EQ(speed.halfStep, c.halfStep) << c.scene;
    }
}

// The leg runs 100 units across and 40 down. Only the longer axis sets the time, so it takes 100 *
// 25 = 2500 ms at normal speed and 100 * 12 = 1200 ms when fast, not the longer time a diagonal
// length would give.
TEST_F(Walking, ALegLastsAsLongAsItsLongerAxisNeeds) {
    struct Leg {
        bool fast;
        double ms;
    };
    for (const Leg leg : {Leg{false, 2500}, Leg{true, 1200}}) {
        auto f = walker({200, 340}, leg.fast);
        EXPECT_DOUBLE_EQ(f->walkTimer, leg.ms);
        const double halfStep = walkSpeed(game, leg.fast, false).halfStep;
        // The move waits for the first half-step, so it ends at 300 + 2500 = 2800 ms, or 180 +
        // 1200 = 1380 ms when fast. The two checks stand two frames before and two frames after
        // that moment.
        runtime.advance(halfStep + leg.ms - 2 * kFrame);
        EXPECT_LT(f->x, 200);
        runtime.advance(4 * kFrame);
        EXPECT_DOUBLE_EQ(f->x, 200);
        EXPECT_DOUBLE_EQ(f->y, 340);
    }
}

TEST_F(Walking, TheLunchCrowdWalksFourMillisecondsAUnit) {
    build("bg_kitchen");
    // The flag must be up before the walk starts, since the rate is fixed then: 100 units * 4 ms =
    // 400, against 1200 for a fast walker outside lunch time.
    scene.lunchTime = true;
    auto f = walker({200, 340}, true);
    EXPECT_DOUBLE_EQ(f->walkTimer, 400);
}

TEST_F(Walking, TheMoveBeginsOneHalfStepAfterTheWalkStarts) {
    auto f = walker({300, 300});
    runtime.advance(300 - kFrame);
    EXPECT_DOUBLE_EQ(f->x, 100);
    runtime.advance(2 * kFrame);
    EXPECT_GT(f->x, 100);
    EXPECT_FALSE(f->facingLeft());
}

TEST_F(Walking, TheHalfStepsSwingTheBodyOneWayThenTheOther) {
    auto f = walker({300, 300});
    runtime.advance(300);
    // The first half-step ends at 300 ms with the limbs at their furthest swing; by 600 ms the
    // second has carried head and body group to the opposite angles and moved the other hand and
    // leg.
    EXPECT_NEAR(f->head->rotation, -10, 0.5);
    EXPECT_NEAR(f->bodyGrp->rotation, -5, 0.5);
    EXPECT_NEAR(f->body->rotation, 5, 0.5);
    EXPECT_NEAR(f->hand1->rotation, 20, 1);
    EXPECT_NEAR(f->leg1->rotation, -60, 1);
    runtime.advance(300);
    EXPECT_NEAR(f->head->rotation, 10, 0.5);
    EXPECT_NEAR(f->bodyGrp->rotation, 5, 0.5);
    EXPECT_NEAR(f->hand2->rotation, -20, 1);
    EXPECT_NEAR(f->leg2->rotation, 60, 1);
}

TEST_F(Walking, AHandsFullWalkerKeepsItsHandsStill) {
    auto f = inmate(100, 300);
    f->noMoveArm = true;
    f->destinationArray = {{300, 300}};
    walkToDestination(game, *f, true);
    // This falls halfway through the second half-step, when hands that were free to swing would
    // already have been moved by the first.
    runtime.advance(450);
    EXPECT_DOUBLE_EQ(f->hand1->rotation, 0);
    EXPECT_DOUBLE_EQ(f->hand2->rotation, 0);
}

TEST_F(Walking, AnArrivalEndsInTheStopPoseAndStanding) {
    auto f = walker({150, 300});
    // Adds up the first half-step, the leg of 50 * 25 = 1250 ms, room for the half-step under way
    // at arrival to finish, and the stop pose, with four frames to spare.
    runtime.advance(300 + 1250 + 300 + 300 + 4 * kFrame);
    EXPECT_EQ(f->action, CharAction::standing);
    EXPECT_TRUE(f->destinationArray.empty());
    EXPECT_NEAR(f->head->rotation, 0, 0.01);
    EXPECT_NEAR(f->leg1->rotation, 0, 0.01);
}

TEST_F(Walking, FinishFunctionRunsOnceThenTheActionOnArrival) {
    auto f = inmate(100, 300);
    int calls = 0;
    f->walkFinishFunction = [&calls](Game&, CharFigure&) { ++calls; };
    f->walkFinishAction = "killMe";
    walkToDestination(game, *f, true);  // no waypoints: arrives at once
    EXPECT_EQ(calls, 1);
    // The callback is cleared once it has run, so a later walk of the same figure can't call it
    // again. The action "killMe" then takes the figure out of both the scene's list and its layer.
    EXPECT_FALSE(f->walkFinishFunction);
    EXPECT_TRUE(std::find(scene.allCharArray.begin(), scene.allCharArray.end(), f) == scene.allCharArray.end());
    EXPECT_EQ(f->parent(), nullptr);
}

TEST_F(Walking, AVanishingWalkerStaysWhileThePlayerIsLeaving) {
    auto f = walker({150, 300});
    // Replaces the "stay" set by walker() while the walk is under way, which works because the
    // action is read on arrival.
    f->walkFinishAction = "killMe";
    scene.changeSceneNow = true;
    // Far beyond the 300 + 1250 ms to the waypoint, so the figure stays because of changeSceneNow
    // and not because it is still travelling.
    runtime.advance(3000);
    EXPECT_NE(f->parent(), nullptr);
    EXPECT_EQ(scene.allCharArray.back(), f);
    EXPECT_EQ(f->action, CharAction::walking);  // steps in place until the scene goes
}

TEST_F(Walking, AtMostThreePlaysOfEachFootstepCount) {
    std::vector<CharFigurePtr> walkers;
    // Four walkers start a footstep at the same moment, but the counter stops at three.
    for (int i = 0; i < 4; ++i) walkers.push_back(walker({300, 300}));
    EXPECT_EQ(game.footsteps.walkSound, 3);
    // Once the hold has run out, the first counter is back at zero while the second, raised by the
    // later half-steps, is still held. The two counters fill and drain separately.
    runtime.advance(kFootstepHoldMs + kFrame);
    EXPECT_EQ(game.footsteps.walkSound, 0);
    EXPECT_EQ(game.footsteps.walkSound2, 3);  // the second half-steps came at 300 ms
}

TEST_F(Walking, AStrollGoesToTheOtherEndOfTheRangeInTheRangesWalkTime) {
    auto f = inmate(100, 300, {.wanderFrom = 100, .wanderTo = 180});
    // The walk time is fixed when the figure is made, from the width of its range: 180 - 100 = 80
    // units at 25 ms.
    EXPECT_DOUBLE_EQ(f->walkTimer, 25 * 80);
    game.random.script({0.1});  // the draw of 1: stroll
    f->actionCount = f->actionCountChange;
    updateCharAction(game, *f);
    EXPECT_EQ(f->action, CharAction::walking);
    runtime.advance(300 + 2000 + 2 * kFrame);
    EXPECT_DOUBLE_EQ(f->x, 180);
    // The direction already reads left at the right-hand end, before the last half-step and the
    // stop pose have played.
    EXPECT_EQ(f->dir, kDirLeft);
    runtime.advance(300 + 300 + 2 * kFrame);
    EXPECT_EQ(f->action, CharAction::standing);
}

TEST_F(Walking, AStrollFromTheEndItHeadsForEndsAtOnce) {
    auto f = inmate(180, 300, {.wanderFrom = 100, .wanderTo = 180});
    game.random.script({0.1});
    f->actionCount = f->actionCountChange;
    updateCharAction(game, *f);
    // A stroll across the whole range would still be moving at this point, as its leg alone takes
    // 2000 ms.
    runtime.advance(300 + 300 + 300 + 2 * kFrame);  // two half-steps and the stop pose
    EXPECT_EQ(f->action, CharAction::standing);
}

TEST_F(Walking, ASwayLastsItsBeatsThenTheStopPose) {
    auto f = inmate(100, 300);
    // With no wander range there is no stroll to draw for, so the first scripted value goes
    // straight to the number of beats.
    game.random.script({0.0, 0.1});  // actionCountMax 1 + 1, no turn
    f->actionCount = f->actionCountChange;
    const bool left = f->facingLeft();
    updateCharAction(game, *f);
    EXPECT_EQ(f->action, CharAction::swaying);
    EXPECT_EQ(f->actionCountMax, 2);
    EXPECT_EQ(f->facingLeft(), left);
    // Two beats and the stop pose come to 2100 ms together; the checks stand two frames before and
    // after.
    runtime.advance(2100 - 2 * kFrame);
    EXPECT_EQ(f->action, CharAction::swaying);
    runtime.advance(4 * kFrame);
    EXPECT_EQ(f->action, CharAction::standing);
}

// Idle decisions counted over many draws of the seeded source.
double strollShare(Game& game, CharFigure& f, int decisions) {
    int strolls = 0;
    for (int i = 0; i < decisions; ++i) {
        // Each round must start from a clean standing figure: the tweens of the last decision are
        // cancelled and the count is made due again, or updateCharAction would not decide.
        cancelCharTransitions(game, f);
        f.action = CharAction::standing;
        f.actionCount = f.actionCountChange;
        updateCharAction(game, f);
        if (f.action == CharAction::walking) ++strolls;
        game.runtime.transitions().step();  // drops the cancelled tweens
    }
    return static_cast<double>(strolls) / decisions;
}

TEST_F(Walking, IdleDecisionsStrollByRangeAndWalkMore) {
    auto plain = inmate(100, 300, {.wanderFrom = 50, .wanderTo = 150});
    auto eager = inmate(100, 300, {.wanderFrom = 50, .wanderTo = 150});
    eager->walkMore = true;
    auto still = inmate(100, 300);
    // Over 4000 draws a share of one half has a standard deviation of about 0.008, so a tolerance
    // of 0.03 leaves nearly four of them. The figure without a range must give exactly zero.
    EXPECT_NEAR(strollShare(game, *plain, 4000), 0.5, 0.03);
    EXPECT_NEAR(strollShare(game, *eager, 4000), 0.75, 0.03);
    EXPECT_EQ(strollShare(game, *still, 500), 0);
}

TEST_F(Walking, AFigureOnABedNeverTurnsWhileSwaying) {
    auto f = inmate(100, 300);
    f->lieDown = true;
    const bool left = f->facingLeft();
    // Turning is left to chance, so a single sway would prove little; 200 decisions make a missed
    // lieDown check show up.
    for (int i = 0; i < 200; ++i) {
        cancelCharTransitions(game, *f);
        f->action = CharAction::standing;
        f->actionCount = f->actionCountChange;
        updateCharAction(game, *f);
        game.runtime.transitions().step();
        ASSERT_EQ(f->facingLeft(), left);
    }
}

TEST_F(Walking, OnlyStandingFiguresCountFramesAndDecide) {
    auto standing = inmate(100, 300);
    auto walking = walker({300, 300});
    // Starting from zero keeps the standing figure well short of its next decision, so it is still
    // standing and has only counted one frame.
    standing->actionCount = 0;
    walking->actionCount = 0;
    updateIdleChars(game);
    EXPECT_EQ(standing->actionCount, 1);
    EXPECT_EQ(walking->actionCount, 0);
}

TEST_F(Walking, ANewFigureDecidesOnTheFirstFrame) {
    auto f = inmate(100, 300);
    EXPECT_GE(f->actionCountChange, 41);
    EXPECT_LE(f->actionCountChange, 80);
    // One update is enough although actionCountChange is at least 41, so a new figure starts with
    // its count already due. Without a range the decision can only be a sway.
    updateIdleChars(game);
    EXPECT_EQ(f->action, CharAction::swaying);
}

struct FallCase {
    bool left;
    double x;
    double endX;
    double rotation;
};

// A left-facing figure moves 30 to the right and a right-facing one 30 to the left, held between
// 30 and 290. From 280 the sum is 310 and stops at 290; from 40 it is 10 and stops at 30.
TEST_F(Walking, AFallGoesThirtyAlongTheFacingButStaysNearTheCentre) {
    for (const FallCase c : {FallCase{true, 280, 290, 90}, FallCase{true, 100, 130, 90}, FallCase{false, 40, 30, -90},
                             FallCase{false, 200, 170, -90}}) {
        auto f = inmate(c.x, 300, {.facing = c.left ? "left" : "right"});
        scene.tempDieChar = f;
        charDie(game);
        runtime.advance(300);
        EXPECT_DOUBLE_EQ(f->x, c.endX);
        EXPECT_DOUBLE_EQ(f->rotation, c.rotation);
        EXPECT_EQ(f->action, CharAction::down);
        EXPECT_TRUE(f->die);
        EXPECT_EQ(f->child(0), f->bloodFloor);
        // The pool is a child of the figure and turns with it, so the opposite angle cancels the
        // fall and keeps it level.
        EXPECT_DOUBLE_EQ(f->bloodFloor->rotation, -c.rotation);
    }
}

TEST_F(Walking, TheFallenShowTheirEmoteAfterwards) {
    auto dying = inmate(100, 300);
    scene.tempDieChar = dying;
    charDie(game);
    runtime.advance(1500 - 2 * kFrame);
    EXPECT_EQ(log.count("face dead"), 0);
    runtime.advance(4 * kFrame);
    EXPECT_EQ(log.count("face dead"), 1);
    EXPECT_NEAR(dying->bloodFloor->alpha, 1, 1e-9);

    scene.tempInjuredChar = inmate(200, 300);
    charDie(game);
    runtime.advance(1600);
    EXPECT_EQ(log.count("face cry"), 1);
}

// The second charDie must find the first slot already emptied, or it would drop the injured figure
// again. Which slot named the figure also decides its emote.
TEST_F(Walking, EachFallTakesTheFigureNamedForIt) {
    auto injured = inmate(100, 300);
    auto dying = inmate(200, 300);
    scene.tempInjuredChar = injured;
    charDie(game);
    EXPECT_EQ(injured->action, CharAction::down);
    scene.tempDieChar = dying;
    charDie(game);
    EXPECT_EQ(dying->action, CharAction::down) << "not the figure injured before";
    runtime.advance(1600);
    EXPECT_EQ(log.count("face cry"), 1);
    EXPECT_EQ(log.count("face dead"), 1);
    EXPECT_FALSE(scene.tempInjuredChar);
    EXPECT_FALSE(scene.tempDieChar);
}

TEST_F(Walking, AFallWithNobodyNamedDoesNothing) {
    // A copy of the list, so the check covers the figures that were on stage before the call.
    const auto figures = scene.allCharArray;
    charDie(game);
    for (const auto& f : figures) EXPECT_NE(f->action, CharAction::down);
    auto given = inmate(100, 300);
    // A figure passed directly falls even with both slots empty.
    charDie(game, given.get());
    EXPECT_EQ(given->action, CharAction::down);
}

}  // namespace
}  // namespace game::test
