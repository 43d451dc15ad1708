#pragma once
// Small touch and display helpers shared by every screen.
#include "platform/node.h"

namespace game {

// A touch listener that only claims the touch, so nothing below receives it.
bool swallowTouch(platform::TouchEvent& event);

// Removes a display object (none: nothing); serves as the completion of fade-outs.
void removeDisplayObject(const platform::NodePtr& object);

}  // namespace game
