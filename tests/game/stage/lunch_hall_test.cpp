// The lunch hall's seating: who may sit at a side, what a complete side of
// the player's table means, and the seat search that gives up on a full hall.
#include <gtest/gtest.h>

#include "game/figure/char_figure.h"
#include "game/rules/tables/roster.h"
#include "game/stage/create_char.h"
#include "game/stage/lunch_hall.h"
#include "support/crowd_fixture.h"

namespace game::test {
namespace {

class LunchHallTest : public CrowdTest {
protected:
    // Brings the player into the kitchen at lunch and past the serving, so that scene.lunch with
    // its seats and food line exists before a test begins. The waits let the arrival and the
    // serving play out.
    LunchHallTest() {
        enter("bg_kitchen", 12);
        harness.ms(1000);
        harness.tap(10, 470);  // the ration
        harness.ms(800);
    }
    // Returns the roster number of the k-th prisoner of a gang, counting from one, or 0 if there
    // are fewer. The count rises just for matching prisoners, because the gang is compared first.
    // An empty name finds the gangless.
    int member(const std::string& gang, int k) {
        int found = 0;
        for (int n = 1; n <= game.roster.allPrisoners.size(); ++n)
            if (game.roster.prisoner(n).charInfos.gang == gang && ++found == k) return n;
        return 0;
    }
    // Seats figures at seats 2 and 3 of the first row's left table and the
    // player at seat 1, then the player's arrival completes the side.
    void seatPlayerWith(const std::vector<std::pair<int, bool>>& mates) {
        // Empties the whole side first, since a test may call this several times and figures from
        // the last call would still count.
        auto& seats = scene.lunch->sortCharArray[0];
        for (CharFigurePtr& seat : seats) seat.reset();
        for (std::size_t k = 0; k < mates.size(); ++k) {
            const CharFigurePtr f = createChar(game, CharWho::inmate(mates[k].first), {.x = 70 + 36.0 * k, .y = 300});
            if (mates[k].second) f->phantom = true;
            // Shifted by one because seat 0 is kept for the player, so the mates at k = 0 and 1
            // take indexes 1 and 2.
            seats[k + 1] = f;
        }
        const CharFigurePtr player = scene.mainChar;
        seats[0] = player;
        // Rows are counted from one here, so row 1 is the same row as sortCharArray[0].
        scene.lunch->playertable = {.row = 1, .offset = 0};
        player->offTableGlow = scene.lunch->kitchenSets[0].tableGlowArray[0];
        // Comes last: the side is judged on arrival, so seats, table and glow have to be in place
        // by then. The glow is gone afterwards.
        arriveAtSeat(game, *player);
    }
};

// A side is claimed when both mates belong to one gang that is not the player's, and haunted when
// both are ghosts. Any mix leaves the player free to eat, and so does the player's own gang.
TEST_F(LunchHallTest, ACompleteSideIsClaimedByOneGangOrHauntedElseFree) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, bool>> mates;  // roster number, ghost
        std::string playerGang;
        std::vector<std::string> row;
        bool event;
    };
    const int mob1 = member("mobsters", 1), mob2 = member("mobsters", 2), gold = member("goldCoin", 1);
    const int loner = member("", 1);
    const std::vector<std::string> claimed = {"backDown", "beatUp", "jokes", "bribe"};
    const Case cases[] = {
        {"two of another gang", {{mob1, false}, {mob2, false}}, "", claimed, true},
        {"two of the player's gang", {{mob1, false}, {mob2, false}}, "mobsters", {"eat"}, false},
        {"two gangs", {{mob1, false}, {gold, false}}, "", {"eat"}, false},
        {"a gangless inmate", {{mob1, false}, {loner, false}}, "", {"eat"}, false},
        {"a ghost and an inmate", {{mob1, true}, {mob2, false}}, "", {"eat"}, false},
        {"two ghosts", {{mob1, true}, {gold, true}}, "", {"backDown"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        data().charInfos.gang = c.playerGang;
        // The cases share one scene, so an event started by a claimed table would otherwise still
        // be set when a free one is checked.
        scene.currentEvent.reset();
        seatPlayerWith(c.mates);
        EXPECT_EQ(scene.skillButtonArrays.vector(), c.row);
        EXPECT_EQ(scene.currentEvent.has_value(), c.event);
        EXPECT_FALSE(scene.mainChar->offTableGlow);
    }
}

TEST_F(LunchHallTest, TheTakeOverTitleTurnsTheGangsTableIntoAWelcome) {
    // Added before the seating, because the arrival is what looks at the player's titles.
    data().titles.push_back("titles_takeOver1");  // the mobsters'
    seatPlayerWith({{member("mobsters", 1), false}, {member("mobsters", 2), false}});
    EXPECT_EQ(scene.skillButtonArrays.vector(), std::vector<std::string>{"eat"});
    EXPECT_EQ(bubbleLine(game), game.texts.text("myDialogue", "lunchTakeOver"));
    // The list holds the two mates and not the player, and they get the food buttons of a friendly
    // table.
    ASSERT_EQ(scene.mainChar->SameTableCharsArray.size(), 2u);
    EXPECT_EQ(scene.mainChar->SameTableCharsArray[0]->charSkillArray,
              (std::vector<std::string>{"deselect", "offerFood", "offerDesert", "takeFood", "takeDesert"}));
}

TEST_F(LunchHallTest, GangsKeepApartUntilTheTenthTryAndAFullHallSeatsNobody) {
    struct Case {
        const char* name;
        std::vector<std::string> seated;  // gangs at seats 1 and 2, "" gangless
        std::string walker;
        bool keepApart;
        bool seat;
    };
    // With keepApart a walker joins a side of his own kind, and being gangless counts as a kind
    // too. Without it, the last case seats a gangless walker beside two different gangs.
    const Case cases[] = {
        {"same gang", {"mobsters", "mobsters"}, "mobsters", true, true},
        {"another gang", {"mobsters", ""}, "goldCoin", true, false},
        {"a gangless walker among a gang", {"mobsters"}, "", true, false},
        {"a gangless walker among the gangless", {"", ""}, "", true, true},
        {"apart no longer", {"mobsters", "goldCoin"}, "", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SeatRow seats{};
        for (std::size_t k = 0; k < c.seated.size(); ++k) {
            seats[k] = std::make_shared<CharFigure>();
            seats[k]->gang = c.seated[k];
        }
        const auto seat = findFreeSeat(game, seats, 1, c.keepApart, c.walker);
        EXPECT_EQ(seat.has_value(), c.seat);
        if (seat) {
            // In the cases that grant a seat, seats 1 and 2 are taken, so the first free one is 3,
            // counted from one.
            EXPECT_EQ(*seat, 3);
        }
    }
    // Every seat taken: the walker stands, out of the food line.
    for (auto& row : scene.lunch->sortCharArray)
        for (CharFigurePtr& seat : row)
            if (!seat) seat = std::make_shared<CharFigure>();
    // Taken before the search, because the walker leaves the line even when no seat is found for
    // him.
    const CharFigurePtr head = scene.lunch->foodLine.back();
    EXPECT_FALSE(sitAtKitchenTable(game, head.get(), 0));
    // The same search for a prisoner who has no figure yet, given by roster number alone. It has
    // to fail in the same way on a full hall.
    EXPECT_FALSE(sitAtKitchenTable(game, nullptr, member("mobsters", 3)));
    EXPECT_NE(scene.lunch->foodLine.back(), head);
}

}  // namespace
}  // namespace game::test
