/*
 * Checks how a night turns out from bedtime, energy and the sleep deck, and which warning follows
 * nights in a row. The table and the random source are passed in, and a draw moves the table's
 * sleep count, so the tests that draw build a table of their own.
 */
#include <gtest/gtest.h>

#include <map>

#include "game/core/random.h"
#include "game/rules/logic/night_rules.h"
#include "support/game_table_fixture.h"

namespace game {
namespace {

TEST(NightRules, HoursSleptUntilSix) {
    // Bedtimes before midnight wrap: 20 gives 24 - 20 + 6 = 10.
    const std::map<int, int> hours = {{20, 10}, {23, 7}, {0, 6}, {5, 1}, {6, 0}};
    for (const auto& [hour, slept] : hours) EXPECT_EQ(hoursSlept(hour), slept) << hour;
}

TEST(NightRules, ResultByEnergyAndHoursAndTheCursorMovesEveryNight) {
    struct Case {
        const char* name;
        int energy;
        int hours;
        int result;  // 0: a dream card
    };
    // Energy plus 9 for each hour has to be above 40, or the result is 6. With energy 30, two
    // hours make 30 + 18 = 48, which passes, but they are too few for a dream and give 3.
    const Case cases[] = {
        {"bed at 20 with energy 20", 20, 10, 0},
        {"bed at 5 with energy 30: 39 is not above 40", 30, 1, 6},
        {"at 6 with energy above 40", 41, 0, 3},
        {"at 6 with energy 40", 40, 0, 6},
        {"two hours with enough energy never dream", 30, 2, 3},
        {"three hours with enough energy dream", 30, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameTable table = test::builtTable();
        Random random(11);
        const std::size_t before = table.sleepCount();
        const int result = drawNightResult(table, random, c.energy, c.hours);
        EXPECT_EQ(table.sleepCount(), before + 1);
        if (c.result == 0) {
            EXPECT_GE(result, 1);
            EXPECT_LE(result, 5);
        } else {
            EXPECT_EQ(result, c.result);
        }
    }
}

TEST(NightRules, TenDreamNightsDealTheDeckOnceThenReshuffle) {
    GameTable table = test::builtTable();
    Random random(2);
    std::map<int, int> dealt;
    for (int night = 0; night < 10; ++night) ++dealt[drawNightResult(table, random, 50, 10)];
    EXPECT_EQ(dealt, (std::map<int, int>{{1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}}));
    // The eleventh draw runs past the ten cards and starts the count again at 1.
    drawNightResult(table, random, 50, 10);
    EXPECT_EQ(table.sleepCount(), 1u);
}

TEST(NightRules, WarningsByNightsInARow) {
    EXPECT_EQ(nightWarning(-1).line, 2);
    EXPECT_EQ(nightWarning(0).tips, 3);
    EXPECT_EQ(nightWarning(1).line, 4);
    EXPECT_EQ(nightWarning(1).tips, 5);
    EXPECT_FALSE(nightWarning(1).endsGame);
    EXPECT_EQ(nightWarning(2).line, 6);
    EXPECT_TRUE(nightWarning(5).endsGame);
    EXPECT_EQ(nightResult(6).closing, "slp4");
    EXPECT_EQ(nightResult(3).health, 0);
}

}  // namespace
}  // namespace game
