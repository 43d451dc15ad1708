/*
 * Checks how the two cells are filled, kept up and redrawn, using GameData alone without a stage
 * or a panel. Each test lists the prisoners at hand in sortPpl, may preset cellmates and the dead,
 * calls one of the cell functions with a seeded Random, and then reads cellMate1, which holds up
 * to three men, and cellMate2, which holds one at most. Several tests repeat this over many seeds,
 * so that a rule has to hold for many draws and not for one lucky result. OneList counts from 1,
 * so cellMate2[1] is its first entry.
 */
#include <gtest/gtest.h>

#include <set>

#include "game/core/contains.h"
#include "game/core/random.h"
#include "game/rules/logic/cell_mates.h"

namespace game {
namespace {

// Puts the given prisoners into the group "others1" and leaves the cells and the dead list at
// their defaults for the test to set.
GameData withPresent(std::vector<int> gangless) {
    GameData data;
    data.sortPpl["others1"] = OneList<int>(gangless);
    return data;
}

// A set drops repeats, so a set as large as the list means that nobody was drawn twice.
std::set<int> distinct(const OneList<int>& list) { return {list.begin(), list.end()}; }

TEST(CellMates, ANewGameFillsThreeFourMenAndOneTwoMenCellmateOutsideThem) {
    for (std::uint64_t seed = 1; seed <= 50; ++seed) {
        Random random(seed);
        GameData data = withPresent({3, 4, 5, 6, 7});
        data.sortPpl["mobsters"] = {20, 21};
        keepCellMates(data, random);
        ASSERT_EQ(data.cellMate1.size(), 3);
        EXPECT_EQ(distinct(data.cellMate1).size(), 3u);
        ASSERT_EQ(data.cellMate2.size(), 1);
        EXPECT_FALSE(contains(data.cellMate1, data.cellMate2[1]));
    }
}

TEST(CellMates, ADeadCellmateGivesWayAndTheLivingKeepTheirOrder) {
    for (std::uint64_t seed = 1; seed <= 50; ++seed) {
        Random random(seed);
        GameData data = withPresent({3, 4, 5, 6, 7});
        data.cellMate1 = {4, 5, 6};
        data.cellMate2 = {7};
        // Without the dead 5 the first cell is left with 4 and 6, which must move up to places 1
        // and 2, with the new man in place 3. The dead 7 leaves the two-men cell empty, so it is
        // drawn again.
        data.deadList = {5, 7};
        data.sortPpl["others1"] = {3, 4, 6};
        keepCellMates(data, random);
        ASSERT_EQ(data.cellMate1.size(), 3);
        EXPECT_EQ(data.cellMate1[1], 4);
        EXPECT_EQ(data.cellMate1[2], 6);
        // A new one: the one present prisoner left, or one of the dead filling in for lack of the living.
        EXPECT_TRUE(data.cellMate1[3] == 3 || data.cellMate1[3] == 5 || data.cellMate1[3] == 7);
        ASSERT_EQ(data.cellMate2.size(), 1);
        EXPECT_FALSE(contains(data.cellMate1, data.cellMate2[1]));
    }
}

TEST(CellMates, TooFewPeopleLeaveBunksEmptyInsteadOfDrawingForever) {
    struct Case {
        const char* name;
        std::vector<int> present;
        std::vector<int> dead;
        int fourMen;
        int twoMen;
    };
    // The four-men cell is served first: one present and one dead both go there and leave the
    // other cell empty, while four dead fill three bunks and then the fourth.
    const Case cases[] = {
        {"nobody at all", {}, {}, 0, 0},
        {"one present", {8}, {}, 1, 0},  // he shares the four-men cell, so the two-men one stays empty
        {"one present, one dead", {8}, {9}, 2, 0},
        {"only the dead", {}, {9, 10, 11, 12}, 3, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Random random(3);
        GameData data = withPresent(c.present);
        data.deadList = OneList<int>(c.dead);
        keepCellMates(data, random);
        EXPECT_EQ(data.cellMate1.size(), c.fourMen);
        EXPECT_EQ(distinct(data.cellMate1).size(), static_cast<std::size_t>(c.fourMen));
        // Nobody stands in both cells, the dead included.
        EXPECT_EQ(data.cellMate2.size(), c.twoMen);
    }
}

TEST(CellMates, TheTwoMenCellIsFilledOnlyWhenEmpty) {
    Random random(5);
    GameData data = withPresent({3, 4, 5, 6, 7});
    // The bunk is taken by 6 while 3, 4, 5 and 7 could be drawn, so an unchanged list shows that
    // no draw replaced him.
    data.cellMate2 = {6};
    newCellMate(data, random, 2);
    EXPECT_EQ(data.cellMate2, (OneList<int>{6}));
}

TEST(CellMates, ARedrawTakesOnlyNewLivingPrisonersAndAcceptsFewer) {
    struct Case {
        std::vector<int> present;
        int kind;
        int expected;  // cellmates after the redraw
    };
    // The player is 9, 5 is dead; 1, 2, 3 share his four-men cell and 4 his
    // two-men cell. Only the redrawn cell's own mates are left out.
    const Case cases[] = {
        {{1, 2, 3, 4, 5, 9, 10, 11, 12, 13}, 1, 3},
        {{1, 2, 3, 4, 5, 9, 10, 11}, 1, 3},
        {{1, 2, 3, 4, 5, 9, 10}, 1, 2},
        {{1, 2, 3, 5, 9}, 1, 0},
        {{1, 2, 3, 4, 10}, 2, 1},
        {{1, 2, 3, 4, 9}, 2, 1},
        {{4, 5, 9}, 2, 0},
    };
    // The third case traced: of 1, 2, 3, 4, 5, 9 and 10 the old mates 1, 2 and 3, the dead 5 and
    // the player 9 drop out. That leaves 4 and 10, so two mates are expected for three bunks.
    for (const Case& c : cases) {
        for (std::uint64_t seed = 1; seed <= 20; ++seed) {
            Random random(seed);
            GameData data = withPresent(c.present);
            // Being listed in two groups must not let a prisoner be drawn twice or count as two
            // candidates.
            data.sortPpl["others"] = OneList<int>(c.present);  // the same prisoners listed twice
            data.charInfos.head = 9;
            data.deadList = {5};
            data.cellMate1 = {1, 2, 3};
            data.cellMate2 = {4};
            // A copy, since the redraw overwrites the list that the new mates are compared with.
            const OneList<int> previous = c.kind == 1 ? data.cellMate1 : data.cellMate2;
            redrawCellMates(data, random, c.kind);
            const OneList<int>& mates = c.kind == 1 ? data.cellMate1 : data.cellMate2;
            ASSERT_EQ(mates.size(), c.expected) << c.present.size();
            EXPECT_EQ(distinct(mates).size(), static_cast<std::size_t>(c.expected));
            for (const int mate : mates) {
                EXPECT_TRUE(contains(c.present, mate)) << mate;
                EXPECT_FALSE(contains(previous, mate) || mate == 5 || mate == 9) << mate;
            }
            const OneList<int> otherCell = c.kind == 1 ? OneList<int>{4} : OneList<int>{1, 2, 3};
            EXPECT_EQ(c.kind == 1 ? data.cellMate2 : data.cellMate1, otherCell) << "the other cell keeps its own";
        }
    }
}

}  // namespace
}  // namespace game
