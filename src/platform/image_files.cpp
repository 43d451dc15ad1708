/*
 * Resolves a picture name to a file that may be decoded. The name is first checked as a relative
 * path, then the double-resolution file is tried if the scale calls for it, then the plain one.
 * Each candidate must be a regular file whose first 24 bytes show a PNG of acceptable size, so no
 * pixels are decoded here.
 */
#include "platform/image_files.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <system_error>

#include "platform/content_area.h"
#include "platform/log.h"

namespace platform {

namespace {
// Works on the text of the path alone: "fr/../bg.png" is refused although it would end up inside.
// Absolute names must go because joining one to the folder would replace the folder.
bool staysInside(const std::filesystem::path& relative) {
    if (relative.empty() || relative.is_absolute() || relative.has_root_name()) return false;
    for (const auto& part : relative)
        if (part == "..") return false;
    return true;
}

bool isFile(const std::filesystem::path& path) {
    // The overload with an error code returns false on a failure instead of throwing.
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

std::uint32_t bigEndian(const std::uint8_t* bytes) {
    // The bytes 0, 0, 1, 64 give 256 + 64 = 320.
    return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 | bytes[3];
}

// Whether the file starts as a PNG whose header gives a size within the limit,
// so that decoding it cannot take more than a bounded amount of memory.
bool isPngWithinLimit(const std::filesystem::path& path) {
    constexpr std::array<std::uint8_t, 16> kStart = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n',
                                                     0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    std::array<std::uint8_t, 24> header{};
    SDL_RWops* file = SDL_RWFromFile(path.string().c_str(), "rb");
    if (!file) return false;
    const std::size_t got = SDL_RWread(file, header.data(), 1, header.size());
    SDL_RWclose(file);
    if (got != header.size() || !std::equal(kStart.begin(), kStart.end(), header.begin())) {
        logVerbose("picture " + path.string() + " is no PNG; drawing a placeholder");
        return false;
    }
    // Width and height directly follow the 16 bytes compared above; the length check ensures that
    // both were read.
    const std::uint32_t width = bigEndian(&header[16]);
    const std::uint32_t height = bigEndian(&header[20]);
    if (width >= 1 && height >= 1 && width <= kLargestPicture && height <= kLargestPicture) return true;
    logVerbose("picture " + path.string() + " claims " + std::to_string(width) + "x" + std::to_string(height) +
               " pixels; drawing a placeholder");
    return false;
}

// The order keeps a file that does not exist out of the log.
bool isPicture(const std::filesystem::path& path) { return isFile(path) && isPngWithinLimit(path); }
}  // namespace

std::optional<std::filesystem::path> findImageFile(const std::filesystem::path& imagesDir, std::string_view name,
                                                   double contentScale) {
    const std::filesystem::path relative(name);
    if (!staysInside(relative)) return std::nullopt;
    const std::filesystem::path plain = imagesDir / relative;
    if (contentScale >= kDoubleResolutionScale) {
        std::filesystem::path doubled = plain;
        doubled.replace_filename(plain.stem().string() + "@2x" + plain.extension().string());
        if (isPicture(doubled)) return doubled;
    }
    if (isPicture(plain)) return plain;
    return std::nullopt;
}

}  // namespace platform
