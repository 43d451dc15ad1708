#include <gtest/gtest.h>

#include "game/rules/logic/relation_counts.h"

namespace game::test {
namespace {

// Thresholds are inclusive, the whole roster counts, and the player's own
// entry never does.
TEST(RelationCounts, ThresholdsOverTheRosterWithoutThePlayer) {
    GameData data;
    data.charInfos.head = 3;
    data.relationPrisoner = OneList<int>{100, -40, -100, 99, -39, 100, -41};
    EXPECT_EQ(friendCount(data), 2);  // 1 and 6
    EXPECT_EQ(enemyCount(data), 2);   // 2 and 7; the player's -100 is left out
    EXPECT_TRUE(isEnemy(data, 2));
    EXPECT_FALSE(isEnemy(data, 3));
    EXPECT_FALSE(isEnemy(data, 5));
    EXPECT_FALSE(isEnemy(data, 8));  // outside the list
    data.relationPrisoner[3] = 100;
    EXPECT_EQ(friendCount(data), 2);
}

}  // namespace
}  // namespace game::test
