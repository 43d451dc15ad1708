// Who comes to a gathering: the present inmates, the dead filling what is
// left while new ones remain, and the quest targets brought to the front.
#include <gtest/gtest.h>

#include <set>

#include "game/core/contains.h"
#include "game/rules/logic/crowd_lists.h"
#include "game/rules/tables/jobs.h"
#include "support/new_game_fixture.h"

namespace game::test {
namespace {

class CrowdListsTest : public NewGameTest {
protected:
    // Keeps `count` inmates present, all gangless.
    void keepPresent(int count) {
        // Empties every list, gangs included, before filling "others1" with numbers from 1
        // upwards. The player's own number is skipped, so the highest number used is at most count
        // + 1. With 30 present that stays well below the 90s used for the dead, and the two groups
        // can't overlap.
        for (auto& [key, list] : data().sortPpl) list.clear();
        for (int n = 1; present("others1").size() < count; ++n)
            if (n != data().charInfos.head) present("others1").push_back(n);
    }
};

TEST_F(CrowdListsTest, TheDeadFillThePlacesLeftAndTheFillStopsWhenNoneIsNew) {
    struct Case {
        const char* name;
        int present;
        std::vector<int> dead;
        int size;
        int expected;
    };
    // In the short case 10 living and the dead 90 and 91 make 12 of the 16 places. The repeated 90
    // adds nobody, and the fill has to end there instead of searching on for a new face.
    const Case cases[] = {
        {"enough alive", 30, {90, 91}, 16, 16},
        {"the dead complete the list", 10, {90, 91, 92, 93, 94, 95, 96, 97}, 16, 16},
        {"too few dead: the list stays short", 10, {90, 91, 90}, 16, 12},
        {"nobody dead", 5, {}, 19, 5},
        {"nobody at all", 0, {}, 19, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        keepPresent(c.present);
        data().deadList = OneList<int>(c.dead);
        const OneList<int> crowd = crowdSpawnList(game, c.size);
        EXPECT_EQ(crowd.size(), c.expected);
        // A set drops repeats, so equal sizes mean that nobody appears twice.
        EXPECT_EQ(std::set<int>(crowd.begin(), crowd.end()).size(), static_cast<std::size_t>(crowd.size()));
    }
}

// Of 20 present at most three are away, which leaves at least 17 for 16 places. The list can
// therefore be filled without them, and repeated draws make a chance miss unlikely.
TEST_F(CrowdListsTest, InmatesAwayTodayStayAway) {
    keepPresent(20);
    data().weeklyReset.solitaryList = {1, 2};
    data().weeklyReset.injuredList = {3};
    for (int draw = 0; draw < 20; ++draw) {
        const OneList<int> crowd = crowdSpawnList(game, 16);
        for (const int away : {1, 2, 3}) EXPECT_FALSE(contains(crowd, away));
    }
}

TEST_F(CrowdListsTest, QuestTargetsComeAmongTheFirst) {
    struct Case {
        const char* name;
        std::vector<int> crowd;
        std::vector<int> targets;
        TargetPlacement placement;
        std::vector<int> front;  // each of these within the first placement.front entries
    };
    const std::vector<int> sixteen = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    // Sixteen entries against limits of 8 to 11 leave room for a target to be too late, as 16 is
    // in the second row.
    const Case cases[] = {
        {"a missing target replaces an early entry", sixteen, {50}, {9, 11}, {50}},
        {"a late target changes place with an early one", sixteen, {16}, {9, 11}, {16}},
        {"an early target stays", sixteen, {3}, {9, 11}, {3}},
        {"two targets both come early", sixteen, {40, 15}, {8, 8}, {40, 15}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int draw = 0; draw < 10; ++draw) {
            OneList<int> crowd(c.crowd);
            bringTargetsForward(game, crowd, c.targets, c.placement);
            // A missing target takes over an entry and doesn't lengthen the list: 50 comes in and
            // the size stays 16.
            EXPECT_EQ(crowd.size(), static_cast<int>(c.crowd.size()));
            for (const int target : c.front) {
                // Positions count from 1. A target not found gives the end position, 17 for
                // sixteen entries, which is above both limits, so an absent target fails here too.
                const auto at = std::find(crowd.begin(), crowd.end(), target) - crowd.begin() + 1;
                EXPECT_LE(at, c.placement.insertLast > c.placement.front ? c.placement.insertLast : c.placement.front);
            }
        }
    }
    OneList<int> early({3});
    bringTargetsForward(game, early, {3}, {9, 11});
    EXPECT_EQ(early, OneList<int>({3}));
}

// Entries that are themselves targets can't be given up for another one. With 1 and 2 both wanted
// there is nothing to replace, so 7 is appended and the list grows from 2 to 3.
TEST_F(CrowdListsTest, AListOfTargetsOnlyTakesANewTargetAtItsEnd) {
    OneList<int> crowd({1, 2});
    bringTargetsForward(game, crowd, {1, 2, 7}, {8, 8});
    EXPECT_EQ(crowd, OneList<int>({1, 2, 7}));
}

TEST_F(CrowdListsTest, WorkGossipFallsOnceInEverySixHours) {
    struct Case {
        int counter;
        int hour;
        int hours;
        int atLeast;
        int atMost;
    };
    // Rows give the starting counter and hour, the hours that pass, and the bounds on the finds.
    // Bounds are needed because the call draws from the game's random source: four hours from
    // counter 5 may give one find or two.
    const Case cases[] = {{5, 6, 4, 1, 2}, {0, 6, 2, 0, 0}, {0, 2, 2, 1, 1}, {3, 100, 2, 0, 0}};
    for (const Case& c : cases) {
        // The row is const, so the call works on local copies. The counter is read again
        // afterwards and must not have run past 6.
        int counter = c.counter;
        int hour = c.hour;
        const int found = countWorkGossip(counter, hour, c.hours, game.random);
        EXPECT_GE(found, c.atLeast);
        EXPECT_LE(found, c.atMost);
        EXPECT_LE(counter, 6);
    }
}

}  // namespace
}  // namespace game::test
