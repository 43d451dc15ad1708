/*
 * Draws a labelled card in place of a picture. The name is hashed to a background colour and cut
 * down to a label; the card is filled, the label is written at the largest size that fits, and the
 * alpha is made full at the end. Sizes here are in pixels, with the content scale used to limit
 * the size of the label.
 */
#include "platform/placeholder.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include "platform/fonts.h"
#include "platform/text_layout.h"

namespace platform {

namespace {

constexpr std::string_view kLabelFont = "Bromine";
constexpr double kLargestLabel = 18;  // content units
constexpr int kSmallestOneLine = 9;  // pixels
constexpr int kSmallestWrapped = 6;

Uint32 mapColor(const SDL_Surface* surface, Color c) {
    const auto byte = [](double v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
    return SDL_MapRGBA(surface->format, byte(c.r), byte(c.g), byte(c.b), byte(c.a));
}

// Lines of the label at a pixel size, or none when they do not fit the box.
std::optional<TextLayout> fitLabel(const std::string& label, int size, double width, double height, bool wrap) {
    TextLayout layout = layoutText(kLabelFont, size, label, wrap ? width : 0);
    if (layout.height > height) return std::nullopt;
    // Checked for wrapped text too, so a line that wrapping leaves too wide rejects the size.
    for (const double w : layout.lineWidths)
        if (w > width) return std::nullopt;
    return layout;
}

void writeLabel(SDL_Surface* surface, const std::string& label, Color background, double contentScale) {
    // Keeps the label 2 pixels from the left and right edges and 1 from the top and bottom, clear
    // of the border.
    const double width = surface->w - 4.0;
    const double height = surface->h - 2.0;
    // The largest size on one line, else the largest wrapped size.
    const int largest = static_cast<int>(std::min(kLargestLabel * contentScale, height));
    std::optional<TextLayout> layout;
    int size = largest;
    // The assignment sits in the condition, so the loop stops with size and layout belonging
    // together. If the largest size is already under 9, nothing is tried here and wrapping gets
    // its turn; under 6, the card stays without a label.
    for (; size >= kSmallestOneLine && !(layout = fitLabel(label, size, width, height, false)); --size) {}
    if (!layout)
        for (size = largest; size >= kSmallestWrapped && !(layout = fitLabel(label, size, width, height, true)); --size) {}
    if (!layout) return;
    const TextFace face = textFace(kLabelFont, size, label);
    auto* font = static_cast<TTF_Font*>(openFace(face));
    if (!font) return;
    // Weighted brightness picks the ink: a blue card of (0.28, 0.28, 0.78) gives about 0.34, so
    // the text is light.
    const double luminance = 0.299 * background.r + 0.587 * background.g + 0.114 * background.b;
    const SDL_Color ink = luminance > 0.55 ? SDL_Color{20, 20, 20, 255} : SDL_Color{250, 250, 250, 255};
    const double top = (surface->h - layout->height) / 2;
    for (std::size_t i = 0; i < layout->lines.size(); ++i) {
        // A skipped line still takes up its height, because the position below comes from the
        // index.
        if (layout->lines[i].empty()) continue;
        SurfacePtr line(TTF_RenderUTF8_Blended(font, layout->lines[i].c_str(), ink));
        if (!line) continue;
        SDL_Rect at{static_cast<int>(std::lround((surface->w - line->w) / 2.0)),
                    static_cast<int>(std::lround(top + static_cast<double>(i) * layout->lineHeight)), line->w, line->h};
        SDL_BlitSurface(line.get(), nullptr, surface, &at);
    }
}

// Glyph edges blended onto the card leave its alpha a shade under full
// there: the card stays opaque, so it can be copied without blending.
void makeOpaque(SDL_Surface* surface) {
    for (int y = 0; y < surface->h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<std::uint8_t*>(surface->pixels) +
                                              static_cast<std::ptrdiff_t>(y) * surface->pitch);
        // Setting all alpha bits leaves the colour bits alone. The row pointer needs a surface of
        // 32-bit pixels.
        for (int x = 0; x < surface->w; ++x) row[x] |= surface->format->Amask;
    }
}

}  // namespace

Color placeholderColor(std::string_view name) {
    std::uint32_t hash = 2166136261u;  // FNV-1a
    for (const char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    // Hue runs from 0 to just under 6, one unit for each sector of the colour wheel. Saturation
    // stays within 0.35 to 0.64 and value within 0.78 to 0.95, taken from higher bits of the hash
    // so that they vary apart from the hue.
    const double hue = (hash % 360) / 60.0;
    const double saturation = 0.35 + ((hash >> 9) % 30) / 100.0;
    const double value = 0.78 + ((hash >> 17) % 18) / 100.0;
    // HSV to RGB: hue 1.5, saturation 0.5 and value 0.9 give chroma 0.45, x 0.225 and m 0.45;
    // sector 1 then yields (0.675, 0.9, 0.45).
    const double chroma = value * saturation;
    const double x = chroma * (1 - std::abs(std::fmod(hue, 2.0) - 1));
    const double m = value - chroma;
    const int sector = static_cast<int>(hue);
    const double rgb[6][3] = {{chroma, x, 0}, {x, chroma, 0}, {0, chroma, x}, {0, x, chroma}, {x, 0, chroma}, {chroma, 0, x}};
    return {rgb[sector][0] + m, rgb[sector][1] + m, rgb[sector][2] + m, 1};
}

std::string placeholderLabel(std::string_view name) {
    const std::size_t slash = name.find_last_of("/\\");
    if (slash != std::string_view::npos) name.remove_prefix(slash + 1);
    const std::size_t dot = name.rfind('.');
    // A leading dot is no extension, so ".star" stays whole, while "icons/star.big.png" becomes
    // "star.big".
    if (dot != std::string_view::npos && dot > 0) name = name.substr(0, dot);
    return std::string(name);
}

SurfacePtr renderPlaceholder(std::string_view name, int pixelWidth, int pixelHeight, double contentScale) {
    // A size of zero or less becomes one pixel.
    SurfacePtr surface = makeSurface(std::max(pixelWidth, 1), std::max(pixelHeight, 1));
    if (!surface) return nullptr;
    const Color background = placeholderColor(name);
    const Color border{background.r * 0.6, background.g * 0.6, background.b * 0.6, 1};
    SDL_FillRect(surface.get(), nullptr, mapColor(surface.get(), border));
    // A card of 2 pixels or less either way has no inside and keeps the border colour.
    if (surface->w > 2 && surface->h > 2) {
        const SDL_Rect inside{1, 1, surface->w - 2, surface->h - 2};
        SDL_FillRect(surface.get(), &inside, mapColor(surface.get(), background));
    }
    writeLabel(surface.get(), placeholderLabel(name), background, contentScale);
    makeOpaque(surface.get());
    return surface;
}

}  // namespace platform
