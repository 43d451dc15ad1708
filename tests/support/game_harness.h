#pragma once
// The headless harness: a game on a temporary documents directory with a
// seed, stepped frame by frame, driven by taps and the back key, read through
// its state and saved as screenshots.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/app/session.h"
#include "game/game.h"
#include "platform/audio_null_backend.h"
#include "platform/runtime.h"

namespace game::test {

struct HarnessOptions {
    std::uint64_t seed = 1;
    int windowWidth = 320;  // pixels; the shape sets the visible content area
    int windowHeight = 480;
    // Files in the documents directory before the game starts, by name.
    std::map<std::string, std::string> documents;
    // A first launch: the documents get no language file. Otherwise, when they
    // hold none, the harness writes "en" there, as a returning player has it
    // (and the main menu does not open the language list).
    bool firstLaunch = false;
    // Called with the documents directory once those files are written, before
    // the game starts: to make entries of other kinds (links, permissions).
    std::function<void(const std::filesystem::path&)> prepareDocuments;
    bool verbose = false;  // log to standard error, as --verbose does
    // A window runtime on the video and audio drivers SDL is set to, which plays sound through
    // the mixer; audio() is then not to be called. Headless when false.
    bool window = false;
    // A save's writes land by the next frame (see RuntimeOptions::awaitWrites).
    bool awaitWrites = true;
    bool drawEveryFrame = false;  // draw each frame as a window would (see RuntimeOptions)
    // Where content/ and assets/ are read; the repository's when empty.
    std::filesystem::path dataDir;
    // An existing documents directory to start on (a restart); the harness
    // then leaves it in place. A new temporary one when empty.
    std::filesystem::path documentsDir;
};

class GameHarness {
public:
    explicit GameHarness(HarnessOptions options = {});
    ~GameHarness();
    GameHarness(const GameHarness&) = delete;
    GameHarness& operator=(const GameHarness&) = delete;

    Game& game() { return session_->game; }
    platform::Runtime& runtime() { return *runtime_; }
    // The recording audio device.
    platform::NullAudioBackend& audio() { return *audioDevice_; }
    const std::filesystem::path& documentsDir() const { return documentsDir_; }

    void frames(int count = 1);
    void ms(double milliseconds);
    // A press and its release at a content point, a frame each.
    void tap(double x, double y);
    // Taps the visible command button that carries `command` where a finger
    // would reach it; false when none can be tapped (missing, hidden, covered).
    bool tapButton(const std::string& command);
    // Taps the node where a finger reaches it: the first point of a grid over
    // its bounds at which it takes the touch; false when there is none.
    bool tapReachable(const platform::NodePtr& node);
    // Answers the topmost alert with the button of that label; false when none has it.
    bool answerAlert(const std::string& buttonLabel);
    // The back key's down and up.
    void back();
    bool screenshot(const std::filesystem::path& file);

    // A file of the documents directory as it is on disk; "" when missing.
    std::string document(const std::string& name) const;
    // The names of the documents directory's files, sorted.
    std::vector<std::string> documentNames() const;

private:
    std::filesystem::path documentsDir_;
    bool ownsDocumentsDir_ = true;
    std::unique_ptr<platform::Runtime> runtime_;
    platform::NullAudioBackend* audioDevice_ = nullptr;
    std::unique_ptr<GameSession> session_;
};

// The content of a file under tests/fixtures.
std::string fixture(const std::string& relativePath);

// Gives a data folder made by a test the repository's text tables, without
// which no game starts.
void linkGameContent(const std::filesystem::path& dataDir);

}  // namespace game::test
