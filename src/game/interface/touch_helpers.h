#pragma once
// Small touch and display helpers shared by every screen.
#include "platform/node.h"

namespace game {

// A touch listener that only claims the touch, so nothing below receives it.
bool swallowTouch(platform::TouchEvent& event);

// Removes a display object; the completion of fade-outs.
void removeDisplayObject(platform::Node& object);

}  // namespace game
