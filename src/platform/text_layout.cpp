#include "platform/text_layout.h"

#include <algorithm>

#include "platform/fonts.h"
#include "platform/utf8.h"

namespace platform {

namespace {

struct Token {
    std::string text;
    bool isSpace;
};

// Words, single spaces and single Chinese characters.
std::vector<Token> tokenize(std::string_view paragraph) {
    std::vector<Token> tokens;
    std::string word;
    const auto flush = [&] {
        if (!word.empty()) tokens.push_back({std::move(word), false});
        word.clear();
    };
    for (const CodePoint& cp : decodeUtf8(paragraph)) {
        const std::string_view bytes = paragraph.substr(cp.offset, cp.length);
        if (cp.value == ' ' || cp.value == '\t') {
            flush();
            tokens.push_back({std::string(bytes), true});
        } else if (isCjk(cp.value)) {
            flush();
            tokens.push_back({std::string(bytes), false});
        } else {
            word += bytes;
        }
    }
    flush();
    return tokens;
}

std::string_view trimmedRight(std::string_view s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

class Wrapper {
public:
    Wrapper(const TextFace& face, double size, double boxWidth, std::vector<std::string>& lines)
        : face_(face), size_(size), boxWidth_(boxWidth), lines_(lines) {}

    void paragraph(std::string_view text) {
        clearLine();
        bool wrapped = false;
        for (const Token& token : tokenize(text)) {
            if (token.isSpace && wrapped && line_.empty()) continue;
            const double width = measureTextWidth(face_, size_, token.text);
            // A space leaves the trimmed line as it is, so it always fits.
            if (token.isSpace || fitsWith(token.text, width)) {
                append(token.text, width);
                continue;
            }
            if (!trimmedRight(line_).empty()) {
                endLine();
                wrapped = true;
                if (token.isSpace) continue;
                if (width <= boxWidth_ + 1e-9) {
                    append(token.text, width);
                    continue;
                }
            }
            breakLongWord(token.text);
            wrapped = true;
        }
        endLine();
    }

private:
    // The width of a line as drawn: without its trailing spaces.
    double measure(std::string_view line) const { return measureTextWidth(face_, size_, trimmedRight(line)); }

    // Whether the line with `token` (of `width`) fits the box. Each token is
    // measured once and the line's width is their sum, which is off by the
    // kerning and overhang at each join; only a sum within that error of the
    // box's edge is settled by measuring the whole line.
    bool fitsWith(const std::string& token, double width) {
        const double estimate = lineWidth_ + width;
        const double error = kJoinError * size_ * static_cast<double>(unsureJoins_ + 1);
        if (estimate + error <= boxWidth_) return true;
        if (estimate - error > boxWidth_ + 1e-9) return false;
        const double exact = measure(line_ + token);
        if (exact > boxWidth_ + 1e-9) return false;
        lineWidth_ = exact - width;
        unsureJoins_ = 0;
        return true;
    }

    void append(const std::string& token, double width) {
        line_ += token;
        lineWidth_ += width;
        ++unsureJoins_;
    }

    void clearLine() {
        line_.clear();
        lineWidth_ = 0;
        unsureJoins_ = 0;
    }

    void endLine() {
        lines_.emplace_back(trimmedRight(line_));
        clearLine();
    }

    // A word wider than the box goes by characters, at least one a line.
    void breakLongWord(const std::string& word) {
        for (const CodePoint& cp : decodeUtf8(word)) {
            const std::string piece = word.substr(cp.offset, cp.length);
            if (!line_.empty() && measure(line_ + piece) > boxWidth_ + 1e-9) endLine();
            append(piece, 0);
            lineWidth_ = measure(line_);
            unsureJoins_ = 0;
        }
    }

    // The most a join between two measured pieces may add or take, as a share of the size.
    static constexpr double kJoinError = 0.2;

    const TextFace& face_;
    double size_;
    double boxWidth_;
    std::vector<std::string>& lines_;
    std::string line_;
    double lineWidth_ = 0;  // the sum of the line's pieces as measured
    int unsureJoins_ = 0;   // joins summed since the line was last measured whole
};

}  // namespace

TextLayout layoutText(std::string_view font, double size, std::string_view text, double boxWidth) {
    TextLayout layout;
    std::vector<std::string_view> paragraphs;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find('\n', start);
        paragraphs.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    // Every line is measured in the face the whole text is drawn in, found once.
    const TextFace face = measuringFace(font, size, text);
    for (std::string_view paragraph : paragraphs) {
        if (!paragraph.empty() && paragraph.back() == '\r') paragraph.remove_suffix(1);
        if (boxWidth > 0) Wrapper(face, size, boxWidth, layout.lines).paragraph(paragraph);
        else layout.lines.emplace_back(paragraph);
    }
    layout.lineHeight = textLineHeight(font, size, text);
    for (const std::string& line : layout.lines) {
        layout.lineWidths.push_back(measureTextWidth(face, size, line));
        layout.width = std::max(layout.width, layout.lineWidths.back());
    }
    if (boxWidth > 0) layout.width = boxWidth;
    layout.height = layout.lineHeight * static_cast<double>(layout.lines.size());
    return layout;
}

}  // namespace platform
