#pragma once
// The textures a renderer draws with: pictures loaded from files, placeholders
// for missing ones, and rendered texts. Generated textures unused for a while
// are freed; pictures from files are kept within a byte budget, and those
// drawn longest ago are freed (and loaded again when drawn again) past it.
// Each can be asked for mirrored: a texture of its own, kept the same way.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <unordered_map>

#include "platform/picture_decoder.h"
#include "platform/sdl_handles.h"

namespace platform {

class Node;
class Text;

// About ten full-screen pictures of 640 x 960: a long session at @2x stays under 96 MB.
inline constexpr std::size_t kPictureBudgetBytes = 24u << 20;

// A texture to draw, and whether every one of its texels is opaque (then it
// can be copied over what is drawn without blending).
struct KeptTexture {
    SDL_Texture* texture = nullptr;
    bool opaque = false;
};

class SdlTextures {
public:
    SdlTextures(SDL_Renderer* renderer, std::filesystem::path imagesDir, std::size_t pictureBudget = kPictureBudgetBytes)
        : renderer_(renderer), imagesDir_(std::move(imagesDir)), pictureBudget_(pictureBudget) {}

    // The picture, or its placeholder at a size in pixels.
    KeptTexture image(const std::string& name, double contentScale, int pixelWidth, int pixelHeight,
                      SDL_RendererFlip flip = SDL_FLIP_NONE);
    // The text rendered white at `contentScale` pixels per unit; null for an empty text.
    KeptTexture text(const Text& text, double contentScale, SDL_RendererFlip flip = SDL_FLIP_NONE);
    // Starts decoding the files of the pictures under `root` (visible ones;
    // `root` itself may be hidden) that are not kept; the ticket to ask `prepared` about, 0 for none.
    std::uint64_t prepare(const Node& root, double contentScale);
    bool prepared(std::uint64_t ticket) const { return decoder_.done(ticket); }
    // Frees generated textures not used in the last frames, and the pictures
    // drawn longest ago while those kept exceed the budget.
    void endFrame();
    // The pixel bytes of the pictures from files now kept.
    std::size_t pictureBytes() const { return pictureBytes_; }

private:
    struct Generated {
        TexturePtr texture;
        bool opaque;
        std::uint64_t lastUsed;
    };
    struct Loaded {
        TexturePtr texture;  // null when the file would not load
        bool opaque;
        std::size_t bytes;
        std::uint64_t lastUsed;
    };
    KeptTexture picture(const std::string& file, SDL_RendererFlip flip);
    // The file of a picture at a scale, "" when missing.
    const std::string& fileOf(const std::string& name, double contentScale);
    void keepWithinBudget();
    // A generated texture by key, or none when it is not made yet.
    KeptTexture findGenerated(const std::string& key);
    KeptTexture keep(const std::string& key, SurfacePtr surface, SDL_RendererFlip flip);

    SDL_Renderer* renderer_;
    std::filesystem::path imagesDir_;
    std::size_t pictureBudget_;
    std::map<std::pair<std::string, SDL_RendererFlip>, Loaded> pictures_;  // by file and mirroring
    std::size_t pictureBytes_ = 0;
    std::map<std::pair<std::string, bool>, std::string> files_;  // name and doubling -> file, "" when missing
    std::unordered_map<std::string, Generated> generated_;
    std::uint64_t frame_ = 0;
    PictureDecoder decoder_;
};

}  // namespace platform
