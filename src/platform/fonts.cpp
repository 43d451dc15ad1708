/*
 * Turns a game font name and a size into a font file and an open SDL_ttf font, and measures text
 * with it. One shared library object, created on first use, remembers which file stands for each
 * name and keeps opened fonts by file and pixel size. Measuring first picks one face for the whole
 * text, then opens it, then scales the pixel result back to the size asked for. A change of folder
 * discards the chosen files but keeps the opened fonts.
 */
#include "platform/fonts.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <utility>

#include "platform/log.h"
#include "platform/utf8.h"

namespace platform {

namespace {

struct FontFile {
    std::string_view name;
    std::string_view file;
};

// The game's fonts: one file each in the fonts folder.
constexpr std::array kFontTable = {
    FontFile{"Bromine", "DejaVuSans.ttf"},
    FontFile{"Komika Jam", "ComicNeue-Bold.otf"},
};
// Draws Chinese text whatever the game's font.
constexpr std::string_view kChineseFontFile = "WenQuanYiMicroHei-Game.ttf";
// Tried in order when a font's own file is missing.
constexpr std::array<std::string_view, 3> kFallbackFiles = {"DejaVuSans.ttf", "ComicNeue-Regular.otf",
                                                            kChineseFontFile};

// Owns the opened fonts: callers get plain pointers, which stay valid until the library is
// destroyed, and must not close them.
class FontLibrary {
public:
    FontLibrary() {
        if (TTF_WasInit() == 0 && TTF_Init() != 0) throw std::runtime_error(std::string("TTF_Init: ") + TTF_GetError());
    }
    ~FontLibrary() {
        // Fonts are closed before TTF_Quit, because closing one needs the library still running.
        for (auto& [key, font] : fonts_) TTF_CloseFont(font);
        TTF_Quit();
    }
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    TTF_Font* open(const std::string& file, int pixelSize) {
        if (file.empty()) return nullptr;
        const auto key = std::make_pair(file, pixelSize);
        if (const auto it = fonts_.find(key); it != fonts_.end()) return it->second;
        TTF_Font* font = TTF_OpenFont(file.c_str(), pixelSize);
        if (!font) logVerbose("cannot open font " + file + ": " + TTF_GetError());
        // A failed open is stored as null too, so a bad file is tried and logged once per size,
        // not at each measurement.
        fonts_.emplace(key, font);
        return font;
    }

    void setFolder(std::filesystem::path folder) {
        // Setting the same folder again keeps the caches and does not repeat the log lines.
        if (folder == folder_) return;
        folder_ = std::move(folder);
        // These choices hold paths in the old folder. The entries of fonts_ can stay, since their
        // keys contain the path they were opened from.
        resolved_.clear();
        chineseChecked_ = false;
        chinese_.clear();
    }
    const std::filesystem::path& folder() const { return folder_; }

    // The file that stands for a font name, logging a missing one once.
    std::string fileFor(std::string_view fontName) {
        const std::string name(fontName);
        if (const auto it = resolved_.find(name); it != resolved_.end()) return it->second;
        const auto entry = std::find_if(kFontTable.begin(), kFontTable.end(),
                                        [&](const FontFile& f) { return f.name == fontName; });
        std::string file;
        if (entry != kFontTable.end() && std::filesystem::exists(folder_ / entry->file)) {
            file = (folder_ / entry->file).string();
        } else {
            // Reached for an unknown name as well as for a missing file. With "ComicNeue-Bold.otf"
            // absent, "Komika Jam" takes "DejaVuSans.ttf" if that exists, and the file stays empty
            // when no fallback does.
            for (const std::string_view fallback : kFallbackFiles) {
                if (!std::filesystem::exists(folder_ / fallback)) continue;
                file = (folder_ / fallback).string();
                break;
            }
            logVerbose("font \"" + name + "\" " + (entry == kFontTable.end() ? "is unknown" : "has no file in " + folder_.string()) +
                       "; using " + (file.empty() ? std::string("no font") : file));
        }
        // An empty result is remembered as well, so files added later are noticed only after a
        // change of folder.
        resolved_.emplace(name, file);
        return file;
    }

