/*
 * Takes a picture of four menu screens in each of three languages, twelve PNG files in all. Each
 * screen pairs a name, which becomes part of the file name, with a closure that taps its way there
 * from a newly started menu. The closures for the locked and the prisoner screen build on the one
 * that opens the selection.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "support/menu_fixture.h"
#include "support/page_support.h"

namespace game::test {
namespace {

using MenuScreenshots = MenuTest;

// Saves the main menu and its pages in three languages under the build's test output.
TEST_F(MenuScreenshots, TheMenuAndItsPagesInEnglishFrenchAndTraditionalChinese) {
    const std::filesystem::path out = std::filesystem::path(QUARNEL_TEST_OUTPUT) / "menu";
    std::filesystem::create_directories(out);
    // ASSERT_TRUE returns from the lambda it stands in, which is why these closures return
    // nothing.
    const auto selection = [this] {
        ASSERT_TRUE(tapGuard(kNewGameGuard));
        harness->ms(kPageArrivesMs);
    };
    const std::pair<const char*, std::function<void()>> screens[] = {
        {"home", [] {}},
        {"selection", selection},
        {"locked",
         [&] {
             selection();
             ASSERT_TRUE(tapArrow(scene().b_walk_right));
             harness->ms(kPageArrivesMs);
         }},
        {"prisoner",
         [&] {
             selection();
             ASSERT_TRUE(harness->tapReachable(scene().menu->newGameCharArray.front()));
             settle(*harness);
         }},
        {"hallOfFame",
         [this] {
             ASSERT_TRUE(tapGuard(kHistoryGuard));
             harness->ms(kPageArrivesMs);
         }},
    };
    for (const char* language : {"en", "fr", "cnt"}) {
        for (const auto& [name, show] : screens) {
            SCOPED_TRACE(std::string(name) + " " + language);
            // Starting again for every picture lets each closure count on the menu, not on the
            // page the previous one opened.
            start({{kHistoryFile, historyFile({3, 12, 40}, 1)}}, language);
            show();
            EXPECT_TRUE(harness->screenshot(out / (std::string(name) + "_" + language + ".png")));
        }
    }
}

}  // namespace
}  // namespace game::test
