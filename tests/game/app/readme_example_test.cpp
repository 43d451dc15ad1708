// The README's example script, played as it is written there on a first
// launch: its tap chooses French and its shot comes once the question is in.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/script.h"
#include "support/game_harness.h"

namespace game::test {
namespace {

// The text of the README's `printf '...' > run.txt` line, its "\n" made line ends.
std::string readmeScript() {
    std::ifstream readme(std::filesystem::path(QUARNEL_SOURCE_DIR) / "README.md");
    const std::string start = "    printf '";
    for (std::string line; std::getline(readme, line);) {
        if (!line.starts_with(start)) continue;
        std::string text = line.substr(start.size(), line.find("' > run.txt") - start.size());
        for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at))
            text.replace(at, 2, "\n");
        return text;
    }
    return "";
}

TEST(Readme, TheExampleScriptChoosesFrenchAndShowsTheQuestion) {
    std::istringstream text(readmeScript());
    const platform::Script script = platform::parseScript(text, "README.md");
    ASSERT_FALSE(script.steps.empty());
    ASSERT_EQ(script.steps.back().kind, platform::ScriptStep::Kind::shot);
    platform::Script beforeTheShot = script;
    beforeTheShot.steps.pop_back();

    GameHarness harness({.seed = 7, .firstLaunch = true});
    platform::runScript(harness.runtime(), beforeTheShot);
    Game& game = harness.game();
    ASSERT_NE(game.menuPage, nullptr);
    EXPECT_EQ(game.menuPage->myLan, "fr");
    EXPECT_EQ(game.menuPage->y, 0) << "the question has slid in by the shot";
    EXPECT_TRUE(game.menuPage->canClick);
}

}  // namespace
}  // namespace game::test
