/*
 * Loads a file in chunks of up to 16384 bytes and returns them joined as one string.
 */
#include "platform/content_file.h"

#include <SDL.h>

#include "platform/log.h"

namespace platform {

std::optional<std::string> readContentFile(const std::filesystem::path& file) {
    // Binary mode keeps line endings as stored. An empty file gives an empty string, not none.
    SDL_RWops* stream = SDL_RWFromFile(file.string().c_str(), "rb");
    if (!stream) {
        logVerbose("cannot open " + file.string() + ": " + SDL_GetError());
        return std::nullopt;
    }
    std::string text;
    char buffer[16384];
    std::size_t got = 0;
    while ((got = SDL_RWread(stream, buffer, 1, sizeof buffer)) > 0) text.append(buffer, got);
    SDL_RWclose(stream);
    return text;
}

}  // namespace platform
