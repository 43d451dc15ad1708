// The outcome panel: every card applies its change once, the stack is
// centred and rises, and a tap sends it away and runs the continuation.
#include "game/interface/interface_hooks.h"
#include "game/interface/outcome_panel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/game.h"
#include "game/interface/bars.h"
#include "game/interface/blockers.h"
#include "game/interface/top_bar.h"
#include "support/new_game_fixture.h"
#include "platform/image.h"
#include "platform/runtime.h"
#include "platform/text.h"

namespace game::test {
namespace {

class OutcomePanelTest : public NewGameTest {
protected:
    // Known starting values, chosen so that the full panel pushes some of them past their limits
    // and others not.
    OutcomePanelTest() {
        data().stats = {50, 50, 50};
        data().money = 100;
        data().relationPrisoner[30] = 10;
    }

    // Opens a panel with one card of each kind, finished with a counting continuation.
    void openFullPanel() {
        // Only the last card is added with `true`, which finishes the panel, and it also brings
        // the continuation that runs on closing.
        createOutCome(game, "happy");
        addOutComeText(game, "You did it.", "blue");
        addOutComeTitle(game, "titles_boss");
        addOutComeRelation(game, {.kind = RelationKind::prisoner, .number = 30, .delta = 95});
        addOutCome(game, "happiness", 70);
        addOutCome(game, "health", -80);
        addOutCome(game, "money", -30);
        addOutCome(game, "fame", 150);
        addOutCome(game, "gangRespect", 4);
        addOutCome(game, "str", 2);
        addOutCome(game, "coin", 2);
        addOutComeSkill(game, "chess", true, [this](Game&) { ++continued; });
    }
    std::shared_ptr<Blocker> blocker() { return blockerIn(game); }
    // A point near the bottom left corner, away from the item icon, whose tap would open a page
    // instead of closing the panel.
    void tapPanel() { harness.tap(10, 470); }

