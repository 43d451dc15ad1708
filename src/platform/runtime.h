#pragma once
// The 2D runtime: the stage (root of the display list), the virtual clock with
// timers, transitions and per-frame listeners, touch and key input, audio,
// storage, native services and the scenes, on a window or headless backend.
//
// A frame runs, in order: input events, due timers, transitions (steps, then
// completions), per-frame listeners, drawing.
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/audio.h"

#include "platform/clock.h"
#include "platform/content_area.h"
#include "platform/frame_listeners.h"
#include "platform/input.h"
#include "platform/native.h"
#include "platform/node.h"
#include "platform/picture.h"
#include "platform/scene.h"
#include "platform/storage.h"
#include "platform/system_info.h"
#include "platform/timers.h"
#include "platform/transitions.h"

namespace platform {

class Backend;

struct RuntimeOptions {
    int windowWidth = 320;  // pixels; headless too (the size of saved frames)
    int windowHeight = 480;
    std::filesystem::path dataDir = ".";  // the game's own files, as a phone's package holds them
    std::filesystem::path imagesDir = "assets/images";  // pictures by name, with language folders
    std::filesystem::path fontsDir = "assets/fonts";    // the font files
    // The game's name: the window's title and the name of its documents folder.
    std::string title = "game";
    bool verbose = false;
    // Where the game keeps its files; none: the user's preference directory.
    std::optional<std::filesystem::path> documentsDir;
    // Each frame first waits for the writes queued before it, so that they
    // land by the next frame (headless tests); else a frame never waits.
    bool awaitWrites = false;
    // Headless: draw every frame, as a window does (else only frames captured).
    bool drawEveryFrame = false;
};

class Runtime {
public:
    static std::unique_ptr<Runtime> createHeadless(RuntimeOptions options = {});
    // Throws std::runtime_error when no window can be opened.
    static std::unique_ptr<Runtime> createWindow(RuntimeOptions options);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    Group& stage() { return *stage_; }
    const std::shared_ptr<Group>& stagePtr() const { return stage_; }
    const Clock& clock() const { return clock_; }
    Timers& timers() { return timers_; }
    Transitions& transitions() { return transitions_; }
    FrameListeners& frameListeners() { return frameListeners_; }
    Input& input() { return input_; }
    // Headless, a null device that records every call (NullAudioBackend).
    Audio& audio() { return audio_; }
    // The documents directory is found on first use.
    Storage& storage();
    // Headless, outside addresses are only recorded.
    Native& native() { return native_; }
    Scenes& scenes() { return scenes_; }
    SystemInfo systemInfo() const;
    const RuntimeOptions& options() const { return options_; }
    bool isHeadless() const;

    ContentArea contentArea() const;
    void setWindowSize(int pixelWidth, int pixelHeight);

    // Runs whole frames (a window paces them to real time).
    void runFrames(int count = 1);
    // Runs the frames that pass `ms` milliseconds of the virtual clock.
    void advance(double ms);
    // Runs frames until quit() or the window is closed. In a web page the browser runs them from
    // its animation frames: this never returns, and leaves what its callers hold alive.
    void run();
    void quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // Scripted input in content units: a press in one frame and its release in the next.
    void tap(double x, double y, int touchId = 0);
    // A press, `steps` moves on the way (a frame each), and the release.
    void drag(double x1, double y1, double x2, double y2, int steps = 10, int touchId = 0);
    // A key's down and up in one frame.
    void pressKey(const std::string& keyName);

    // Draws the current display list and reads the picture back (none if it cannot be drawn).
    std::optional<Picture> captureFrame();
    // Decodes the pictures of the visible images under `root` (which may be hidden) off the frame,
    // where frames are drawn as they run (a window; headless drawing every
    // frame): `ready` is called at the start of the first frame after they
    // are decoded. Elsewhere, or when all are loaded, `ready` is called at once.
    void preparePictures(const Node& root, std::function<void()> ready);
    // Draws the current display list into a PNG file.
    bool saveFrame(const std::filesystem::path& file);

private:
    Runtime(RuntimeOptions options, std::unique_ptr<Backend> backend);
    void runFrame();
    // A frame without waiting for its time.
    void stepFrame();
    void deliverPreparedPictures();

    RuntimeOptions options_;
    std::unique_ptr<Backend> backend_;
    std::shared_ptr<Group> stage_;
    Clock clock_;
    Timers timers_;
    Transitions transitions_;
    FrameListeners frameListeners_;
    Input input_;
    Audio audio_;
    std::optional<Storage> storage_;
    Native native_;
    Scenes scenes_;
    std::deque<std::pair<std::uint64_t, std::function<void()>>> preparing_;  // tickets in order
    bool quitRequested_ = false;
};

}  // namespace platform
