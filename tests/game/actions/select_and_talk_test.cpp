// A player's road through the bar: select an inmate in the first location,
// press an action that leads to a conversation and play it to its end.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/actions/command_table.h"
#include "game/actions/dispatcher.h"
#include "game/interface/command_button.h"
#include "support/new_game_fixture.h"
#include "game/stage/location.h"
#include "platform/runtime.h"

namespace game::test {
namespace {

using Row = std::vector<std::string>;

class SelectAndTalk : public NewGameTest {
protected:
    SelectAndTalk() {
        // A group of actions that leads to a conversation, as later groups will.
        auto table = std::make_shared<CommandTable>(*game.commandTable);
        table->addGeneric("social", [](Game& g, Press&) {
            SceneGrp& scene = g.sceneGrp;
            scene.conversationArray = std::vector{ConversationEntry::line("Hi.", scene.currentSelectedChar),
                                                  ConversationEntry::line("Hello.", scene.mainChar, "blue")};
            scene.conversationNum = 1;
            pressCommand(g, "continue");
        });
        game.commandTable = table;
        createLocation(game, "bg_outdoor6");
        game.sceneGrp.charSkillArray = ButtonRow{"deselect", "social", "fight"};
        harness.ms(1000);
    }

    static platform::Point bodyCentre(const CharFigure& figure) {
        const platform::Bounds box = figure.body->contentBounds();
        return {(box.xMin + box.xMax) / 2, (box.yMin + box.yMax) / 2};
    }
    // Whether a tap on the figure's body reaches it rather than one standing in front.
    bool inFront(const CharFigure& figure) {
        const auto hits = harness.runtime().input().hitTest(bodyCentre(figure));
        if (hits.empty()) return false;
        for (const platform::Node* node = hits.front().get(); node; node = node->parent())
            if (node == &figure) return true;
        return false;
    }
    CharFigurePtr firstInmate() {
        for (const auto& figure : game.sceneGrp.allCharArray)
            if (!figure->isPlayer && !figure->isGuard && inFront(*figure)) return figure;
        return nullptr;
    }
    void tapOn(const CharFigure& figure) {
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
    tapOn(*inmate);
    EXPECT_EQ(game.sceneGrp.currentSelectedChar, inmate);
    EXPECT_EQ(commands(), (Row{"deselect", "social", "fight"}));

    ASSERT_TRUE(harness.tapButton("social"));
    harness.ms(400);
    EXPECT_EQ(game.sceneGrp.conversationNum, 2) << "the first line is said";
    EXPECT_EQ(commands(), (Row{"continue"}));
    ASSERT_TRUE(harness.tapButton("continue"));
    harness.ms(400);
    EXPECT_EQ(game.sceneGrp.conversationNum, 3);
    ASSERT_TRUE(harness.tapButton("continue"));
    harness.ms(400);
    EXPECT_FALSE(game.sceneGrp.conversationArray) << "the conversation has ended";
    EXPECT_EQ(commands(), Row(game.sceneGrp.skillButtonArrays.begin(), game.sceneGrp.skillButtonArrays.end()));
    EXPECT_TRUE(game.sceneGrp.allCharClickable);
}

}  // namespace
}  // namespace game::test
