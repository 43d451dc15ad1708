/*
 * Breaks a text into lines in two steps: the mode's tokenizer makes words, characters and forced
 * breaks, then wrapLines fills each line until the measured width is exceeded and carries the last
 * token over.
 */
#include "game/interface/text_wrap.h"

#include "game/interface/text_split.h"

namespace game {

namespace {

constexpr double kCharacterWidthShare = 0.9;

// A piece of text to append, or (nullopt) a forced line break.
using Token = std::optional<std::string>;

std::vector<Token> wordTokens(std::string_view text) {
    std::vector<Token> tokens;
    for (const std::string& word : split(text, " ")) {
        const auto parts = split(word, "\n");
        for (std::size_t i = 0; i < parts.size(); ++i) {
            // A break stands between parts, not after the last: "a\nb" gives "a ", a break and "b
            // ".
            if (i > 0) tokens.emplace_back(std::nullopt);
            tokens.emplace_back(parts[i] + " ");
        }
    }
    return tokens;
}

std::vector<Token> characterTokens(std::string_view text) {
    std::vector<Token> tokens;
    for (std::string& character : splitUtf8Chars(text)) {
        if (character == "\n") tokens.emplace_back(std::nullopt);
        else tokens.emplace_back(std::move(character));
    }
    return tokens;
}

}  // namespace

std::vector<std::string> wrapLines(std::string_view text, std::optional<double> width, WrapMode mode,
                                   const MeasureText& measure) {
    if (width && mode == WrapMode::characters) *width *= kCharacterWidthShare;
    const auto tokens = mode == WrapMode::words ? wordTokens(text) : characterTokens(text);

    // Starting with one line keeps lines.back() valid and gives even an empty text a line.
    std::vector<std::string> lines(1);
    std::string current;
    for (const Token& token : tokens) {
        if (!token) {
            lines.emplace_back();
            current.clear();
            continue;
        }
        const std::string previous = current;
        current += *token;
        lines.back() = current;
        // The line is measured with the token already added, then put back. A token too wide for
        // an empty line leaves that line empty and stands uncut on the next.
        if (width && measure(current) > *width) {
            lines.back() = previous;
            current = *token;
            lines.push_back(current);
        }
    }
    return lines;
}

}  // namespace game
