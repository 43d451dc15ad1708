/*
 * Turns a frame held as RGBA bytes into a PNG file and back. Saving encodes the whole PNG in
 * memory, writes it beside the target under a temporary name and renames it over the target once
 * the stream reports no error. Loading converts what SDL_image decoded to the same byte order and
 * packs the rows without padding, which the pixel lookup relies on.
 */
#include "platform/picture.h"

#include <SDL_image.h>

#include <cstring>
#include <fstream>
#include <system_error>

#include "platform/sdl_handles.h"

namespace platform {

Color Picture::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 1};
    // Four bytes a pixel, rows without gaps: in a picture 10 wide, (3, 2) starts at byte (2 * 10 +
    // 3) * 4 = 92.
    const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
    return {rgba[at] / 255.0, rgba[at + 1] / 255.0, rgba[at + 2] / 255.0, rgba[at + 3] / 255.0};
}

namespace {

// The PNG file's bytes, encoded in memory so that nothing half-made reaches a file.
std::optional<std::vector<char>> encodePng(const Picture& picture) {
    // The surface borrows the picture's bytes instead of copying them, so the picture must outlive
    // it.
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(picture.rgba.data()), picture.width,
                                                          picture.height, 32, picture.width * 4, SDL_PIXELFORMAT_RGBA32));
    if (!surface) return std::nullopt;
    // Room for the pixels stored uncompressed, a filter byte a row and the chunks around them.
    const std::size_t raw = picture.rgba.size();
    // For 100 x 50 pixels: 20000 + 200 + 50 + 4096 = 24346 bytes.
    std::vector<char> bytes(raw + raw / 100 + static_cast<std::size_t>(picture.height) + 4096);
    SDL_RWops* memory = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!memory) return std::nullopt;
    // The 0 keeps the stream open, as its position afterwards is the length of the PNG.
    const bool encoded = IMG_SavePNG_RW(surface.get(), memory, 0) == 0;
    const Sint64 size = SDL_RWtell(memory);
    SDL_RWclose(memory);
    if (!encoded || size <= 0) return std::nullopt;
    bytes.resize(static_cast<std::size_t>(size));
    return bytes;
}

}  // namespace

bool savePng(const Picture& picture, const std::filesystem::path& file) {
    if (picture.width <= 0 || picture.height <= 0) return false;
    const auto bytes = encodePng(picture);
    if (!bytes) return false;
    std::filesystem::path temporary = file;
    temporary += ".tmp";
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(bytes->data(), static_cast<std::streamsize>(bytes->size()));
    // Closing flushes the last bytes, so a failed write shows in the stream's state before the
    // rename is decided.
    out.close();
    std::error_code error;
    if (out) std::filesystem::rename(temporary, file, error);
    if (out && !error) return true;
    std::filesystem::remove(temporary, error);
    return false;
}

std::optional<Picture> loadPng(const std::filesystem::path& file) {
    SurfacePtr loaded(IMG_Load(file.string().c_str()));
    if (!loaded) return std::nullopt;
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) return std::nullopt;
    Picture picture{rgba->w, rgba->h, std::vector<std::uint8_t>(static_cast<std::size_t>(rgba->w) * rgba->h * 4)};
    // Row by row, since SDL may pad its rows: pitch can be larger than width * 4.
    for (int row = 0; row < rgba->h; ++row)
        std::memcpy(picture.rgba.data() + static_cast<std::size_t>(row) * rgba->w * 4,
                    static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(row) * rgba->pitch,
                    static_cast<std::size_t>(rgba->w) * 4);
    return picture;
}

}  // namespace platform
