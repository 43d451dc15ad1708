// The own cell's night pastimes played through the harness: crafting a
// recipe from the crafting list and studying a skill to mastery.
#include <gtest/gtest.h>

#include "game/core/contains.h"
#include "game/interface/bars.h"
#include "game/interface/command_button.h"
#include "game/pages/crafting_list.h"
#include "game/pages/train_skills_page.h"
#include "game/rules/logic/checks.h"
#include "game/rules/logic/item_sources.h"
#include "game/rules/tables/game_table.h"
#include "platform/scroll_view.h"
#include "support/own_cell_fixture.h"
#include "support/page_support.h"

namespace game::test {
namespace {

// Recipes are addressed by a number that starts at 1: recipeOf() finds it, and row(), tapCraft()
// and countsOf() use it as the index into the shown rows.
class NightPastimes : public OwnCellTest {
protected:
    // Searches the table in order and gives the position of the first match plus one, so the entry
    // at index 3 is recipe 4. 0 means that no recipe has this result.
    int recipeOf(const std::string& result) const {
        const auto& recipes = game.table.crafting;
        for (std::size_t n = 0; n < recipes.size(); ++n)
            if (recipes[n].result == result) return static_cast<int>(n) + 1;
        return 0;
    }
    ListRow& row(int recipe) { return *game.listScroll.myItemArray[recipe]; }
    void tapCraft(int recipe) {
        // Rows further down are scrolled to first, as a player would.
        auto& view = *game.listScrollView;
        // The row is brought to 100 below the top of the list: a y of 340 scrolls to -240, while a
        // y of 60 is held at 0 so that the list is not pulled past its beginning. The frames that
        // follow let the new position take effect before the tap looks for the button.
        const double y = row(recipe).y;
        view.scrollToPosition(-std::max(0.0, y - 100), 0);
        harness.frames(2);
        ASSERT_TRUE(harness.tapReachable(row(recipe).tempBuy)) << recipe;
        harness.ms(100);
    }
    int held(const std::string& item) { return checkInventoryCount(game, item, 1, true); }
    // The texts come in the order of the row's icons: the ingredients with a plus between them,
    // then the result.
    std::vector<std::string> countsOf(int recipe) {
        std::vector<std::string> shown;
        collectTexts(*row(recipe).myIconsGrp, shown);
        return shown;
    }
};

TEST_F(NightPastimes, CraftingAPairOfNailsIntoASpike) {
    enterCell("cell1");
    data().charStats.intel = 5;
    addInventory(game, "longNail", 3);
    const int spike = recipeOf("spike");
    ASSERT_GT(spike, 0);
    press("crafting");
    harness.ms(600);
    ASSERT_EQ(game.listScroll.whichList, kCraftingList);
    EXPECT_EQ(game.listScroll.myItemArray.size(), 17);
    // Both ingredients are the same nail and share one stock. With three held each reads 2/1;
    // after crafting, the one left reads 1/1 in the first place and 0/1 in the second.
    EXPECT_EQ(countsOf(spike), (std::vector<std::string>{"2/1", "+", "2/1", "0/1"}));
    const int happiness = data().stats[1];

    tapCraft(spike);
    settle(harness);
    ASSERT_NE(game.menuPage, nullptr);  // the question first
    // The backdrop is watched apart from the popup because it goes earlier: 250 ms after the back
    // key it is gone while menuPage is still set, and at 350 ms menuPage is empty too.
    const platform::NodeWatch backdrop(game.menuPage->blocker);
    harness.back();  // the back key closes it without crafting
    harness.ms(250);
    EXPECT_FALSE(backdrop.get()) << "the backdrop has faded in 200 ms";
    EXPECT_NE(game.menuPage, nullptr) << "the popup still slides";
    harness.ms(100);
    EXPECT_EQ(game.menuPage, nullptr) << "gone in 300 ms";
    EXPECT_EQ(held("longNail"), 3);

    tapCraft(spike);
    settle(harness);
    ASSERT_TRUE(harness.tapButton("craft"));  // the popup's own craft button
    settle(harness);
    ASSERT_TRUE(game.outComeGrp.group);
    EXPECT_EQ(held("longNail"), 1);
    EXPECT_EQ(held("spike"), 1);
    EXPECT_EQ(hoursPassed, 1);
    // The gain of 2 stops at 100, so a start of 99 ends at 100 and not at 101.
    EXPECT_EQ(data().stats[1], std::min(100, happiness + 2));
    EXPECT_EQ(data().myRecord.craftman, 1);
    closePanel();
    EXPECT_EQ(game.listScroll.whichList, kCraftingList);  // the list again
    EXPECT_EQ(countsOf(spike), (std::vector<std::string>{"1/1", "+", "0/1", "1/1"}));
}

TEST_F(NightPastimes, ARecipesIngredientOpensItsInformationWithItsSources) {
    enterCell("cell1");
    const int pill = recipeOf("pillSick");
    press("crafting");
    harness.ms(600);
    CommandButtonPtr needle;
    // The ingredient icon has no member of its own in the row, so it is looked up by its item
    // name. A later match replaces an earlier one.
    for (const auto& child : row(pill).myIconsGrp->children())
        if (auto icon = std::dynamic_pointer_cast<CommandButton>(child); icon && icon->whichButton == "needle")
            needle = icon;
    ASSERT_TRUE(needle);
    // The same scroll as in tapCraft(), done here because the tap goes to an ingredient and not to
    // the row's craft button.
    game.listScrollView->scrollToPosition(-std::max(0.0, row(pill).y - 100), 0);
    harness.frames(2);
    ASSERT_TRUE(harness.tapReachable(needle));
    settle(harness);
    ASSERT_NE(game.itemPageGrp.group, nullptr);
    const std::string shown = joinedTexts(*game.itemPageGrp.group);
    const auto sources = itemSourceRows(game, "needle");
    // Without a source the loop below would pass without comparing anything.
    ASSERT_FALSE(sources.empty());
    for (const SourceRow& source : sources) EXPECT_NE(shown.find(source.text), std::string::npos) << source.text;
    harness.tap(160, 240);  // a tap anywhere closes it; the list stays
    settle(harness);
    EXPECT_EQ(game.itemPageGrp.group, nullptr);
    EXPECT_EQ(game.listScroll.whichList, kCraftingList);
}

TEST_F(NightPastimes, TooLittleIntelligenceOrTooFewItemsCraftNothing) {
    enterCell("cell1");
    data().charStats.intel = 1;
    addInventory(game, "chemical", 1);
    addInventory(game, "wrench", 1);
    const int gun = recipeOf("gun");
    press("crafting");
    harness.ms(600);
    // The dimmed button still takes the tap; it answers with the notice of missing means where a
    // recipe within reach opens the question.
    EXPECT_DOUBLE_EQ(row(gun).tempBuy->alpha, 0.5);
    tapCraft(gun);
    settle(harness);
    EXPECT_EQ(game.menuPage, nullptr);
    EXPECT_TRUE(game.btmNavGrp.notEnoughGrp.has_value());
    EXPECT_EQ(held("chemical"), 1);
    EXPECT_EQ(hoursPassed, 0);
}

TEST_F(NightPastimes, TheCockroachTradeCraftsAtOnceFromTheDeck) {
    enterCell("cell1");
    addInventory(game, "cockroach", 1);
    addInventory(game, "coin", 1);
    const int trade = 1;
    // The trade is addressed by its place in the table, so this makes sure that the first recipe
    // still is the cockroach one.
    ASSERT_EQ(game.table.crafting[0].requiredItem[0], "cockroach");
    // Read before the tap: the card this trade should hand out is the one at the current count
    // less one, so a count of 1 means card 0.
    const std::string next = game.table.allItems.cockroachTrade.cards()[game.table.cockroachTradeCount() - 1];
    const double money = data().money;
    press("crafting");
    harness.ms(600);
    tapCraft(trade);
    EXPECT_EQ(game.menuPage, nullptr);
    ASSERT_TRUE(game.outComeGrp.group);
    EXPECT_EQ(data().myRecord.cockroachKing, 1);
    EXPECT_EQ(data().myRecord.drugLord, 0);  // a traded pill is no drug made
    // A money card raises the balance and puts nothing into the inventory, so the two kinds of
    // reward are checked differently.
    if (next == "money") EXPECT_GT(data().money, money);
    else EXPECT_GE(held(next), 1);
    EXPECT_EQ(held("cockroach"), 0);
}

TEST_F(NightPastimes, StudyingASkillLessonByLessonToMastery) {
    enterCell("cell1", 20);
    const std::string skill = "chess";
    const int number = game.table.skillNumber(skill);
    data().charStats.intel = 6;  // meets the minimum: 10 lessons
    // Two lessons are left of ten: the first tap on the study button takes the progress from 8 to
    // 9, the second completes it.
    data().skillProgressArray[number] = 8;
    data().stats[2] = 100;
    press("trainSkills");
    settle(harness);
    ASSERT_NE(game.skillPageGrp, nullptr);
    CommandButtonPtr icon;
    for (const auto& child : game.skillPageGrp->children())
        if (auto button = std::dynamic_pointer_cast<CommandButton>(child); button && button->whichButton == skill)
            icon = button;
    ASSERT_TRUE(icon);
    ASSERT_TRUE(harness.tapReachable(icon));
    settle(harness);
    // This is a plain pointer into the open popup, so it is read only until the back key closes
    // the page and the popup.
    StudyPopup* popup = openStudyPopup(game);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->learningCost, 10);
    EXPECT_EQ(popup->barGrp->myText->text, "8/10");

    ASSERT_TRUE(harness.tapButton("trainSkill"));
    harness.ms(400);
    EXPECT_EQ(data().stats[2], 90);
    EXPECT_EQ(hoursPassed, 1);
    ASSERT_TRUE(harness.tapButton("trainSkill"));
    harness.ms(400);
    EXPECT_TRUE(contains(data().charInfos.skills, skill));
    // With nothing left to learn, the popup stays open but no longer has its button.
    EXPECT_EQ(popup->b_ok, nullptr);
    EXPECT_EQ(popup->barGrp->myText->text, "10/10");
    EXPECT_EQ(icon->b_btm->name, "b_btm2.png");
    harness.back();  // the page and the popup together
    settle(harness);
    EXPECT_EQ(game.skillPageGrp, nullptr);
    EXPECT_FALSE(game.btmNavGrp.buttonGrp.empty());  // the cell's row again

    press("trainSkills");
    settle(harness);
    // Once the page has been opened again the stored progress is 100, although the popup counted
    // the lessons to 10/10.
    EXPECT_EQ(data().skillProgressArray[number], 100);
}

}  // namespace
}  // namespace game::test
