#include <filesystem>
#include <memory>

#include "platform/application.h"

int main(int argc, char** argv) {
    platform::RuntimeOptions defaults{.windowWidth = 480, .windowHeight = 720,
                                      .imagesDir = std::filesystem::path(QUARNEL_DATA_DIR) / "assets" / "images"};
    return platform::runApplication(argc, argv, defaults, [](platform::Runtime&, const platform::LaunchOptions&) {
        // The game's scene starts here; until then the design space stays empty.
        return std::shared_ptr<void>();
    });
}
