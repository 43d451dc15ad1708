// A game saved through the game's own save point continues after a restart
// on the same documents directory, where it stood.
#include <gtest/gtest.h>

#include "game/rules/tables/game_table.h"
#include "game/shell/game_data_file.h"
#include "game/stage/game_start.h"
#include "game/stage/location.h"
#include "game/stage/main_menu.h"
#include "support/game_harness.h"
#include "support/menu_fixture.h"
#include "support/storage_temp_dir.h"

namespace game::test {
namespace {

TEST(Continue, ARestartOnTheSameDocumentsContinuesTheSavedGameWhereItStood) {
    // Declared outside the inner block, so the directory and its save outlive the first game.
    platform::test::TempDir documents;
    GameData before;
    {
        // The block's end destroys this harness before the second one starts, which makes it a
        // true restart: only what reached the documents directory can come back.
        GameHarness first({.seed = 3, .documentsDir = documents.path()});
        Game& game = first.game();
        EXPECT_EQ(game.sceneGrp.whichScene, "mainMenu");
        startGame(game, false, 57);  // the prisoner selection's new game
        game.data.myTime = 15;
        game.data.money = 321;
        game.data.location = {"bg_cell2", 2};
        createLocation(game, "bg_cell2");
        first.ms(1000);
        ASSERT_TRUE(saveGameData(game));
        // Copied after the save, so it also holds whatever saving itself changed in the data.
        before = game.data;
    }
    // Another seed, so equal stats and relations below must come from the file and not from the
    // same random rolls made twice.
    GameHarness second({.seed = 4, .documentsDir = documents.path()});
    Game& game = second.game();
    EXPECT_EQ(game.sceneGrp.whichScene, "mainMenu");  // the menu opens over the saved game
    EXPECT_EQ(game.data.charInfos.head, 57);
    EXPECT_TRUE(game.table.isLoadGame);

    second.ms(kGuardsArriveMs);
    // kLoadGameGuard counts from 1 and the array from 0, hence the - 1.
    ASSERT_TRUE(second.tapReachable(game.sceneGrp.guardCharArray.at(kLoadGameGuard - 1)));  // the load-game sign
    second.ms(1000);
    EXPECT_EQ(game.sceneGrp.whichScene, "bg_cell2");
    ASSERT_TRUE(game.sceneGrp.mainChar);
    EXPECT_EQ(game.sceneGrp.mainChar->charNum, 57);
    EXPECT_EQ(game.topNavGrp.timer_t->text, "3:00 PM");
    EXPECT_EQ(game.topNavGrp.money_t->text, "$321");
    // Continuing counts itself: the record is one higher than in the saved data.
    EXPECT_EQ(game.data.myRecord.loadGame, before.myRecord.loadGame + 1);
    EXPECT_EQ(game.data.location, before.location);
    EXPECT_EQ(game.data.myDay, before.myDay);
    EXPECT_EQ(game.data.sentenceDay, before.sentenceDay);
    EXPECT_EQ(game.data.stats, before.stats);
    EXPECT_EQ(game.data.relationPrisoner, before.relationPrisoner);
    EXPECT_EQ(game.data.sortPpl, before.sortPpl);
}

}  // namespace
}  // namespace game::test
