#pragma once
// The game's font names mapped to installed font files, and text measuring.
// Works without a window or a runtime.
#include <string>
#include <string_view>

namespace platform {

struct TextFace {
    std::string file;  // empty when no font file could be found at all
    int pixelSize;
};

// The face that draws `text` in the game's font `font` at `pixelSize`: the
// font's own file, or the one with Chinese glyphs when the text needs them, or
// another installed font when the file is missing (said under --verbose).
TextFace textFace(std::string_view font, int pixelSize, std::string_view text);

// Width of one line of text in content units (a font of `size` units), in
// the face that draws `faceText` (the text itself when empty): a line of a
// longer text is measured in the face the whole text is drawn in.
double measureTextWidth(std::string_view font, double size, std::string_view text, std::string_view faceText = {});
// Distance between two lines of text in content units.
double textLineHeight(std::string_view font, double size, std::string_view text = {});

// The SDL_ttf font for a face (an opaque TTF_Font*), opened once and kept.
void* openFace(const TextFace& face);

}  // namespace platform
