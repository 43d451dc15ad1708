#pragma once
// What the game reads of the device: the visible content area and content
// scale, the pixel size, and the model and system where SDL knows them.
#include <string>

#include "platform/content_area.h"

namespace platform {

struct SystemInfo {
    ContentArea content;       // visible content size and origin, pixels per content unit, pixel size
    std::string model;         // "" when unknown
    std::string platformName;  // SDL's name of the operating system
};

// With a window, the model is SDL's name of the display it is on.
SystemInfo systemInfoFor(const ContentArea& content, bool hasWindow);

}  // namespace platform
