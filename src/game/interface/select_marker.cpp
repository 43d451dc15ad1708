/*
 * Builds a figure's selection marker and moves it one step per call. createSelectMarker sets the
 * arrow's start height, range and direction; animateSelectMarker reads that direction, moves the
 * arrow, scales the ring along with it and flips the direction past either end.
 */
#include "game/interface/select_marker.h"

namespace game {

namespace {

constexpr double kRingY = 10;
constexpr double kRingFlattening = 0.6;
constexpr double kArrowSwing = 10;
constexpr double kArrowStep = 2;
constexpr double kRingStep = 0.05;
constexpr double kLyingRingY = -10;
constexpr double kLyingArrowDrop = 35;

void setArrowRange(SelectArrow& arrow, double y) {
    arrow.y = y;
    arrow.minY = y;
    arrow.maxY = y - kArrowSwing;
    arrow.dir = 1;
}

}  // namespace

SelectMarker createSelectMarker(platform::Group& figure, const std::string& colour, double height, bool lieDown) {
    SelectMarker marker;
    marker.group = figure.insert(0, std::make_shared<platform::Group>());
    marker.ring = marker.group->insert(std::make_shared<platform::Image>("b_walk_" + colour + ".png", 50, 35));
    marker.ring->y = kRingY;
    marker.ring->yScale = kRingFlattening;
    marker.arrow = marker.group->insert(std::make_shared<SelectArrow>("b_arrow_" + colour + ".png", 25, 25));
    setArrowRange(*marker.arrow, kRingY - height);
    if (lieDown) {
        marker.ring->y = kLyingRingY;
        // Starts from the y set by the first call, so the whole range moves down: for height 100,
        // -90 becomes -55 and maxY becomes -65.
        setArrowRange(*marker.arrow, marker.arrow->y + kLyingArrowDrop);
        marker.group->rotation = 90;
        marker.group->x = -20;
        marker.group->y = -25;
    }
    return marker;
}

void animateSelectMarker(platform::Node* ring, SelectArrow* arrow) {
    if (!ring || !arrow) return;
    const bool rising = arrow->dir == 1;
    arrow->y += rising ? -kArrowStep : kArrowStep;
    ring->xScale = ring->yScale = ring->xScale + (rising ? -kRingStep : kRingStep);
    // The test is strict, so the arrow turns one step past the end: from -90 with maxY -100 it
    // turns at -102, then at -88.
    if (rising && arrow->y < arrow->maxY) arrow->dir = 2;
    if (!rising && arrow->y > arrow->minY) arrow->dir = 1;
}

}  // namespace game
