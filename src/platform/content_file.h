#pragma once
// Reading the game's own files (texts, tables) through SDL's file streams, so
// that a phone build reads them from its package as a desktop build from disk.
#include <filesystem>
#include <optional>
#include <string>

namespace platform {

// The whole file, or none when it cannot be opened or read.
std::optional<std::string> readContentFile(const std::filesystem::path& file);

}  // namespace platform
