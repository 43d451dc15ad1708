/*
 * Drives ScrollView through a headless Runtime and compares its offset, which is 0 at the start of
 * the content and negative further on. Touches are queued on the input and take effect when frames
 * run, and glides, spring-backs and animated scrolls need frames too, so the tests advance the
 * runtime before they look. ListViewTest covers a vertical list that may be pulled past its ends,
 * MapViewTest a horizontal view with a fixed length and no bounce. Several tests also count frame
 * listeners, to see that a view at rest or removed has left none behind.
 */
#include "platform/scroll_view.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/rect.h"
#include "platform/runtime.h"

namespace platform {
namespace {

constexpr double kTop = 105;
constexpr double kHeight = 300;
constexpr int kRows = 10;
constexpr double kPitch = 75;

// The list page's shape: rows 80 high, 75 apart, under a 105-unit header.
class ListViewTest : public ::testing::Test {
protected:
    ListViewTest() {
        view = ScrollView::create(*rt, {.top = kTop,
                                        .width = 320,
                                        .height = kHeight,
                                        .background = Color{1, 1, 1, 0.5}});
        rt->stage().insert(view);
        for (int i = 0; i < kRows; ++i) {
            auto row = view->content().insert(std::make_shared<Rect>(300, 80));
            row->x = 160;
            row->y = 40 + kPitch * i;
        }
        // Counted with the view on the stage and at rest, so later tests can tell whether a drag
        // or glide has given up its frame listener.
        baseListeners = rt->frameListeners().count();
    }

    // A button on row 1 that keeps its touch and hands it to the view once it
    // moves more than `slack` units.
    std::shared_ptr<Rect> addButton(double slack) {
        auto button = view->content().insert(std::make_shared<Rect>(60, 30));
        button->x = 260;
        button->y = 40;
        button->addTouchListener([this, slack](TouchEvent& event) {
            log.push_back(event.phase);
            // Taking the focus keeps later moves with the button even when the finger leaves it,
            // until takeFocus passes the touch to the view.
            if (event.phase == TouchPhase::began) rt->input().setFocus(event.target);
            if (event.phase == TouchPhase::moved &&
                (std::abs(event.x - event.xStart) > slack || std::abs(event.y - event.yStart) > slack))
                view->takeFocus(event);
            return true;
        });
        return button;
    }

    // Runs 3000 ms, which is meant to outlast a glide or spring-back in these tests.
    void settle() { rt->advance(3000); }
    // Runs one frame per touch, so the event has been delivered when the call returns and
    // successive moves fall into different frames.
    void touch(TouchPhase phase, double x, double y) {
        rt->input().queueTouch(phase, x, y);
        rt->runFrames(1);
    }
    void press(double x, double y) { touch(TouchPhase::began, x, y); }
    void moveTo(double x, double y) { touch(TouchPhase::moved, x, y); }
    void release(double x, double y) { touch(TouchPhase::ended, x, y); }

