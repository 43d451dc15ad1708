/*
 * Turns the visible size into layout values in one stateless pass.
 */
#include "game/shell/layout.h"

namespace game {

Layout makeLayout(double visibleWidth, double visibleHeight) {
    Layout layout;
    // The comparison is strict: a height of 570 stays 570, while 571 is capped to 569.
    layout.tallScreen = visibleHeight > kTallScreenHeight;
    layout.layoutHeight = layout.tallScreen ? kCappedLayoutHeight : visibleHeight;
    layout.iPadScreen = visibleWidth > kTabletWidth;
    // Negative when the layout is taller than the content area.
    layout.screenTopY = (kContentHeight - layout.layoutHeight) * 0.5;
    layout.toiletOffsetY = (kContentHeight - layout.layoutHeight) * 0.2;
    return layout;
}

}  // namespace game
