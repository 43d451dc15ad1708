// The side panels: items in black or red with the cost line's verdict, the
// skills' verdict, long texts squeezed, bonus icons lit by ownership one
// after another, and the coach mark on the first items panel only.
#include <gtest/gtest.h>

#include <string>

#include "game/rules/rules_hooks.h"
#include "game/rules/logic/checks.h"
#include "game/roll/coach_mark.h"
#include "game/roll/description_panel.h"
#include "game/roll/roll_panel.h"
#include "platform/image.h"
#include "platform/text.h"
#include "roll_fixture.h"
#include "support/page_pictures.h"

namespace game::test {
namespace {

using SidePanels = RollTest;

// Walks the panel's node tree depth first and collects the fill of every text that begins with "X
// ", the count labels of the items. Children are visited in their stored order, so the result can
// be compared with the item list position by position.
std::vector<platform::Color> countColours(const DescriptionGrp& panel) {
    std::vector<platform::Color> colours;
    // A std::function, because the lambda has to call itself through the captured reference; an
    // auto variable could not be used in its own initializer.
    std::function<void(const platform::Node&)> walk = [&](const platform::Node& node) {
        if (const auto* text = dynamic_cast<const platform::Text*>(&node); text && text->text.starts_with("X "))
            colours.push_back(text->fill);
        if (const auto* group = dynamic_cast<const platform::Group*>(&node))
            for (const auto& child : group->children()) walk(*child);
    };
    walk(panel);
    return colours;
}

const platform::Color kBlack{0, 0, 0, 1};
const platform::Color kRed{1, 0, 0, 1};
const platform::Color kBlue{0, 0, 1, 1};

TEST_F(SidePanels, ItemsShowWhatIsLackingInRedAndTheCostLineItsVerdict) {
    data().tutorialItem = 100;  // no coach mark
    // Two nails meet the need for two exactly and no chemical is added, while 15 in stats[2] is
    // below the cost of 20. One item and the cost line must therefore fail.
    addInventory(game, "longNail", 2);
    data().stats[2] = 15;
    int banners = 0;
    // Replaces the banner with a counter, installed before the panel is created because the checks
    // run during creation.
    rulesHooks(game).showNotEnough.install([&](Game&, NotEnoughKind) { ++banners; });
    const auto panel = createDescriptionGrp(
        game, {.titlePicture = game.texts.picture("t_itemsRequired.png"),
               .data = ItemsData{{{"longNail", 2}, {"chemical", 1}}, "energy", 20},
               .position = kPanelTop});
    EXPECT_EQ(countColours(*panel), (std::vector<platform::Color>{kBlack, kRed}));
    ASSERT_NE(panel->energyText, nullptr);
    EXPECT_EQ(panel->energyText->fill, kRed);
    EXPECT_EQ(banners, 2);  // the lacking item and the lacking energy
    EXPECT_EQ(panel->y, 240 + kPanelTop);

    // Exactly 20 against a cost of 20: the boundary counts as enough, so the cost line turns blue.
    data().stats[2] = 20;
    const auto paid = createDescriptionGrp(
        game, {.titlePicture = game.texts.picture("t_useUpItems.png"), .data = ItemsData{{{"longNail", 1}}, "energy", 20}});
    EXPECT_EQ(paid->energyText->fill, kBlue);
}

TEST_F(SidePanels, SkillsAreJudgedTogether) {
    data().charInfos.skills = {"fighter"};
    // The second list adds one skill the player lacks, and that alone turns the single verdict
    // line from checkSkill1 to checkSkill2. The verdict is read from energyText, the same field
    // the items panel uses for its cost.
    for (const auto& [skills, verdict] : {std::pair{std::vector<std::string>{"fighter"}, "checkSkill1"},
                                          std::pair{std::vector<std::string>{"fighter", "killer"}, "checkSkill2"}}) {
        const auto panel = createDescriptionGrp(
            game, {.titlePicture = game.texts.picture("t_skillsRequired.png"), .data = SkillsData{skills}});
        EXPECT_EQ(panel->energyText->text, game.texts.text("learnSkill_info", verdict));
    }
}

TEST_F(SidePanels, ATextPanelOfFiveLinesOrMoreIsSqueezedAndTinted) {
    const auto shortText = createDescriptionGrp(
        game, {.titlePicture = game.texts.picture("t_tips.png"), .text = "Short.", .colour = "blue"});
    EXPECT_EQ(shortText->descriptionText->yScale, 1);
    EXPECT_EQ(shortText->descriptionText->child(0)->fill, kBlue);
    // Four line breaks make five lines, the smallest count that is squeezed: the vertical scale
    // drops from 1 to 0.9.
    const auto longText = createDescriptionGrp(
        game, {.titlePicture = game.texts.picture("t_description.png"), .text = "one\ntwo\nthree\nfour\nfive"});
    EXPECT_DOUBLE_EQ(longText->descriptionText->yScale, 0.9);
}

TEST_F(SidePanels, BonusIconsAreLitByOwnershipOneAfterAnother) {
    data().charInfos.skills = {"fighter"};
    createRollDiceGrp(game, "gamble");
    // The skills set above hold "fighter" but not "killer", the one entry that must come out
    // unowned. "baton" with its true flag and "druggedCoffee" with its negative value must be lit
    // although neither is a skill of the player.
    const BonusList list{{"fighter", 8}, {"killer", 5}, {"baton", 11, true}, {"druggedCoffee", -5}};
    const auto panel = createDescriptionGrp(game, {.titlePicture = game.texts.picture("t_playerBonus.png"), .data = list,
                                                   .position = kPanelBtm});
    ASSERT_EQ(panel->bonusIconArray.size(), 4u);
    std::vector<bool> owned;
    for (const auto& icon : panel->bonusIconArray) owned.push_back(icon->gotSkill);
    EXPECT_EQ(owned, (std::vector<bool>{true, false, true, true}));
    harness.ms(450);  // the first icon has settled, the last not begun
    EXPECT_NEAR(panel->bonusIconArray[0]->icon->alpha, 1, 0.01);
    EXPECT_EQ(panel->bonusIconArray[3]->icon->alpha, 0);
    // 450 + 600 = 1050 ms, just past the 1000 ms that the four icons take.
    harness.ms(600);  // (4 + 1) x 200 ms in all
    // An unowned icon settles at half opacity, so 0.5 is its end state here and not a fade still
    // running.
    EXPECT_NEAR(panel->bonusIconArray[1]->icon->alpha, 0.5, 0.01);
    EXPECT_NEAR(panel->bonusIconArray[3]->icon->alpha, 1, 0.01);
    // The value's picture is the icon's last child. For -5 its name carries the digit 5 and the
    // suffix _m instead of a sign.
    const auto& handicap = panel->bonusIconArray[3]->children().back();
    EXPECT_EQ(std::dynamic_pointer_cast<platform::Image>(handicap)->name, "t_numbers5_m.png");
}

TEST_F(SidePanels, AHelperShowsHisPortraitInTheBigFrameAndNobodyTheAnonymousOne) {
    createRollDiceGrp(game, "gamble");
    for (const bool anyone : {true, false}) {
        SCOPED_TRACE(anyone ? "an escape-team helper" : "no candidate");
        data().escapeTeam = anyone ? OneList<int>{30} : OneList<int>{};
        // Emptied on each pass so that inmate 30 does not start out as someone who has already
        // helped.
        data().weeklyReset.escapeTeamHelped = {};
        const auto panel = createDescriptionGrp(
            game, {.titlePicture = game.texts.picture("t_playerBonus.png"), .data = BonusList{{"helper", 5}}});
        ASSERT_EQ(panel->bonusIconArray.size(), 1u);
        const BonusIcon& icon = *panel->bonusIconArray[0];
        // tempWho is the tail of the portrait's file name: "30" gives prisonChar_head30.png and
        // "_who" gives prisonChar_head_who.png.
        EXPECT_EQ(icon.tempWho, anyone ? "30" : "_who");
        EXPECT_EQ(picturesNamed(*icon.icon, game.texts.picture("photoBG3.png")).size(), 1u);
        EXPECT_EQ(picturesNamed(*icon.icon, anyone ? "prisonChar_head30.png" : "prisonChar_head_who.png").size(), 1u);
        EXPECT_EQ(icon.gotSkill, anyone);
    }
}

TEST_F(SidePanels, TheCoachMarkComesWithTheFirstItemsPanelOfAGameOnly) {
    ASSERT_FALSE(data().tutorialItem);
    const ItemsData tools{{{"longNail", 2}}};
    createDescriptionGrp(game, {.titlePicture = game.texts.picture("t_itemsRequired.png"), .data = tools});
    ASSERT_NE(game.tutorialGrp2, nullptr);
    EXPECT_EQ(data().tutorialItem, 1);
    // Kept for the comparison below: a second mark would put another pointer into
    // game.tutorialGrp2.
    const auto first = game.tutorialGrp2;
    createDescriptionGrp(game, {.titlePicture = game.texts.picture("t_itemsRequired.png"), .data = tools});
    EXPECT_EQ(game.tutorialGrp2, first);
    harness.back();  // swallowed while the mark is up
    EXPECT_EQ(game.menuPage, nullptr);
    // With the mark gone the back key opens the menu, which shows that the mark was what swallowed
    // it before.
    removeTutorialGrp2(game);
    harness.back();
    EXPECT_NE(game.menuPage, nullptr);
}

}  // namespace
}  // namespace game::test
