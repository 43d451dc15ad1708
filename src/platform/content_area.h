#pragma once
// The 320 x 480 design space letterboxed into a window: the part of content
// space the window shows, which is wider or taller than the design space when
// the window's shape differs from it.
namespace platform {

inline constexpr double kDesignWidth = 320;
inline constexpr double kDesignHeight = 480;
// From this many pixels per content unit on, "@2x" pictures replace plain ones.
inline constexpr double kDoubleResolutionScale = 1.7;

struct ContentArea {
    double originX = 0;  // content coordinates of the window's top-left corner
    double originY = 0;
    double width = kDesignWidth;
    double height = kDesignHeight;
    double scale = 1;  // pixels per content unit
    int pixelWidth = static_cast<int>(kDesignWidth);
    int pixelHeight = static_cast<int>(kDesignHeight);
};

ContentArea contentAreaFor(int pixelWidth, int pixelHeight);

}  // namespace platform
