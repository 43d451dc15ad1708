#include "game/interface/touch_helpers.h"

namespace game {

bool swallowTouch(platform::TouchEvent&) { return true; }

void removeDisplayObject(platform::Node& object) { object.removeSelf(); }

}  // namespace game