    // Declared before the view, so the runtime is created first and the fixture lets go of its
    // view before the runtime is destroyed.
    std::unique_ptr<Runtime> rt = Runtime::createHeadless();
    std::shared_ptr<ScrollView> view;
    std::size_t baseListeners = 0;
    std::vector<TouchPhase> log;
};

TEST_F(ListViewTest, ADragOnTheBackgroundOrAPlainRowScrollsAndGlidesOn) {
    // The last row is centred at 40 + 75 * 9 = 715 and is 80 high, so the content ends at 755 and
    // the lowest offset is 300 - 755 = -455.
    EXPECT_DOUBLE_EQ(view->minOffset(), kHeight - (kPitch * (kRows - 1) + 80));
    press(100, 300);
    for (int step = 1; step <= 10; ++step) moveTo(100, 300 - 10 * step);
    EXPECT_DOUBLE_EQ(view->offset(), -100) << "the content follows the finger";
    release(100, 200);
    const double released = view->offset();
    rt->runFrames(5);
    EXPECT_LT(view->offset(), released) << "momentum carries the content on";
    settle();
    EXPECT_FALSE(view->isMoving());
    EXPECT_GE(view->offset(), view->minOffset());
    EXPECT_EQ(rt->frameListeners().count(), baseListeners) << "a view at rest needs no frames";

    const double before = view->offset();
    // A sideways drag of 60 units on a vertical view must change neither axis.
    rt->drag(100, 300, 40, 300, 10);
    settle();
    EXPECT_DOUBLE_EQ(view->content().x, 0) << "no horizontal scrolling";
    EXPECT_DOUBLE_EQ(view->offset(), before);
}

TEST_F(ListViewTest, DraggedPastAnEndTheListSpringsBack) {
    press(100, 150);
    // The finger moves 100 units down with the list already at its start, so the offset becomes
    // positive but stays below 100.
    moveTo(100, 250);
    EXPECT_GT(view->offset(), 0);
    EXPECT_LT(view->offset(), 100) << "the finger pulls harder beyond the end";
    release(100, 250);
    settle();
    EXPECT_DOUBLE_EQ(view->offset(), 0);

    // One drag covers 290 units of a range of 455, so the second already gets to the end and the
    // third pulls against it.
    rt->drag(100, 400, 100, 110, 4);
    rt->drag(100, 400, 100, 110, 4);
    rt->drag(100, 400, 100, 110, 4);
    settle();
    EXPECT_DOUBLE_EQ(view->offset(), view->minOffset());
}

TEST_F(ListViewTest, ARowHandsAMovingTouchToTheViewAndGetsNoRelease) {
    addButton(10);
    // Eight units stay within the slack of 10, so the button keeps the touch and sees its end. The
    // button's y of 40 is in content units, hence kTop + 40 on the stage.
    rt->drag(260, kTop + 40, 260, kTop + 40 - 8, 4);
    EXPECT_EQ(log.back(), TouchPhase::ended) << "a small move stays with the button";
    EXPECT_DOUBLE_EQ(view->offset(), 0);

    log.clear();
    press(260, kTop + 40);
    moveTo(260, kTop + 40 - 6);
    EXPECT_DOUBLE_EQ(view->offset(), 0);
    // Twelve units exceed the slack and the button hands the touch on. The offset becomes -12 and
    // not -6, because the view counts from the start of the touch and not from the last move.
    moveTo(260, kTop + 40 - 12);
    EXPECT_DOUBLE_EQ(view->offset(), -12) << "the view drags from where the touch began";
    moveTo(260, kTop + 40 - 30);
    EXPECT_DOUBLE_EQ(view->offset(), -30);
    release(260, kTop + 40 - 30);
    EXPECT_EQ(log, (std::vector{TouchPhase::began, TouchPhase::moved, TouchPhase::moved}))
        << "the button saw the touch until it handed it on, and no release";
}

TEST(ScrollViewListenerTest, IsToldOfTouchesTheViewTakesButNotOfThoseARowKeeps) {
    auto rt = Runtime::createHeadless();
    std::vector<TouchPhase> told;
    auto view = ScrollView::create(*rt, {.top = kTop, .height = kHeight, .listener = [&](const TouchEvent& event) {
                                              told.push_back(event.phase);
                                          }});
    rt->stage().insert(view);
    auto button = view->content().insert(std::make_shared<Rect>(60, 30));
    button->x = 160;
    button->y = 40;
    button->addTouchListener([&](TouchEvent& event) {
        if (event.phase == TouchPhase::began) rt->input().setFocus(event.target);
        if (event.phase == TouchPhase::moved) view->takeFocus(event);
        return true;
    });

    rt->tap(160, kTop + 200);  // the view's own background
    // A tap on the empty part of the view tells the listener twice, which is the basis for the
    // counts of touches in the alpha test further down.
    EXPECT_EQ(told, (std::vector{TouchPhase::began, TouchPhase::ended}));
    told.clear();
    rt->tap(160, kTop + 40);
    EXPECT_TRUE(told.empty()) << "a tap kept by the row";
    // The list begins with a move, as the button had already taken the start of the touch when it
    // handed it on.
    rt->drag(160, kTop + 40, 160, kTop + 10, 3);
    EXPECT_EQ(told, (std::vector{TouchPhase::moved, TouchPhase::moved, TouchPhase::ended}))
        << "the rest of a touch handed on by the row";
}

TEST(ScrollViewAlphaTest, AViewFadedToAlphaZeroTakesNoTouchesUnlessMarkedHitTestable) {
    // Run with and without a background, since a transparent view must treat touches the same way
    // as a painted one.
    for (const std::optional<Color> background : {std::optional<Color>(Color{1, 1, 1, 0.5}), std::optional<Color>()}) {
        auto rt = Runtime::createHeadless();
        int below = 0;
        auto floor = rt->stage().insert(std::make_shared<Rect>(320, 480));
        // Puts the rect's corner at its position, so it covers 0 to 320 by 0 to 480 and lies under
        // the view wherever the test taps.
        floor->anchorX = floor->anchorY = 0;
        // Counts the touch and returns true, because the count is above 0 after the increment.
        floor->addTouchListener([&](TouchEvent&) { return ++below > 0; });
        int told = 0;
        auto view = ScrollView::create(*rt, {.top = kTop, .height = kHeight, .background = background,
                                             .listener = [&](const TouchEvent&) { ++told; }});
        rt->stage().insert(view);
        const std::string label = background ? "with a background" : "transparent";

        rt->tap(160, kTop + 100);
        EXPECT_EQ(told, 2) << label << ": a shown view takes the tap";
        EXPECT_EQ(below, 0) << label;
        view->alpha = 0;
        rt->tap(160, kTop + 100);
        EXPECT_EQ(told, 2) << label << ": faded out it takes nothing";
        EXPECT_EQ(below, 2) << label;
        // The alpha is still 0 here, so the flag alone makes the view take touches again.
        view->isHitTestable = true;
        rt->tap(160, kTop + 100);
        EXPECT_EQ(told, 4) << label << ": marked hit-testable by its owner";
        EXPECT_EQ(below, 2) << label;
    }
}

TEST_F(ListViewTest, RowsOutsideTheViewAreNeitherHitNorDrawnInto) {
    addButton(10);
    // A duration of 0 jumps there at once, with no frame needed before the tap.
    view->scrollToPosition(-30, 0);
    // The button now spans kTop - 5 to kTop + 25: its top is cut off.
    rt->tap(260, kTop - 2);
    EXPECT_TRUE(log.empty());
    rt->tap(260, kTop + 2);
    EXPECT_FALSE(log.empty()) << "inside the view it is hit";
}

TEST_F(ListViewTest, ADragEndsWhenAnotherNodeTakesItsTouch) {
    auto other = rt->stage().insert(std::make_shared<Rect>(10, 10));
    press(100, 300);
    moveTo(100, 280);
    ASSERT_TRUE(view->isDragging());
    // The focus is taken away without an end or cancel being sent by the test; the view has to
    // notice the loss by itself, which is checked after one more frame.
    rt->input().setFocus(other, 0);
    rt->runFrames(1);
    EXPECT_FALSE(view->isDragging());
    // Had the view still followed the finger, this move would have brought the offset to -100
    // instead of leaving it at -20.
    moveTo(100, 200);
    release(100, 200);
    settle();
    EXPECT_DOUBLE_EQ(view->offset(), -20) << "the moves went to the other node";
    EXPECT_EQ(rt->frameListeners().count(), baseListeners);
}

TEST_F(ListViewTest, AViewRemovedWhileDraggedOrGlidingStopsWhereItIs) {
    press(100, 300);
    moveTo(100, 250);
    view->removeSelf();
    const double at = view->offset();
    // Queued without running a frame, so both touches arrive after the view has left the stage,
    // when settle runs.
    rt->input().queueTouch(TouchPhase::moved, 100, 150);
    rt->input().queueTouch(TouchPhase::ended, 100, 150);
    settle();
    EXPECT_DOUBLE_EQ(view->offset(), at);
    EXPECT_EQ(rt->frameListeners().count(), baseListeners);

    auto other = ScrollView::create(*rt, {.height = kHeight});
    rt->stage().insert(other);
    other->content().insert(std::make_shared<Rect>(300, 2000));
    rt->drag(100, 400, 100, 100, 3);
    other.reset();  // dropped by its owner while gliding
    // The stage still holds the view after the reset above, so this is where the test gives up its
    // last reference.
    rt->stage().removeChildren();
    settle();
    EXPECT_EQ(rt->frameListeners().count(), baseListeners);
}

constexpr double kMapWidth = 1536;

class MapViewTest : public ::testing::Test {
protected:
    MapViewTest() {
        // No content is inserted: scrollLength gives the extent, so the offset ranges from 320 -
        // 1536 = -1216 to 0.
        view = ScrollView::create(*rt, {.top = 35,
                                        .width = 320,
                                        .height = 410,
                                        .axis = ScrollAxis::horizontal,
                                        .scrollLength = kMapWidth,
                                        .friction = 0.9,
                                        .bounce = false});
        rt->stage().insert(view);
    }

