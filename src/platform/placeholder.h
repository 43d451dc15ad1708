#pragma once
// Stand-ins for pictures that do not exist: a box of the picture's display
// size in a colour derived from its name, with the name written inside.
#include <string>
#include <string_view>

#include "platform/color.h"
#include "platform/sdl_handles.h"

namespace platform {

// The same name always gives the same, fairly light colour.
Color placeholderColor(std::string_view name);
// The words written inside: the file name without its folder and extension.
std::string placeholderLabel(std::string_view name);
// The placeholder at a size in pixels, for `contentScale` pixels per content unit.
SurfacePtr renderPlaceholder(std::string_view name, int pixelWidth, int pixelHeight, double contentScale);

}  // namespace platform
