// The window backend on SDL's offscreen "dummy" video driver: events are
// pushed into SDL's queue as the system would.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/rect.h"
#include "platform/runtime.h"

namespace platform {
namespace {

// Opens a 640 by 960 window over the 320 by 480 design space, a scale of 2, so window positions
// arrive halved in the records. A touch is noted as "phase id x,y", a key as its name and
// direction.
class WindowBackendTest : public testing::Test {
protected:
    void SetUp() override {
        // Has to be set before createWindow, because SDL picks its video driver when video is
        // initialised.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        try {
            rt = Runtime::createWindow({.windowWidth = 640, .windowHeight = 960});
        } catch (const std::runtime_error& error) {
            // Skipping in SetUp also keeps the test body from running, so no test meets a null rt.
            GTEST_SKIP() << error.what();
        }
        auto rect = rt->stage().insert(std::make_shared<Rect>(320, 480));
        rect->anchorX = rect->anchorY = 0;
        rect->addTouchListener([this](TouchEvent& e) {
            touches.push_back(std::to_string(static_cast<int>(e.phase)) + " " + std::to_string(e.id) + " " +
                              std::to_string(static_cast<int>(e.x)) + "," + std::to_string(static_cast<int>(e.y)));
            return true;
        });
        rt->input().addKeyListener([this](const KeyEvent& e) {
            keys.push_back(e.keyName + (e.phase == KeyPhase::down ? " down" : " up"));
            return false;
        });
    }

    // SDL copies the event into its queue, so passing the address of a parameter is fine.
    static void push(SDL_Event event) { SDL_PushEvent(&event); }
    static void pushMouse(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion = {type, 0, 0, which, SDL_BUTTON_LMASK, x, y, 0, 0};
        } else {
            e.button = {type, 0, 0, which, SDL_BUTTON_LEFT, 0, 1, 0, x, y};
        }
        push(e);
    }
    // Finger positions are fractions of the window, not pixels: 0.25 across is pixel 160, which
    // arrives as 80 in content units.
    static void pushFinger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID device = 1) {
        SDL_Event e{};
        e.tfinger = {type, 0, device, finger, x, y, 0, 0, 1, 0};
        push(e);
    }
    static void pushKey(Uint32 type, SDL_Keycode key, Uint8 repeat = 0) {
        SDL_Event e{};
        e.key.type = type;
        e.key.repeat = repeat;
        e.key.keysym.sym = key;
        push(e);
    }

    std::unique_ptr<Runtime> rt;
    std::vector<std::string> touches;
    std::vector<std::string> keys;
};

TEST_F(WindowBackendTest, LetterboxesAndFollowsResizing) {
    EXPECT_FALSE(rt->isHeadless());
    EXPECT_NEAR(rt->contentArea().scale, 2, 1e-9);
    EXPECT_NEAR(rt->contentArea().height, 480, 1e-9);
    rt->setWindowSize(640, 1136);
    rt->runFrames(1);
    // The width keeps the scale at 2, so 1136 pixels show 568 units. The 88 units beyond the
    // design height are split evenly, which puts the top at -44.
    EXPECT_NEAR(rt->contentArea().height, 568, 1e-9);
    EXPECT_NEAR(rt->contentArea().originY, -44, 1e-9);
    const auto picture = rt->captureFrame();
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->height, 1136);
    // Pixels convert by halving and adding the origin: y 600 is 300 - 44 = 256, inside the white
    // rect, while y 40 is 20 - 44 = -24, above it.
    EXPECT_NEAR(picture->pixel(320, 600).r, 1, 0.01) << "the design space is drawn in the middle";
    EXPECT_NEAR(picture->pixel(320, 40).r, 0, 0.01) << "above it, the visible area beyond the design space";
}

TEST_F(WindowBackendTest, MouseIsOneTouchAndSyntheticMouseEventsAreDropped) {
    pushMouse(SDL_MOUSEBUTTONDOWN, 100, 200);
    pushMouse(SDL_MOUSEMOTION, 120, 220);
    pushMouse(SDL_MOUSEMOTION, 500, 500, SDL_TOUCH_MOUSEID);  // made from a finger
    pushMouse(SDL_MOUSEBUTTONUP, 140, 240);
    rt->runFrames(1);
    // The mouse has touch id 0, and the motion to 500,500 leaves no entry.
    EXPECT_EQ(touches, (std::vector<std::string>{"0 0 50,100", "1 0 60,110", "2 0 70,120"}));
}

TEST_F(WindowBackendTest, FingersAreTouchesWithTheirOwnIds) {
    pushFinger(SDL_FINGERDOWN, 77, 0.25f, 0.5f);
    pushFinger(SDL_FINGERDOWN, 78, 0.75f, 0.5f);
    pushFinger(SDL_FINGERMOTION, 77, 0.5f, 0.5f);
    pushFinger(SDL_FINGERUP, 78, 0.75f, 0.25f);
    pushFinger(SDL_FINGERDOWN, 5, 0.1f, 0.1f, SDL_MOUSE_TOUCHID);  // made from the mouse
    rt->runFrames(1);
    // Ids are handed out from 1 in the order fingers go down, whatever SDL's own numbers are: 77
    // becomes 1 and 78 becomes 2, and each keeps its id until it lifts.
    EXPECT_EQ(touches, (std::vector<std::string>{"0 1 80,240", "0 2 240,240", "1 1 160,240", "2 2 240,120"}));
}

TEST_F(WindowBackendTest, EscapeBackspaceAndAndroidBackAreBack) {
    pushKey(SDL_KEYDOWN, SDLK_ESCAPE);
    pushKey(SDL_KEYDOWN, SDLK_ESCAPE, 1);  // auto-repeat
    pushKey(SDL_KEYUP, SDLK_ESCAPE);
    pushKey(SDL_KEYDOWN, SDLK_BACKSPACE);
    pushKey(SDL_KEYDOWN, SDLK_AC_BACK);
    pushKey(SDL_KEYDOWN, SDLK_a);
    rt->runFrames(1);
    // Six events give five entries, since the auto-repeated press is dropped.
    EXPECT_EQ(keys, (std::vector<std::string>{"back down", "back up", "back down", "back down", "a down"}));
}

TEST_F(WindowBackendTest, ClosingTheWindowEndsTheRun) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // The event has to be queued before run(), as nothing on this thread can push it once run()
    // has control.
    push(quit);
    rt->run();
    EXPECT_TRUE(rt->quitRequested());
}

// A plain TEST, because the fixture would select the dummy driver.
TEST(WindowWithoutDisplayTest, RefusesToOpenAWindowNobodySees) {
    if (std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY")) GTEST_SKIP() << "this machine has a display";
    // Environment changes last for the whole process, so a driver chosen by an earlier test has to
    // be cleared here.
    unsetenv("SDL_VIDEODRIVER");
    EXPECT_THROW(Runtime::createWindow({}), std::runtime_error);
}

}  // namespace
}  // namespace platform
