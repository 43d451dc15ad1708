/*
 * Ties the clock, input, timers, transitions, audio, storage and scenes to a backend and drives
 * them frame by frame. Everything that moves time forward, from the main loop to scripted taps,
 * ends up in stepFrame, which ticks the clock, delivers what is waiting and then draws. Scripted
 * input is queued first and takes effect in the frame that follows.
 */
#include "platform/runtime.h"

#include <cmath>

#include "platform/audio_mixer_backend.h"
#include "platform/backend.h"
#include "platform/fonts.h"
#include "platform/log.h"
#ifdef __EMSCRIPTEN__
#include "platform/web/browser.h"
#endif

namespace platform {

std::unique_ptr<Runtime> Runtime::createHeadless(RuntimeOptions options) {
    setVerbose(options.verbose);
    // The backend reads the options in a statement of its own, before they are moved into the
    // runtime.
    auto backend = makeHeadlessBackend(options);
    return std::unique_ptr<Runtime>(new Runtime(std::move(options), std::move(backend)));
}

std::unique_ptr<Runtime> Runtime::createWindow(RuntimeOptions options) {
    setVerbose(options.verbose);
    auto backend = makeWindowBackend(options);
    return std::unique_ptr<Runtime>(new Runtime(std::move(options), std::move(backend)));
}

// Members are built in the order the class declares them: the backend before the audio that asks
// whether it is headless, the stage before input and scenes, the clock before the timers,
// transitions and listeners that take it.
Runtime::Runtime(RuntimeOptions options, std::unique_ptr<Backend> backend)
    : options_(std::move(options)),
      backend_(std::move(backend)),
      stage_(std::make_shared<Group>()),
      timers_(clock_),
      transitions_(clock_),
      frameListeners_(clock_),
      input_(stage_),
      audio_(makeAudioBackend(backend_->isHeadless())),
      native_({.openUrl = backend_->isHeadless() ? nullptr : openUrlWithSystem, .quit = [this] { quit(); }}, stage_),
      scenes_(stage_) {
    setFontsFolder(options_.fontsDir);
    // An open alert is modal for keys too, but for the back key, with which the game may cancel it.
    input_.addKeyListener(
        [this](const KeyEvent& event) { return event.keyName != kBackKey && !native_.openAlerts().empty(); });
}

Runtime::~Runtime() {
    // Nodes may hold callbacks that hold nodes; break the display list down first.
    stage_->removeChildren();
}

bool Runtime::isHeadless() const { return backend_->isHeadless(); }

Storage& Runtime::storage() {
    // Frames test storage_ directly instead of calling this, so a game that stores nothing never
    // has a documents directory looked up.
    if (!storage_) storage_.emplace(documentsDirectory(options_.title, options_.documentsDir));
    return *storage_;
}

SystemInfo Runtime::systemInfo() const { return systemInfoFor(contentArea(), !isHeadless()); }

ContentArea Runtime::contentArea() const { return backend_->contentArea(); }

void Runtime::setWindowSize(int pixelWidth, int pixelHeight) { backend_->setWindowSize(pixelWidth, pixelHeight); }

void Runtime::runFrame() {
    stepFrame();
    backend_->pace();
}

void Runtime::stepFrame() {
    clock_.tick();
    // Only sets the flag: the frame still runs to its end, and the loop in run stops afterwards.
    if (!backend_->pollEvents(input_)) quitRequested_ = true;
    input_.dispatchQueued();
    if (storage_) {
        if (options_.awaitWrites) storage_->waitForWrites();
        storage_->deliverWrites();
    }
    // Before timers and transitions, so what a ready callback changes on the stage is in place for
    // the rest of this frame.
    deliverPreparedPictures();
    timers_.fireDue();
    transitions_.step();
    frameListeners_.dispatch({clock_.frame(), clock_.now()});
    audio_.update();
    native_.raise();
    backend_->present(*stage_);
}

void Runtime::runFrames(int count) {
    for (int i = 0; i < count; ++i) runFrame();
}

void Runtime::advance(double ms) {
    // The tolerance keeps rounding in the summed frame times from adding a frame: a clock a hair
    // short of the goal counts as there. Zero or negative ms runs no frame.
    const double until = clock_.now() + ms;
    while (clock_.now() + kTimeTolerance < until) runFrame();
}

void Runtime::run() {
#ifdef __EMSCRIPTEN__
    runInBrowser(
        [this] {
            stepFrame();
            return !quitRequested_;
        },
        input_);
#else
    while (!quitRequested_) runFrame();
#endif
}

void Runtime::tap(double x, double y, int touchId) {
    input_.queueTouch(TouchPhase::began, x, y, touchId);
    runFrame();
    input_.queueTouch(TouchPhase::ended, x, y, touchId);
    runFrame();
}

void Runtime::drag(double x1, double y1, double x2, double y2, int steps, int touchId) {
    input_.queueTouch(TouchPhase::began, x1, y1, touchId);
    runFrame();
    // From x 0 to 100 in 10 steps the moves land on 10, 20 and so on up to 100, so the release
    // comes where the last move was. With 0 steps the loop, and its division, is skipped.
    for (int i = 1; i <= steps; ++i) {
        const double t = static_cast<double>(i) / steps;
        input_.queueTouch(TouchPhase::moved, x1 + (x2 - x1) * t, y1 + (y2 - y1) * t, touchId);
        runFrame();
    }
    input_.queueTouch(TouchPhase::ended, x2, y2, touchId);
    runFrame();
}

void Runtime::pressKey(const std::string& keyName) {
    input_.queueKey(keyName, KeyPhase::down);
    input_.queueKey(keyName, KeyPhase::up);
    runFrame();
}

std::optional<Picture> Runtime::captureFrame() { return backend_->captureFrame(*stage_); }

void Runtime::preparePictures(const Node& root, std::function<void()> ready) {
    // Ticket 0 means there is nothing to wait for, yet the callback still queues behind earlier
    // requests so that callbacks run in the order asked.
    const std::uint64_t ticket = backend_->preparePictures(root);
    if (ticket == 0 && preparing_.empty()) ready();
    else preparing_.emplace_back(ticket, std::move(ready));
}

void Runtime::deliverPreparedPictures() {
    // In the order asked: a later request is ready only after the earlier ones.
    while (!preparing_.empty() && backend_->picturesPrepared(preparing_.front().first)) {
        // Taken out of the queue before the call, because the callback may itself prepare pictures
        // and so change the queue.
        const auto ready = std::move(preparing_.front().second);
        preparing_.pop_front();
        ready();
    }
}

bool Runtime::saveFrame(const std::filesystem::path& file) {
    const auto picture = captureFrame();
    // False both when no frame could be drawn and when the file could not be written.
    const bool saved = picture && savePng(*picture, file);
    if (!saved) logVerbose("cannot save a frame to " + file.string());
    return saved;
}

}  // namespace platform
