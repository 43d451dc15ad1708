// Every list kind of the shop, stealing, inventory, pets and the job boards,
// in the four languages, saved under the build's test output; long lists are
// scrolled down. No row's text may stand outside the screen's width.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "game/stage/stage_hooks.h"
#include "game/pages/list_page.h"
#include "game/rules/tables/game_table.h"
#include "game/rules/tables/quest_catalogue.h"
#include "game/shell/storage.h"
#include "game/stage/location.h"
#include "game/roll/roll_hooks.h"
#include "platform/scroll_view.h"
#include "platform/text.h"
#include "support/new_game_fixture.h"
#include "support/page_support.h"

namespace game::test {
namespace {

// Walks the tree depth first and gathers hidden and empty texts too; leaving those out is up to
// the caller. The pointers do not own their nodes, so they are good only while the tree stands.
void collectTextNodes(const platform::Node& node, std::vector<const platform::Text*>& into) {
    if (auto text = dynamic_cast<const platform::Text*>(&node)) into.push_back(text);
    if (auto group = dynamic_cast<const platform::Group*>(&node))
        for (const auto& child : group->children()) collectTextNodes(*child, into);
}

// Texts of the rows and the header that stand wider than the screen.
std::vector<std::string> textsOutside(const Game& game) {
    // The rows and the header are separate trees, so both are walked. The header may be absent,
    // and then the rows alone are measured.
    std::vector<const platform::Text*> texts;
    for (const auto& row : game.listScroll.myItemArray) collectTextNodes(*row, texts);
    if (game.rollDiceGrp) collectTextNodes(*game.rollDiceGrp, texts);
    std::vector<std::string> outside;
    const double left = game.runtime.contentArea().originX;
    for (const platform::Text* text : texts) {
        if (!text->isVisible || text->text.empty()) continue;
        const auto bounds = text->contentBounds();
        // One unit of slack is allowed on either side, so with a left edge of 0 a text starting at
        // -1 passes and one at -1.5 is reported. Only the horizontal extent counts, because rows
        // scrolled out of view vertically are normal.
        if (bounds.xMin < left - 1 || bounds.xMax > left + kContentWidth + 1) outside.push_back(text->text);
    }
    return outside;
}

// Starts from an empty list, so several screens can call it in turn without piling up quests. At
// most five are added: two snitch jobs, two common jobs and one gang job. A quest that could not
// be created is skipped.
void fillQuests(Game& game) {
    GameData& data = game.data;
    data.gangQuest.clear();
    for (const char* id : {"snitchAll", "snitchGuard"})
        if (auto quest = createGangQuest(game, "snitchJobs", id)) data.gangQuest.push_back(*quest);
    for (const char* id : {"collectItem", "extort3"})
        if (auto quest = createGangQuest(game, "commonJobs", id)) data.gangQuest.push_back(*quest);
    if (auto quest = createGangQuest(game, "gangJobs", "gangRank")) data.gangQuest.push_back(*quest);
}

// The name serves both as the picture's file name and in the failure trace, so it must be unique
// among the screens.
struct Screen {
    const char* name;
    std::function<void(Game&)> open;
    bool scroll = false;
};

TEST(ListScreenshots, EveryListKindInTheFourLanguages) {
    const std::filesystem::path out = std::filesystem::path(QUARNEL_TEST_OUTPUT) / "lists";
    std::filesystem::create_directories(out);
    // The screens share one game per language, so each job screen sets up its own quests instead
    // of relying on what the one before it left. Eleven screens in four languages give 44
    // pictures.
    const Screen screens[] = {
        {"shop", [](Game& g) { createListGrp(g, "shop", 1); }},
        {"shop_outsider", [](Game& g) { createListGrp(g, "shop", 3); }},
        {"steal", [](Game& g) { createListGrp(g, "steal"); }},
        {"inventory", [](Game& g) { createListGrp(g, "inventory"); }, true},
        {"pets", [](Game& g) { createListGrp(g, "pets"); }, true},
        {"gangJobs", [](Game& g) { g.data.gangQuest.clear(); createListGrp(g, "gangJobs", 1); }, true},
        {"commonJobs", [](Game& g) { g.data.gangQuest.clear(); createListGrp(g, "commonJobs", 1); }, true},
        {"snitchJobs", [](Game& g) { g.data.gangQuest.clear(); createListGrp(g, "snitchJobs", 1); }},
        {"snitchHeld", [](Game& g) { fillQuests(g); createListGrp(g, "snitchJobs", 1); }},
        {"myJobs", [](Game& g) { fillQuests(g); createListGrp(g, "myJobs", 1); }},
        {"myJobs_scrolled", [](Game& g) { fillQuests(g); createListGrp(g, "myJobs", 1); }, true},
    };
    for (const char* language : {"en", "fr", "cn", "cnt"}) {
        // The language file holds a JSON string, hence the inner quotes. It is seeded before the
        // game starts, and each language gets a harness of its own.
        GameHarness harness({.documents = {{kLanguageFile, std::string("\"") + language + "\""}}});
        Game& game = harness.game();
        // The hook is replaced before `startNewGame`, so the arrival tutorial does not run during
        // the pictures.
        stageHooks(game).tutorialArrival.install([](Game&) {});
        startNewGame(game, kPlainPrisoner);
        GameData& data = game.data;
        data.charInfos.gang = "mobsters";
        data.gangRank = 2;
        // Three of every item outside the pets category make the inventory long enough to scroll.
        // Pets are held in `data.pets`, so they are left out here.
        for (const auto& category : game.table.allItems.categories)
            for (const std::string& item : category.items)
                if (category.name != "pets") data.inventory.push_back({item, 3});
        data.pets = {"petBunny"};
        createLocation(game, "bg_laundry");
        harness.ms(1000);
        game.sceneGrp.locationName = "laundry";
        for (const Screen& screen : screens) {
            SCOPED_TRACE(std::string(screen.name) + " " + language);
            screen.open(game);
            settle(harness);
            if (screen.scroll && game.listScrollView) {
                // The offset is negative towards the end of the list, and this one is far larger
                // than any list here, so no row heights need adding up.
                game.listScrollView->scrollToPosition(-100000, 0);
                harness.ms(100);
            }
            // Comparing with an empty vector, rather than testing for emptiness, makes a failure
            // print the texts that stand outside.
            EXPECT_EQ(textsOutside(game), std::vector<std::string>{});
            EXPECT_TRUE(harness.screenshot(out / (std::string(screen.name) + "_" + language + ".png")));
            rollHooks(game).closeRollDiceGrp(game, false);
            // A closing list stays for a little over 600 ms, so this wait lets it go before the
            // next screen opens.
            harness.ms(700);
        }
    }
}

}  // namespace
}  // namespace game::test
