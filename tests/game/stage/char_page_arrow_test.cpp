/*
 * Feeds the next-page arrow one touch phase at a time and records each page it asks for, showing
 * that only an ended touch turns the page, and only when no earlier page is still sliding away.
 */
#include <gtest/gtest.h>

#include "game/stage/char_page_arrow.h"
#include "support/game_harness.h"

namespace game::test {
namespace {

TEST(NextCharPage, TurnsOnATouchsEndOnlyWhileNoPageSlidesAway) {
    GameHarness harness;
    Game& game = harness.game();
    std::vector<std::pair<int, std::string>> built;
    game.hooks.createCharPage = [&built](Game&, std::optional<int> page, const std::string& direction) {
        built.emplace_back(page.value_or(0), direction);
    };
    game.skillPageGrp = std::make_shared<PageGroup>();
    game.skillPageGrp->currentNum = 2;
    platform::TouchEvent touch{.phase = platform::TouchPhase::began};
    // The handler answers true whether or not it turns the page, so only the recorded builds tell
    // the cases apart.
    EXPECT_TRUE(nextCharPage_f(game, touch));
    touch.phase = platform::TouchPhase::ended;
    game.skillPageGrp2 = std::make_shared<PageGroup>();  // the last turn still runs
    EXPECT_TRUE(nextCharPage_f(game, touch));
    EXPECT_TRUE(built.empty());
    game.skillPageGrp2.reset();
    EXPECT_TRUE(nextCharPage_f(game, touch));
    EXPECT_EQ(game.skillPageGrp->currentNum, 3);
    EXPECT_EQ(built, (std::vector<std::pair<int, std::string>>{{3, "right"}}));
}

}  // namespace
}  // namespace game::test