    std::string chineseFile() {
        if (!chineseChecked_) {
            // Set before the check, so that a missing file is also looked up and logged just once
            // per folder.
            chineseChecked_ = true;
            const auto file = folder_ / kChineseFontFile;
            if (std::filesystem::exists(file)) chinese_ = file.string();
            else logVerbose("no font with Chinese glyphs at " + file.string());
        }
        return chinese_;
    }

private:
    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
    std::map<std::string, std::string> resolved_;
    std::filesystem::path folder_ = "assets/fonts";
    std::string chinese_;
    bool chineseChecked_ = false;
};

FontLibrary& library() {
    static FontLibrary fonts;
    return fonts;
}

bool providesAll(TTF_Font* font, std::string_view text) {
    // ASCII is taken as present without asking the font, so plain English text, like empty text,
    // passes at once.
    for (const CodePoint& cp : decodeUtf8(text))
        if (cp.value >= 0x80 && !TTF_GlyphIsProvided32(font, cp.value)) return false;
    return true;
}

// Rounds to whole pixels, at least 1: 12.4 becomes 12 and 0.3 becomes 1.
int pixelSizeFor(double size) { return std::max(1, static_cast<int>(std::lround(size))); }

}  // namespace

void setFontsFolder(const std::filesystem::path& folder) { library().setFolder(folder); }

// "ComicNeue-Regular.otf" serves only as a fallback, so its absence is not reported.
std::vector<std::filesystem::path> missingFontFiles() {
    std::vector<std::filesystem::path> missing;
    const auto& folder = library().folder();
    for (const FontFile& font : kFontTable)
        if (!std::filesystem::is_regular_file(folder / font.file)) missing.push_back(folder / font.file);
    if (!std::filesystem::is_regular_file(folder / kChineseFontFile)) missing.push_back(folder / kChineseFontFile);
    return missing;
}

TextFace textFace(std::string_view font, int pixelSize, std::string_view text) {
    FontLibrary& fonts = library();
    TextFace face{fonts.fileFor(font), pixelSize};
    TTF_Font* own = fonts.open(face.file, pixelSize);
    // One absent glyph moves the whole text to the Chinese font, as a face covers a text entirely.
    // A font that fails to open goes the same way. Without a Chinese font the first choice stands.
    if (own && providesAll(own, text)) return face;
    const std::string chinese = fonts.chineseFile();
    if (!chinese.empty()) face.file = chinese;
    return face;
}

void* openFace(const TextFace& face) { return library().open(face.file, face.pixelSize); }

TextFace measuringFace(std::string_view font, double size, std::string_view text) {
    return textFace(font, pixelSizeFor(size), text);
}

double measureTextWidth(std::string_view font, double size, std::string_view text) {
    if (text.empty() || size <= 0) return 0;
    return measureTextWidth(measuringFace(font, size, text), size, text);
}

double measureTextWidth(const TextFace& face, double size, std::string_view text) {
    if (text.empty() || size <= 0) return 0;
    auto* ttf = static_cast<TTF_Font*>(openFace(face));
    int width = 0;
    int height = 0;
    // The copy into a string supplies the terminating zero that SDL_ttf needs and a string_view
    // may lack.
    if (!ttf || TTF_SizeUTF8(ttf, std::string(text).c_str(), &width, &height) != 0) return 0;
    // Undoes the rounding of the size: at size 12.4 the font is opened at 12 pixels, and a width
    // of 60 becomes 60 * 12.4 / 12 = 62.
    return width * size / face.pixelSize;
}

double textLineHeight(std::string_view font, double size, std::string_view text) {
    if (size <= 0) return 0;
    const int pixelSize = pixelSizeFor(size);
    auto* ttf = static_cast<TTF_Font*>(openFace(textFace(font, pixelSize, text)));
    // Without a font, lines still advance by the font size, whereas the measured width is 0.
    if (!ttf) return size;
    return TTF_FontLineSkip(ttf) * size / pixelSize;
}

}  // namespace platform
