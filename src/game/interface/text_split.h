#pragma once
// Splitting texts into pieces and into whole UTF-8 characters.
#include <string>
#include <string_view>
#include <vector>

namespace game {

// The pieces of `text` between occurrences of `separator`, in order, empty
// pieces included; an empty text gives one empty piece.
std::vector<std::string> split(std::string_view text, std::string_view separator);

// The characters of a UTF-8 text, each multi-byte character kept whole.
std::vector<std::string> splitUtf8Chars(std::string_view text);

}  // namespace game
