#pragma once
// The drawing of an open alert: a dim backdrop that swallows every touch,
// and a box with the title, the message and a row or column of buttons.
#include <functional>
#include <memory>

#include "platform/native.h"
#include "platform/node.h"

namespace platform {

// `onPress` gets the 1-based button of a touch that began and ended on it; a
// button shows pressed only while such a touch is over it.
std::shared_ptr<Group> makeAlertOverlay(const OpenAlert& alert, std::function<void(int)> onPress);

}  // namespace platform
