#pragma once
// The game binary's run: options, a runtime on a window or headless, the
// scene's start, then the script or the event loop.
#include <functional>
#include <memory>

#include "platform/launch_options.h"
#include "platform/runtime.h"

#include <filesystem>

namespace platform {

// Builds the scene on the fresh runtime's stage; what it returns (e.g. the game
// context) is kept alive until the run ends, and released before the runtime.
using SceneStart = std::function<std::shared_ptr<void>(Runtime& runtime, const LaunchOptions& options)>;

// `defaults` gives the game's data folder (replaced by --data), the images
// folder (under the data folder when relative), the game's name and the
// window size used when --window is not given. A headless run ends after its script, or after
// one frame without one; a window runs until it is closed.
// Returns the process's exit code: 0, 1 for a failure at run time, 2 for bad options or a bad script.
int runApplication(int argc, const char* const* argv, RuntimeOptions defaults, const SceneStart& start);

// The folder that holds the running binary, or the working folder when it cannot be told.
std::filesystem::path executableDir();

}  // namespace platform
