#pragma once
// The game scene: start-up, the scene's load in its fixed order, and its
// entry point.
#include <memory>

#include "platform/node.h"
#include "platform/scene.h"

namespace game {

class Game;

inline constexpr const char* kGameSceneName = "main2";

// What the process sets up before the scene opens: the content-area values,
// the sound table and the tablet frame.
void startUp(Game& game);

// Everything of the game, built in its fixed order.
void loadGameScene(Game& game);

// The scene entry: raises the borders and hands over the scene's root group.
std::shared_ptr<platform::Group> enterGameScene(Game& game);

// Start-up, then the scene manager opens the game scene; the game never leaves it.
void openGame(Game& game, platform::Scenes& scenes);

}  // namespace game
