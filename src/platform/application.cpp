/*
 * Takes a run from the command line to an exit code. Arguments, documents folder and script are
 * dealt with first, then the options are merged over the defaults and the fonts are checked, and
 * only then is a runtime created and the scene started on it. The script, if there is one, runs
 * before the event loop.
 */
#include "platform/application.h"

#include <iostream>
#include <optional>

#include <SDL.h>

#include "platform/fonts.h"
#include "platform/log.h"
#include "platform/script.h"

namespace platform {

namespace {
constexpr int kRunFailed = 1;
constexpr int kBadInput = 2;
}  // namespace

int runApplication(int argc, const char* const* argv, RuntimeOptions defaults, const SceneStart& start) {
    const std::string program = argc > 0 ? std::filesystem::path(argv[0]).filename().string() : "game";
    LaunchOptions options;
    std::optional<Script> script;
    try {
        // Skips the program name, which is absent when argc is 0.
        options = parseLaunchOptions(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc));
        if (options.help) {
            std::cout << "Usage: " << program << " [options]\n" << kLaunchUsage;
            return 0;
        }
        if (options.documents) prepareDocumentsFolder(*options.documents);
        // Loaded before a runtime exists, so a script that cannot be read ends the run with code 2
        // and no window opens.
        if (options.script) script = loadScript(*options.script);
    } catch (const LaunchError& error) {
        std::cerr << program << ": " << error.what() << "\n" << kLaunchUsage;
        return kBadInput;
    } catch (const ScriptError& error) {
        std::cerr << program << ": " << error.what() << "\n";
        return kBadInput;
    }

    RuntimeOptions runtimeOptions = std::move(defaults);
    // Headless runs start from the design size instead of the caller's window size; a size given
    // on the command line still wins, as it is applied afterwards.
    if (options.headless) {
        runtimeOptions.windowWidth = static_cast<int>(kDesignWidth);
        runtimeOptions.windowHeight = static_cast<int>(kDesignHeight);
    }
    runtimeOptions.windowWidth = options.windowWidth.value_or(runtimeOptions.windowWidth);
    runtimeOptions.windowHeight = options.windowHeight.value_or(runtimeOptions.windowHeight);
    runtimeOptions.verbose = options.verbose;
    if (options.documents) runtimeOptions.documentsDir = options.documents;
    if (options.data) runtimeOptions.dataDir = *options.data;
    // Has to follow the --data override. Joining paths keeps an absolute right-hand side as it is,
    // so only relative folders move under the data folder.
    runtimeOptions.imagesDir = runtimeOptions.dataDir / runtimeOptions.imagesDir;
    runtimeOptions.fontsDir = runtimeOptions.dataDir / runtimeOptions.fontsDir;
    setFontsFolder(runtimeOptions.fontsDir);
    if (const auto missing = missingFontFiles(); !missing.empty()) {
        std::cerr << program << ": the game's files are incomplete: no font file " << missing.front().string()
                  << "\n";
        return kRunFailed;
    }
    try {
        const auto runtime =
            options.headless ? Runtime::createHeadless(runtimeOptions) : Runtime::createWindow(runtimeOptions);
        logVerbose(std::string(options.headless ? "headless" : "window") + " runtime at " +
                   std::to_string(runtimeOptions.windowWidth) + "x" + std::to_string(runtimeOptions.windowHeight));
        // Declared after runtime, so it is destroyed first, also when the script or the loop
        // throws.
        const std::shared_ptr<void> scene = start(*runtime, options);
        // In a window the script plays first and the event loop then carries on from the state it
        // left.
        if (script) runScript(*runtime, *script);
        if (options.headless) {
            if (!script) runtime->runFrames(1);
        } else {
            runtime->run();
        }
    } catch (const ScriptError& error) {
        // The script was already loaded, so an error here comes from running it and returns 1
        // rather than 2.
        std::cerr << program << ": " << error.what() << "\n";
        return kRunFailed;
    } catch (const std::exception& error) {
        std::cerr << program << ": " << error.what() << "\n";
        return kRunFailed;
    }
    return 0;
}

std::filesystem::path executableDir() {
    char* base = SDL_GetBasePath();
    if (!base) return std::filesystem::current_path();
    std::filesystem::path dir(base);
    // SDL allocated the string, so SDL must free it; dir holds its own copy by now.
    SDL_free(base);
    return dir;
}

}  // namespace platform
