// The shop, inventory and pets lists played through the harness: buying in a
// gang's shop at the rank discount, eating from the inventory, and what the
// rows and headers show.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/bar/action_bar.h"
#include "game/figure/char_figure.h"
#include "game/interface/command_button.h"
#include "game/pages/list_page.h"
#include "game/pages/page_parts.h"
#include "game/rules/logic/checks.h"
#include "game/rules/tables/game_table.h"
#include "game/rules/tables/texts.h"
#include "game/shell/storage.h"
#include "game/stage/location.h"
#include "platform/text.h"
#include "support/bar_reading.h"
#include "support/new_game_fixture.h"
#include "support/page_support.h"

namespace game::test {
namespace {

// The cast is unchecked, so the header's fourth line must be a Text. A missing line comes back as
// null.
std::shared_ptr<platform::Text> headerLine4(const Game& game) {
    return std::static_pointer_cast<platform::Text>(game.rollDiceGrp->myDescription4);
}

class ShopAndInventory : public NewGameTest {
protected:
    // Looks through the row's direct children for a button with this command. Null means that the
    // row does not offer it, and the tests use the result as a yes or no. Rows count from 1.
    CommandButtonPtr control(int row, const std::string& command) {
        for (const auto& child : game.listScroll.myItemArray[row]->children())
            if (auto button = std::dynamic_pointer_cast<CommandButton>(child); button && button->whichButton == command)
                return button;
        return nullptr;
    }

    std::string rowTexts(int row) { return joinedTexts(*game.listScroll.myItemArray[row]); }

