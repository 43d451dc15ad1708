// The store room at night: the hide-out at the end of the four-men cell's
// tunnel, the escape team at their spots, and the way back to the cell.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/bar/action_bar.h"
#include "game/pages/pages_hooks.h"
#include "support/punishment_places_fixture.h"

namespace game::test {
namespace {

using Row = std::vector<std::string>;

class StoreRoom : public PlacesTest {
protected:
    // Keeps the order of allCharArray, which the test of the spots relies on when it matches
    // members to spots.
    std::vector<CharFigurePtr> team() const {
        std::vector<CharFigurePtr> members;
        for (const CharFigurePtr& figure : scene.allCharArray)
            if (!figure->isPlayer) members.push_back(figure);
        return members;
    }
};

TEST_F(StoreRoom, TheTeamFillsItsSpotsInOrderAndNoMore) {
    struct Spot {
        double x;
        double dy;
    };
    const std::vector<Spot> spots = {{30, 60}, {110, 50}, {230, 60}, {260, 40}, {40, -20}, {180, -110}, {290, 60}};
    // The sizes cover an empty team, a part of the spots and all seven. The game is reused, so the
    // list is emptied first; the numbers 11, 12 and so on then tell which member stands at which
    // spot.
    for (const int members : {0, 2, 7}) {
        SCOPED_TRACE(members);
        data().escapeTeam = {};
        for (int n = 1; n <= members; ++n) data().escapeTeam.push_back(10 + n);
        enter("bg_storeRoom", 22);
        EXPECT_EQ(barCommands(game), (Row{"cell1", "digTunnel"}));
        ASSERT_TRUE(scene.mainChar);
        EXPECT_GE(scene.mainChar->x, 150);
        EXPECT_LE(scene.mainChar->x, 180);
        const std::vector<CharFigurePtr> placed = team();
        ASSERT_EQ(static_cast<int>(placed.size()), members);
        for (int n = 1; n <= members; ++n) {
            const CharFigurePtr& member = placed[static_cast<std::size_t>(n - 1)];
            EXPECT_EQ(member->charNum, 10 + n);
            // Spots are measured from the background's bgY: the sixth member stands at bgY - 110.
            EXPECT_DOUBLE_EQ(member->y, scene.bgY + spots[static_cast<std::size_t>(n - 1)].dy);
        }
    }
}

TEST_F(StoreRoom, ATeamMateTalksAndTheTunnelLeadsBackToTheCell) {
    data().escapeTeam = {12, 13};
    enter("bg_storeRoom", 23);
    select(team().front());
    EXPECT_EQ(barCommands(game), (Row{"deselect", "social"}));
    press("deselect");
    press("cell1");
    EXPECT_EQ(scene.whichScene, "cell1");
    EXPECT_EQ(game.dispatch.prevButton, "cell1") << "an ordinary press, remembered";
    EXPECT_EQ(data().location.scene, "cell1");
    // Going back through the tunnel takes no time, so the clock still says 23.
    EXPECT_EQ(data().myTime, 23);
}

TEST_F(StoreRoom, AtFourItIsTooRiskyAndThePlayerGoesBackToHisCell) {
    data().escapeTeam = {12};
    enter("bg_storeRoom", 3);
    // Moves the clock from 3 to 4. When the row is then asked for again, the player's warning
    // stands in its place, and one "continue" takes him back to the cell.
    pagesHooks(game).updateClock(game, 1);
    showLocationRow(game);
    harness.ms(700);
    EXPECT_EQ(bubbleLine(game), line("myDialogue", "risky2"));
    EXPECT_TRUE(saidBy(scene.mainChar));
    press("continue");
    EXPECT_EQ(scene.whichScene, "cell1");
    EXPECT_EQ(data().location.scene, "cell1");
}

}  // namespace
}  // namespace game::test
