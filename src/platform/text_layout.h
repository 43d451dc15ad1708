#pragma once
// Lines of a text: its line breaks, and word wrapping inside a box width
// (Chinese text breaks between any two characters).
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct TextLayout {
    std::vector<std::string> lines;
    std::vector<double> lineWidths;  // content units
    double lineHeight = 0;
    double width = 0;  // the box width when there is one, else the widest line
    double height = 0;
};

// A boxWidth of 0 or less means no box: lines break only at '\n'.
TextLayout layoutText(std::string_view font, double size, std::string_view text, double boxWidth);

}  // namespace platform
