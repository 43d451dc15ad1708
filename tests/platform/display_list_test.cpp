/*
 * Checks the tree of groups and nodes that makes up a scene: child order, moving and removing,
 * coordinate transforms, bounds, and the skipping of clipped nodes when drawing. Groups share
 * ownership of their children, while parent() hands back a plain pointer, so several tests let
 * handles go in a chosen order and look at what parent() then says. The geometry tests set
 * positions, anchors, scales and rotations and compare the results with figures worked out by
 * hand. A last test covers how the design space is fitted to a window.
 */
#include <gtest/gtest.h>

#include "platform/image.h"
#include "platform/line.h"
#include "platform/painter.h"
#include "platform/rect.h"
#include "platform/runtime.h"

namespace platform {
namespace {

void expectPoint(Point actual, double x, double y) {
    EXPECT_NEAR(actual.x, x, 1e-9);
    EXPECT_NEAR(actual.y, y, 1e-9);
}

void expectBounds(const Bounds& b, double xMin, double yMin, double xMax, double yMax) {
    EXPECT_NEAR(b.xMin, xMin, 1e-9);
    EXPECT_NEAR(b.yMin, yMin, 1e-9);
    EXPECT_NEAR(b.xMax, xMax, 1e-9);
    EXPECT_NEAR(b.yMax, yMax, 1e-9);
}

TEST(DisplayListTest, OrderToFrontToBackAndInsertAtIndex) {
    auto group = std::make_shared<Group>();
    auto a = group->insert(std::make_shared<Rect>(1, 1));
    auto b = group->insert(std::make_shared<Rect>(1, 1));
    auto c = group->insert(std::make_shared<Rect>(1, 1));
    EXPECT_EQ(group->child(0), a);
    EXPECT_EQ(group->child(2), c);
    EXPECT_EQ(group->child(3), nullptr);

    // The order goes from a, b, c to b, c, a and then c, b, a; inserting d at 1 gives c, d, b, a,
    // and the move past the end gives c, b, a, d.
    a->toFront();
    EXPECT_EQ(group->child(2), a);
    c->toBack();
    EXPECT_EQ(group->child(0), c);
    EXPECT_EQ(group->child(1), b);

    auto d = group->insert(1, std::make_shared<Rect>(1, 1));
    EXPECT_EQ(group->indexOf(*d), 1u);
    group->insert(99, d);  // moving within the group, clamped to the top
    EXPECT_EQ(group->child(3), d);
    EXPECT_EQ(group->numChildren(), 4u);
    EXPECT_EQ(d->parent(), group.get());
}

TEST(DisplayListTest, InsertingElsewhereMovesTheNode) {
    auto first = std::make_shared<Group>();
    auto second = std::make_shared<Group>();
    auto node = first->insert(std::make_shared<Rect>(1, 1));
    second->insert(node);
    EXPECT_EQ(first->numChildren(), 0u);
    EXPECT_EQ(node->parent(), second.get());
    EXPECT_THROW(node->parent()->insert(second), std::invalid_argument);  // would hold itself
    // A group may go neither into itself nor into a group below it, since either would close a
    // cycle of shared pointers.
    auto inner = second->insert(std::make_shared<Group>());
    EXPECT_THROW(inner->insert(second), std::invalid_argument);
}

TEST(DisplayListTest, RemovalLeavesHandlesValidAndDetached) {
    auto group = std::make_shared<Group>();
    auto inner = group->insert(std::make_shared<Group>());
    auto leaf = inner->insert(std::make_shared<Rect>(10, 10));
    const auto before = leaf->removals();
    inner->removeSelf();
    EXPECT_EQ(group->numChildren(), 0u);
    EXPECT_EQ(inner->parent(), nullptr);
    EXPECT_EQ(leaf->parent(), inner.get()) << "a removed group keeps its children";
    // This handle is the last owner of the removed group, so resetting it destroys the group: the
    // leaf loses its parent and its removal count changes, though the leaf itself lives on through
    // its own handle.
    inner.reset();
    EXPECT_EQ(leaf->parent(), nullptr);
    EXPECT_NE(leaf->removals(), before) << "removing a group removes its children";
    leaf->x = 5;  // still a usable object
    EXPECT_NEAR(leaf->contentBounds().xMin, 0, 1e-9);

    auto parentless = std::make_shared<Rect>(1, 1);
    parentless->removeSelf();  // nothing to detach from
    parentless->toFront();
    EXPECT_EQ(parentless->parent(), nullptr);
}

TEST(DisplayListTest, ANodeOwnedOnlyByItsParentRemovesItselfSafely) {
    auto group = std::make_shared<Group>();
    // Held weakly so the test doesn't keep the group alive; the lock() below lasts for that one
    // statement, leaving the outer group as the sole owner.
    std::weak_ptr<Node> inner = group->insert(std::make_shared<Group>());
    auto leaf = std::static_pointer_cast<Group>(inner.lock())->insert(std::make_shared<Rect>(1, 1));
    leaf->parent()->removeSelf();  // the parent held the last reference (ASan checks the accesses)
    EXPECT_TRUE(inner.expired());
    EXPECT_EQ(group->numChildren(), 0u);
    EXPECT_EQ(leaf->parent(), nullptr);
}

TEST(DisplayListTest, ChildOutlivesItsGroup) {
    auto leaf = std::make_shared<Rect>(1, 1);
    {
        auto group = std::make_shared<Group>();
        group->insert(leaf);
    }
    EXPECT_EQ(leaf->parent(), nullptr);
}

TEST(DisplayListTest, LocalAndContentCoordinatesThroughNestedTransforms) {
    auto outer = std::make_shared<Group>();
    outer->x = 100;
    outer->y = 50;
    outer->rotation = 90;  // clockwise on screen: local +x points down
    auto inner = outer->insert(std::make_shared<Group>());
    inner->x = 10;
    inner->xScale = -2;  // mirrored
    auto leaf = inner->insert(std::make_shared<Rect>(4, 2));

    // The origin of inner is (10, 0) in outer, which the quarter turn sends to (0, 10), and adding
    // (100, 50) gives (100, 60). For local (1, 0) the scale of -2 gives 10 - 2 = 8, hence (100,
    // 58).
    expectPoint(inner->localToContent(0, 0), 100, 60);
    expectPoint(inner->localToContent(1, 0), 100, 58);
    expectPoint(leaf->localToContent(0, 1), 99, 60);
    for (const Point p : {Point{3, -7}, Point{0.5, 12}}) {
        const Point c = leaf->localToContent(p.x, p.y);
        expectPoint(*leaf->contentToLocal(c.x, c.y), p.x, p.y);
    }
    // A zero scale flattens the x axis, so the transform has no inverse and the result must be
    // empty.
    inner->xScale = 0;
    EXPECT_FALSE(leaf->contentToLocal(0, 0).has_value());
}

struct BoundsCase {
    const char* name;
    double anchorX, anchorY, xScale, yScale, rotation;
    Bounds expected;  // of a 40 x 20 rect at (100, 200)
};

class AnchorBoundsTest : public testing::TestWithParam<BoundsCase> {};

// A turn of 90 degrees maps (x, y) to (-y, x). For rotatedTopLeft the box 0 to 40 by 0 to 20
// becomes -20 to 0 by 0 to 40, and around (100, 200) that is 80 to 100 by 200 to 240.
TEST_P(AnchorBoundsTest, RectBoundsFollowAnchorScaleAndRotation) {
    const BoundsCase& c = GetParam();
    Rect rect(40, 20);
    rect.x = 100;
    rect.y = 200;
    rect.anchorX = c.anchorX;
    rect.anchorY = c.anchorY;
    rect.xScale = c.xScale;
    rect.yScale = c.yScale;
    rect.rotation = c.rotation;
    const Bounds b = rect.contentBounds();
    expectBounds(b, c.expected.xMin, c.expected.yMin, c.expected.xMax, c.expected.yMax);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AnchorBoundsTest,
    testing::Values(BoundsCase{"centre", 0.5, 0.5, 1, 1, 0, {80, 190, 120, 210}},
                    BoundsCase{"topLeft", 0, 0, 1, 1, 0, {100, 200, 140, 220}},
                    BoundsCase{"mirroredTopLeft", 0, 0, -1, 1, 0, {60, 200, 100, 220}},
                    BoundsCase{"mirroredBottomRight", 1, 1, -1, -1, 0, {100, 200, 140, 220}},
                    BoundsCase{"doubledCentre", 0.5, 0.5, 2, 2, 0, {60, 180, 140, 220}},
                    BoundsCase{"rotatedTopLeft", 0, 0, 1, 1, 90, {80, 200, 100, 240}},
                    BoundsCase{"rotatedMirroredTopLeft", 0, 0, -1, 1, 90, {80, 160, 100, 200}},
                    BoundsCase{"halfTurnRightEdge", 1, 0.5, 1, 1, 180, {100, 190, 140, 210}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DisplayListTest, GroupsSitAtTheirOriginUnlessAnchoringChildren) {
    auto group = std::make_shared<Group>();
    group->x = 50;
    group->y = 50;
    auto a = group->insert(std::make_shared<Rect>(10, 10));
    a->x = 10;
    a->y = 10;  // covers 5..15
    auto b = group->insert(std::make_shared<Rect>(10, 10));
    b->x = 30;
    b->y = 20;  // covers 25..35, 15..25
    // The union of both children is 5 to 35 by 5 to 25, shifted by the group's 50. Once children
    // are anchored, the offset of 5 no longer counts, just the size of 30 by 20.
    expectBounds(group->contentBounds(), 55, 55, 85, 75);

    group->anchorChildren = true;  // default anchors: the children's centre sits at the group's position
    expectBounds(group->contentBounds(), 35, 40, 65, 60);
    group->anchorX = 0;
    group->anchorY = 0;
    expectBounds(group->contentBounds(), 50, 50, 80, 70);
    group->xScale = -1;  // mirrored about its anchor point
    expectBounds(group->contentBounds(), 20, 50, 50, 70);
    group->xScale = 1;
    group->rotation = 90;
    expectBounds(group->contentBounds(), 30, 50, 50, 80);
}

TEST(DisplayListTest, BoundsOfEmptyGroupLinesAndClips) {
    auto group = std::make_shared<Group>();
    group->x = 7;
    group->y = 9;
    expectBounds(group->contentBounds(), 7, 9, 7, 9);

    auto line = group->insert(std::make_shared<Line>(std::vector<Point>{{0, 0}, {10, 4}}, 2));
    // Half of the stroke width of 2 pads the points, so x runs from -1 to 11 and, with the group's
    // 7, from 6 to 18.
    expectBounds(line->contentBounds(), 6, 8, 18, 14);

    auto big = group->insert(std::make_shared<Rect>(100, 100));
    group->clip = Bounds{-5, -5, 5, 5};
    expectBounds(group->contentBounds(), 2, 4, 12, 14);
    EXPECT_GT(big->contentBounds().width(), 99) << "a child's own bounds ignore the clip";
}

// A rectangle that counts how often its geometry is asked for.
class CountedRect : public Rect {
public:
    CountedRect(double width, double height, int& asked) : Rect(width, height), asked_(asked) {}
    // The counter is held by reference, so this const method may still raise the caller's
    // variable.
    std::optional<Bounds> localBounds() const override {
        ++asked_;
        return Rect::localBounds();
    }

private:
    int& asked_;
};

TEST(DisplayListTest, DeeplyNestedAnchoredGroupsAreMeasuredOnceEach) {
    constexpr int kDepth = 16;
    int asked = 0;
    auto top = std::make_shared<Group>();
    top->rotation = 30;  // the rotated walk goes through every level too
    std::shared_ptr<Group> level = top;
    for (int i = 0; i < kDepth; ++i) {
        level->anchorChildren = true;
        level->anchorX = 0;
        level->insert(std::make_shared<CountedRect>(10, 10, asked))->x = 10 * i;
        // The innermost group stays empty and adds nothing to its parent's bounds; counted as a
        // point at 3 it would stretch the last level's width from 10 to 152.
        level = level->insert(std::make_shared<Group>());
        level->x = 3;
    }
    top->rotation = 0;
    // Every level below the top spans 3 to 145 of its parent's frame; the top adds its rectangle at -5.
    expectBounds(top->contentBounds(), 0, -5, 150, 5);
    top->rotation = 30;
    asked = 0;
    top->contentBounds();
    // Measuring a subgroup twice at each level would double the work per level, about 2 to the
    // 15th calls for the deepest rectangle; the limit here is 48.
    EXPECT_LE(asked, 3 * kDepth) << "each rectangle measured a few times, not once per path through the levels";
}

// Counts what is drawn.
class CountingPainter : public Painter {
public:
    int drawn = 0;
    void drawRect(const Transform&, const Bounds&, double, Color) override { ++drawn; }
    void drawImage(const Transform&, const Bounds&, const std::string&, Color) override { ++drawn; }
    void drawText(const Transform&, const Bounds&, const Text&, Color) override { ++drawn; }
    void drawLine(const Transform&, const std::vector<Point>&, double, Color) override { ++drawn; }
    // Clips are ignored here, so the count shows what the draw pass itself left out.
    void pushClip(const Transform&, const Bounds&) override {}
    void popClip() override {}
};

TEST(DisplayListTest, WhatLiesWhollyOutsideAClipIsNotDrawn) {
    constexpr int kRows = 400;
    auto list = std::make_shared<Group>();
    list->y = 100;
    list->clip = Bounds{0, 0, 320, 100};
    auto content = list->insert(std::make_shared<Group>());
    content->y = -250;  // scrolled to rows 10 to 14
    // Row i has its top at 25 * i - 250 in the list: row 9 ends at -1, row 10 starts at 0, row 14
    // starts at 100, exactly the clip's edge, and row 15 at 125 lies outside.
    for (int i = 0; i < kRows; ++i) {
        auto row = content->insert(std::make_shared<Group>());
        row->y = 25 * i;
        row->insert(std::make_shared<Rect>(300, 24))->anchorY = 0;
    }
    CountingPainter painter;
    DrawPass pass{painter};
    list->draw(pass, {}, 1);
    EXPECT_EQ(painter.drawn, 5) << "rows 10 to 13 and row 14, whose top edge touches the clip";
}

TEST(DisplayListTest, ImageKeepsItsDisplaySize) {
    Image image("missing.png", 30, 12);
    image.anchorX = 0;
    expectBounds(image.contentBounds(), 0, -6, 30, 6);
}

TEST(ContentAreaTest, LetterboxesTheDesignSpace) {
    struct Case {
        int w, h;
        double scale, width, height, originX, originY;
    };
    // The scale is the smaller of width / 320 and height / 480, and the spare space is split
    // evenly. For 640 by 1136 that is min(2, 2.37) = 2, a height of 568, and (568 - 480) / 2 = 44
    // units above the origin.
    for (const Case& c : {Case{320, 480, 1, 320, 480, 0, 0}, Case{640, 960, 2, 320, 480, 0, 0},
                          Case{640, 1136, 2, 320, 568, 0, -44}, Case{768, 1024, 2.1333333333333333, 360, 480, -20, 0}}) {
        const ContentArea area = contentAreaFor(c.w, c.h);
        EXPECT_NEAR(area.scale, c.scale, 1e-9) << c.w << "x" << c.h;
        EXPECT_NEAR(area.width, c.width, 1e-9);
        EXPECT_NEAR(area.height, c.height, 1e-9);
        EXPECT_NEAR(area.originX, c.originX, 1e-9);
        EXPECT_NEAR(area.originY, c.originY, 1e-9);
    }
    auto rt = Runtime::createHeadless({.windowWidth = 640, .windowHeight = 1136});
    EXPECT_NEAR(rt->contentArea().height, 568, 1e-9);
    rt->setWindowSize(480, 480);
    EXPECT_NEAR(rt->contentArea().width, 480, 1e-9);
}

}  // namespace
}  // namespace platform
