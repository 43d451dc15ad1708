#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/bar/dispatcher.h"
#include "game/roll/roll_close.h"
#include "game/roll/state.h"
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
    data().location = {.scene = "bg_outdoor6", .area = 6};
    createLocation(game, "bg_outdoor6");
    harness.ms(800);
    pressCommand(game, "leave");
    EXPECT_EQ(game.sceneGrp.mainChar->notHere, (Location{"bg_outdoor6", 6}));
    harness.ms(12000);
    EXPECT_EQ(data().location, (Location{"bg_outdoor1", 1}));
    EXPECT_EQ(game.sceneGrp.whichScene, "bg_outdoor1");
}

TEST_F(LeavingTest, TheTunnelChoiceListsThePlacesTunnelsWhenNobodyWatches) {
    struct Case {
        const char* cell;
        std::vector<std::string> row;
        std::string line;
        std::string tunnel;  // whose digging panel the destination opens
    };
    const std::vector<Case> cases = {
        {"cell1", {"back", "storeRoom"}, name("cell1") + " <---> " + name("storeRoom"), "cell1ToStoreRoom"},
        {"cell2", {"back", "toiletRoof"}, name("cell2") + " <---> " + name("toiletTop"), "cell2ToToiletRoof"},
        {"cell3", {"back", "roofTop"}, name("cell3") + " <---> " + name("roofTop"), "cell3ToRoofTop"},
    };
    data().tutorialItem = 1;  // the items panel's coach mark seen
    for (const Case& c : cases) {
        enterCell(c.cell);
        // Cell mates who are in the escape team see nothing.
        for (const CharFigurePtr& figure : game.sceneGrp.allCharArray) {
            if (figure->isPlayer) continue;
            figure->escapeTeam = true;
            data().escapeTeam.push_back(figure->charNum);
        }
        press("digTunnel");
        EXPECT_NE(panelText().find(c.line), std::string::npos) << panelText();
        EXPECT_EQ(barCommands(game), c.row) << c.cell;
        press(c.row[1]);
        ASSERT_TRUE(game.rollDiceGrp) << c.cell;
        EXPECT_EQ(game.rollDiceGrp->digTunnel, c.tunnel);
        EXPECT_TRUE(game.itemRequiredGrp) << "the tools it takes";
        closeRollDiceGrpNow(game);
    }
    // A destination's command pressed without the choice before it is no tunnel: the open panels stay.
    const auto digging = game.rollDiceGrp;
    const auto tools = game.itemRequiredGrp;
    pressCommand(game, "roofTop");
    harness.ms(600);
    EXPECT_EQ(game.rollDiceGrp, digging);
    EXPECT_EQ(game.itemRequiredGrp, tools);
}

TEST_F(LeavingTest, ACellMateInViewMeansNoTunnelChoice) {
    enterCell("cell1");
    ASSERT_FALSE(data().cellMate1.empty());
    press("digTunnel");
    EXPECT_EQ(panelText(), "");
    EXPECT_EQ(barCommands(game), std::vector<std::string>{"continue"});
    EXPECT_NE(bubbleLine(game), "");
}

}  // namespace
}  // namespace game::test
