#pragma once
// The textures a renderer draws with: pictures loaded once, placeholders for
// missing ones, and rendered texts; generated textures unused for a while are
// freed.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <unordered_map>

#include "platform/sdl_handles.h"

namespace platform {

class Text;

class SdlTextures {
public:
    SdlTextures(SDL_Renderer* renderer, std::filesystem::path imagesDir)
        : renderer_(renderer), imagesDir_(std::move(imagesDir)) {}

    // The picture, or its placeholder at a size in pixels.
    SDL_Texture* image(const std::string& name, double contentScale, int pixelWidth, int pixelHeight);
    // The text rendered white at `contentScale` pixels per unit; null for an empty text.
    SDL_Texture* text(const Text& text, double contentScale);
    // Frees generated textures not used in the last frames.
    void endFrame();

private:
    struct Generated {
        TexturePtr texture;
        std::uint64_t lastUsed;
    };
    // A generated texture by key, or null when it is not made yet.
    SDL_Texture* findGenerated(const std::string& key);
    SDL_Texture* keep(const std::string& key, SurfacePtr surface);

    SDL_Renderer* renderer_;
    std::filesystem::path imagesDir_;
    std::map<std::string, TexturePtr> images_;  // by file; null when it would not load
    std::map<std::pair<std::string, bool>, std::string> files_;  // name and doubling -> file, "" when missing
    std::unordered_map<std::string, Generated> generated_;
    std::uint64_t frame_ = 0;
};

}  // namespace platform
