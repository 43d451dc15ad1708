/*
 * Joins the content area it is given with names asked of SDL; a null display name is never
 * assigned.
 */
#include "platform/system_info.h"

#include <SDL.h>

namespace platform {

SystemInfo systemInfoFor(const ContentArea& content, bool hasWindow) {
    SystemInfo info{content, "", SDL_GetPlatform()};
    if (hasWindow)
        if (const char* name = SDL_GetDisplayName(0)) info.model = name;
    return info;
}

}  // namespace platform
