/*
 * Runs the game in an SDL window: it opens the window and renderer, turns SDL events into touches
 * and keys for the input queue, draws the stage and waits out the rest of each frame. The content
 * area is worked out again when the size changes and is shared by drawing, capturing and the
 * conversion of touch positions, so that what is touched matches what is drawn.
 */
#include <cmath>
#include <map>
#include <stdexcept>
#include <string>

#include "platform/backend.h"
#include "platform/input.h"
#include "platform/runtime.h"
#include "platform/sdl_painter.h"
#include "platform/sdl_textures.h"

namespace platform {

namespace {

// Without a display SDL falls back to drivers that show nothing; those only
// when asked for by name (SDL_VIDEODRIVER).
bool showsOnScreen() {
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    return (driver != "offscreen" && driver != "dummy") || (asked && driver == asked);
}

std::string keyName(SDL_Keycode key) {
    if (key == SDLK_ESCAPE || key == SDLK_BACKSPACE || key == SDLK_AC_BACK) return kBackKey;
    std::string name = SDL_GetKeyName(key);
    // The cast matters: tolower needs a value that fits an unsigned char, and the bytes of a
    // non-ASCII key name may be negative as plain char.
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

// An SDL window, resizable, that letterboxes the design space and paces
// frames to real time. The mouse is touch 0; fingers are touches from 1 on.
class WindowBackend : public Backend {
public:
    explicit WindowBackend(const RuntimeOptions& options) {
        // The mouse is already queued as touch 0; finger events made from it would count each
        // click twice.
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        // Makes Android's back button arrive as a key event, which keyName turns into the back
        // key.
        SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
            throw std::runtime_error(std::string("cannot start SDL video: ") + SDL_GetError());
        if (!showsOnScreen()) {
            // The destructor does not run when its constructor throws, so SDL is shut down here
            // first.
            SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
            throw std::runtime_error("no display to open a window on (try --headless)");
        }
        window_.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       options.windowWidth, options.windowHeight,
                                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
        if (window_) renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED));
        if (window_ && !renderer_) renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
        if (!renderer_) {
            // Copied first, since the clean-up below could replace SDL's error text.
            const std::string error = SDL_GetError();
            renderer_.reset();
            window_.reset();
            SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
            throw std::runtime_error("cannot open a window: " + error);
        }
        textures_ = std::make_unique<SdlTextures>(renderer_.get(), options.imagesDir);
        updateArea();
        nextFrame_ = SDL_GetPerformanceCounter();
    }

    ~WindowBackend() override {
        // Textures go before the renderer that made them, the renderer before its window, and SDL
        // last. Left to the members' own destruction, they would be freed only after SDL had shut
        // down.
        textures_.reset();
        renderer_.reset();
        window_.reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }

    bool isHeadless() const override { return false; }
    ContentArea contentArea() const override { return area_; }

    void setWindowSize(int pixelWidth, int pixelHeight) override {
        SDL_SetWindowSize(window_.get(), pixelWidth, pixelHeight);
        updateArea();
    }