    std::unique_ptr<Runtime> rt = Runtime::createHeadless();
    std::shared_ptr<ScrollView> view;
};

TEST_F(MapViewTest, AnAnimatedScrollIsClampedToTheContent) {
    const struct {
        double asked;
        // The asked offsets are -1250, 85, -450 and -5000. Just -450 lies within -1216 to 0; the
        // others are moved to the nearer end. The cases share one view, so one starts where the
        // one before it ended.
        double reached;
    } cases[] = {{160 - 1410, 320 - kMapWidth}, {160 - 75, 0}, {160 - 610, -450}, {-5000, 320 - kMapWidth}};
    for (const auto& c : cases) {
        const double from = view->offset();
        view->scrollToPosition(c.asked, 800);
        rt->advance(400);
        EXPECT_TRUE(view->isMoving()) << c.asked;
        if (from != c.reached) {
            EXPECT_GT(std::abs(view->offset() - from), 0) << c.asked;
            EXPECT_GT(std::abs(view->offset() - c.reached), 0) << "still on its way: " << c.asked;
        }
        // 400 + 450 = 850 ms, a little past the 800 ms of the animation.
        rt->advance(450);
        EXPECT_DOUBLE_EQ(view->offset(), c.reached) << c.asked;
        EXPECT_FALSE(view->isMoving()) << c.asked;
    }
    EXPECT_DOUBLE_EQ(view->content().y, 0) << "no vertical scrolling";
}

TEST_F(MapViewTest, ItNeverGoesPastAnEndAndAFlickStopsSoon) {
    rt->drag(100, 200, 300, 200, 5);
    EXPECT_DOUBLE_EQ(view->offset(), 0) << "no bounce at the start";
    rt->drag(300, 200, 200, 200, 5);
    const double released = view->offset();
    EXPECT_LT(released, -100) << "it followed the finger and glides on";
    rt->runFrames(1);
    EXPECT_LT(view->offset(), released);
    rt->runFrames(30);
    EXPECT_FALSE(view->isMoving()) << "friction 0.9 ends a glide within a second";
    EXPECT_GT(view->offset(), -400);

    // Eight drags of 290 units make 2320, more than the 1216 the view can scroll, so the end is
    // reached whatever the glides add.
    for (int i = 0; i < 8; ++i) rt->drag(300, 200, 10, 200, 2);
    rt->advance(2000);
    EXPECT_DOUBLE_EQ(view->offset(), 320 - kMapWidth) << "no bounce at the end";
}

TEST_F(MapViewTest, ATouchStopsTheAnimationAndARemovedViewIsLeftAlone) {
    view->scrollToPosition(-1000, 800);
    rt->advance(200);
    rt->tap(100, 200);
    const double grabbed = view->offset();
    // 600 ms of the animation were left when the tap came, so one that had gone on would show
    // within this second.
    rt->advance(1000);
    EXPECT_DOUBLE_EQ(view->offset(), grabbed);

    view->scrollToPosition(0, 800);
    rt->advance(200);
    view->removeSelf();
    const double at = view->offset();
    rt->advance(1000);
    EXPECT_DOUBLE_EQ(view->offset(), at);
}

}  // namespace
}  // namespace platform
