#pragma once
// Where a picture's file lies: its name is a path under the images folder; from
// a content scale of 1.7 on, "name@2x.png" is used when it exists. A picture is
// a PNG file of at most kLargestPicture pixels a side, by its header.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

namespace platform {

inline constexpr std::uint32_t kLargestPicture = 4096;

// None when the picture does not exist, is no PNG within the size limit, or
// its name leaves the images folder.
std::optional<std::filesystem::path> findImageFile(const std::filesystem::path& imagesDir, std::string_view name,
                                                   double contentScale);

}  // namespace platform
