// Icon and item buttons: frames, the press pulse, the scroll hand-off and
// when a tap opens the identifier's page; title badges.
#include "game/interface/interface_hooks.h"
#include "game/interface/blockers.h"
#include "game/interface/icon_buttons.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/game.h"
#include "game/interface/button_pulse.h"
#include "game/interface/title_badge.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/runtime.h"
#include "platform/scroll_view.h"
#include "support/game_harness.h"

namespace game::test {
namespace {

class IconButtonsTest : public ::testing::Test {
protected:
    // Page requests are recorded by identifier instead of being judged by what appears on screen,
    // so a test can check both which button opened a page and how often.
    IconButtonsTest() {
        interfaceHooks(game).createItemPage.install([this](Game&, const std::string& id, const std::string&, bool, double) {
            opened.push_back(id);
        });
        // A bar with one button takes taps.
        game.btmNavGrp.buttonGrp = {createIconButton(game, "talk", 0, 0)};
    }

    // Runs one frame after queuing the phase, so a began, a moved and an ended are handled in
    // separate frames, as with a real finger.
    void touch(platform::TouchPhase phase, double x, double y) {
        harness.runtime().input().queueTouch(phase, x, y);
        harness.frames(1);
    }

    // Must be declared before `game`: members are initialised in declaration order, and the
    // reference is taken from the harness.
    GameHarness harness;
    Game& game = harness.game();
    std::vector<std::string> opened;
};

TEST_F(IconButtonsTest, FramesFollowTheKindOfIdentifier) {
    struct Case {
        std::string id;
        std::optional<int> frame;
        std::string expected;
    };
    // The same identifier gets a different frame depending on the argument: "coin" has b_btm3.png
    // with kAutoFrame, the plain b_btm.png with no value, nothing with kNoFrame, and b_btm6.png
    // when 6 is given. An empty expected name stands for no frame at all.
    const std::vector<Case> cases{
        {"coin", kAutoFrame, "b_btm3.png"},  {"chess", kAutoFrame, "b_btm.png"}, {"talk", kAutoFrame, ""},
        {"coin", std::nullopt, "b_btm.png"}, {"coin", kNoFrame, ""},            {"coin", 6, "b_btm6.png"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(itemButtonFrame(game, c.id, c.frame), c.expected) << c.id;
        const auto button = createItemButton(game, c.id, 0, 0, nullptr, c.frame);
        // A button without a frame has a null `b_btm`, which is mapped to the empty string so that
        // one comparison covers both cases.
        EXPECT_EQ(button->b_btm ? button->b_btm->name : "", c.expected) << c.id;
        EXPECT_EQ(button->icon->name, "en/b_all_" + c.id + ".png");
        EXPECT_EQ(button->whichButton, c.id);
    }
    EXPECT_DOUBLE_EQ(createItemButton(game, "coin", 0, 0, nullptr, 6)->b_btm->xScale, 1.1);
    // For an icon button, frame 1 means no picture, while 4 selects b_btm4.png by its number.
    EXPECT_EQ(createIconButton(game, "talk", 0, 0, nullptr, 1)->b_btm, nullptr);
    EXPECT_EQ(createIconButton(game, "talk", 0, 0, nullptr, 4)->b_btm->name, "b_btm4.png");
}

TEST_F(IconButtonsTest, APressPulsesThreeTimesAndDoesNotRestartWhilePulsing) {
    auto button = createItemButton(game, "coin", 160, 240, &harness.runtime().stage());
    // A resting scale other than 1 shows that the pulse is relative to it: the peak is 0.9 * 1.2 =
    // 1.08, and the button must come back to 0.9, not to 1.
    button->xScale = button->yScale = 0.9;
    touch(platform::TouchPhase::began, 160, 240);
    double highest = 0;
    int peaks = 0;
    double previous = button->xScale;
    bool rising = false;
    for (int frame = 0; frame < 30; ++frame) {
        // `touch` runs a frame itself, so both branches advance the clock by exactly one frame and
        // the loop covers 30.
        if (frame == 3) touch(platform::TouchPhase::moved, 161, 240);  // still pulsing: no restart
        else harness.frames(1);
        const double now = button->xScale;
        // A peak is counted on the first falling frame after a rising one: 1.00, 1.08, 1.02 counts
        // one. Two equal samples at the top would clear `rising` and the peak would be missed.
        if (rising && now < previous) ++peaks;
        rising = now > previous;
        highest = std::max(highest, now);
        previous = now;
        EXPECT_DOUBLE_EQ(button->yScale, now);
    }
    EXPECT_NEAR(highest, 1.08, 1e-9);
    EXPECT_EQ(peaks, 3);
    EXPECT_DOUBLE_EQ(button->xScale, 0.9);
    EXPECT_FALSE(button->countAni);
}

TEST_F(IconButtonsTest, ADragOnAListButtonScrollsTheListInsteadOfOpeningThePage) {
    auto view = platform::ScrollView::create(harness.runtime(), {.left = 0, .top = 100, .width = 320, .height = 200,
                                                                 .scrollLength = 800});
    harness.runtime().stage().insert(view);
    // The y of 100 is inside the scrolled content. With the list's top at 100 the button appears
    // at 200 on the stage, which is where the touches go.
    auto button = createItemButton(game, "coin", 160, 100, &view->content());
    // These values sit on both sides of the limit: a move of 6 becomes a scroll, while 5 still
    // counts as a tap.
    for (const double moved : {6.0, 5.0}) {
        opened.clear();
        touch(platform::TouchPhase::began, 160, 200);
        touch(platform::TouchPhase::moved, 160, 200 - moved);
        touch(platform::TouchPhase::ended, 160, 200 - moved);
        harness.ms(1000);
        if (moved > 5) {
            EXPECT_TRUE(opened.empty());
            EXPECT_LT(view->offset(), 0);
            // Back to the top, or the button would no longer lie where the second round touches.
            view->scrollToPosition(0, 0);
        } else {
            EXPECT_EQ(opened, (std::vector<std::string>{"coin"}));
        }
    }
}

TEST_F(IconButtonsTest, OutsideAListAButtonTakesTheTapHoweverFarTheFingerMoved) {
    createItemButton(game, "coin", 160, 240, &harness.runtime().stage());
    // The distance of 6 that turns into a scroll inside a list still opens the page here, and so
    // does 25 on both axes.
    for (const double moved : {6.0, 25.0}) {
        opened.clear();
        touch(platform::TouchPhase::began, 160, 240);
        touch(platform::TouchPhase::moved, 160 + moved, 240 - moved);
        touch(platform::TouchPhase::ended, 160 + moved, 240 - moved);
        EXPECT_EQ(opened, (std::vector<std::string>{"coin"})) << moved;
    }
}

TEST_F(IconButtonsTest, WhileTheBarIsEmptyOnlyAlwaysClickableButtonsOpenThePage) {
    // Undoes the fixture's one-button bar, the state in which ordinary buttons take taps.
    game.btmNavGrp.buttonGrp.clear();
    auto ordinary = createItemButton(game, "coin", 100, 240, &harness.runtime().stage());
    auto always = createItemButton(game, "chess", 220, 240, &harness.runtime().stage(), kAutoFrame, true, true);
    harness.tap(100, 240);
    harness.tap(220, 240);
    EXPECT_EQ(opened, (std::vector<std::string>{"chess"}));
    // The ordinary button reacts again without being rebuilt, so the bar is looked at when the tap
    // comes. `opened` is not cleared in between, which is why "chess" is still first in the list
    // below.
    game.btmNavGrp.buttonGrp = {createIconButton(game, "talk", 0, 0)};
    harness.tap(100, 240);
    EXPECT_EQ(opened, (std::vector<std::string>{"chess", "coin"}));
}

TEST_F(IconButtonsTest, OnlyATouchableBadgeOpensItsDescription) {
    auto& stage = harness.runtime().stage();
    createTitles(game, "titles_a", 100, 240, stage, false);
    harness.tap(100, 240);
    EXPECT_FALSE(game.itemPageGrp.group);
    auto badge = createTitles(game, "titles_b", 220, 240, stage);
    harness.tap(220, 240);
    // An assertion that stops the test, because the group is dereferenced a few lines further on.
    ASSERT_TRUE(game.itemPageGrp.group);
    // Gives the popup time to finish moving; only then is its y expected to be exactly 0.
    harness.ms(600);
    EXPECT_DOUBLE_EQ(game.itemPageGrp.group->y, 0);
    EXPECT_FALSE(blockerIn(game));
    // The popup goes with a tap on its backdrop, and the slot is emptied.
    harness.tap(160, 60);
    harness.ms(600);
    EXPECT_FALSE(game.itemPageGrp.group);
    EXPECT_FALSE(blockerIn(game));
}

}  // namespace
}  // namespace game::test
