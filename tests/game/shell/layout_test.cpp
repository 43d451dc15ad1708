/*
 * Runs makeLayout on screen sizes at both sides of its height and width limits and checks the
 * layout it returns.
 */
#include <gtest/gtest.h>

#include "game/shell/layout.h"

namespace game {
namespace {

TEST(Layout, CapsTallScreensAndFlagsTablets) {
    struct Case { double width, height, layoutHeight; bool tall, tablet; double screenTopY; };
    // A height of 570 is kept, while 571 is cut to 569. screenTopY is half of 480 minus the layout
    // height: (480 - 569) / 2 = -44.5. Width alone makes a tablet, 331 but not 330.
    for (const Case& c : {Case{320, 480, 480, false, false, 0},
                          Case{320, 570, 570, false, false, -45},
                          Case{320, 571, 569, true, false, -44.5},
                          Case{330, 480, 480, false, false, 0},
                          Case{331, 480, 480, false, true, 0},
                          Case{360, 480, 480, false, true, 0}}) {
        const Layout layout = makeLayout(c.width, c.height);
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        EXPECT_EQ(layout.layoutHeight, c.layoutHeight);
        EXPECT_EQ(layout.tallScreen, c.tall);
        EXPECT_EQ(layout.iPadScreen, c.tablet);
        EXPECT_DOUBLE_EQ(layout.screenTopY, c.screenTopY);
        EXPECT_DOUBLE_EQ(layout.toiletOffsetY, (480 - c.layoutHeight) * 0.2);
    }
}

}  // namespace
}  // namespace game
