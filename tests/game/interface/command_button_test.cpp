/*
 * Checks when a touch on a command button counts as a press, by dragging and tapping at screen
 * positions and recording the commands its handler receives. A finger that strays too far cancels
 * the press, and inside a scroll view the movement then goes to the list. A button without a
 * handler must still keep the touch from what lies beneath it.
 */
#include <gtest/gtest.h>

#include "game/interface/command_button.h"
#include "support/record_fixture.h"
#include "platform/image.h"
#include "platform/runtime.h"
#include "platform/scroll_view.h"

namespace game::test {
namespace {

class CommandButtonTouch : public RecordTest {
protected:
    // The button is a group, so the 60 by 60 image inside gives it an area to touch. Its handler
    // appends to presses, which the tests clear between drags.
    CommandButtonPtr makeButton(platform::Group& parent, double x, double y) {
        auto button = createCommandButton(game, "eat1", [this](Game&, const std::string& command, const ButtonFields&) {
            presses.push_back(command);
        });
        button->insert(std::make_shared<platform::Image>("b_btm.png", 60, 60));
        button->x = x;
        button->y = y;
        return parent.insert(button);
    }

    std::vector<std::string> presses;
};

TEST_F(CommandButtonTouch, AMoveBeyondTenUnitsCancelsThePress) {
    const auto button = makeButton(runtime.stage(), 160, 200);
    struct Case {
        double dx;
        double dy;
        bool pressed;
    };
    // Ten units still press and eleven do not, along either axis and in either direction.
    const Case cases[] = {{0, 0, true}, {10, 0, true}, {0, -10, true}, {11, 0, false}, {0, 11, false}, {-11, 3, false}};
    for (const Case& c : cases) {
        presses.clear();
        runtime.drag(160, 200, 160 + c.dx, 200 + c.dy, 4);
        EXPECT_EQ(presses.size(), c.pressed ? 1u : 0u) << c.dx << "," << c.dy;
        // The flag must be reset after cancelled drags as well as after presses, since the same
        // button serves all cases.
        EXPECT_FALSE(button->isClicked);
    }
}

TEST_F(CommandButtonTouch, ARowButtonHandsAMovingTouchToItsScrollView) {
    auto list = runtime.stage().insert(platform::ScrollView::create(runtime, {.top = 100, .height = 200, .scrollLength = 1000}));
    // The list starts at screen y 100, so a button at 50 in its content lies under a touch at 150.
    makeButton(list->content(), 160, 50);

    runtime.drag(160, 150, 160, 140, 5);
    EXPECT_EQ(presses.size(), 1u) << "ten units still press";
    EXPECT_DOUBLE_EQ(list->offset(), 0);

    presses.clear();
    // Sixty units upward go past the limit, so the touch becomes a scroll; the offset turns
    // negative as the content moves up.
    runtime.drag(160, 150, 160, 90, 6);
    runtime.runFrames(30);
    EXPECT_TRUE(presses.empty());
    EXPECT_LT(list->offset(), -30) << "the list scrolled with the finger";
}

// The button is inserted after the picture and so lies on top of it. The picture's listener counts
// every touch event it receives, not just finished taps, so a count of 0 means that no phase got
// through.
TEST_F(CommandButtonTouch, AButtonWithoutHandlerStillClaimsTheTouch) {
    int below = 0;
    auto under = runtime.stage().insert(std::make_shared<platform::Image>("bg.png", 320, 480));
    under->x = 160;
    under->y = 240;
    under->addTouchListener([&](platform::TouchEvent&) { return ++below, true; });
    auto button = createCommandButton(game, "idle");
    button->insert(std::make_shared<platform::Image>("b_btm.png", 60, 60));
    button->x = 160;
    button->y = 240;
    runtime.stage().insert(button);
    runtime.tap(160, 240);
    EXPECT_EQ(below, 0);
}

}  // namespace
}  // namespace game::test
