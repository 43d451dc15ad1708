#pragma once
// The running-game record (gameData with myRecord and weeklyReset).
namespace game {

struct GameData {};

}  // namespace game
