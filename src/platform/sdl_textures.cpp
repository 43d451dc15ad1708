/*
 * Turns picture names and text nodes into SDL textures and keeps them from frame to frame. A
 * picture name is resolved to a file, which comes from the background decoder or is loaded on the
 * spot; when neither gives a texture, a placeholder is generated. Placeholders and texts share one
 * store, found again by a string key that spells out what they look like. Both stores stamp an
 * entry with the frame counter on use, and endFrame frees by those stamps, so it belongs after the
 * frame's drawing. Callers get borrowed pointers, which the freeing in endFrame can leave
 * dangling.
 */
#include "platform/sdl_textures.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/content_area.h"
#include "platform/fonts.h"
#include "platform/image.h"
#include "platform/image_files.h"
#include "platform/log.h"
#include "platform/placeholder_census.h"
#include "platform/placeholder.h"
#include "platform/text.h"

namespace platform {

namespace {

constexpr std::uint64_t kKeepUnusedFrames = 90;
constexpr int kLargestGenerated = 4096;  // pixels a side

int pixels(double units, double scale) {
    return std::clamp(static_cast<int>(std::lround(units * scale)), 1, kLargestGenerated);
}

int lineTop(const TextLayout& layout, std::size_t line, double scale) {
    return static_cast<int>(std::lround(static_cast<double>(line) * layout.lineHeight * scale));
}

// White lines on a transparent surface, aligned inside the text's box. The
// font at the drawn pixel size can run a little wider than the measured
// text; the surface then grows to hold every glyph and is drawn squeezed
// into the box.
SurfacePtr renderText(const Text& node, double scale) {
    const TextLayout& layout = node.layout();
    const int pixelSize = std::max(1, static_cast<int>(std::lround(node.size * scale)));
    auto* font = static_cast<TTF_Font*>(openFace(textFace(node.font, pixelSize, node.text)));
    if (!font) return nullptr;
    std::vector<SurfacePtr> lines;
    int width = pixels(layout.width, scale);
    int height = pixels(layout.height, scale);
    // All lines are rendered before the surface is made, because its final size is known only once
    // each line has been measured at the drawn pixel size.
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        SurfacePtr line;
        if (!layout.lines[i].empty())
            line.reset(TTF_RenderUTF8_Blended(font, layout.lines[i].c_str(), SDL_Color{255, 255, 255, 255}));
        if (line) {
            width = std::max(width, std::min(line->w, kLargestGenerated));
            height = std::max(height, std::min(lineTop(layout, i, scale) + line->h, kLargestGenerated));
        }
        // An empty line, or one that failed to render, is kept as null, so that the index still
        // matches the layout's line and gives the right lineTop.
        lines.push_back(std::move(line));
    }
    SurfacePtr surface = makeSurface(width, height);
    if (!surface) return nullptr;
    // The transparent pixels are white too: linear filtering mixes neighbouring texels, and
    // transparent black would darken the edges of the glyphs.
    SDL_FillRect(surface.get(), nullptr, SDL_MapRGBA(surface->format, 255, 255, 255, 0));
    const double alignment = node.align == TextAlign::center ? 0.5 : node.align == TextAlign::right ? 1 : 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SDL_Surface* line = lines[i].get();
        if (!line) continue;
        // Copies the glyph pixels as they are, alpha included, instead of blending them.
        SDL_SetSurfaceBlendMode(line, SDL_BLENDMODE_NONE);
        SDL_Rect at{static_cast<int>(std::lround(alignment * (surface->w - line->w))), lineTop(layout, i, scale), line->w,
                    line->h};
        SDL_BlitSurface(line, nullptr, surface.get(), &at);
    }
    return surface;
}

// Mirrors the pixels in place; loaders and our own surfaces keep whole bytes a pixel.
void mirror(SDL_Surface* surface, SDL_RendererFlip flip) {
    if (flip == SDL_FLIP_NONE || SDL_LockSurface(surface) != 0) return;
    auto* pixels = static_cast<std::uint8_t*>(surface->pixels);
    const int bytes = surface->format->BytesPerPixel;
    // Rows are pitch bytes apart, which can be more than width times bytes because of padding.
    const auto at = [&](int x, int y) { return pixels + static_cast<std::ptrdiff_t>(y) * surface->pitch + x * bytes; };
    // Only half of each row is walked, as going further would swap the pixels back. In a row of 5,
    // pixels 0 and 1 change places with 4 and 3, and the middle one stays. The two flips are
    // separate bits, so both can apply.
    if (flip & SDL_FLIP_HORIZONTAL)
        for (int y = 0; y < surface->h; ++y)
            for (int x = 0; x < surface->w / 2; ++x) std::swap_ranges(at(x, y), at(x + 1, y), at(surface->w - 1 - x, y));
    if (flip & SDL_FLIP_VERTICAL)
        for (int y = 0; y < surface->h / 2; ++y) std::swap_ranges(at(0, y), at(surface->w, y), at(0, surface->h - 1 - y));
    SDL_UnlockSurface(surface);
}

