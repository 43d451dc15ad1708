/*
 * Opens fourteen page states in each of three languages and writes a PNG of each, 42 in all. Every
 * picture gets its own harness, whose game is filled with a character, titles, a skill, an escape
 * team and a saved record before the page opens, so that no picture depends on the one before it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "game/pages/credits_page.h"
#include "game/pages/final_page.h"
#include "game/pages/language_page.h"
#include "game/pages/list_page.h"
#include "game/pages/menu_page.h"
#include "game/pages/stats_page.h"
#include "game/pages/record_writer.h"
#include "game/pages/titles_page.h"
#include "game/rules/logic/setup_character.h"
#include "game/rules/tables/texts.h"
#include "game/shell/storage.h"
#include "support/page_support.h"

namespace game {
namespace {

using test::GameHarness;

// Saves every page screen in three languages under the build's test output.
TEST(PageScreenshots, EveryPageInEnglishFrenchAndTraditionalChinese) {
    const std::filesystem::path out = std::filesystem::path(QUARNEL_TEST_OUTPUT) / "pages";
    std::filesystem::create_directories(out);
    // The final2 entry opens the first page, lets 700 ms pass for its slide, sets the page number
    // to 2 and opens again with a direction, which is how it gets to the second page without a
    // tap.
    const std::pair<const char*, std::function<void(Game&)>> screens[] = {
        {"gallery", [](Game& game) { createtitlesPage(game); }},
        {"credits1", [](Game& game) { createCreditsPage(game); }},
        {"credits2", [](Game& game) { createCreditsPage(game, 2); }},
        {"credits6", [](Game& game) { createCreditsPage(game, 6); }},
        {"credits5", [](Game& game) { createCreditsPage(game, 5); }},
        {"final1", [](Game& game) { createFinalPage(game, 9, {}); }},
        {"final1_unsaved", [](Game& game) { createFinalPage(game, 9, {}, true); }},
        {"final2", [](Game& game) { createFinalPage(game, 9, {}); game.runtime.advance(700); game.skillPageGrp->currentNum = 2; createFinalPage(game, 9, "right"); }},
        {"menu", [](Game& game) { createMenuPage(game); }},
        {"quit", [](Game& game) { createMenuPage(game, nullptr, true); }},
        {"languages", [](Game& game) { createLanguagePage(game); }},
        {"language_fr", [](Game& game) { createLanguagePage(game, nullptr, "fr"); }},
        {"stats", [](Game& game) { createStatsPage(game, "str", 4, 8, game.texts.text("rollDice", "your")); }},
        {"hallOfFame", [](Game& game) { createListGrp(game, kHallOfFameList); }},
    };
    for (const char* language : {"en", "fr", "cnt"}) {
        for (const auto& [name, open] : screens) {
            // The language is handed over as a stored document holding a JSON string, hence the
            // inner quotes: the content for French is "fr" with its quotation marks.
            GameHarness harness({.documents = {{kLanguageFile, std::string("\"") + language + "\""}}});
            Game& game = harness.game();
            setupCharacter(game, 9);
            game.data.titles = {"titles_goodBoy", "titles_boxer"};
            game.data.charInfos.skills.push_back("chess");
            game.data.escapeTeam = {20, 21, 22};
            game.data.myRecord.endResult = "t_final_released";
            // The record has to be saved after the fields above are set and before the page opens,
            // because the final page for head 9 is built from the saved record.
            saveRecord(game);
            open(game);
            test::settle(harness);
            EXPECT_TRUE(harness.screenshot(out / (std::string(name) + "_" + language + ".png")));
        }
    }
}

}  // namespace
}  // namespace game
