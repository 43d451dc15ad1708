/*
 * Cuts a text into owned pieces in one pass from left to right, either at a separator or at the
 * borders of UTF-8 characters.
 */
#include "game/interface/text_split.h"

namespace game {

std::vector<std::string> split(std::string_view text, std::string_view separator) {
    // An empty separator would match at every position without moving start forward, and the loop
    // would not end.
    if (separator.empty()) return {std::string(text)};
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (std::size_t found = text.find(separator); found != std::string_view::npos;
         found = text.find(separator, start)) {
        pieces.emplace_back(text.substr(start, found - start));
        start = found + separator.size();
    }
    // What follows the last separator, possibly nothing: "a,b," gives "a", "b" and "".
    pieces.emplace_back(text.substr(start));
    return pieces;
}

std::vector<std::string> splitUtf8Chars(std::string_view text) {
    std::vector<std::string> chars;
    std::size_t pending = std::string_view::npos;  // start of an unfinished multi-byte character
    auto endPending = [&](std::size_t at) {
        if (pending != std::string_view::npos) chars.emplace_back(text.substr(pending, at - pending));
        pending = std::string_view::npos;
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if ((byte & 0xC0) == 0xC0) {  // lead byte of a multi-byte character
            endPending(i);
            pending = i;
        } else if ((byte & 0x80) == 0) {  // a single-byte character
            // For the bytes C3 A9 41, C3 becomes pending, A9 passes by, and 41 first closes the
            // pair as one piece and then adds itself.
            endPending(i);
            chars.emplace_back(text.substr(i, 1));
        }
        // 10xxxxxx continues the pending character.
    }
    endPending(text.size());
    return chars;
}

}  // namespace game
