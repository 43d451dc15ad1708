/*
 * Drives a headless Runtime with taps, drags, queued touches and key presses, and checks which
 * nodes and listeners hear them and in what order. Rects made by addRect append their name and the
 * phase to a shared log and return false, so the touch goes on to whatever lies below; comparing
 * the whole log therefore proves both the order and the absence of extra calls. After tap, drag
 * and pressKey the tests look at the result directly, while events queued through input() need a
 * runFrames call before their effect can be checked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/rect.h"
#include "platform/runtime.h"

namespace platform {
namespace {

class InputTest : public testing::Test {
protected:
    // Zero anchors make x and y the rect's top left corner, so the hit area is simply x to x + w
    // and y to y + h. The listener captures the fixture and a copy of the name, since the caller's
    // string may be a temporary.
    std::shared_ptr<Rect> addRect(Group& parent, double x, double y, double w, double h, const std::string& name) {
        auto rect = parent.insert(std::make_shared<Rect>(w, h));
        rect->x = x;
        rect->y = y;
        rect->anchorX = rect->anchorY = 0;
        rect->addTouchListener([this, name](TouchEvent& e) {
            log.push_back(name + phaseName(e.phase));
            return false;
        });
        return rect;
    }
    static std::string phaseName(TouchPhase phase) {
        // Indexed by the enum's value, so the order must match TouchPhase; a phase added to the
        // enum needs an entry here, or the lookup reads past the end.
        static const char* names[] = {" began", " moved", " ended", " cancelled"};
        return names[static_cast<int>(phase)];
    }

    // GoogleTest builds a new fixture for each test, so the stage, the focus and the log start
    // fresh every time.
    std::unique_ptr<Runtime> rt = Runtime::createHeadless();
    std::vector<std::string> log;
};

TEST_F(InputTest, TouchGoesFromTheTopDownThroughGroupsToTheStage) {
    auto group = rt->stage().insert(std::make_shared<Group>());
    group->addTouchListener([this](TouchEvent&) {
        log.push_back("group");
        return false;
    });
    addRect(*group, 0, 0, 100, 100, "low");
    addRect(*group, 50, 50, 100, 100, "high");
    addRect(rt->stage(), 200, 200, 10, 10, "elsewhere");
    rt->stage().addTouchListener([this](TouchEvent&) {
        log.push_back("stage");
        return false;
    });
    // The point lies in low (0 to 100) and in high (50 to 150) but not in elsewhere (200 to 210).
    // The later sibling is on top and hears it first, then the group that holds both, then the
    // stage.
    rt->tap(60, 60);
    EXPECT_EQ(log, (std::vector<std::string>{"high began", "low began", "group", "stage", "high ended", "low ended",
                                             "group", "stage"}));
    log.clear();
    // No rect is here, yet the stage still hears both phases.
    rt->tap(300, 10);
    EXPECT_EQ(log, (std::vector<std::string>{"stage", "stage"}));
}

TEST_F(InputTest, HitRulesForAlphaVisibilityAndHitTestable) {
    struct Case {
        const char* name;
        double alpha;
        bool visible;
        bool hitTestable;
        double parentAlpha;
        bool hit;
    };
    // Alpha counts as clear only at 0, so 0.01 is still hit. isHitTestable makes up for a clear
    // node but not for an invisible one, and a parent with alpha 0 hides its opaque child.
    for (const Case& c : {Case{"opaque", 1, true, false, 1, true}, Case{"faint", 0.01, true, false, 1, true},
                          Case{"clear", 0, true, false, 1, false}, Case{"clearHitTestable", 0, true, true, 1, true},
                          Case{"hidden", 1, false, false, 1, false}, Case{"hiddenHitTestable", 1, false, true, 1, false},
                          Case{"clearParent", 1, true, false, 0, false}}) {
        // Clears the tree and the log left by the previous case, as one fixture serves the whole
        // loop.
        rt->stage().removeChildren();
        log.clear();
        auto group = rt->stage().insert(std::make_shared<Group>());
        group->alpha = c.parentAlpha;
        auto rect = addRect(*group, 0, 0, 50, 50, "rect");
        rect->alpha = c.alpha;
        rect->isVisible = c.visible;
        rect->isHitTestable = c.hitTestable;
        rt->tap(10, 10);
        // One hit logs two entries, began and ended.
        EXPECT_EQ(log.size(), c.hit ? 2u : 0u) << c.name;
    }
}

TEST_F(InputTest, ListenersRunInOrderAndTrueStopsTheTouch) {
    auto low = addRect(rt->stage(), 0, 0, 100, 100, "low");
    auto top = rt->stage().insert(std::make_shared<Rect>(100, 100));
    top->anchorX = top->anchorY = 0;
    top->addTouchListener([this](TouchEvent&) {
        log.push_back("first");
        return false;
    });
    const auto stopper = top->addTouchListener([this](TouchEvent& e) {
        log.push_back("second");
        // Stops only the began phase. The ended phase passes on to third and to low, so low logs
        // an end without a beginning: each phase is dispatched on its own hits, not on who heard
        // the start.
        return e.phase == TouchPhase::began;
    });
    top->addTouchListener([this](TouchEvent&) {
        log.push_back("third");
        return false;
    });
    rt->tap(10, 10);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second", "first", "second", "third", "low ended"}));
    log.clear();
    top->removeTouchListener(stopper);
    rt->tap(10, 10);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "third", "low began", "first", "third", "low ended"}));
}

TEST_F(InputTest, EventCarriesStartPointIdAndTarget) {
    auto rect = rt->stage().insert(std::make_shared<Rect>(320, 480));
    std::vector<TouchEvent> events;
    rect->addTouchListener([&](TouchEvent& e) {
        events.push_back(e);
        return true;
    });
    // Two steps and touch id 7. That gives four events: began at 100, moved at 125, moved at 150,
    // ended at 150.
    rt->drag(100, 100, 150, 120, 2, 7);
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[1].phase, TouchPhase::moved);
    EXPECT_DOUBLE_EQ(events[1].x, 125);
    EXPECT_DOUBLE_EQ(events[3].x, 150);
    EXPECT_DOUBLE_EQ(events[3].xStart, 100);
    EXPECT_DOUBLE_EQ(events[3].yStart, 100);
    EXPECT_EQ(events[3].phase, TouchPhase::ended);
    EXPECT_EQ(events[3].id, 7);
    EXPECT_EQ(events[3].target, rect);
}

TEST_F(InputTest, FocusSendsTheRestOfATouchToOneNode) {
    auto button = addRect(rt->stage(), 0, 0, 50, 50, "button");
    button->addTouchListener([this, button](TouchEvent& e) {
        // Set during a dispatch, the focus applies to the touch being dispatched only; finger 2
        // later finds its own target.
        if (e.phase == TouchPhase::began) rt->input().setFocus(button);
        return true;
    });
    addRect(rt->stage(), 100, 100, 50, 50, "other");
    rt->input().queueTouch(TouchPhase::began, 10, 10);
    rt->input().queueTouch(TouchPhase::moved, 120, 120);  // over the other node
    rt->input().queueTouch(TouchPhase::began, 120, 120, 2);  // a second finger is not focused
    // Ends the first finger, not finger 2. It lies over other, but the focused button gets it, and
    // finger 2 stays as the one touch still down.
    rt->input().queueTouch(TouchPhase::ended, 120, 120);
    rt->runFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"button began", "button moved", "other began", "button ended"}));
    EXPECT_EQ(rt->input().touchesDown(), 1u);
    log.clear();
    rt->tap(120, 120);  // focus ended with its touch
    EXPECT_EQ(log, (std::vector<std::string>{"other began", "other ended"}));
}

TEST_F(InputTest, FocusOnARemovedNodeDropsTheRestOfTheTouch) {
    auto button = addRect(rt->stage(), 0, 0, 50, 50, "button");
    addRect(rt->stage(), 0, 0, 10, 10, "under");  // on top, but focus wins
    // Only button covers (30, 30), as under ends at 10.
    rt->input().queueTouch(TouchPhase::began, 30, 30);
    rt->runFrames(1);
    rt->input().setFocus(button);  // outside a dispatch: every touch that is down
    EXPECT_EQ(rt->input().focus(0), button);
    button->removeSelf();
    // This point is inside under, yet nothing is logged: a touch whose focused node is gone is
    // dropped, not handed to whatever it now lies over.
    rt->input().queueTouch(TouchPhase::moved, 5, 5);
    rt->input().queueTouch(TouchPhase::ended, 5, 5);
    rt->runFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"button began"}));
}

TEST_F(InputTest, NodeRemovedInsideItsOwnTouchListener) {
    auto group = rt->stage().insert(std::make_shared<Group>());
    auto rect = addRect(*group, 0, 0, 50, 50, "below");
    auto top = group->insert(std::make_shared<Rect>(50, 50));
    top->anchorX = top->anchorY = 0;
    int calls = 0;
    top->addTouchListener([&](TouchEvent& e) {
        ++calls;
        e.target->removeSelf();
        return false;
    });
    top->addTouchListener([&](TouchEvent&) {
        ++calls;
        return false;
    });
    // Began reaches top's first listener, which removes top, so its second listener is skipped and
    // calls stays at 1. The rect below was already among the hits and still hears began; ended
    // then finds it alone.
    rt->tap(10, 10);
    EXPECT_EQ(calls, 1) << "a removed node's other listeners are not called";
    EXPECT_EQ(top->parent(), nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"below began", "below ended"})) << "the hit list of that touch goes on";
    group->removeSelf();
    rt->tap(10, 10);
    EXPECT_EQ(log.size(), 2u) << "a removed group's children are removed too";
}

TEST_F(InputTest, ClippedGroupTakesTouchesOnlyInsideItsClip) {
    auto group = rt->stage().insert(std::make_shared<Group>());
    group->x = 100;
    // The clip is in the group's own coordinates. With x at 100 it covers 100 to 150 on the stage,
    // so the tap at 170 (70 inside the group) misses although the row is 200 wide.
    group->clip = Bounds{0, 0, 50, 50};
    addRect(*group, 0, 0, 200, 200, "row");
    rt->tap(120, 20);
    rt->tap(170, 20);
    EXPECT_EQ(log, (std::vector<std::string>{"row began", "row ended"}));
}

TEST_F(InputTest, HitsFollowRotationAndMirroring) {
    auto rect = addRect(rt->stage(), 100, 100, 40, 10, "bar");
    rect->rotation = 90;  // now reaches from (90, 100) to (100, 140)
    // The rect's own point (30, 5) turns to (-5, 30) and lands here. Mirrored, it becomes (-30, 5)
    // first and lands at (95, 70), which is why the same tap misses below.
    rt->tap(95, 130);
    rect->xScale = -1;  // mirrored, then turned: from (90, 60) to (100, 100)
    rt->tap(95, 130);
    rt->tap(95, 70);
    EXPECT_EQ(log, (std::vector<std::string>{"bar began", "bar ended", "bar began", "bar ended"}));
}

TEST_F(InputTest, HitsFollowAGroupAnchoredByItsChildrenAndItsClip) {
    auto group = rt->stage().insert(std::make_shared<Group>());
    group->x = 100;
    group->y = 100;
    group->anchorChildren = true;  // the children's centre sits at (100, 100)
    // The children span 0 to 60, so their centre 30 sits at stage x 100: a child's x maps to x +
    // 70, and to 130 - x once mirrored.
    addRect(*group, 0, -10, 20, 20, "left");
    addRect(*group, 40, -10, 20, 20, "right");
    rt->tap(80, 100);   // left covers 70..90
    rt->tap(100, 100);  // the gap between them
    rt->tap(125, 100);  // right covers 110..130
    // The clip leaves the anchor alone. If the centre were taken from the clipped part, the
    // mirrored left rect would move to 90 to 110 and the tap at 120 would miss.
    group->clip = Bounds{0, -10, 20, 10};  // around the left one
    group->xScale = -1;  // mirrored about (100, 100): the left one now covers 110..130
    rt->tap(120, 100);
    rt->tap(80, 100);  // the right one, mirrored there, is clipped away
    EXPECT_EQ(log, (std::vector<std::string>{"left began", "left ended", "right began", "right ended", "left began",
                                             "left ended"}));
}

TEST_F(InputTest, HandlersTakeAMadeUpEvent) {
    auto rect = addRect(rt->stage(), 0, 0, 10, 10, "rect");
    TouchEvent event{.phase = TouchPhase::ended, .x = 500, .y = 500};
    // Dispatching straight to a node does no hit test, so a point far outside the rect still
    // arrives. The target is filled in, and the result is false because the listener did not
    // handle it.
    EXPECT_FALSE(rect->dispatchTouch(event));
    EXPECT_EQ(event.target, rect);
    EXPECT_EQ(log, (std::vector<std::string>{"rect ended"}));
}

TEST_F(InputTest, KeysGoToListenersInOrderUntilHandled) {
    std::vector<std::string> keys;
    rt->input().addKeyListener([&](const KeyEvent& e) {
        keys.push_back("first " + e.keyName + (e.phase == KeyPhase::down ? " down" : " up"));
        // Handles only "back", so second never hears that key but does hear "a" until it is
        // removed.
        return e.keyName == "back";
    });
    const auto second = rt->input().addKeyListener([&](const KeyEvent& e) {
        keys.push_back("second " + e.keyName);
        return true;
    });
    rt->pressKey("back");
    rt->input().queueKey("a", KeyPhase::down);
    rt->runFrames(1);
    rt->input().removeKeyListener(second);
    rt->input().queueKey("a", KeyPhase::up);
    rt->runFrames(1);
    EXPECT_EQ(keys, (std::vector<std::string>{"first back down", "first back up", "first a down", "second a", "first a up"}));
}

TEST_F(InputTest, AKeyListenerWithAnOwnerEndsWithIt) {
    int calls = 0;
    auto owner = rt->stage().insert(std::make_shared<Rect>(1, 1));
    // The counter is raised before it is compared, so the key is always reported as handled.
    rt->input().addKeyListener([&](const KeyEvent&) { return ++calls > 0; }, owner);
    rt->pressKey("back");
    owner->removeSelf();
    rt->pressKey("back");
    EXPECT_EQ(calls, 2);  // down and up of the first press only
}

TEST_F(InputTest, CancelTouchesEndsEveryTouchThatIsDown) {
    addRect(rt->stage(), 0, 0, 50, 50, "rect");
    rt->input().queueTouch(TouchPhase::began, 10, 10, 1);
    rt->input().queueTouch(TouchPhase::moved, 20, 20, 1);
    rt->runFrames(1);
    rt->input().cancelTouches();
    // The cancel already ended touch 1, so this late end has no touch to belong to and reaches
    // nobody.
    rt->input().queueTouch(TouchPhase::ended, 20, 20, 1);  // already over
    rt->runFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"rect began", "rect moved", "rect cancelled"}));
}

}  // namespace
}  // namespace platform
