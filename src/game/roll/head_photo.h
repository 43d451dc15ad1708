#pragma once
// Portraits on the roll panels: a person's head photo in its frame, or the
// anonymous one of a helper nobody could be found for.
#include "platform/node.h"

namespace game {

class Game;

platform::NodePtr headPhoto(Game& game, int head, bool isGuard);
platform::NodePtr anonymousPhoto();

}  // namespace game
