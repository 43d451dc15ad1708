#include "platform/web/browser.h"

#include <SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cerrno>

#include "platform/clock.h"
#include "platform/input.h"

namespace platform {

namespace {

// An animation frame this early still runs the game's frame: displays tick at 60 or 120 a second.
constexpr double kEarlyMs = 4;
// Further behind than this (a busy machine), the loop does not rush to catch up.
constexpr double kBehindMs = 3 * kFrameMs;

struct Loop {
    std::function<bool()> frame;
    Input* input = nullptr;
    double due = 0;
    bool hidden = false;
};

Loop& loop() {
    static Loop instance;
    return instance;
}

void iterate(void*) {
    Loop& state = loop();
    const double now = emscripten_get_now();
    if (state.hidden || now < state.due - kEarlyMs) return;
    state.due = now - state.due > kBehindMs ? now + kFrameMs : state.due + kFrameMs;
    const bool goOn = state.frame();
    // The page times each frame, update and drawing, and knows when the first one is drawn.
    EM_ASM({ if (Module.onFrame) Module.onFrame($0); }, emscripten_get_now() - now);
    if (!goOn) emscripten_cancel_main_loop();
}

// Browsers slow hidden pages' animation frames down; the game takes none of them.
EM_BOOL visibilityChanged(int, const EmscriptenVisibilityChangeEvent* event, void*) {
    loop().hidden = event->hidden;
    loop().due = 0;
    SDL_PauseAudio(event->hidden ? 1 : 0);
    return EM_FALSE;
}

}  // namespace

void runInBrowser(std::function<bool()> frame, Input& input) {
    loop().frame = std::move(frame);
    loop().input = &input;
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, visibilityChanged);
    // Unwinds the caller's stack without destroying it: the runtime lives on for the loop.
    emscripten_set_main_loop_arg(iterate, nullptr, 0, 1);
}

bool persistDocuments(const std::filesystem::path& dir) {
    // 0: handed over; 1: refused; 2: the last hand-over failed (this one is tried all the same).
    const int outcome = EM_ASM_INT({ return Module.persistDocuments(UTF8ToString($0)); }, dir.c_str());
    if (outcome == 0) return true;
    errno = outcome == 1 ? EACCES : EIO;
    return false;
}

}  // namespace platform

// The page's back action: the phone's back button, the browser's history back.
extern "C" EMSCRIPTEN_KEEPALIVE void quarnel_back() {
    platform::Input* input = platform::loop().input;
    if (!input) return;
    input->queueKey(platform::kBackKey, platform::KeyPhase::down);
    input->queueKey(platform::kBackKey, platform::KeyPhase::up);
}