    int continued = 0;
};

TEST_F(OutcomePanelTest, EachCardAppliesItsChangeOnceAndTheCloseRunsTheContinuationOnce) {
    const int skillsBefore = static_cast<int>(data().charInfos.skills.size());
    const int strength = data().charStats.str;
    openFullPanel();
    // Happiness is 50 + 70 = 120, cut to 100; energy has no card and stays 50; health is 50 - 80 =
    // -30, raised to 0.
    EXPECT_EQ(data().stats, (OneList<int>{100, 50, 0})) << "needs within 0..100";
    EXPECT_EQ(data().money, 70);
    EXPECT_DOUBLE_EQ(data().fame, 100);
    EXPECT_DOUBLE_EQ(data().gangRespect, 4);
    EXPECT_EQ(data().charStats.str, strength + 2);
    // 10 + 95 = 105, cut to 100.
    EXPECT_EQ(data().relationPrisoner[30], 100) << "a relation within -100..100";
    EXPECT_EQ(data().titles, (OneList<std::string>{"titles_boss"}));
    EXPECT_EQ(static_cast<int>(data().charInfos.skills.size()), skillsBefore);  // the caller adds a skill
    ASSERT_FALSE(data().inventory.empty());
    // OneList counts from one, so the size is also the index of the newest item.
    EXPECT_EQ(data().inventory[data().inventory.size()].item, "coin");
    EXPECT_EQ(game.topNavGrp.money_t->text, "$70");

    // A full copy taken after the cards were added. Comparing it at the end shows that closing the
    // panel changes no data at all.
    const GameData applied = data();
    tapPanel();  // still rising: swallowed
    EXPECT_TRUE(game.outComeGrp.group);
    harness.ms(1000);
    EXPECT_TRUE(game.outComeGrp.t_tapAnywhere);
    EXPECT_TRUE(blocker()->canClick);
    // The first of the two taps starts the closing and the second arrives during it; a second
    // start would run the continuation twice.
    tapPanel();
    tapPanel();  // closing: swallowed
    EXPECT_TRUE(game.outComeGrp.closing);
    harness.ms(1500);
    EXPECT_FALSE(game.outComeGrp.group);
    EXPECT_FALSE(blocker());
    EXPECT_EQ(continued, 1);
    EXPECT_EQ(data(), applied);  // nothing applied twice, nothing undone
}

TEST_F(OutcomePanelTest, TheStackIsCentredAndRisesIntoPlace) {
    createOutCome(game, "happy");
    // "nothing" adds no card but can still finish the panel, leaving the heading alone in the
    // middle at 240.
    addOutCome(game, "nothing", 0, true);
    harness.ms(1000);
    ASSERT_EQ(game.outComeGrp.myArrays.size(), 1u);
    EXPECT_DOUBLE_EQ(game.outComeGrp.myArrays[0]->y, 240);

    createOutCome(game, "happy");
    addOutComeText(game, "One.");
    addOutComeText(game, "Two.");
    addOutComeText(game, "Three.");
    addOutComeText(game, "Four.");
    addOutCome(game, "coin", 1, true);  // cards before centring at 0, 80, 145, 210, 275 and 360
    const auto& cards = game.outComeGrp.myArrays;
    harness.ms(100);
    EXPECT_GT(cards.back()->y, 420);  // the last card is still on its way up
    harness.ms(1000);
    // The stack spans 0 to 360, so its middle is 180. Moving that to 240 adds 60 to each card: the
    // first ends at 60 and the last at 420.
    EXPECT_DOUBLE_EQ(cards.front()->y, 60);
    EXPECT_DOUBLE_EQ(cards.back()->y, 420);
}

TEST_F(OutcomePanelTest, NeedBarsChangeWhenThePanelIsFinishedAndMoneyAtOnce) {
    createOutCome(game, "happy");
    addOutCome(game, "energy", -20);
    addOutCome(game, "money", 5);
    EXPECT_EQ(game.topNavGrp.money_t->text, "$105");
    harness.ms(500);
    // The fixture wrote 50 straight into the data, which does not redraw the bar, so it still
    // shows the 100 of the new game. Finishing the panel takes it directly to 50 - 20 = 30.
    EXPECT_DOUBLE_EQ(game.topNavGrp.myBarGrpArray[2]->currentNum, 100);  // not redrawn yet
    addOutCome(game, "nothing", 0, true);
    harness.ms(500);
    EXPECT_DOUBLE_EQ(game.topNavGrp.myBarGrpArray[2]->currentNum, 30);
}

TEST_F(OutcomePanelTest, ASecondPanelClosesTheFirstWithItsContinuation) {
    openFullPanel();
    harness.ms(1000);
    createOutCome(game, "sad");
    // The replaced panel's continuation has already run when createOutCome returns, without any
    // time passing.
    EXPECT_EQ(continued, 1);
    ASSERT_EQ(game.outComeGrp.myArrays.size(), 1u);
    // Adding 10 instead of 1 tells the two continuations apart: 11 means each ran once, while 12
    // or 21 would mean that one of them ran twice.
    addOutCome(game, "nothing", 0, true, [this](Game&) { continued += 10; });
    harness.ms(1000);
    tapPanel();
    harness.ms(1500);
    EXPECT_EQ(continued, 11);
    EXPECT_FALSE(blocker());
}

TEST_F(OutcomePanelTest, AContinuationMayOpenTheNextPanel) {
    createOutCome(game, "newNickName");
    // The new panel is opened while the old one is being closed, so the end of that closing must
    // not clear the new group or its blocker.
    addOutCome(game, "nothing", 0, true, [this](Game& g) {
        ++continued;
        createOutCome(g, "newNickName");
        addOutComeTitle(g, "titles_next");
        addOutCome(g, "nothing", 0, true);
    });
    harness.ms(1000);
    tapPanel();
    harness.ms(1500);
    EXPECT_EQ(continued, 1);
    ASSERT_TRUE(game.outComeGrp.group);
    // The heading and the title card; the finishing "nothing" does not count.
    EXPECT_EQ(game.outComeGrp.myArrays.size(), 2u);
    harness.ms(1000);
    EXPECT_TRUE(blocker()->canClick);
}

TEST_F(OutcomePanelTest, ARelationCardShowsTheGivenDeltaAndItsBarMovesLater) {
    data().relationPrisoner[30] = 30;
    createOutCome(game, "happy");
    addOutComeRelation(game, {.kind = RelationKind::prisoner, .number = 30, .delta = -200});
    // 30 - 200 = -170, held at -100. The card still shows the given -200 and not the 130 points
    // really lost.
    EXPECT_EQ(data().relationPrisoner[30], -100);
    const auto& card = *game.outComeGrp.myArrays.back();
    std::shared_ptr<RelationBar> bar;
    std::string shown;
    // The amount is found by its leading minus sign, so this search only works for a negative
    // delta.
    for (const auto& child : card.children()) {
        if (auto found = std::dynamic_pointer_cast<RelationBar>(child)) bar = found;
        if (auto text = std::dynamic_pointer_cast<platform::Text>(child); text && text->text.starts_with("-")) shown = text->text;
    }
    ASSERT_TRUE(bar);
    EXPECT_EQ(shown, "-200");
    // The bar starts from the old relation and moves to the new one later, although the data has
    // already changed and the panel is not finished.
    EXPECT_DOUBLE_EQ(bar->currentNum, 30);
    harness.ms(650);
    EXPECT_DOUBLE_EQ(bar->currentNum, -100);
}

TEST_F(OutcomePanelTest, AnItemCardOpensItsPageAndLeavesThePanelOpen) {
    std::vector<std::string> opened;
    interfaceHooks(game).createItemPage.install([&](Game&, const std::string& id, const std::string&, bool, double) {
        opened.push_back(id);
    });
    createOutCome(game, "happy");
    addOutCome(game, "coin", 1, true);
    harness.ms(1000);
    // Converted only after the cards have risen, because the icon's place on screen moves with its
    // card.
    const platform::Point icon = game.outComeGrp.myArrays.back()->localToContent(-25, 0);
    harness.tap(icon.x, icon.y);
    EXPECT_EQ(opened, (std::vector<std::string>{"coin"}));
    // Leaves time for a wrongly started closing to show itself before the panel is checked.
    harness.ms(1000);
    EXPECT_TRUE(game.outComeGrp.group);
    EXPECT_FALSE(game.outComeGrp.closing);
}

TEST(PlusMinusText, SignAndColourFollowTheAmount) {
    struct Case {
        double amount;
        std::string text;
        bool green;
    };
    platform::Group card;
    // Zero gets no sign but shares the green of a gain. The last argument is true only for the
    // negative case here, and it selects size 25 instead of 18.
    for (const Case& c : {Case{5, "+5", true}, Case{0, "0", true}, Case{-5, "-5", false}}) {
        auto node = std::static_pointer_cast<platform::Text>(createPlusMinusText(c.amount, card, 40, 0, c.amount < 0));
        EXPECT_EQ(node->text, c.text);
        EXPECT_EQ(node->fill.g > 0, c.green) << c.text;
        EXPECT_DOUBLE_EQ(node->size, c.amount < 0 ? 25 : 18);
        // Anchored at its right edge, so longer amounts grow to the left from x 40.
        EXPECT_DOUBLE_EQ(node->anchorX, 1);
    }
}

}  // namespace
}  // namespace game::test
