/*
 * Checks two ways out of a place: the "leave" command in the yard and the choice of a tunnel's
 * destination in a cell. The yard test lets the real walk run and reads the new location. The
 * tunnel tests press "digTunnel" and look at the description panel and the bar, with the digging
 * itself replaced by a hook that records the destination. Whether the choice appears depends on
 * the cell mates in view, so the tests set up who is watching first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/bar/dispatcher.h"
#include "game/actions/actions_hooks.h"
#include "game/figure/char_figure.h"
#include "game/stage/location.h"
#include "platform/text.h"
#include "support/own_cell_fixture.h"

namespace game::test {
namespace {

class LeavingTest : public ::testing::Test, public OwnCellGame {
protected:
    // The lines of the open description panel, joined by spaces.
    std::string panelText() const {
        // With no panel open the result is an empty string, which the last test uses as its sign
        // that no choice was offered.
        if (!game.descriptionGrp || !game.descriptionGrp->descriptionText) return "";
        std::string joined;
        for (const auto& line : game.descriptionGrp->descriptionText->children())
            if (const auto text = std::dynamic_pointer_cast<platform::Text>(line)) joined += text->text + " ";
        return joined;
    }
    std::string name(const char* key) const { return game.texts.text("locationName", key); }
};

TEST_F(LeavingTest, LeavingAYardAreaInTheYardHoursGoesOnToTheNextOne) {
    data().myTime = 9;
    // The area after 6 is 1 again, so this start also covers the wrap from the last scene back to
    // bg_outdoor1.
    data().location = {.scene = "bg_outdoor6", .area = 6};
    createLocation(game, "bg_outdoor6");
    harness.ms(800);
    pressCommand(game, "leave");
    // Checked before time runs: the player's figure notes the place being left at the press, and
    // the location changes later.
    EXPECT_EQ(game.sceneGrp.mainChar->notHere, (Location{"bg_outdoor6", 6}));
    harness.ms(12000);
    EXPECT_EQ(data().location, (Location{"bg_outdoor1", 1}));
    EXPECT_EQ(game.sceneGrp.whichScene, "bg_outdoor1");
}

TEST_F(LeavingTest, TheTunnelChoiceListsThePlacesTunnelsWhenNobodyWatches) {
    std::vector<std::string> destinations;
    // The hook stands in for the dig, so pressing a destination just adds its name to the list and
    // the loop can enter the next cell.
    actionsHooks(game).digTunnelTo.install([&](Game&, const std::string& destination) { destinations.push_back(destination); });
    struct Case {
        const char* cell;
        std::vector<std::string> row;
        std::string line;
    };
    // For cell2 the command and the text key differ: the button is "toiletRoof", but the place's
    // name is stored under "toiletTop".
    const std::vector<Case> cases = {
        {"cell1", {"back", "storeRoom"}, name("cell1") + " <---> " + name("storeRoom")},
        {"cell2", {"back", "toiletRoof"}, name("cell2") + " <---> " + name("toiletTop")},
        {"cell3", {"back", "roofTop"}, name("cell3") + " <---> " + name("roofTop")},
    };
    for (const Case& c : cases) {
        enterCell(c.cell);
        // Cell mates who are in the escape team see nothing.
        for (const CharFigurePtr& figure : game.sceneGrp.allCharArray) {
            // The mark is set on the figure and in the save data's list, so both records of the
            // escape team agree before the press.
            if (figure->isPlayer) continue;
            figure->escapeTeam = true;
            data().escapeTeam.push_back(figure->charNum);
        }
        press("digTunnel");
        EXPECT_NE(panelText().find(c.line), std::string::npos) << panelText();
        EXPECT_EQ(barCommands(game), c.row) << c.cell;
        press(c.row[1]);
        EXPECT_EQ(destinations.back(), c.row[1]);
    }
    EXPECT_EQ(destinations.size(), 3u);
    // A destination's command pressed without the choice before it is no tunnel.
    pressCommand(game, "roofTop");
    EXPECT_EQ(destinations.size(), 3u);
}

TEST_F(LeavingTest, ACellMateInViewMeansNoTunnelChoice) {
    enterCell("cell1");
    // The test means something only if cell1 has cell mates, so it stops here if there are none.
    // They are not in the escape team and therefore count as witnesses.
    ASSERT_FALSE(data().cellMate1.empty());
    press("digTunnel");
    EXPECT_EQ(panelText(), "");
    EXPECT_EQ(barCommands(game), std::vector<std::string>{"continue"});
    EXPECT_NE(bubbleLine(game), "");
}

}  // namespace
}  // namespace game::test