// Whether no pixel lets what is below show through. Alpha formats other
// than 32-bit ones are taken as see-through.
bool isOpaque(SDL_Surface* surface) {
    if (SDL_HasColorKey(surface)) return false;
    const SDL_PixelFormat* format = surface->format;
    // Looks at every palette entry, used by a pixel or not. One translucent entry that is never
    // used makes the answer false, which costs only the blending.
    if (format->palette)
        return std::all_of(format->palette->colors, format->palette->colors + format->palette->ncolors,
                           [](const SDL_Color& c) { return c.a == SDL_ALPHA_OPAQUE; });
    if (!format->Amask) return true;
    if (format->BytesPerPixel != 4 || SDL_LockSurface(surface) != 0) return false;
    bool opaque = true;
    for (int y = 0; y < surface->h && opaque; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const std::uint8_t*>(surface->pixels) +
                                                          static_cast<std::ptrdiff_t>(y) * surface->pitch);
        opaque = std::all_of(row, row + surface->w, [&](Uint32 p) { return (p & format->Amask) == format->Amask; });
    }
    SDL_UnlockSurface(surface);
    return opaque;
}

// What starts the key of a generated texture.
std::string keyStart(const char* kind, SDL_RendererFlip flip) {
    // The kind keeps a text from sharing a key with a placeholder, and the flip gives each
    // mirroring its own entry: a horizontally flipped text starts with "text mirrored 1".
    return std::string(kind) + (flip == SDL_FLIP_NONE ? "" : " mirrored " + std::to_string(flip)) + "\n";
}

}  // namespace

KeptTexture SdlTextures::findGenerated(const std::string& key) {
    const auto it = generated_.find(key);
    if (it == generated_.end()) return {};
    // Being found counts as being used, which restarts the entry's count of unused frames.
    it->second.lastUsed = frame_;
    return {it->second.texture.get(), it->second.opaque};
}

// Takes over the surface, which is freed on return. When there is no surface, or the texture
// cannot be made, nothing is stored and the next request tries again.
KeptTexture SdlTextures::keep(const std::string& key, SurfacePtr surface, SDL_RendererFlip flip) {
    if (!surface) return {};
    // Must come before the upload, since the texture gets a copy of the pixels as they are now.
    mirror(surface.get(), flip);
    TexturePtr texture(SDL_CreateTextureFromSurface(renderer_, surface.get()));
    if (!texture) return {};
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    // The raw pointer is read here because the next statement moves the texture into the map.
    const KeptTexture kept{texture.get(), isOpaque(surface.get())};
    generated_[key] = {std::move(texture), kept.opaque, frame_};
    return kept;
}

// The answer is remembered for a name on either side of kDoubleResolutionScale, a missing file as
// "", so the directory is searched and the log written once for each. The returned reference stays
// valid because entries are never erased and a map does not move them.
const std::string& SdlTextures::fileOf(const std::string& name, double contentScale) {
    const bool doubled = contentScale >= kDoubleResolutionScale;
    auto file = files_.find({name, doubled});
    if (file == files_.end()) {
        const auto found = findImageFile(imagesDir_, name, contentScale);
        if (!found) logVerbose("no picture \"" + name + "\"; drawing a placeholder");
        file = files_.emplace(std::make_pair(name, doubled), found ? found->string() : std::string()).first;
    }
    return file->second;
}

std::uint64_t SdlTextures::prepare(const Node& root, double contentScale) {
    std::vector<std::string> files;
    // The lambda receives itself as a parameter so that it can recurse. A hidden node ends the
    // walk for its whole subtree.
    const auto collect = [&](const auto& self, const Node& node) -> void {
        if (!node.isVisible && &node != &root) return;
        if (const auto* picture = dynamic_cast<const Image*>(&node)) {
            const std::string& file = fileOf(picture->name, contentScale);
            // A file that failed to load has an entry as well and is not decoded again. Only the
            // unmirrored entry is looked up, whatever flips the picture is drawn with.
            if (!file.empty() && !pictures_.contains({file, SDL_FLIP_NONE}) &&
                std::find(files.begin(), files.end(), file) == files.end())
                files.push_back(file);
        }
        if (const auto* group = dynamic_cast<const Group*>(&node))
            for (const NodePtr& child : group->children()) self(self, *child);
    };
    collect(collect, root);
    return files.empty() ? 0 : decoder_.decode(std::move(files));
}

