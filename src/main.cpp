#include <filesystem>
#include <memory>

#include "game/app/session.h"
#include "platform/application.h"

int main(int argc, char** argv) {
    platform::RuntimeOptions defaults{.windowWidth = 480, .windowHeight = 720,
                                      .imagesDir = std::filesystem::path(QUARNEL_DATA_DIR) / "assets" / "images"};
    const auto openGameScene = [](platform::Runtime& runtime, const platform::LaunchOptions& launch) {
        game::GameOptions options;
        options.seed = launch.seed;
        options.verbose = launch.verbose;
        return std::make_shared<game::GameSession>(runtime, options);
    };
    return platform::runApplication(argc, argv, defaults, openGameScene);
}
