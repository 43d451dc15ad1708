#pragma once
// What the game reads of the device: the visible content area of the
// letterboxed 320 x 480 design space, the content scale, the pixel size
// and the model where SDL knows it.
#include <string>

namespace platform {

inline constexpr double kContentWidth = 320;
inline constexpr double kContentHeight = 480;

struct SystemInfo {
    // The visible content area, in content units; its origin is the content
    // point at the window's top-left corner.
    double visibleWidth = kContentWidth;
    double visibleHeight = kContentHeight;
    double originX = 0;
    double originY = 0;
    double contentScale = 1;  // pixels per content unit
    int pixelWidth = static_cast<int>(kContentWidth);
    int pixelHeight = static_cast<int>(kContentHeight);
    std::string model;         // "" when unknown
    std::string platformName;  // SDL's name of the operating system
};

// The design space fitted whole and centred into a pixel area.
SystemInfo systemInfoFor(int pixelWidth, int pixelHeight, std::string model = "");

// SDL's name of a display, which on most devices names its model; "" when unknown.
std::string displayModel(int displayIndex);

}  // namespace platform
