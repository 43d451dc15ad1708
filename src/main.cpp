/*
 * Fills in default window and folder settings, then leaves the rest to runApplication, which
 * parses the arguments and calls openGameScene once a runtime exists.
 */
#include <memory>

#include "game/app/launch.h"
#include "game/app/session.h"
#include "platform/application.h"

int main(int argc, char** argv) {
    platform::RuntimeOptions defaults{.windowWidth = 480,
                                      .windowHeight = 720,
                                      .dataDir = game::findDataDir(platform::executableDir()),
                                      .title = game::kGameName};
    const auto openGameScene = [](platform::Runtime& runtime, const platform::LaunchOptions& launch) {
        game::GameOptions options;
        // Taken from the runtime rather than from defaults, because --data may have replaced the
        // folder.
        options.dataDir = runtime.options().dataDir;
        options.seed = launch.seed;
        options.verbose = launch.verbose;
        return std::make_shared<game::GameSession>(runtime, options);
    };
    return platform::runApplication(argc, argv, defaults, openGameScene);
}
