/*
 * Tests each candidate folder for a content directory, and one that cannot be examined counts as
 * not having it.
 */
#include "game/app/launch.h"

namespace game {

std::filesystem::path findDataDir(const std::filesystem::path& binaryDir) {
    for (const std::filesystem::path& dir : {binaryDir, binaryDir / ".." / "share" / "quarnel"}) {
        std::error_code ignored;
        if (std::filesystem::is_directory(dir / "content", ignored)) return dir.lexically_normal();
    }
    return binaryDir;
}

}  // namespace game
