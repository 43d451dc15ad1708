// A player's road through the bar: select an inmate in the first location,
// press an action that leads to a conversation and play it to its end.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/bar/command_table.h"
#include "game/bar/dispatcher.h"
#include "game/interface/bars.h"
#include "platform/text.h"
#include "game/interface/command_button.h"
#include "support/new_game_fixture.h"
#include "game/rules/tables/roster.h"
#include "game/figure/char_figure.h"
#include "game/stage/location.h"
#include "platform/runtime.h"

namespace game::test {
namespace {

using Row = std::vector<std::string>;

class SelectAndTalk : public NewGameTest {
protected:
    SelectAndTalk() {
        // A command of its own that leads to a conversation, as the real ones do.
        auto table = std::make_shared<CommandTable>(*game.commandTable);
        // "gossip" is added to a copy of the command table, so the table the game started with is
        // left unchanged.
        table->addGeneric("gossip", [](Game& g, Press&) {
            SceneGrp& scene = g.sceneGrp;
            scene.conversationArray = std::vector{ConversationEntry::line("Hi.", scene.currentSelectedChar),
                                                  ConversationEntry::line("Hello.", scene.mainChar, "blue")};
            // conversationNum is the line to be said next, counted from 1. Pressing "continue"
            // says "Hi." and moves it to 2, the next press says "Hello." and moves it to 3, and
            // one more finds no line left and ends the conversation.
            scene.conversationNum = 1;
            pressCommand(g, "continue");
        });
        game.commandTable = table;
        game.data.tutorial = 11;  // past the tutorial, whose tour would take the yard
        createLocation(game, "bg_outdoor6");
        // The row the bar is to show once an inmate is selected.
        game.sceneGrp.charSkillArray = ButtonRow{"deselect", "gossip", "fight"};
        harness.ms(1000);
    }

    CharFigurePtr firstInmate() const {
        // Guards and the player share this array with the inmates, so both are passed over; null
        // means that no inmate is on stage.
        for (const auto& figure : game.sceneGrp.allCharArray)
            if (!figure->isPlayer && !figure->isGuard) return figure;
        return nullptr;
    }
    void tapOn(const CharFigure& figure) {
        // The harness needs a shared pointer to a figure that can be changed, but only a const
        // reference is at hand. shared_from_this gives the owning pointer, and the two casts
        // restore its type and drop the const. The figure must already be owned by a shared_ptr,
        // or shared_from_this throws.
        harness.tapReachable(std::const_pointer_cast<CharFigure>(
            std::static_pointer_cast<const CharFigure>(figure.shared_from_this())));
        harness.ms(400);
    }
    Row commands() const {
        Row shown;
        for (const auto& button : game.btmNavGrp.buttonGrp) shown.push_back(button->whichButton);
        return shown;
    }
};

TEST_F(SelectAndTalk, SelectingAnInmateShowsHisRowAndAConversationPlaysToItsEnd) {
    const CharFigurePtr inmate = firstInmate();
    ASSERT_TRUE(inmate);
    // Set before the tap, because the relation panel takes its value when the inmate is selected;
    // the bar must then read 35.
    game.data.relationPrisoner[inmate->charNum] = 35;
    tapOn(*inmate);
    harness.ms(200);
    EXPECT_EQ(game.sceneGrp.currentSelectedChar, inmate);
    ASSERT_TRUE(inmate->selectMe && inmate->selectMe2) << "the marker";
    // The marker hangs two levels below the figure itself, so it moves along with him.
    EXPECT_EQ(inmate->selectMe->parent()->parent(), inmate.get());
    const TopRelationGrp& panel = game.topRelationGrp;
    EXPECT_TRUE(panel.group->isVisible);
    // tapOn's 400 ms and the 200 after it give the panel time to finish sliding; any earlier, y
    // could still be on its way.
    EXPECT_DOUBLE_EQ(panel.group->y, game.topNavGrp.group->y) << "slid down over the top bar";
    EXPECT_EQ(panel.myName->text, game.roster.prisoner(inmate->charNum).charStats.name);
    EXPECT_DOUBLE_EQ(panel.relationBar->currentNum, 35);
    EXPECT_EQ(commands(), (Row{"deselect", "gossip", "fight"}));

    ASSERT_TRUE(harness.tapButton("gossip"));
    harness.ms(400);
    EXPECT_EQ(game.sceneGrp.conversationNum, 2) << "the first line is said";
    EXPECT_EQ(commands(), (Row{"continue"}));
    ASSERT_TRUE(harness.tapButton("continue"));
    harness.ms(400);
    EXPECT_EQ(game.sceneGrp.conversationNum, 3);
    ASSERT_TRUE(harness.tapButton("continue"));
    harness.ms(400);
    EXPECT_FALSE(game.sceneGrp.conversationArray) << "the conversation has ended";
    // When the talk is over, the bar goes back to the scene's own row, not to the inmate's.
    EXPECT_EQ(commands(), Row(game.sceneGrp.skillButtonArrays.begin(), game.sceneGrp.skillButtonArrays.end()));
    EXPECT_TRUE(game.sceneGrp.allCharClickable);
}

// The panel covers the top bar's upper part only: the clock, the days and the
// money stay in view, and the menu area still opens the menu.
TEST_F(SelectAndTalk, TheRelationPanelLeavesTheTopBarsStripAndMenuArea) {
    const CharFigurePtr inmate = firstInmate();
    ASSERT_TRUE(inmate);
    tapOn(*inmate);
    harness.ms(600);
    const TopRelationGrp& panel = game.topRelationGrp;
    ASSERT_TRUE(panel.group->isVisible);
    // y grows downwards, so a text lies clear of the panel when its top edge is greater than the
    // paper's bottom edge.
    const double paperBottom = panel.topNav->contentBounds().yMax;
    for (const auto& text : {game.topNavGrp.timer_t, game.topNavGrp.week_t, game.topNavGrp.money_t})
        EXPECT_GT(text->contentBounds().yMin, paperBottom) << text->text;
    // The menu area has to clear the whole panel group, not just its paper, or the panel could
    // catch the tap meant for the menu.
    EXPECT_GT(game.topNavGrp.menu_area->contentBounds().yMin, panel.group->contentBounds().yMax);
    ASSERT_TRUE(harness.tapReachable(game.topNavGrp.menu_area));
    harness.ms(700);
    EXPECT_TRUE(game.menuPage) << "the menu opens";
    EXPECT_FALSE(game.skillPageGrp) << "not the inmate's page";
}

}  // namespace
}  // namespace game::test
