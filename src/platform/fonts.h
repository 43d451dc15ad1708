#pragma once
// The game's font names mapped to the font files of its data folder, and text
// measuring. Works without a window or a runtime.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct TextFace {
    std::string file;  // empty when no font file could be found at all
    int pixelSize;
};

// The folder of the game's font files (a runtime sets it from its options;
// "assets/fonts" under the working directory until then).
void setFontsFolder(const std::filesystem::path& folder);
// The font files the game needs that are not in the fonts folder.
std::vector<std::filesystem::path> missingFontFiles();

// The face that draws `text` in the game's font `font` at `pixelSize`: the
// font's own file, or the one with Chinese glyphs when the text needs them, or
// another of the game's fonts when the file is missing (said under --verbose).
TextFace textFace(std::string_view font, int pixelSize, std::string_view text);

// The folder of the game's font files (a runtime sets it from its options;
// "assets/fonts" under the working directory until then).
void setFontsFolder(const std::filesystem::path& folder);
// The font files the game needs that are not in the fonts folder.
std::vector<std::filesystem::path> missingFontFiles();

// The face that draws `text` in `font` at `size` content units (one pixel a unit).
TextFace measuringFace(std::string_view font, double size, std::string_view text);
// Width of one line of text in content units (a font of `size` units).
double measureTextWidth(std::string_view font, double size, std::string_view text);
// The same in a face from measuringFace for `size`: the lines of a longer
// text are measured in the face the whole text is drawn in, found once.
double measureTextWidth(const TextFace& face, double size, std::string_view text);
// Distance between two lines of text in content units.
double textLineHeight(std::string_view font, double size, std::string_view text = {});

// The SDL_ttf font for a face (an opaque TTF_Font*), opened once and kept.
void* openFace(const TextFace& face);

}  // namespace platform
