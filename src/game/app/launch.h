#pragma once
// What the entry point needs of the game: its name and where its own files are.
#include <filesystem>

namespace game {

inline constexpr const char* kGameName = "Quarnel";

// The folder holding content/ and assets/: beside the binary (a build tree,
// a package), else the share folder of an installed prefix (bin/../share/quarnel);
// the binary's own folder when neither holds them.
std::filesystem::path findDataDir(const std::filesystem::path& binaryDir);

}  // namespace game
