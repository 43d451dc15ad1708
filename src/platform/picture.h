#pragma once
// A drawn frame as RGBA bytes, row by row from the top.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "platform/color.h"

namespace platform {

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    // Components from 0 to 1; black outside the picture.
    Color pixel(int x, int y) const;
};

// Through a temporary file, so a file that cannot be written whole (a full
// disk) fails and leaves an earlier file as it was.
bool savePng(const Picture& picture, const std::filesystem::path& file);
std::optional<Picture> loadPng(const std::filesystem::path& file);

}  // namespace platform
