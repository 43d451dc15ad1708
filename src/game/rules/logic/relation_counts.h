#pragma once
// Friends and enemies among the inmates. Every count of the game uses these,
// and none counts the player's own relation entry: nobody is his own friend or
// enemy.
#include "game/rules/records/game_data.h"

namespace game {

inline constexpr int kFriendRelation = 100;  // at or above
inline constexpr int kEnemyRelation = -40;   // at or below

// Over the whole roster, present, absent or dead.
int friendCount(const GameData& data);
int enemyCount(const GameData& data);
bool isEnemy(const GameData& data, int prisoner);

}  // namespace game
