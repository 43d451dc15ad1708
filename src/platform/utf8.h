#pragma once
// UTF-8 decoding for text layout.
#include <cstddef>
#include <string_view>
#include <vector>

namespace platform {

struct CodePoint {
    char32_t value;
    std::size_t offset;  // byte offset of its first byte
    std::size_t length;  // bytes
};

// Invalid bytes decode as U+FFFD, one byte each.
std::vector<CodePoint> decodeUtf8(std::string_view text);

// Ideographs, kana and CJK punctuation: text may break around each of them.
bool isCjk(char32_t c);

}  // namespace platform