KeptTexture SdlTextures::image(const std::string& name, double contentScale, int pixelWidth, int pixelHeight,
                               SDL_RendererFlip flip) {
    if (const std::string& file = fileOf(name, contentScale); !file.empty())
        if (const KeptTexture kept = picture(file, flip); kept.texture) return kept;
    // Reached for a missing file and for one that would not load, and before the lookup below, so
    // each request counts, not just the one that makes the placeholder.
    countMissing(MissingKind::picture, imagesDir_.string(), name);
    // Clamped before the key is built, so that widths of 5000 and 6000 share the entry for 4096.
    pixelWidth = std::clamp(pixelWidth, 1, kLargestGenerated);
    pixelHeight = std::clamp(pixelHeight, 1, kLargestGenerated);
    const std::string key =
        keyStart("placeholder", flip) + name + "\n" + std::to_string(pixelWidth) + "x" + std::to_string(pixelHeight);
    if (const KeptTexture kept = findGenerated(key); kept.texture) return kept;
    return keep(key, renderPlaceholder(name, pixelWidth, pixelHeight, contentScale), flip);
}

// Stores a failure like a success, with a null texture and 0 bytes, so that a broken file is not
// read again in every frame; image() sees the null and goes on to the placeholder.
KeptTexture SdlTextures::picture(const std::string& file, SDL_RendererFlip flip) {
    auto loaded = pictures_.find({file, flip});
    if (loaded == pictures_.end()) {
        TexturePtr texture;
        bool opaque = false;
        // Uses the surface that prepare() had decoded, if there is one; otherwise the file is
        // loaded here, while the caller waits.
        SurfacePtr surface = decoder_.take(file);
        if (!surface) surface.reset(IMG_Load(file.c_str()));
        if (surface) {
            mirror(surface.get(), flip);
            opaque = isOpaque(surface.get());
            texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
        }
        std::size_t bytes = 0;
        if (!texture) {
            logVerbose("cannot load picture " + file + ": " + IMG_GetError());
        } else {
            SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
            int width = 0;
            int height = 0;
            SDL_QueryTexture(texture.get(), nullptr, nullptr, &width, &height);
            // Counted as 4 bytes a texel, whatever the file's format: 640 x 960 makes 2,457,600.
            bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
        }
        pictureBytes_ += bytes;
        loaded = pictures_.emplace(std::make_pair(file, flip), Loaded{std::move(texture), opaque, bytes, frame_}).first;
    }
    loaded->second.lastUsed = frame_;
    return {loaded->second.texture.get(), loaded->second.opaque};
}

// Frees one picture at a time, the least recently drawn first. Eleven of 640 x 960 take 27,033,600
// bytes, over the default budget of 25,165,824; freeing one leaves 24,576,000 and ends the loop.
// Entries of 0 bytes are passed over: erasing them would gain nothing and forget that the file
// failed.
void SdlTextures::keepWithinBudget() {
    while (pictureBytes_ > pictureBudget_) {
        auto oldest = pictures_.end();
        for (auto it = pictures_.begin(); it != pictures_.end(); ++it)
            if (it->second.bytes > 0 && (oldest == pictures_.end() || it->second.lastUsed < oldest->second.lastUsed))
                oldest = it;
        // What this frame drew stays, even past the budget.
        if (oldest == pictures_.end() || oldest->second.lastUsed == frame_) return;
        // The size is read before erase destroys the entry that holds it.
        pictureBytes_ -= oldest->second.bytes;
        pictures_.erase(oldest);
    }
}

KeptTexture SdlTextures::text(const Text& node, double contentScale, SDL_RendererFlip flip) {
    const TextLayout& layout = node.layout();
    if (layout.lines.empty() || layout.width <= 0) return {};
    // The size and width are in pixels, so a change of scale makes a new texture. The lines are
    // added as the layout broke them, so the same words wrapped differently do not match. The
    // colour is left out because the text is rendered white.
    std::string key = keyStart("text", flip) + node.font + "\n" + std::to_string(node.size * contentScale) + "\n" +
                      std::to_string(layout.width * contentScale) + "\n" + std::to_string(static_cast<int>(node.align));
    for (const std::string& line : layout.lines) key += "\n" + line;
    if (const KeptTexture kept = findGenerated(key); kept.texture) return kept;
    return keep(key, renderText(node, contentScale), flip);
}

void SdlTextures::endFrame() {
    // Must run before the counter moves on, because it recognises this frame's pictures by a stamp
    // equal to frame_.
    keepWithinBudget();
    ++frame_;
    // An entry last used in frame 10 is still kept when the counter reaches 100 (a difference of
    // 90) and goes when it reaches 101, after 90 frames without use.
    std::erase_if(generated_, [this](const auto& entry) { return frame_ - entry.second.lastUsed > kKeepUnusedFrames; });
}

}  // namespace platform
