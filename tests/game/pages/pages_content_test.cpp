/*
 * Checks what the gallery, the final page and the credits show for given game data. The final page
 * tests share one path: set up a character, change its data, save the record, open the page for
 * that head, then read its texts and pictures or leaf through it with the arrows. Hooks into the
 * menu are replaced by ones that note their calls. The last test loads a damaged history from
 * storage and leafs through all that can be opened.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "game/pages/pages_hooks.h"
#include "game/pages/credits_page.h"
#include "game/pages/final_page.h"
#include "game/pages/list_page.h"
#include "game/pages/record_writer.h"
#include "game/pages/titles_page.h"
#include "game/rules/logic/setup_character.h"
#include "game/rules/tables/texts.h"
#include "game/shell/storage.h"
#include "game/stage/location.h"
#include "platform/native.h"
#include "support/page_pictures.h"
#include "support/page_support.h"

namespace game {
namespace {

using test::GameHarness;
using test::pageShows;
using test::settle;
using test::tapNode;
using test::collectTexts;
using test::picturesNamed;

TEST(NickNameGallery, EarnedTitlesShowAtFullOpacityAndTheCountersAddUp) {
    GameHarness harness;
    Game& game = harness.game();
    const auto& table = game.texts.titles();
    // Two of the three ids are in the table, so the counter reads 2; the unknown one is not
    // counted. Index 21 falls on the second page of 20, which leaves one earned badge on the first
    // page.
    game.history.titles = {table[0].id, table[21].id, "titles_not_in_the_table"};
    createtitlesPage(game);
    settle(harness);
    EXPECT_TRUE(pageShows(game, game.texts.text("menuPage", 7) + "2/" + std::to_string(table.size())));

    // Opacity as drawn: the badges are the page's groups after the paper.
    int full = 0;
    int half = 0;
    for (const auto& child : game.skillPageGrp->children()) {
        // Pictures and texts placed directly on the page are passed over; only groups can be
        // badges.
        if (!dynamic_cast<platform::Group*>(child.get())) continue;
        (child->alpha == 1 ? full : half) += 1;
        if (child->alpha != 1) {
            EXPECT_EQ(child->alpha, 0.5);
        }
    }
    // One earned badge and 19 others fill the page of 20.
    EXPECT_EQ(full, 1);
    EXPECT_EQ(half, 19);
}

TEST(FinalPage, VictimAndNickNamePagesFollowTheRecord) {
    struct Case {
        int victims;
        int titles;
        int pages;
    };
    // A page holds up to 16 victims or 20 titles. Sixteen and twenty give 4 pages in all; one more
    // of each starts a further page for both, which makes 6. With neither there are still 3.
    for (const Case& c : {Case{0, 0, 3}, Case{17, 21, 6}, Case{16, 20, 4}}) {
        SCOPED_TRACE(c.pages);
        GameHarness harness;
        Game& game = harness.game();
        setupCharacter(game, 9);
        for (int n = 1; n <= c.victims; ++n) game.data.deadList.push_back(20 + n);
        for (int n = 1; n <= c.titles; ++n) game.data.titles.push_back(game.texts.titles()[n].id);
        saveRecord(game);
        createFinalPage(game, 9, {});
        settle(harness);
        int turns = 0;
        // The limit of ten turns ends the loop even if the right arrow should never disappear; the
        // longest case needs five.
        while (game.skillPageGrp->b_right->isVisible && turns < 10) {
            tapNode(harness, *game.skillPageGrp->b_right);
            settle(harness);
            ++turns;
        }
        EXPECT_EQ(game.skillPageGrp->currentNum, c.pages);
        EXPECT_TRUE(game.skillPageGrp->b_left->isVisible);
    }
}

TEST(FinalPage, AHeadWithoutARecordOpensNothingAndRaisedStatsShowTheirStart) {
    GameHarness harness;
    Game& game = harness.game();
    createFinalPage(game, 9, {});
    EXPECT_EQ(game.skillPageGrp, nullptr);

    setupCharacter(game, 9);
    // The value from the setup is the start. A raised value is shown with the start behind it in
    // brackets, so a start of 4 raised by 2 reads "6 (4)".
    const int start = game.data.charStats.str;
    game.data.charStats.str = start + 2;
    game.data.charInfos.deathRow = true;
    saveRecord(game);
    createFinalPage(game, 9, {});
    ASSERT_NE(game.skillPageGrp, nullptr);
    EXPECT_TRUE(pageShows(game, std::to_string(start + 2) + " (" + std::to_string(start) + ")"));
    EXPECT_TRUE(pageShows(game, game.texts.text("stats", "death")));
}

TEST(FinalPage, ARecordWithoutAnEndingHasNoHeadingAndOneDayReadsAsOne) {
    struct Case {
        std::string endResult;
        int days;
        std::string daysShown;
    };
    const Case cases[] = {{"", 1, "1 day"}, {"t_final_released", 2, "2 days"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.daysShown);
        GameHarness harness;
        Game& game = harness.game();
        setupCharacter(game, 9);
        game.data.myRecord.endResult = c.endResult;
        // The sentence and the current day get the same number, so the same text must appear
        // exactly twice on the page.
        game.data.myRecord.prisonSentence = c.days;
        game.data.myDay = c.days;
        saveRecord(game);
        createFinalPage(game, 9, {});
        settle(harness);
        ASSERT_NE(game.skillPageGrp, nullptr);
        // A heading picture is named after the ending, so an empty ending would ask for the bare
        // name ".png". For that case the next check looks for the same name and expects none; for
        // a named ending it expects one picture.
        EXPECT_TRUE(picturesNamed(*game.skillPageGrp, ".png").empty()) << "no picture of an empty name";
        EXPECT_EQ(picturesNamed(*game.skillPageGrp, c.endResult + ".png").size(), c.endResult.empty() ? 0u : 1u);
        std::vector<std::string> texts;
        collectTexts(*game.skillPageGrp, texts);
        EXPECT_EQ(std::count(texts.begin(), texts.end(), c.daysShown), 2) << "the sentence and the days served";
    }
}

TEST(FinalPage, TheBestGangTitleFollowsTheRankOrder) {
    struct Case {
        std::vector<std::string> titles;
        std::string best;
    };
    // A leader goes before another gang's captain, and of two members the gang decides.
    // titles_goodBoy has a place in the order too, while titles_boxer has none and alone gives an
    // empty result.
    const Case cases[] = {
        {{"titles_mobsters_captain", "titles_heartBreakers_leader"}, "titles_heartBreakers_leader"},
        {{"titles_heartBreakers_member", "titles_rosesAndGuns_member"}, "titles_rosesAndGuns_member"},
        {{"titles_boxer", "titles_goodBoy"}, "titles_goodBoy"},
        {{"titles_boxer"}, ""},
    };
    for (const Case& c : cases) {
        RecordFields record;
        record.titles = OneList<std::string>(c.titles);
        EXPECT_EQ(bestGangTitle(record), c.best);
    }
}

TEST(FinalPage, ClosingAfterAnEndingGoesToTheMainMenuWhereTheHallOfFameGuardSpeaks) {
    GameHarness harness;
    Game& game = harness.game();
    int menus = 0;
    std::vector<std::pair<int, std::string>> lines;
    // Besides counting, the replacement sets the scene to the main menu. The second visit depends
    // on that, since it must start from there.
    pagesHooks(game).returnToMainMenu.install([&menus](Game& game) {
        ++menus;
        game.sceneGrp.whichScene = "mainMenu";
    });
    pagesHooks(game).menuGuardSays.install([&lines](Game&, int guard, const std::string& text, const std::string&) {
        lines.emplace_back(guard, text);
    });
    setupCharacter(game, 9);
    createLocation(game, "bg_outdoor6");  // the ending comes in a location, not on the main menu
    saveRecord(game);
    game.sceneGrp.whichScene = "bg_outdoor6";  // the ending comes in a running game
    for (int visit = 1; visit <= 2; ++visit) {  // after the ending, then from the main menu
        createFinalPage(game, 9, {});
        settle(harness);
        tapNode(harness, *game.skillPageGrp->b_no);
        settle(harness);
        EXPECT_EQ(game.skillPageGrp, nullptr);
    }
    // Two closings give one return and one line: the first happens in a location and leads to the
    // menu, the second finds the menu already there and sets off neither.
    EXPECT_EQ(menus, 1);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], std::make_pair(3, game.texts.text("menuPage", 8)));
}

TEST(CreditsPage, ItsLinksOpenTheirAddressesAndLeaveThePageOpen) {
    GameHarness harness;
    Game& game = harness.game();
    createCreditsPage(game);
    settle(harness);
    EXPECT_TRUE(pageShows(game, "1/6"));
    EXPECT_TRUE(pageShows(game, game.texts.text("gadrine", 1)));
    // The first entry's profile icon.
    const auto& firstLink = creditPages()[0].entries[0].links[0];
    // The icon is found by the picture name the text tables give for it. The search stops at the
    // first match, so just one link is tapped.
    for (const auto& child : game.skillPageGrp->children()) {
        auto picture = dynamic_cast<platform::Image*>(child.get());
        if (!picture || picture->name != game.texts.picture(firstLink.icon + ".png")) continue;
        const auto bounds = picture->contentBounds();
        EXPECT_DOUBLE_EQ(bounds.xMax - bounds.xMin, 80);
        EXPECT_DOUBLE_EQ(bounds.yMax - bounds.yMin, 80);
        tapNode(harness, *picture);
        break;
    }
    // The native layer notes its calls in order, so the last one is what the tap caused.
    const auto& calls = game.runtime.native().calls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back().kind, platform::NativeCall::Kind::OpenUrl);
    EXPECT_EQ(calls.back().url, firstLink.address);
    EXPECT_NE(game.skillPageGrp, nullptr);

    createCreditsPage(game, kCreditsPages, "right");
    settle(harness);
    EXPECT_FALSE(game.skillPageGrp->b_right->isVisible);
    EXPECT_TRUE(pageShows(game, "6/6"));
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// A stored History whose records name inmates, skills, titles and endings the
// game does not have: every page of every record opens and the rest shows.
TEST(FinalPage, EveryPageOfAHostileHistoryOpensAndKeepsWhatIsSound) {
    // The records mix heads and inmates outside the roster, values of the wrong type, repeated
    // zeros and a number far too large for an int. The sound entries among them are inmates 7 and
    // 8 in the record of head 1, and inmate 9 behind the zeros in that of head 2.
    const char* history = R"({"prisoner": [
        {},
        {"head": 500, "escapeTeam": [3]},
        {"head": -1},
        {"head": 1, "escapeTeam": [0, 500, -3, 7], "abandoned": [500, 7], "deadList": [103, 2147483647, 8]},
        {"head": 2, "deadList": [0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 9], "skills": ["noSkill", 4],
         "titles": ["titles_nope", ""], "endResult": "../t_nothing", "charStats": {"name": 3}},
        {"head": 3, "escapeTeam": "all", "deadList": {"a": 1}, "myDay": -5, "prisonSentence": 1e300}
    ]})";
    GameHarness harness({.documents = {{kHistoryFile, history}}});
    Game& game = harness.game();
    createListGrp(game, kHallOfFameList);
    settle(harness);
    // All six records keep a row in the list, including those whose page cannot be opened.
    ASSERT_EQ(game.listScroll.myItemArray.size(), 6);
    const std::map<int, std::vector<std::string>> shown = {
        {1, {game.roster.prisoner(7).charStats.name, game.roster.prisoner(8).charStats.name}},
        {2, {game.roster.prisoner(9).charStats.name}},
    };
    for (const PrisonerRecord& record : game.history.prisoner) {
        SCOPED_TRACE(record.head);
        createFinalPage(game, record.head, {});
        settle(harness);
        // A head outside the roster, such as 500 or -1, opens no page, so there is nothing to leaf
        // through or to close.
        if (!isRosterPrisoner(record.head)) {
            EXPECT_EQ(game.skillPageGrp, nullptr);
            continue;
        }
        ASSERT_NE(game.skillPageGrp, nullptr);
        std::vector<std::string> expected = shown.contains(record.head) ? shown.at(record.head) : std::vector<std::string>{};
        for (int turns = 0; turns < 10; ++turns) {
            // Names are struck off as they turn up, since they may stand on different pages. This
            // happens before the arrow is checked, so that the last page is read too.
            std::erase_if(expected, [&](const std::string& name) { return pageShows(game, name); });
            if (!game.skillPageGrp->b_right->isVisible) break;
            tapNode(harness, *game.skillPageGrp->b_right);
            settle(harness);
        }
        EXPECT_TRUE(expected.empty());
        tapNode(harness, *game.skillPageGrp->b_no);
        settle(harness);
        EXPECT_EQ(game.skillPageGrp, nullptr);
    }
    EXPECT_NE(harness.document(kHistoryFile).find("500"), std::string::npos);  // the file is kept as it was
}

}  // namespace
}  // namespace game