    // Puts a gang's shopkeeper on the yard and opens his shop from his row.
    void openShopOf(int gang) {
        // Indexed by gang number, with entry 0 as filler because gangs count from 1. Gang 1 leads
        // to bg_outdoor4, gang 2 to bg_outdoor3, gang 3 to bg_outdoor1 and gang 4 to bg_outdoor2.
        const int areas[] = {0, 4, 3, 1, 2};  // the yard area of each gang
        createLocation(game, "bg_outdoor" + std::to_string(areas[gang]));
        harness.ms(1500);
        const CharFigurePtr keeper = game.sceneGrp.shopChar;
        // A failed ASSERT leaves this helper alone and not the calling test, and it needs a
        // function returning void.
        ASSERT_TRUE(keeper);
        ASSERT_EQ(game.table.gangNumber(keeper->gang), gang);
        ASSERT_TRUE(harness.tapReachable(keeper));
        harness.ms(600);
        // On failure the message lists the commands the bar did offer.
        ASSERT_TRUE(tapButtonOnceShown(harness, "shop")) << ::testing::PrintToString(barCommands(game));
        settle(harness);
        ASSERT_EQ(game.listScroll.whichList, "shop");
    }
};

TEST_F(ShopAndInventory, ACaptainBuysInHisGangsShopAtThirtyPercentOff) {
    data().charInfos.gang = "mobsters";
    data().gangRank = 2;
    // Exactly the reduced price of the knife: 200 less 30 percent is 140, so the purchase succeeds
    // and leaves 0.
    data().money = 140;
    // The first index is the gang, the second the row, both counted from 1. Each ShopRow gives
    // item, stock and full price.
    data().gangItems[1] = {ShopRow{"knife", 1, 200}, ShopRow{"soap", 2, 50}};
    openShopOf(1);
    EXPECT_EQ(headerLine4(game)->text, fill(game.texts.text("gangSay", "discount3"), placeholder::kNumber, 30));
    // The row shows the full price next to the reduced one.
    EXPECT_NE(rowTexts(1).find("$200"), std::string::npos);
    EXPECT_NE(rowTexts(1).find("$140"), std::string::npos);
    ASSERT_TRUE(harness.tapReachable(control(1, "buy")));
    EXPECT_EQ(data().money, 0);
    // The last knife is sold, yet its row stays: the label goes to "X 0" and the buy button is
    // hidden instead.
    EXPECT_EQ(data().gangItems[1][1].stock, 0);
    EXPECT_EQ(game.listScroll.myItemArray[1]->tempAmount_t->text, "X 0");
    EXPECT_FALSE(game.listScroll.myItemArray[1]->tempBuy->isVisible);
    // The purchase leaves a panel open, which has to go before the next row can be tapped.
    tapPanelsAway(harness);
    EXPECT_EQ(checkInventoryCount(game, "knife", 1, true), 1);
    // No money left: the soap at $35 shows the banner and buys nothing.
    ASSERT_TRUE(harness.tapReachable(control(2, "buy")));
    // A purchase would have opened an outcome panel, so its absence together with the unchanged
    // stock shows that nothing was bought.
    EXPECT_FALSE(game.outComeGrp.group);
    EXPECT_EQ(data().gangItems[1][2].stock, 2);
    // Closing the shop after a purchase takes one hour.
    const int hour = data().myTime;
    ASSERT_TRUE(tapButtonOnceShown(harness, "back"));
    settle(harness);
    EXPECT_EQ(data().myTime, hour + 1);
}

TEST_F(ShopAndInventory, OutsidersPayFullPricesAndSeeTheMembersOffer) {
    data().money = 100;
    data().gangItems[1] = {ShopRow{"luckyBall", 1, 50}, ShopRow{"soap", 2, 10}};
    // Taken before the purchase, because buying the luckyBall raises luck by 2 at once.
    const int luck = data().charStats.luck;
    openShopOf(1);
    // The header names the 20 percent that members would get, in red, while the outsider is
    // charged in full: 100 less 50 leaves 50, and the soap at 10 leaves 40. With the discount the
    // ball would have cost 40.
    EXPECT_EQ(headerLine4(game)->text, fill(game.texts.text("gangSay", "discount1"), placeholder::kNumber, 20));
    EXPECT_EQ(headerLine4(game)->fill, kRed);
    ASSERT_TRUE(harness.tapReachable(control(1, "buy")));
    EXPECT_EQ(data().money, 50);
    EXPECT_EQ(data().charStats.luck, luck + 2);
    EXPECT_EQ(checkInventoryCount(game, "luckyBall", 1, true), 1);
    tapPanelsAway(harness);
    ASSERT_TRUE(harness.tapReachable(control(2, "buy")));
    tapPanelsAway(harness);
    EXPECT_EQ(data().money, 40);
    // Two purchases, one hour.
    const int hour = data().myTime;
    ASSERT_TRUE(tapButtonOnceShown(harness, "back"));
    settle(harness);
    // The hour is charged on closing the shop, not per purchase, so two purchases still move the
    // clock by one.
    EXPECT_EQ(data().myTime, hour + 1);
}

TEST_F(ShopAndInventory, EatingFromTheInventoryFoodFirst) {
    createLocation(game, "bg_outdoor1");
    harness.ms(1500);
    // Food and other things are mixed on purpose, so that the order after opening the list proves
    // the sorting.
    data().inventory = {{"soap", 2}, {"burger", 2}, {"knife", 1}, {"candy", 1}};
    data().stats[kEnergy] = 10;
    data().stats[kHappiness] = 50;
    data().stats[kHealth] = 50;
    // Cleared first, so that finding it set later can be put down to the burger.
    data().weeklyReset.eatFood = false;
    ASSERT_TRUE(harness.tapReachable(game.sceneGrp.mainChar));
    harness.ms(600);
    ASSERT_TRUE(tapButtonOnceShown(harness, "inventory"));
    settle(harness);
    EXPECT_EQ(barCommands(game), (std::vector<std::string>{"back", "pets"}));
    ASSERT_EQ(game.listScroll.myItemArray.size(), 4);
    // The stored inventory itself is reordered, not just the rows. Rows and data therefore share
    // the same index, which lets the checks below go by row number.
    EXPECT_EQ(data().inventory[1].item, "burger");
    EXPECT_EQ(data().inventory[2].item, "candy");
    EXPECT_TRUE(control(1, "eat1") && control(2, "eat1"));
    EXPECT_FALSE(control(3, "eat1") || control(4, "eat1"));

    ASSERT_TRUE(harness.tapReachable(control(1, "eat1")));
    // The burger takes energy from 10 to 100, adds 30 happiness and costs 5 health.
    EXPECT_EQ(data().stats[kEnergy], 100);
    EXPECT_EQ(data().stats[kHappiness], 80);
    EXPECT_EQ(data().stats[kHealth], 45);
    EXPECT_TRUE(data().weeklyReset.eatFood);
    tapPanelsAway(harness);
    // Eating returns to the inventory list, with the burger's count down from 2 to 1 and its row
    // still first.
    ASSERT_TRUE(game.listScrollView);
    EXPECT_EQ(game.listScroll.whichList, "inventory");
    EXPECT_EQ(game.listScroll.myItemArray[1]->tempAmount_t->text, "X 1");
    EXPECT_EQ(barCommands(game), (std::vector<std::string>{"back"}));

    // Candy is no meal but a sugar rush.
    data().weeklyReset.eatFood = false;
    // Candy is still in row 2, because one burger is left in row 1. The flag was cleared before
    // this tap, so it would show if candy counted as a meal.
    ASSERT_TRUE(harness.tapReachable(control(2, "eat1")));
    EXPECT_FALSE(data().weeklyReset.eatFood);
    EXPECT_EQ(data().myRecord.sugarRush, 1);
    tapPanelsAway(harness);
    EXPECT_EQ(game.listScroll.myItemArray.size(), 3);  // the last candy is gone
}

TEST_F(ShopAndInventory, TheSickPillSendsThePlayerToTheSickBay) {
    createLocation(game, "bg_outdoor1");
    harness.ms(1500);
    data().inventory = {{"pillSick", 1}};
    // Puts the inventory button on the bar directly, which spares the test the tap on the player.
    showActionButtons(game, ButtonRow{"inventory"});
    harness.ms(500);
    ASSERT_TRUE(tapButtonOnceShown(harness, "inventory"));
    settle(harness);
    ASSERT_TRUE(harness.tapReachable(control(1, "eat1")));
    EXPECT_EQ(data().myRecord.pillSick, 1);
    tapPanelsAway(harness);
    // The move to the sick bay follows once the panels are gone and needs time to run.
    harness.ms(1500);
    EXPECT_EQ(data().sickBayTime, 4);
    EXPECT_EQ(game.sceneGrp.whichScene, "bg_sickBay");
}

TEST_F(ShopAndInventory, PetsListExplainsUntilPetsAreAllowed) {
    createLocation(game, "bg_outdoor1");
    harness.ms(1500);
    data().pets = {"petBunny"};
    showActionButtons(game, ButtonRow{"pets"});
    harness.ms(500);
    ASSERT_TRUE(tapButtonOnceShown(harness, "pets"));
    settle(harness);
    // Opening the list while pets are not allowed brings up an explaining panel, which must be
    // tapped away before the bar can be used.
    ASSERT_TRUE(game.outComeGrp.group);
    EXPECT_TRUE(game.rollDiceGrp->myDescription3->isVisible);
    // Only the first ten bytes of the item text are compared, so the row need not hold the whole
    // text unbroken.
    EXPECT_NE(rowTexts(1).find(game.texts.text("items", "petBunny").substr(0, 10)), std::string::npos);
    tapPanelsAway(harness);
    EXPECT_EQ(barCommands(game), (std::vector<std::string>{"back", "inventory"}));
    // The list is built on opening, so the test switches to the inventory and back to see the
    // effect of the flag.
    data().petsAllowed = true;
    ASSERT_TRUE(tapButtonOnceShown(harness, "inventory"));
    settle(harness);
    EXPECT_EQ(game.listScroll.whichList, "inventory");
    ASSERT_TRUE(tapButtonOnceShown(harness, "pets"));
    settle(harness);
    EXPECT_FALSE(game.outComeGrp.group);
    EXPECT_FALSE(game.rollDiceGrp->myDescription3->isVisible);
    EXPECT_FALSE(game.rollDiceGrp->myDescription4->isVisible);
}

// English serves as the control at full scale. The list is opened straight on a fresh harness,
// without starting a game, since only the header is looked at.
TEST(PetsHeader, InFrenchItsSecondLineIsDrawnAtNinetyFivePerCent) {
    for (const auto& [language, scale] : {std::pair{"en", 1.0}, std::pair{"fr", 0.95}}) {
        SCOPED_TRACE(language);
        GameHarness harness({.documents = {{kLanguageFile, std::string("\"") + language + "\""}}});
        createListGrp(harness.game(), "pets");
        settle(harness);
        // Stops the test before the next line would follow a null pointer.
        ASSERT_TRUE(harness.game().rollDiceGrp && harness.game().rollDiceGrp->myDescription2);
        EXPECT_DOUBLE_EQ(harness.game().rollDiceGrp->myDescription2->xScale, scale);
    }
}

}  // namespace
}  // namespace game::test
