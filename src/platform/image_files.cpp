#include "platform/image_files.h"

#include <system_error>

#include "platform/content_area.h"

namespace platform {

namespace {
bool staysInside(const std::filesystem::path& relative) {
    if (relative.empty() || relative.is_absolute() || relative.has_root_name()) return false;
    for (const auto& part : relative)
        if (part == "..") return false;
    return true;
}

bool isFile(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}
}  // namespace

std::optional<std::filesystem::path> findImageFile(const std::filesystem::path& imagesDir, std::string_view name,
                                                   double contentScale) {
    const std::filesystem::path relative(name);
    if (!staysInside(relative)) return std::nullopt;
    const std::filesystem::path plain = imagesDir / relative;
    if (contentScale >= kDoubleResolutionScale) {
        std::filesystem::path doubled = plain;
        doubled.replace_filename(plain.stem().string() + "@2x" + plain.extension().string());
        if (isFile(doubled)) return doubled;
    }
    if (isFile(plain)) return plain;
    return std::nullopt;
}

}  // namespace platform
