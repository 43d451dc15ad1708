#pragma once
// Where a picture's file lies: its name is a path under the images folder; from
// a content scale of 1.7 on, "name@2x.png" is used when it exists.
#include <filesystem>
#include <optional>
#include <string_view>

namespace platform {

// None when the picture does not exist or its name leaves the images folder.
std::optional<std::filesystem::path> findImageFile(const std::filesystem::path& imagesDir, std::string_view name,
                                                   double contentScale);

}  // namespace platform
