#pragma once
// The game scene: start-up, the scene's load in its fixed order, and its
// entry point.
#include <memory>

#include "platform/node.h"

namespace game {

class Game;

// Start-up, then everything of the game built in order.
void loadGameScene(Game& game);

// The scene entry: raises the borders and hands over the scene's root group.
std::shared_ptr<platform::Group> enterGameScene(Game& game);

}  // namespace game