    bool pollEvents(Input& input) override {
        bool keepRunning = true;
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            switch (e.type) {
                case SDL_QUIT: keepRunning = false; break;
                case SDL_WINDOWEVENT:
                    if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) updateArea();
                    // Without focus the release may never arrive here, so touches in progress are
                    // cancelled now.
                    if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input.cancelTouches();
                    break;
                case SDL_MOUSEBUTTONDOWN:
                case SDL_MOUSEBUTTONUP:
                    // Touches also arrive as mouse events: those are dropped here.
                    if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
                    queueMouse(input, e.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::began : TouchPhase::ended,
                               e.button.x, e.button.y);
                    break;
                case SDL_MOUSEMOTION:
                    if (e.motion.which == SDL_TOUCH_MOUSEID || !(e.motion.state & SDL_BUTTON_LMASK)) break;
                    queueMouse(input, TouchPhase::moved, e.motion.x, e.motion.y);
                    break;
                case SDL_FINGERDOWN:
                case SDL_FINGERMOTION:
                case SDL_FINGERUP: queueFinger(input, e.tfinger, e.type); break;
                case SDL_KEYDOWN:
                case SDL_KEYUP:
                    if (e.key.repeat) break;
                    input.queueKey(keyName(e.key.keysym.sym), e.type == SDL_KEYDOWN ? KeyPhase::down : KeyPhase::up);
                    break;
                default: break;
            }
        }
        return keepRunning;
    }

    void present(const Group& stage) override {
        drawFrame(renderer_.get(), *textures_, area_, stage);
        SDL_RenderPresent(renderer_.get());
    }

    void pace() override {
        const Uint64 frequency = SDL_GetPerformanceFrequency();
        const Uint64 frameTicks = frequency / kFramesPerSecond;
        // The deadline moves one frame on from the last deadline, not from now, so a late frame
        // shortens the next wait. With 1,000,000 ticks a second and 30 frames a second, a frame is
        // 33,333 ticks; work that takes 10,000 of them leaves 23 ms to sleep.
        nextFrame_ += frameTicks;
        const Uint64 now = SDL_GetPerformanceCounter();
        if (now > nextFrame_ + 3 * frameTicks) nextFrame_ = now;  // far behind: do not rush to catch up
        if (nextFrame_ > now) SDL_Delay(static_cast<Uint32>((nextFrame_ - now) * 1000 / frequency));
    }

    std::optional<Picture> captureFrame(const Group& stage) override {
        // Drawn afresh and read before any present, because SDL does not keep the back buffer's
        // contents once a frame has been presented.
        drawFrame(renderer_.get(), *textures_, area_, stage);
        return readFrame(renderer_.get(), area_);
    }

    std::uint64_t preparePictures(const Node& root) override { return textures_->prepare(root, area_.scale); }
    bool picturesPrepared(std::uint64_t ticket) const override { return textures_->prepared(ticket); }

private:
    void updateArea() {
        int width = 0;
        int height = 0;
        SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
        area_ = contentAreaFor(width, height);
        int windowWidth = 0;
        int windowHeight = 0;
        SDL_GetWindowSize(window_.get(), &windowWidth, &windowHeight);
        // On a high-density display the window is measured in points but the renderer in pixels:
        // 800 points across 1600 pixels gives 2. Mouse positions come in points and need this
        // factor.
        pixelsPerPoint_ = windowWidth > 0 ? static_cast<double>(width) / windowWidth : 1;
    }

    Point toContent(double pixelX, double pixelY) const {
        return {pixelX / area_.scale + area_.originX, pixelY / area_.scale + area_.originY};
    }

    void queueMouse(Input& input, TouchPhase phase, int x, int y) {
        const Point p = toContent(x * pixelsPerPoint_, y * pixelsPerPoint_);
        input.queueTouch(phase, p.x, p.y, 0);
    }

    void queueFinger(Input& input, const SDL_TouchFingerEvent& finger, Uint32 type) {
        if (finger.touchId == SDL_MOUSE_TOUCHID) return;  // made from the mouse
        auto id = fingers_.find(finger.fingerId);
        // Each press takes a new number, even when SDL reuses a finger id, so a new touch is not
        // mistaken for an earlier one.
        if (type == SDL_FINGERDOWN) id = fingers_.insert_or_assign(finger.fingerId, nextFinger_++).first;
        // A move or release whose press was not recorded has no number and is dropped.
        if (id == fingers_.end()) return;
        // Finger positions are fractions of the window from 0 to 1, so they scale by the pixel
        // size directly, without pixelsPerPoint_.
        const Point p = toContent(finger.x * area_.pixelWidth, finger.y * area_.pixelHeight);
        const TouchPhase phase = type == SDL_FINGERDOWN ? TouchPhase::began
                                 : type == SDL_FINGERUP ? TouchPhase::ended
                                                        : TouchPhase::moved;
        input.queueTouch(phase, p.x, p.y, id->second);
        if (type == SDL_FINGERUP) fingers_.erase(id);
    }

    WindowPtr window_;
    RendererPtr renderer_;
    std::unique_ptr<SdlTextures> textures_;
    ContentArea area_;
    double pixelsPerPoint_ = 1;
    Uint64 nextFrame_ = 0;
    std::map<SDL_FingerID, int> fingers_;
    int nextFinger_ = 1;
};

}  // namespace

std::unique_ptr<Backend> makeWindowBackend(const RuntimeOptions& options) {
    return std::make_unique<WindowBackend>(options);
}

}  // namespace platform
