// Screenshots of the player's pages in the four languages, long lists
// scrolled, saved under the build's test output to be looked at.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "game/figure/char_figure.h"
#include "game/pages/char_page.h"
#include "game/pages/crafting_list.h"
#include "game/pages/item_page.h"
#include "game/pages/list_page.h"
#include "game/pages/prisoner_info_page.h"
#include "game/pages/top_bar_areas.h"
#include "game/pages/train_skills_page.h"
#include "game/rules/logic/checks.h"
#include "game/rules/tables/game_table.h"
#include "game/rules/tables/roster.h"
#include "game/shell/storage.h"
#include "game/stage/location.h"
#include "platform/runtime.h"
#include "platform/scroll_view.h"
#include "support/new_game_fixture.h"
#include "support/page_support.h"

namespace game {
namespace {

using test::GameHarness;

// Starts a new game as character 9 and then overwrites its data with enough titles, relations,
// dead prisoners and items to fill the pages. The overrides come after startNewGame so that they
// are the values the pages read.
void dress(Game& game) {
    Game& g = game;
    test::startNewGame(g, 9);
    g.data.titles = {"titles_goodBoy", "titles_boxer", "titles_mobsters_member"};
    g.data.charInfos.skills = {"chess", "fighter", "steal"};
    g.data.charInfos.gang = "mobsters";
    g.data.gangRank = 4;
    g.data.traits = {"rich"};
    g.data.escapeTeam = {20, 21, 22, 23, 24};
    g.data.deadList = {30, 31};
    g.data.gangRelation[5] = 45;
    // The remainder by three spreads the relations over good, bad and neutral: prisoner 1 gets
    // -60, 2 gets 0, 3 gets 100, and so on up to 40.
    for (int n = 1; n <= 40; ++n) g.data.relationPrisoner[n] = n % 3 == 0 ? 100 : n % 3 == 1 ? -60 : 0;
    addInventory(g, "longNail", 3);
    addInventory(g, "bread", 1);
    // The progress array is indexed by the table's skill number, not by name. "gamble" is not
    // among the skills set above, so it is in progress but not yet owned when train_popup opens
    // it.
    g.data.skillProgressArray[g.table.skillNumber("gamble")] = 4;
}

// Builds a figure that is never put on the stage, with just the fields set here. A guard gets the
// fixed gang "guards" and his number is not looked up in the prisoners' roster; for guards the
// body string carries the role, such as "doctor".
std::shared_ptr<CharFigure> figureOf(const Game& game, int number, bool guard, const std::string& body) {
    auto figure = std::make_shared<CharFigure>();
    figure->charNum = number;
    figure->isGuard = guard;
    figure->bodySize = body;
    figure->gang = guard ? "guards" : game.roster.prisoner(number).charInfos.gang;
    return figure;
}

void charPageAt(Game& game, int page) { createCharPage(game, page); }

// Does nothing when no list is open. The end of a list is the scroll view's smallest offset,
// because the content moves towards lower values as it scrolls.
void scrollListToEnd(Game& game) {
    if (game.listScrollView) game.listScrollView->scrollToPosition(game.listScrollView->minOffset(), 0);
}

// The parameter is the language code, which goes both into the stored language setting and into
// the picture names.
class PlayerPagesScreenshots : public ::testing::TestWithParam<const char*> {};

TEST_P(PlayerPagesScreenshots, EveryKindOfPage) {
    const std::string language = GetParam();
    const std::filesystem::path out = std::filesystem::path(QUARNEL_TEST_OUTPUT) / "player_pages";
    // Creates missing parent folders too and accepts an existing folder, which matters because the
    // runs for all four languages share it.
    std::filesystem::create_directories(out);
    // Each entry pairs a picture name with the steps that open its screen. The steps may change
    // the data freely, as char4_gangless does, because each entry gets its own game.
    const std::pair<const char*, std::function<void(Game&)>> screens[] = {
        {"item_pillSick", [](Game& g) { createItemPage(g, "pillSick"); }},
        {"item_petRoachKing", [](Game& g) { createItemPage(g, "petRoachKing"); }},
        {"item_apple", [](Game& g) { createItemPage(g, "apple"); }},
        {"item_randomItem", [](Game& g) { createItemPage(g, "randomItem"); }},
        {"item_idle", [](Game& g) { createItemPage(g, "idle"); }},
        {"item_skill", [](Game& g) { createItemPage(g, "gamble"); }},
        {"item_trait", [](Game& g) { createItemPage(g, "medicalCondition"); }},
        {"item_helper", [](Game& g) { createItemPage(g, "helper", "20", false, 1); }},
        {"item_about", [](Game& g) { createItemPage(g, "bribeBoxer"); }},
        {"char1", [](Game& g) { charPageAt(g, 1); }},
        {"char2", [](Game& g) { charPageAt(g, 2); }},
        {"char3", [](Game& g) { charPageAt(g, 3); }},
        {"char4", [](Game& g) { charPageAt(g, 4); }},
        {"char4_gangless", [](Game& g) { g.data.charInfos.gang = ""; g.data.gangRank = 0; charPageAt(g, 4); }},
        {"char5", [](Game& g) { charPageAt(g, 5); }},
        {"char6", [](Game& g) { charPageAt(g, 6); }},
        {"char7_friends", [](Game& g) { charPageAt(g, 7); }},
        {"char_nicknames", [](Game& g) { charPageAt(g, 99); }},  // the last page
        {"train", [](Game& g) { createTrainSkillsPage(g); }},
        {"train_popup", [](Game& g) { createTrainSkillsPage(g); g.runtime.advance(700); createSkillPopUp(g, "gamble", g.table.skillNumber("gamble")); }},
        {"info_inmate", [](Game& g) { createPrisonerInfoPage(g, *figureOf(g, g.data.gangleader["goldCoin"], false, "1")); }},
        {"info_guard", [](Game& g) { createPrisonerInfoPage(g, *figureOf(g, 10, true, "doctor")); }},
        {"crafting", [](Game& g) { createListGrp(g, kCraftingList); }},
        {"crafting_scrolled", [](Game& g) { createListGrp(g, kCraftingList); g.runtime.advance(600); scrollListToEnd(g); }},
        {"topbar_help", [](Game& g) { g.data.tutorial = 4; tutorial_topNav_f(g, nullptr); }},
    };
    for (const auto& [name, open] : screens) {
        // The language file holds a JSON string, so the code is wrapped in quotes: en is stored as
        // "en" with the quotation marks included.
        GameHarness harness({.documents = {{kLanguageFile, "\"" + language + "\""}}});
        Game& game = harness.game();
        dress(game);
        createLocation(game, "cell1");
        // Time has to be advanced by hand: once here before the page opens over the location, and
        // again after opening so that the picture is not taken at the page's first moment.
        harness.ms(800);
        open(game);
        harness.ms(800);
        // EXPECT lets the loop go on after a failed picture, and the name tells which one failed.
        // The file name joins screen and language, for example char1_fr.png, so the languages do
        // not overwrite each other.
        EXPECT_TRUE(harness.screenshot(out / (std::string(name) + "_" + language + ".png"))) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, PlayerPagesScreenshots, ::testing::Values("en", "fr", "cn", "cnt"));

}  // namespace
}  // namespace game
