/*
 * Counts the relation entries beyond a threshold, with the player's own entry left out by one
 * shared loop.
 */
#include "game/rules/logic/relation_counts.h"

namespace game {

namespace {

template <typename Counted>
int countInmates(const GameData& data, Counted counted) {
    int count = 0;
    // Inmates are numbered from 1, so the last one is size() itself.
    for (int prisoner = 1; prisoner <= data.relationPrisoner.size(); ++prisoner)
        if (prisoner != data.charInfos.head && counted(data.relationPrisoner[prisoner])) ++count;
    return count;
}

}  // namespace

int friendCount(const GameData& data) {
    return countInmates(data, [](int relation) { return relation >= kFriendRelation; });
}

int enemyCount(const GameData& data) {
    return countInmates(data, [](int relation) { return relation <= kEnemyRelation; });
}

bool isEnemy(const GameData& data, int prisoner) {
    // The range test precedes the index, so number 0 or one past the roster is simply no enemy.
    return prisoner != data.charInfos.head && prisoner >= 1 && prisoner <= data.relationPrisoner.size() &&
           data.relationPrisoner[prisoner] <= kEnemyRelation;
}

}  // namespace game
