#pragma once
// A row of the bar: its commands by name, in slot order.
#include <string>

#include "game/core/one_list.h"

namespace game {

using ButtonRow = OneList<std::string>;

}  // namespace game
