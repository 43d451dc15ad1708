#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/shell/storage.h"
#include "support/own_cell_fixture.h"

namespace game::test {
namespace {

// The four-men cell at night with pets and cellmates, and the night report's
// first line, in English and Simplified Chinese, under the build's test output.
TEST(OwnCellScreenshots, TheFourMenCellAtNightInEnglishAndChinese) {
    const std::filesystem::path out = std::filesystem::path(QUARNEL_TEST_OUTPUT) / "own_cell";
    std::filesystem::create_directories(out);
    for (const char* language : {"en", "cn"}) {
        OwnCellGame night({.documents = {{kLanguageFile, std::string("\"") + language + "\""}}});
        night.data().petsAllowed = true;
        night.data().pets = {"petParrot", "petSkinnyCat", "petCreeper", "petMouse"};
        night.data().petBonus = true;
        night.data().weeklyReset.eatFood = true;
        night.enterCell("cell1", 22);
        night.harness.ms(2000);  // the bars have come down
        EXPECT_TRUE(night.harness.screenshot(out / (std::string("cell1_night_") + language + ".png")));
        // Missing pictures are drawn as opaque placeholders: without the front layers the people show.
        for (const auto& layer : night.frontLayers()) layer->isVisible = false;
        EXPECT_TRUE(night.harness.screenshot(out / (std::string("cell1_inside_") + language + ".png")));
        night.press("sleep");
        night.harness.ms(500);
        EXPECT_TRUE(night.harness.screenshot(out / (std::string("cell1_sleep_") + language + ".png")));
    }
}

}  // namespace
}  // namespace game::test
