#include "platform/picture.h"

#include <SDL_image.h>

#include <cstring>
#include <system_error>

#include "platform/sdl_handles.h"

namespace platform {

Color Picture::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 1};
    const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
    return {rgba[at] / 255.0, rgba[at + 1] / 255.0, rgba[at + 2] / 255.0, rgba[at + 3] / 255.0};
}

bool savePng(const Picture& picture, const std::filesystem::path& file) {
    if (picture.width <= 0 || picture.height <= 0) return false;
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(picture.rgba.data()), picture.width,
                                                          picture.height, 32, picture.width * 4, SDL_PIXELFORMAT_RGBA32));
    if (!surface) return false;
    std::filesystem::path temporary = file;
    temporary += ".tmp";
    if (IMG_SavePNG(surface.get(), temporary.string().c_str()) != 0) return false;
    std::error_code renameError;
    std::filesystem::rename(temporary, file, renameError);
    if (!renameError) return true;
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    return false;
}

std::optional<Picture> loadPng(const std::filesystem::path& file) {
    SurfacePtr loaded(IMG_Load(file.string().c_str()));
    if (!loaded) return std::nullopt;
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) return std::nullopt;
    Picture picture{rgba->w, rgba->h, std::vector<std::uint8_t>(static_cast<std::size_t>(rgba->w) * rgba->h * 4)};
    for (int row = 0; row < rgba->h; ++row)
        std::memcpy(picture.rgba.data() + static_cast<std::size_t>(row) * rgba->w * 4,
                    static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(row) * rgba->pitch,
                    static_cast<std::size_t>(rgba->w) * 4);
    return picture;
}

}  // namespace platform
