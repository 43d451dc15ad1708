#pragma once
// The line-breaking rule of wrapped text blocks, apart from any drawing.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/interface/wrap_mode.h"

namespace game {

using MeasureText = std::function<double(const std::string&)>;

// The lines of `text` wrapped to `width` (none: no wrapping) as `measure`
// sizes them. Every piece keeps its trailing space in word mode, and the width
// test counts it. A line break always starts a new line.
std::vector<std::string> wrapLines(std::string_view text, std::optional<double> width, WrapMode mode,
                                   const MeasureText& measure);

}  // namespace game
