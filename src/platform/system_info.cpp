#include "platform/system_info.h"

#include <SDL.h>

#include <algorithm>

namespace platform {

SystemInfo systemInfoFor(int pixelWidth, int pixelHeight, std::string model) {
    SystemInfo info;
    info.pixelWidth = std::max(pixelWidth, 1);
    info.pixelHeight = std::max(pixelHeight, 1);
    info.contentScale = std::min(info.pixelWidth / kContentWidth, info.pixelHeight / kContentHeight);
    info.visibleWidth = info.pixelWidth / info.contentScale;
    info.visibleHeight = info.pixelHeight / info.contentScale;
    info.originX = (kContentWidth - info.visibleWidth) / 2;
    info.originY = (kContentHeight - info.visibleHeight) / 2;
    info.model = std::move(model);
    info.platformName = SDL_GetPlatform();
    return info;
}

std::string displayModel(int displayIndex) {
    const char* name = SDL_GetDisplayName(displayIndex);
    return name ? name : "";
}

}  // namespace platform
