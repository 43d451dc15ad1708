#include "platform/blend_fill.h"

#include <cstdint>

namespace platform {

namespace {

// Two 8-bit channels held in the low bytes of 16-bit lanes, each times
// `keep` / 255 rounded down (exact for every product up to 255 * 255).
std::uint32_t scaleLanes(std::uint32_t lanes, std::uint32_t keep) {
    const std::uint32_t t = lanes * keep;
    return ((t + 0x00010001u + ((t >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu;
}

}  // namespace

void blendFill(SDL_Surface& surface, const SDL_Rect& rect, SDL_Color color) {
    const std::uint32_t a = color.a;
    const std::uint32_t keep = 255 - a;
    const std::uint32_t addRedBlue = ((color.r * a / 255) << 16) | (color.b * a / 255);
    const std::uint32_t addAlphaGreen = (a << 16) | (color.g * a / 255);
    auto* const rows = static_cast<std::uint8_t*>(surface.pixels);
    for (int y = rect.y; y < rect.y + rect.h; ++y) {
        auto* const row = reinterpret_cast<std::uint32_t*>(rows + static_cast<std::ptrdiff_t>(y) * surface.pitch) + rect.x;
        for (int x = 0; x < rect.w; ++x) {
            const std::uint32_t pixel = row[x];
            row[x] = (scaleLanes(pixel & 0x00ff00ffu, keep) + addRedBlue) |
                     ((scaleLanes((pixel >> 8) & 0x00ff00ffu, keep) + addAlphaGreen) << 8);
        }
    }
}

}  // namespace platform
