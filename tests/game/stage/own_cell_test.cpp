/*
 * Enters the player's own cell under different conditions and checks who is there, how the
 * pictures are layered, which commands the bar offers and which panels the pets open. A test puts
 * its conditions into the game data before calling enterCell, because the arrival acts on them.
 * Gifts hold the command row back: each panel must be closed before the next one or the row
 * appears. petBonus remembers that the gifts were given, and clearing it stands for a night's
 * sleep.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/figure/char_figure.h"
#include "game/rules/logic/checks.h"
#include "game/rules/tables/game_table.h"
#include "support/own_cell_fixture.h"

namespace game::test {
namespace {

using Row = std::vector<std::string>;

int lyingCount(const Game& game) {
    const auto& figures = game.sceneGrp.allCharArray;
    return static_cast<int>(std::count_if(figures.begin(), figures.end(), [](const CharFigurePtr& f) { return f->lieDown; }));
}

TEST_F(OwnCellTest, EachCellShowsItsPeopleItsLabelAndTheNightRow) {
    struct Case {
        const char* cell;
        const char* label;
        int figures;
        int lying;
    };
    // The figures are the player and his cellmates: 1 + 3 from cellMate1, 1 + 1 from cellMate2,
    // and the player alone in the private cell. Only the four-men cell has men lying down, two of
    // them.
    const Case cases[] = {{"cell1", "4 MEN CELL", 4, 2}, {"cell2", "2 MEN CELL", 2, 0}, {"cell3", "PRIVATE CELL", 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        enterCell(c.cell);
        // Both lists are kept whatever the cell, from the first arrival of a game.
        EXPECT_EQ(data().cellMate1.size(), 3);
        EXPECT_EQ(data().cellMate2.size(), 1);
        EXPECT_EQ(game.sceneGrp.locationFullName, c.label);
        EXPECT_EQ(game.sceneGrp.locationName, "ownCell");
        EXPECT_EQ(static_cast<int>(game.sceneGrp.allCharArray.size()), c.figures);
        EXPECT_EQ(lyingCount(game), c.lying);
        // The row is compared in order, so a command that moves fails as well as one that is
        // missing.
        EXPECT_EQ(barCommands(game), (Row{"sleep", "trainSkills", "crafting", "digTunnel", "diy"}));
        // The front layers lie in front of every figure.
        const auto front = frontLayers();
        EXPECT_EQ(front.size(), 6u);
        const platform::Group& layer = *game.sceneGrp.layer;
        for (const CharFigurePtr& figure : game.sceneGrp.allCharArray)
            for (const auto& picture : front) EXPECT_GT(layer.indexOf(*picture), layer.indexOf(*figure));
    }
}

TEST_F(OwnCellTest, TheFourMenCellsLowerBunkLiesInFrontOfTheUpper) {
    enterCell("cell1");
    CharFigurePtr lower, upper;
    // Cellmate 1 has the lower bunk and cellmate 2 the upper. They are found by number, as the
    // order of allCharArray is not relied on.
    for (const CharFigurePtr& figure : game.sceneGrp.allCharArray) {
        if (figure->charNum == data().cellMate1[1]) lower = figure;
        if (figure->charNum == data().cellMate1[2]) upper = figure;
    }
    ASSERT_TRUE(lower && upper);
    // The lower bunk has the greater y and must also have the higher layer index, or the man above
    // would be drawn over him.
    EXPECT_GT(lower->y, upper->y);
    const platform::Group& layer = *game.sceneGrp.layer;
    EXPECT_GT(layer.indexOf(*lower), layer.indexOf(*upper));
}

TEST_F(OwnCellTest, TheDugTunnelOpensTheStoreRoomOnlyFromTheFourMenCell) {
    // The key names the cell the tunnel starts in. At 150 it is dug through, so storeRoom takes
    // the place of digTunnel there, while cell2 still offers the digging.
    data().digTunnel["cell1ToStoreRoom"] = 150;
    enterCell("cell1");
    EXPECT_EQ(barCommands(game), (Row{"trainSkills", "diy", "sleep", "storeRoom", "crafting"}));
    enterCell("cell2");
    EXPECT_EQ(barCommands(game), (Row{"sleep", "trainSkills", "crafting", "digTunnel", "diy"}));
}

TEST_F(OwnCellTest, AtSixOnlyTheLeaveButtonIsOfferedWithTheYardNotice) {
    enterCell("cell1", 6);
    EXPECT_EQ(barCommands(game), (Row{"leaveScene"}));
    EXPECT_EQ(barNotice(game), game.texts.text("notice", "yardTime"));
}

TEST_F(OwnCellTest, ADeadCellmateDrawnInForLackOfTheLivingIsAGhost) {
    // With every group emptied no living inmate can be drawn. Four dead are on the list for three
    // places, so the count below must be 3, not 4.
    for (auto& [group, people] : data().sortPpl) people.clear();
    data().deadList = {30, 31, 32, 33};
    enterCell("cell1");
    int ghosts = 0;
    for (const CharFigurePtr& figure : game.sceneGrp.allCharArray) {
        // The player is among the figures but is never a ghost, so he is left out of the count.
        if (figure->isPlayer) continue;
        EXPECT_TRUE(figure->phantom);
        EXPECT_DOUBLE_EQ(figure->alpha, 0.4);
        EXPECT_EQ(figure->charSkillArray, (std::vector<std::string>{"deselect"}));
        ++ghosts;
    }
    EXPECT_EQ(ghosts, 3);
}

TEST_F(OwnCellTest, PetsBringTheirGiftsOnePanelEachThenTheRowReturns) {
    data().petsAllowed = true;
    data().pets = {"petRoachKing", "petMouse", "petLizzard"};
    addInventory(game, "roachTrade", 1);
    // Starting from equal values shows the gifts as differences: the second value stays out of the
    // checks, the first rises by 18 to 68, the third by 12 to 62, and roachTrade goes from 1 to 3.
    data().stats = {50, 50, 50};
    enterCell("cell3");
    for (int panel = 0; panel < 3; ++panel) {
        // Closing one panel brings the next, so three pets need exactly three rounds; the check
        // after the loop rules out a fourth.
        ASSERT_TRUE(panelOpen()) << "gift " << panel + 1;
        closePanel();
    }
    EXPECT_FALSE(panelOpen());
    EXPECT_EQ(checkInventoryCount(game, "roachTrade", 1, true), 3);
    EXPECT_EQ(data().stats[1], 68);
    EXPECT_EQ(data().stats[3], 62);
    EXPECT_TRUE(data().petBonus.value_or(false));
    EXPECT_EQ(barCommands(game), (Row{"sleep", "trainSkills", "crafting", "digTunnel", "diy"}));

    // Given once between two nights' sleep.
    enterCell("cell3");
    EXPECT_FALSE(panelOpen());
}

TEST_F(OwnCellTest, PetsGiveNothingWhileNotAllowedAndTheCatComesWithoutItsSkill) {
    // petsAllowed is left alone here. One panel opens and none follows it, and afterwards the cat
    // is among the pets, yet petSkinnyCat is unset and stealth does not count as a skill.
    data().pets = {"petMouse"};
    data().myRecord.phoneCall = 30;
    enterCell("cell1");
    ASSERT_TRUE(panelOpen());
    closePanel();
    EXPECT_FALSE(panelOpen());
    EXPECT_TRUE(checkPets(game, "petSkinnyCat", true, true));
    EXPECT_FALSE(data().petSkinnyCat.has_value());
    EXPECT_FALSE(checkSkill(game, "stealth", true));
}

TEST_F(OwnCellTest, TheLadybugGivesLuckTheFirstNightThenOnlyBelowTheTarget) {
    data().petsAllowed = true;
    data().pets = {"petLadyBug"};
    // Read before the arrival, so the test holds whatever luck the character starts with.
    const int start = data().charStats.luck;
    enterCell("cell1");
    ASSERT_TRUE(panelOpen());
    closePanel();
    EXPECT_EQ(data().charStats.luck, start + 2);
    // With petBonus cleared a gift would be due again, so the missing panel shows that the luck
    // already reached is enough, not that the night's gift was used up.
    data().petBonus.reset();  // a night's sleep
    enterCell("cell1");
    EXPECT_FALSE(panelOpen());
}

TEST_F(OwnCellTest, AfterALoadThePlayerGreetsAndNoPetGives) {
    data().petsAllowed = true;
    data().pets = {"petMouse"};
    // The arrival uses this flag up: it greets instead of giving, then clears it. petBonus stays
    // unset, so the skipped gift isn't recorded as given.
    game.table.isLoadGame = true;
    enterCell("cell2");
    EXPECT_FALSE(panelOpen());
    EXPECT_EQ(bubbleLine(game), game.texts.text("loadgame"));
    EXPECT_FALSE(game.table.isLoadGame);
    EXPECT_FALSE(data().petBonus.has_value());
    EXPECT_TRUE(game.sceneGrp.allCharClickable);
}

TEST_F(OwnCellTest, PrisonerOneHundredAndTwoEndsEveryArrivalAtHomeWithHisLine) {
    // The new game comes first, so that the pets are put into the data of prisoner 102.
    startNewGame(game, 102);
    data().petsAllowed = true;
    data().pets = {"petMouse"};
    enterCell("cell3");
    ASSERT_TRUE(panelOpen());
    // His line waits for the gift panel to close; the command row is back with it and no
    // conversation is left open.
    closePanel();
    EXPECT_EQ(bubbleLine(game), game.texts.text("myDialogue", "kelvar"));
    EXPECT_EQ(barCommands(game), (Row{"sleep", "trainSkills", "crafting", "digTunnel", "diy"}));
    EXPECT_FALSE(game.sceneGrp.conversationArray.has_value());
}

}  // namespace
}  // namespace game::test
