// The item information page: its kind by the id, a skill's status line, the
// about strip, its close and the back key on it and on the popups without a
// close control.
#include "game/pages/pages_hooks.h"
#include "game/pages/item_page.h"

#include <gtest/gtest.h>

#include "game/core/contains.h"
#include "game/interface/title_badge.h"
#include "game/pages/page_parts.h"
#include "game/pages/credits_page.h"
#include "game/rules/tables/game_table.h"
#include "game/rules/tables/roster.h"
#include "game/rules/tables/texts.h"
#include "support/new_game_fixture.h"
#include "support/page_support.h"

namespace game {
namespace {

using test::settle;

class ItemPageTest : public test::NewGameTest {
protected:
    ItemPageTest() { game.sceneGrp.whichScene = "bg_outdoor1"; }  // off the main menu, where every skill is mastered
    std::string guide(int entry) const { return game.texts.text("skillGuide", entry); }
    std::string popupText() const { return test::joinedTexts(*game.itemPageGrp.group); }
};

// The order of lookup is skill, trait, helper, item, with about for anything left over, including
// an id that no table knows.
TEST_F(ItemPageTest, TheKindIsTheFirstTableThatKnowsTheId) {
    // These two ids are put into the item table as well, so a lookup that tried items first would
    // be caught.
    game.table.allItemsList.insert("chess");  // a skill that is also an item
    game.table.allItemsList.insert("rich");   // a trait that is also an item
    const std::pair<std::string, ItemPageKind> cases[] = {
        {"chess", ItemPageKind::skill},   {"rich", ItemPageKind::trait}, {"helper", ItemPageKind::helper},
        {"coin", ItemPageKind::item},     {"bribeBoxer", ItemPageKind::about},
        {"noSuchThing", ItemPageKind::about},
    };
    for (const auto& [id, kind] : cases) EXPECT_EQ(itemPageKind(game, id), kind) << id;
}

// The same fact has opposite colours for the two sides: a skill the opponent holds is red, one he
// lacks is blue, while for the player red stands for a skill he cannot use yet.
TEST_F(ItemPageTest, ASkillsStatusSpeaksForOrAgainstThePlayer) {
    const int chess = game.table.skillNumber("chess");
    // Skill numbers start at 1, and this one is used as an index into the progress array below.
    ASSERT_GT(chess, 0);
    // Describes one situation: arrange changes the game, and the remaining fields are the call's
    // arguments and its expected result.
    struct Case {
        const char* name;
        std::function<void()> arrange;
        bool isPlayer;
        double alpha;
        std::string text;  // "" the mastered stamp
        platform::Color colour;
    };
    bool mapOpen = false;
    // The hook and the cases share this flag by reference, so a case opens the map by setting it.
    pagesHooks(game).escapeMapOpen.install([&mapOpen](Game&) { return mapOpen; });
    // For the opponent, alpha tells whether he holds the skill: 1 means he does, while 0.5 and 0.3
    // both read as lacking it. For the player, an open map changes the wording of locked from
    // entry 5 to 6 and of studying from 3 to 4. The last two cases give no text, as a mastered
    // skill has a stamp instead.
    const Case cases[] = {
        {"opponent holds it", [] {}, false, 1, guide(2), kRed},
        {"opponent lacks it", [] {}, false, 0.5, guide(1), kBlue},
        {"still fading in", [] {}, false, 0.3, guide(1), kBlue},
        {"locked", [] {}, true, 1, guide(5), kRed},
        {"locked, map open", [&] { mapOpen = true; }, true, 1, guide(6), kRed},
        {"studying", [&] { data().skillProgressArray[chess] = 3; }, true, 1, guide(3), kRed},
        {"studying, map open", [&] { data().skillProgressArray[chess] = 3; mapOpen = true; }, true, 1, guide(4), kRed},
        {"the team has it", [&] { mapOpen = true; data().escapeTeam = {game.roster.allPrisoners.size()}; 
                                   game.roster.allPrisoners[game.roster.allPrisoners.size()].charInfos.skills.push_back("chess"); },
         true, 1, guide(7), kBlue},
        {"held", [&] { data().charInfos.skills.push_back("chess"); }, true, 1, "", {}},
        {"main menu", [&] { game.sceneGrp.whichScene = "mainMenu"; }, true, 1, "", {}},
    };
    for (const Case& c : cases) {
        // The cases change the data, and one also gives a team member the skill in the roster, so
        // both are copied here and put back at the end; otherwise a later case would find the
        // skill already known.
        const GameData saved = data();
        const auto savedRoster = game.roster;
        mapOpen = false;
        game.sceneGrp.whichScene = "bg_outdoor1";
        c.arrange();
        const SkillStatus status = skillStatus(game, "chess", c.isPlayer, c.alpha);
        EXPECT_EQ(status.text, c.text) << c.name;
        // The stamp has no text colour to compare.
        if (!c.text.empty()) {
            EXPECT_EQ(status.colour.r, c.colour.r) << c.name;
            EXPECT_EQ(status.colour.b, c.colour.b) << c.name;
        }
        data() = saved;
        game.roster = savedRoster;
    }
}

// Walks one skill through the leader's sources: a foreign gang is no help, a gang he took over
// gives entry 11, and his own gang gives entry 8.
TEST_F(ItemPageTest, AGangLeaderSeesTheSkillsOfHisGangAndOfTheGangsHeTookOver) {
    const std::string skill = "architect";
    ASSERT_FALSE(contains(data().charInfos.skills, skill));
    // Gives the skill to the first prisoner present in that gang; the list is indexed from 1.
    const auto knower = [&](const std::string& gang) {
        const int number = present(gang)[1];
        game.roster.allPrisoners[number].charInfos.skills.push_back(skill);
    };
    data().charInfos.gang = "mobsters";
    data().gangRank = 1;
    knower("goldCoin");
    EXPECT_EQ(skillStatus(game, skill, true, 1).text, guide(5));
    // This title is what makes the goldCoin prisoners count as his own.
    data().titles.push_back("titles_takeOver2");
    EXPECT_EQ(skillStatus(game, skill, true, 1).text, guide(11));
    knower("mobsters");
    // The taken-over gang still has its knower, so this also shows that his own gang is looked at
    // first.
    EXPECT_EQ(skillStatus(game, skill, true, 1).text, guide(8));
    data().gangRank = 2;  // a captain has only what he studies
    EXPECT_EQ(skillStatus(game, skill, true, 1).text, guide(5));
}

TEST_F(ItemPageTest, TheAboutStripShowsTheBribePriceAndKeepsTheBackKey) {
    createItemPage(game, "bribeBoxer");
    settle(harness);
    // The number placeholder in the text is filled with the price, 50 for this bribe.
    EXPECT_EQ(popupText(), fill(game.texts.text("items", "bribeBoxer"), placeholder::kNumber, 50));
    harness.back();
    settle(harness);
    EXPECT_NE(game.itemPageGrp.group, nullptr);  // no close control: the key does nothing
    // The strip is left by tapping it.
    harness.tap(160, 240);
    settle(harness);
    EXPECT_EQ(game.itemPageGrp.group, nullptr);
}

// The two popups share itemPageGrp but differ under the key: the item page has a close action, the
// title popup has none. In both cases the credits page beneath must not be reached by the same
// press.
TEST_F(ItemPageTest, TheBackKeyClosesTheItemPageButNotATitlePopupAndNeverThePageBeneath) {
    createCreditsPage(game);
    settle(harness);
    createItemPage(game, "coin");
    harness.back();  // during the slide-in: nothing
    settle(harness);
    ASSERT_NE(game.itemPageGrp.group, nullptr);
    harness.back();
    settle(harness);
    EXPECT_EQ(game.itemPageGrp.group, nullptr);
    ASSERT_NE(game.skillPageGrp, nullptr);

    createTitleDescription(game, "titles_goodBoy", "text");
    settle(harness);
    harness.back();
    settle(harness);
    EXPECT_NE(game.itemPageGrp.group, nullptr);
    EXPECT_NE(game.skillPageGrp, nullptr);
}

// Closing this page also moves the tutorial a step on, so a repeated tap must not count twice.
TEST_F(ItemPageTest, ATapOnTheIconClosesThePageOnceAndMovesTheTrainingTutorialOn) {
    int shown = 0;
    // Makes the tutorial appear shown, and the next hook counts how often its following step is
    // built.
    pagesHooks(game).tutorialGrpShown.install([](Game&) { return true; });
    pagesHooks(game).createTutorialRoll_f.install([&shown](Game&) { ++shown; });
    data().tutorialRoll = 2;
    createItemPage(game, "coin");
    settle(harness);
    harness.tap(160, 240 - 145);  // the item's picture takes no touch of its own
    // Had this tap been taken as well, tutorialRoll would end at 4 and shown at 2.
    harness.tap(160, 240);        // a second tap while it closes
    settle(harness);
    EXPECT_EQ(game.itemPageGrp.group, nullptr);
    EXPECT_EQ(data().tutorialRoll, 3);
    EXPECT_EQ(shown, 1);
}

TEST_F(ItemPageTest, TheHelperTextsSayWhoHelpsWhom) {
    // The key is the helper id with the flag passed on to the page, the value the entries
    // expected. Without the flag entry 3 is followed by 4 for "_who" and by 5 for a prisoner's
    // number; with it both ids give entries 1 and 2.
    const std::pair<std::pair<std::string, bool>, std::vector<int>> cases[] = {
        {{"_who", false}, {3, 4}}, {{"20", false}, {3, 5}}, {{"20", true}, {1, 2}}, {{"_who", true}, {1, 2}}};
    for (const auto& [args, entries] : cases) {
        createItemPage(game, "helper", args.first, args.second, 1);
        // The texts are in place as soon as the popup is made, so they are read before the slide
        // has ended.
        const std::string shown = popupText();
        for (int entry : entries)
            EXPECT_NE(shown.find(game.texts.text("helpers", entry)), std::string::npos)
                << args.first << " " << args.second << " " << entry;
        settle(harness);
    }
}

}  // namespace
}  // namespace game
