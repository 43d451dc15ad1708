/*
 * Turns bytes into code points that remember their place in the source, so a caller can cut the
 * original text by offset and length. The lead byte tells how many bytes belong together.
 */
#include "platform/utf8.h"

namespace platform {

std::vector<CodePoint> decodeUtf8(std::string_view text) {
    std::vector<CodePoint> out;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        char32_t value = length == 1 ? lead : length == 2 ? (lead & 0x1F) : length == 3 ? (lead & 0x0F) : (lead & 0x07);
        bool valid = length != 0 && i + length <= text.size();
        for (std::size_t k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            valid = (next & 0xC0) == 0x80;
            // Each following byte adds six bits: E2 82 AC starts as 0x2, becomes 0x82, then
            // 0x20AC.
            value = (value << 6) | (next & 0x3F);
        }
        if (!valid) {
            out.push_back({0xFFFD, i, 1});
            // Only one byte is skipped, so a valid character right after a broken lead byte is
            // still found.
            ++i;
            continue;
        }
        out.push_back({value, i, length});
        i += length;
    }
    return out;
}

bool isCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FA1F);
}

}  // namespace platform
