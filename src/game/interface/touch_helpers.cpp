/*
 * Gives listeners a touch blocker and fade-outs a removal that accepts null.
 */
#include "game/interface/touch_helpers.h"

namespace game {

bool swallowTouch(platform::TouchEvent&) { return true; }

void removeDisplayObject(const platform::NodePtr& object) {
    if (object) object->removeSelf();
}

}  // namespace game
