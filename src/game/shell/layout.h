#pragma once
// The content area: the 320 x 480 design space and the values derived from
// the visible content size.
#include "game/core/identifiers.h"

namespace game {

// Visible heights above this are capped, and get the tall-screen borders.
constexpr double kTallScreenHeight = 570;
constexpr double kCappedLayoutHeight = 569;
// Visible widths above this are tablets, with the tablet frame.
constexpr double kTabletWidth = 330;

struct Layout {
    double layoutHeight = kContentHeight;
    bool tallScreen = false;  // gets the two border pictures
    bool iPadScreen = false;  // gets the tablet frame
    double screenTopY = 0;    // content y of the visible top edge
    double toiletOffsetY = 0; // shift of the toilet and lunch-hall layouts
};

Layout makeLayout(double visibleWidth, double visibleHeight);

}  // namespace game
