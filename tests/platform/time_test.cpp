/*
 * Drives a headless runtime by hand to pin down how simulated time reaches timers, transitions and
 * frame listeners. Each fixture test starts from a fresh runtime at frame 0, registers callbacks
 * that record frame numbers or names, then steps with advance (milliseconds) or runFrames (frames)
 * and compares the record. Within a frame the order is input, timers, transitions, listeners, and
 * many expectations depend on it. At thirty frames a second a frame lasts 33.33 ms, so 100 ms is 3
 * frames and 500 ms is 15. The easing table alone needs no runtime.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/rect.h"
#include "platform/runtime.h"

namespace platform {
namespace {

class TimeTest : public testing::Test {
protected:
    std::unique_ptr<Runtime> rt = Runtime::createHeadless();
    // These references are bound from rt during construction, and members initialise in
    // declaration order, so rt has to stay declared above them.
    Timers& timers = rt->timers();
    Transitions& transitions = rt->transitions();
};

TEST_F(TimeTest, ClockRunsThirtyFramesASecond) {
    rt->advance(1000);
    EXPECT_EQ(rt->clock().frame(), 30);
    EXPECT_NEAR(rt->clock().now(), 1000, 1e-9);
    rt->advance(1);  // any part of a frame takes a whole frame
    EXPECT_EQ(rt->clock().frame(), 31);
    rt->runFrames(2);
    EXPECT_EQ(rt->clock().frame(), 33);
}

TEST_F(TimeTest, TimersFireAtTheirTimeForTheirIterations) {
    std::vector<std::int64_t> once, thrice, forever;
    timers.after(100, [&] { once.push_back(rt->clock().frame()); });
    // The third argument is the number of firings: left out it gives one, 3 gives frames 3, 6 and
    // 9, and 0 repeats until cancelled.
    timers.after(100, [&] { thrice.push_back(rt->clock().frame()); }, 3);
    const TimerHandle endless = timers.after(500, [&] { forever.push_back(rt->clock().frame()); }, 0);
    rt->advance(3000);
    EXPECT_EQ(once, (std::vector<std::int64_t>{3}));
    EXPECT_EQ(thrice, (std::vector<std::int64_t>{3, 6, 9}));
    // 3000 ms holds six periods of 500 ms. After the cancel a further 1000 ms must leave the size
    // at 6.
    EXPECT_EQ(forever.size(), 6u);
    EXPECT_TRUE(timers.isActive(endless));
    timers.cancel(endless);
    rt->advance(1000);
    EXPECT_EQ(forever.size(), 6u);
    EXPECT_EQ(timers.count(), 0u);
}

TEST_F(TimeTest, TimerMayCancelItselfAndStartOthers) {
    int fired = 0;
    int started = 0;
    TimerHandle self;
    // The callback captures self by reference because the handle exists only once after() has
    // returned. That works since even a delay of 0 does not fire inside after().
    self = timers.after(0, [&] {
        // Cancelling from inside the callback stops later firings but not the current one: the
        // line below still runs on the second firing, which is why started also ends at 2.
        if (++fired == 2) timers.cancel(self);
        timers.after(0, [&] { ++started; });
    }, 0);
    rt->runFrames(1);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(started, 0) << "a timer started by a timer waits for the next frame";
    rt->runFrames(5);
    EXPECT_EQ(fired, 2);
    EXPECT_EQ(started, 2);
    timers.cancel({});  // no handle: nothing happens
    timers.cancel(self);
}

TEST_F(TimeTest, TimerOwnedByARemovedNodeEndsSilently) {
    auto node = rt->stage().insert(std::make_shared<Rect>(1, 1));
    int fired = 0;
    // The last argument makes node the timer's owner. The timer fires once at 100 ms, then the
    // removal ends it although its iteration count of 0 means endless.
    const TimerHandle handle = timers.after(100, [&] { ++fired; }, 0, node);
    rt->advance(100);
    node->removeSelf();
    rt->advance(1000);
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(timers.isActive(handle));
}

struct EasingCase {
    Easing easing;
    double t;
    double expected;
};

// inQuad is t squared (0.25 gives 0.0625) and outQuad is 1 - (1 - t) squared (0.25 gives 1 -
// 0.5625 = 0.4375). The last case, t = 2, checks that progress past the end is held at 1.
TEST(EasingTest, Values) {
    for (const EasingCase& c : {EasingCase{Easing::linear, 0.25, 0.25}, EasingCase{Easing::inQuad, 0.25, 0.0625},
                                EasingCase{Easing::inQuad, 0.5, 0.25}, EasingCase{Easing::outQuad, 0.25, 0.4375},
                                EasingCase{Easing::outQuad, 0.5, 0.75}, EasingCase{Easing::outQuad, 1, 1},
                                EasingCase{Easing::inQuad, 0, 0}, EasingCase{Easing::linear, 2, 1}}) {
        EXPECT_DOUBLE_EQ(ease(c.easing, c.t), c.expected) << static_cast<int>(c.easing) << " at " << c.t;
    }
}

TEST_F(TimeTest, TransitionMovesEveryPropertyWithEasing) {
    auto node = rt->stage().insert(std::make_shared<Rect>(10, 10));
    node->x = 10;
    node->rotation = 90;
    // Properties not set here start from the node's defaults, so halfway y is 30 (from 0), alpha
    // 0.5 (from 1), xScale 2 and yScale 0 (both from 1). With no easing given the movement is
    // linear.
    transitions.to(node, {.x = 110, .y = 60, .alpha = 0, .xScale = 3, .yScale = -1, .rotation = 0, .time = 1000});
    rt->advance(500);
    EXPECT_NEAR(node->x, 60, 1e-9);
    EXPECT_NEAR(node->y, 30, 1e-9);
    EXPECT_NEAR(node->alpha, 0.5, 1e-9);
    EXPECT_NEAR(node->xScale, 2, 1e-9);
    EXPECT_NEAR(node->yScale, 0, 1e-9);
    EXPECT_NEAR(node->rotation, 45, 1e-9);
    rt->advance(500);
    EXPECT_NEAR(node->x, 110, 1e-9);
    EXPECT_NEAR(node->alpha, 0, 1e-9);
    EXPECT_EQ(transitions.count(), 0u);

    // Starts from the 110 the first transition left behind. Half the time under outQuad covers
    // 0.75 of the 100 units, so x is 185.
    transitions.to(node, {.x = 210, .time = 1000, .easing = Easing::outQuad});
    rt->advance(500);
    EXPECT_NEAR(node->x, 110 + 100 * 0.75, 1e-9);
}

TEST_F(TimeTest, DelayedTransitionTakesStartValuesWhenItStarts) {
    auto node = rt->stage().insert(std::make_shared<Rect>(10, 10));
    // The start value is read when the delay runs out, not in this call. By then x has been set to
    // 50, so 500 ms into the movement inQuad gives 50 + 50 * 0.25 = 62.5; a start value read here
    // would give 25.
    transitions.to(node, {.x = 100, .time = 1000, .delay = 1000, .easing = Easing::inQuad});
    rt->advance(500);
    node->x = 50;  // moved before the transition starts
    rt->advance(500);
    EXPECT_NEAR(node->x, 50, 1e-9);
    rt->advance(500);
    EXPECT_NEAR(node->x, 50 + 50 * 0.25, 1e-9);
}

TEST_F(TimeTest, CompletionGetsTheNodeAfterEveryStepOfTheFrame) {
    auto a = rt->stage().insert(std::make_shared<Rect>(10, 10));
    auto b = rt->stage().insert(std::make_shared<Rect>(10, 10));
    std::vector<std::string> seen;
    // Both transitions end on frame 3 and a was added first, yet its callback must already see b
    // at 9. Completions therefore wait until all transitions have been stepped for the frame.
    transitions.to(a, {.x = 5, .time = 100, .onComplete = [&](const NodePtr& node) {
                           seen.push_back(node == a ? "a done" : "wrong node");
                           seen.push_back("b at " + std::to_string(static_cast<int>(b->x)));
                       }});
    transitions.to(b, {.x = 9, .time = 100});
    rt->advance(100);
    EXPECT_EQ(seen, (std::vector<std::string>{"a done", "b at 9"}));
}

TEST_F(TimeTest, CancelByHandleAndAllOfANode) {
    auto node = rt->stage().insert(std::make_shared<Rect>(10, 10));
    auto other = rt->stage().insert(std::make_shared<Rect>(10, 10));
    int completions = 0;
    const auto countIt = [&](const NodePtr&) { ++completions; };
    const TransitionHandle moving = transitions.to(node, {.x = 100, .time = 1000, .onComplete = countIt});
    transitions.to(node, {.y = 100, .time = 1000, .onComplete = countIt});
    transitions.to(other, {.y = 100, .time = 1000, .onComplete = countIt});
    rt->advance(500);
    // Cancelling freezes a property where it is and skips onComplete: x and y of node stay at the
    // halfway value 50, and the single completion counted comes from other.
    transitions.cancel(moving);
    EXPECT_FALSE(transitions.isActive(moving));
    transitions.cancelAll(*node);
    rt->advance(1000);
    EXPECT_NEAR(node->x, 50, 1e-9);
    EXPECT_NEAR(node->y, 50, 1e-9);
    EXPECT_NEAR(other->y, 100, 1e-9);
    EXPECT_EQ(completions, 1);
}

TEST_F(TimeTest, TransitionWithoutPropertiesIsAClock) {
    bool nullDone = false;
    transitions.to(nullptr, {.time = 300, .onComplete = [&](const NodePtr& node) { nullDone = node == nullptr; }});
    // 266 ms rounds up to 8 frames, or 266.67 ms, still short of 300. The next 34 ms reaches at
    // least frame 9, which is 300 ms.
    rt->advance(266);
    EXPECT_FALSE(nullDone);
    rt->advance(34);
    EXPECT_TRUE(nullDone);
    int zeroTime = 0;
    transitions.to(nullptr, {.time = 0, .onComplete = [&](const NodePtr&) { ++zeroTime; }});
    // Even a zero duration does not complete inside to(), so a caller can finish its own work
    // before the callback runs. It then runs once, however many frames follow.
    EXPECT_EQ(zeroTime, 0);
    rt->runFrames(3);
    EXPECT_EQ(zeroTime, 1);
}

TEST_F(TimeTest, RemovedNodesTransitionsEndWithoutCallback) {
    auto group = rt->stage().insert(std::make_shared<Group>());
    auto node = group->insert(std::make_shared<Rect>(10, 10));
    bool called = false;
    transitions.to(node, {.x = 100, .time = 1000, .onComplete = [&](const NodePtr&) { called = true; }});
    rt->advance(500);
    // Only the parent is removed, but the transition of the node inside it ends too, leaving x at
    // the halfway value 50.
    group->removeSelf();
    rt->advance(1000);
    EXPECT_FALSE(called);
    EXPECT_NEAR(node->x, 50, 1e-9);
    EXPECT_EQ(transitions.count(), 0u);
}

TEST_F(TimeTest, NodeRemovedInsideItsOwnCompletionAndSiblingsSkipped) {
    auto a = rt->stage().insert(std::make_shared<Rect>(10, 10));
    auto b = rt->stage().insert(std::make_shared<Rect>(10, 10));
    int bCompletions = 0;
    transitions.to(a, {.x = 1, .time = 100, .onComplete = [&](const NodePtr& node) {
                           node->removeSelf();
                           // The transition of b also finishes in this frame, but its callback
                           // comes after this one. Removing b here must still suppress it.
                           b->removeSelf();
                           transitions.to(node, {.x = 9, .time = 0});  // on a removed node: ends at once
                       }});
    transitions.to(b, {.x = 1, .time = 100, .onComplete = [&](const NodePtr&) { ++bCompletions; }});
    rt->advance(100);
    rt->runFrames(2);
    EXPECT_EQ(bCompletions, 0) << "a transition whose node went in the same frame ends silently";
    EXPECT_EQ(rt->stage().numChildren(), 0u);
    // x keeps the 1 it reached before removal; the transition to 9 started on the removed node
    // must not write to it.
    EXPECT_NEAR(a->x, 1, 1e-9);
}

TEST_F(TimeTest, NodeRemovedInsideAFrameListenerEndsItsTransitionsTimersAndListeners) {
    auto node = rt->stage().insert(std::make_shared<Rect>(10, 10));
    int completions = 0;
    int ticks = 0;
    int ownedFrames = 0;
    transitions.to(node, {.x = 100, .time = 1000, .onComplete = [&](const NodePtr&) { ++completions; }});
    timers.after(100, [&] { ++ticks; }, 0, node);
    rt->frameListeners().add([&](const FrameEvent&) { ++ownedFrames; }, node);
    FrameListenerHandle self;
    // Frame 15 is 500 ms, half of the transition, so x stops at 50. Timers run before listeners in
    // a frame, so the tick due on frame 15 still counts: 3, 6, 9, 12 and 15 make five.
    self = rt->frameListeners().add([&](const FrameEvent& e) {
        if (e.frame != 15) return;
        node->removeSelf();
        rt->frameListeners().remove(self);
    });
    rt->advance(2000);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(ticks, 5);
    EXPECT_NEAR(node->x, 50, 1e-9);
    EXPECT_EQ(ownedFrames, 15);  // frames 1 to 15: it runs before the listener that removes its owner
    EXPECT_EQ(transitions.count() + timers.count() + rt->frameListeners().count(), 0u);
}

TEST_F(TimeTest, FrameListenersAddedAndRemovedFromInsideListeners) {
    FrameListeners& listeners = rt->frameListeners();
    std::vector<std::string> calls;
    FrameListenerHandle b, c;
    listeners.add([&](const FrameEvent& e) {
        calls.push_back("a" + std::to_string(e.frame));
        if (e.frame == 1) {
            // Added while frame 1's listeners are running, so c first runs in frame 2. It is
            // captured by reference so that the listener can later remove itself by its own
            // handle.
            c = listeners.add([&](const FrameEvent& ev) {
                calls.push_back("c" + std::to_string(ev.frame));
                if (ev.frame == 3) listeners.remove(c);  // itself
            });
        }
        if (e.frame == 2) listeners.remove(b);  // later in this very frame
    });
    b = listeners.add([&](const FrameEvent& e) { calls.push_back("b" + std::to_string(e.frame)); });
    rt->runFrames(4);
    // There is no "c1" because new listeners wait a frame, and no "b2" because a removal takes
    // effect even for a listener still due in the current frame. Only a is left at the end.
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "a2", "c2", "a3", "c3", "a4"}));
    EXPECT_EQ(listeners.count(), 1u);
}

TEST_F(TimeTest, AFrameListenerAddedByATouchATimerOrACompletionFirstRunsNextFrame) {
    auto target = rt->stage().insert(std::make_shared<Rect>(320, 480));
    target->anchorX = target->anchorY = 0;
    std::vector<std::int64_t> firstCalls;
    const auto addListener = [&] {
        const std::int64_t addedIn = rt->clock().frame();
        // The flag is shared through a pointer because a lambda that is not mutable could not
        // change a bool captured by value. It limits each listener to one entry in firstCalls.
        auto seen = std::make_shared<bool>(false);
        rt->frameListeners().add([&firstCalls, addedIn, seen](const FrameEvent& e) {
            if (!*seen) firstCalls.push_back(e.frame - addedIn);
            *seen = true;
        });
    };
    target->addTouchListener([&](TouchEvent&) {
        addListener();
        return true;
    });
    rt->input().queueTouch(TouchPhase::began, 10, 10);
    timers.after(0, addListener);
    transitions.to(nullptr, {.time = 0, .onComplete = [&](const NodePtr&) { addListener(); }});
    rt->runFrames(3);
    // Touch, timer and completion all run before the listeners of their frame, so a listener added
    // there could have run at once with a difference of 0. It has to be 1 for all three.
    EXPECT_EQ(firstCalls, (std::vector<std::int64_t>{1, 1, 1}));
}

TEST_F(TimeTest, FrameOrderInputTimersTransitionsListeners) {
    std::vector<std::string> order;
    auto target = rt->stage().insert(std::make_shared<Rect>(320, 480));
    target->anchorX = target->anchorY = 0;
    target->addTouchListener([&](TouchEvent&) {
        order.push_back("input");
        return true;
    });
    // Registration deliberately differs from the expected order, the touch being queued last, so
    // the result shows the phases of the frame and not the order of these calls.
    rt->frameListeners().add([&](const FrameEvent&) { order.push_back("listener"); });
    timers.after(0, [&] { order.push_back("timer"); });
    transitions.to(target, {.x = 0, .time = 0, .onComplete = [&](const NodePtr&) { order.push_back("completion"); }});
    rt->input().queueTouch(TouchPhase::began, 10, 10);
    rt->runFrames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"input", "timer", "completion", "listener"}));
}

}  // namespace
}  // namespace platform
