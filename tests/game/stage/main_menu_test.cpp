/*
 * Runs the main menu as the place it is: six guards walk in carrying boards, and a tap on one
 * starts, continues or shows something. What a tap or an arrival leads to depends on the Language,
 * Data and History files, so the tests restart the harness with chosen documents and compare the
 * outcome with and without them. Taps count only once the first guard has arrived, so time has to
 * pass before a sign is used. The last tests cover the header and entering the menu from a running
 * game.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "game/rules/tables/game_table.h"
#include "game/rules/tables/roster.h"
#include "game/rules/tables/texts.h"
#include "game/shell/game_data_file.h"
#include "game/stage/location.h"
#include "game/stage/main_menu.h"
#include "support/menu_fixture.h"
#include "platform/image.h"

namespace game::test {
namespace {

using MainMenu = MenuTest;

TEST_F(MainMenu, FirstLaunchWritesTheLanguageAndOpensTheListWhileTheFileIsMissing) {
    harness = std::make_unique<GameHarness>(HarnessOptions{.seed = 3, .firstLaunch = true});
    harness->ms(kGuardsArriveMs);
    // The file holds a JSON string, so the quotation marks are part of its content.
    EXPECT_EQ(harness->document(kLanguageFile), R"("en")");
    EXPECT_EQ(harness->documentNames(), (std::vector<std::string>{kLanguageFile}));  // the rest only in memory
    EXPECT_EQ(game().history.version, kGameVersion);
    EXPECT_EQ(game().history.rateItReminder, 1);
    EXPECT_EQ(bubbleLine(game()), "");  // no notice without a History file
    ASSERT_TRUE(game().menuPage) << "the language list";

    harness->back();  // closes the list
    harness->ms(1000);
    ASSERT_FALSE(game().menuPage);
    // The list was closed and the game is no longer starting up, so the missing file alone has to
    // bring it back when the menu is built again. The build also writes the file anew.
    std::filesystem::remove(harness->documentsDir() / kLanguageFile);
    createLocation(game(), "mainMenu");
    EXPECT_TRUE(game().menuPage) << "again while the file is missing";
    EXPECT_EQ(harness->document(kLanguageFile), R"("en")");
}

TEST_F(MainMenu, SixStaffMembersWalkInWithTheirBoardsAndTakeTapsOnceTheFirstArrives) {
    // With a Language file present the language list stays closed and does not cover the guards.
    harness = std::make_unique<GameHarness>(HarnessOptions{.seed = 3, .documents = {{kLanguageFile, R"("en")"}}});
    harness->ms(300);
    EXPECT_FALSE(scene().menu->menuCanClick);
    // The tap does reach the guard, as the assert shows, so the page that fails to open is due to
    // menuCanClick and not to a miss.
    ASSERT_TRUE(tapGuard(kCreditsGuard));
    EXPECT_EQ(game().skillPageGrp, nullptr) << "a tap before the first guard arrives does nothing";
    harness->ms(kGuardsArriveMs);
    EXPECT_TRUE(scene().menu->menuCanClick);

    struct Expected {
        int slot;
        double x, depth;
        std::string board;
    };
    // Listed by position, the order in which the guards are kept, which is not the order of their
    // slots: position 3 is slot 4, position 4 is slot 3 and position 6 is slot 10.
    const std::vector<Expected> guards = {{1, 50, 75, "signBoard_newGame.png"},  {2, 140, 65, "signBoard_loadGame.png"},
                                          {4, 200, 30, "signBoard_history.png"}, {3, 275, 1, "signBoard_nickNames.png"},
                                          {6, 270, 75, "signBoard_credits.png"}, {10, 80, 5, "signBoard_special.png"}};
    ASSERT_EQ(scene().guardCharArray.size(), guards.size());
    for (int position = 1; position <= 6; ++position) {
        const Expected& want = guards[static_cast<std::size_t>(position - 1)];
        const CharFigure& figure = *guard(position);
        EXPECT_EQ(figure.charNum, want.slot);
        EXPECT_DOUBLE_EQ(figure.x, want.x);
        // Depth is added to the scene's bgY, so a guard with a larger depth stands lower on the
        // screen.
        EXPECT_DOUBLE_EQ(figure.y, scene().bgY + want.depth);
        ASSERT_TRUE(figure.mySignBoard);
        EXPECT_EQ(figure.mySignBoard->name, "en/" + want.board);
        // The board hangs on the body group, so it moves with the guard, and is mirrored with him
        // unless it corrects for that.
        EXPECT_EQ(figure.mySignBoard->parent(), figure.bodyGrp.get());
    }
    // The value while no history page is open. A later test sees it become 0 when the pages open.
    EXPECT_EQ(scene().menu->newCharCount, -10);
}

TEST_F(MainMenu, TheLoadGameSignContinuesOnlyWhenADataFileExisted) {
    start();
    // Changed before saving, so that a continued game can be recognised by the place in which it
    // opens.
    game().data.location = {"bg_outdoor3", 3};
    ASSERT_TRUE(saveGameData(game()));
    const std::string saved = harness->document(kDataFile);
    for (const bool withSave : {false, true}) {
        SCOPED_TRACE(withSave);
        std::map<std::string, std::string> documents = {{kLanguageFile, R"("en")"}};
        // Both rounds differ in this one document, so the notice in the first and the change of
        // place in the second come from the Data file alone.
        if (withSave) documents[kDataFile] = saved;
        start(documents);
        ASSERT_TRUE(tapGuard(kLoadGameGuard));
        EXPECT_EQ(bubbleLine(game()), withSave ? "" : game().texts.text("menuPage", 3));
        harness->ms(1000);
        EXPECT_EQ(scene().whichScene, withSave ? "bg_outdoor3" : "mainMenu") << "the saved game where it stands";
        // The header has to go when the game continues and stay when the tap brought only a
        // notice.
        EXPECT_EQ(game().topMainMenuGrp.group == nullptr, withSave);
    }
}

TEST_F(MainMenu, TheHistorySignOpensThePagesOnlyWithARecord) {
    for (const bool withRecord : {false, true}) {
        SCOPED_TRACE(withRecord);
        // The list is the History file's record. With 12 in it the pages open and show that
        // number; when it is empty the guard speaks instead.
        start({{kLanguageFile, R"("en")"}, {kHistoryFile, historyFile(withRecord ? OneList<int>{12} : OneList<int>{}, 0)}});
        ASSERT_TRUE(tapGuard(kHistoryGuard));
        harness->ms(kPageArrivesMs);
        EXPECT_EQ(scene().menu->newCharCount, withRecord ? 0 : -10);
        EXPECT_EQ(bubbleLine(game()), withRecord ? "" : game().texts.text("menuPage", 4));
        EXPECT_EQ(pageNumbers(), withRecord ? std::vector<int>{12} : std::vector<int>{});
    }
}

TEST_F(MainMenu, TheGuardsNoticeOnArrivalAndTheRateItCounter) {
    struct Case {
        std::string name;
        std::optional<std::string> history;  // none: no History file
        int speaker;                         // 0: nobody speaks
        std::string line;
        std::optional<int> reminderAfter;
    };
    const std::string newVersion = "New version 1.6.1! Fresh paint on the walls.";
    // The counter goes up by one on each entry, as from 2 to 3, and goes back to 1 when the file
    // holds 6, with or without a request. The request also needs three goals. An older version
    // resets the counter as well, and 100 stays as it is.
    const std::vector<Case> cases = {
        {"no History file", std::nullopt, 0, "", 1},
        {"an older version", historyFile({}, 5, "1.5.0", 5), kNewGameGuard, newVersion, 1},
        {"the sixth home state with three goals", historyFile({}, 3, kGameVersion, 6), kNickNamesGuard,
         "Like it in here? Rate us!", 1},
        {"two goals", historyFile({}, 2, kGameVersion, 6), 0, "", 1},
        {"counting", historyFile({}, 3, kGameVersion, 2), 0, "", 3},
        {"rated", historyFile({}, 9, kGameVersion, 100), 0, "", 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::map<std::string, std::string> documents = {{kLanguageFile, R"("en")"}};
        // Leaving the document out is different from an empty history: without a file there is no
        // talk of a new version.
        if (c.history) documents[kHistoryFile] = *c.history;
        start(documents);
        EXPECT_EQ(bubbleLine(game()), c.line);
        if (c.speaker) {
            EXPECT_EQ(bubbleSpeaker(game()), guard(c.speaker));
        }
        EXPECT_EQ(game().history.rateItReminder, c.reminderAfter);
        // Holds for an older file too, so the news of a version is given once.
        EXPECT_EQ(game().history.version, kGameVersion);
    }
}

TEST_F(MainMenu, BoardsReadLeftToRightWhicheverWayTheirGuardsFace) {
    start();
    CharFigure& figure = *guard(kCreditsGuard);
    // A left-facing body is mirrored, and the board's own -1 cancels that, as -1 times -1 is 1.
    // Turning back to the left a second time shows that the correction follows the guard in both
    // directions.
    for (const bool left : {true, false, true}) {
        figure.faceLeft(left);
        // The board's scale is brought up to date by a frame, not by faceLeft itself.
        harness->frames(1);
        EXPECT_EQ(figure.mySignBoard->xScale, left ? -1 : 1);
    }
}

TEST_F(MainMenu, TheHeaderShowsTheLanguageAndTheGoalsAndSwallowsTouches) {
    const std::vector<std::pair<std::string, std::string>> buttons = {
        {"en", "b_language_en1.png"}, {"fr", "b_language_fr1.png"}, {"cn", "b_language_cn1.png"}, {"cnt", "b_language_cnt1.png"}};
    for (const auto& [language, picture] : buttons) {
        SCOPED_TRACE(language);
        start({{kHistoryFile, historyFile({}, 4)}}, language);
        // A reference into the current game, so it must not be used after the next start replaces
        // the harness.
        const TopMainMenuGrp& header = game().topMainMenuGrp;
        ASSERT_TRUE(header.group);
        EXPECT_EQ(header.languageButton->name, picture);
        EXPECT_EQ(header.text1->text, game().texts.text("menuPage", 1));
        // The 4 is the goal count written into the History file above, joined to the end of the
        // translated label.
        EXPECT_EQ(header.text3->text, game().texts.text("selectPrisoner", 3) + "4");
    }
    // Makes sure the list is closed beforehand, so that the page seen after the tap was opened by
    // it.
    ASSERT_FALSE(game().menuPage);
    ASSERT_TRUE(harness->tapReachable(game().topMainMenuGrp.languageButton));
    EXPECT_TRUE(game().menuPage) << "the language list";
}

TEST_F(MainMenu, EnteredFromARunningGameTheEscapeIsOverAndTheWardenHasHisHead) {
    start();
    // Leaves an escape half done, with a disguise, some progress and the warden led away, all of
    // which the menu has to undo.
    game().table.escapingNow = true;
    game().table.changeCloth = "guard";
    game().table.escapeProgress = 3;
    game().roster.setWardenLedAway(true);
    // Held so that the old header can be checked after the game has replaced it. Entering the menu
    // again makes a new one and does not reuse this.
    const auto oldHeader = game().topMainMenuGrp.group;
    createLocation(game(), "mainMenu");
    EXPECT_FALSE(game().table.escapingNow);
    EXPECT_EQ(game().table.changeCloth, "");
    EXPECT_EQ(game().table.escapeProgress, 0);
    // Guard 11 shows the head of his own number again, which he does not while led away.
    EXPECT_EQ(game().roster.guardHead(11), "11");
    EXPECT_NE(game().topMainMenuGrp.group, oldHeader);
    EXPECT_TRUE(oldHeader->isRemoved());
}

}  // namespace
}  // namespace game::test
