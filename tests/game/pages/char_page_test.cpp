// The character page: who its lists hold, how many pages it has, and what
// its fixed pages show of the running game.
#include "game/pages/char_page.h"

#include <gtest/gtest.h>

#include "game/core/contains.h"
#include "game/interface/bars.h"
#include "game/rules/logic/char_page_people.h"
#include "game/rules/tables/game_table.h"
#include "game/rules/tables/roster.h"
#include "game/rules/tables/texts.h"
#include "game/shell/storage.h"
#include "support/new_game_fixture.h"
#include "support/page_pictures.h"
#include "support/page_support.h"

namespace game {
namespace {

using test::pageShows;
using test::settle;

// Works on a freshly started game whose data each case changes directly. A page shows the data as
// it was when the page was made, so changes are followed by reopen.
class CharPage : public test::NewGameTest {
protected:
    // Every prisoner present, in roster order (the gangless are listed as a whole and in halves).
    std::vector<int> everyonePresent() {
        std::vector<int> all;
        for (const auto& [key, list] : data().sortPpl)
            for (int n : list) all.push_back(n);
        // std::unique only drops neighbours that are equal, so the numbers have to be sorted
        // first.
        std::sort(all.begin(), all.end());
        all.erase(std::unique(all.begin(), all.end()), all.end());
        return all;
    }
    // Takes the shown page and its blocker away at once instead of closing it, so no closing slide
    // has to be waited out, then opens the given page and lets it arrive.
    void reopen(int page) {
        if (game.skillPageGrp) {
            game.skillPageGrp->blocker->removeSelf();
            game.skillPageGrp->removeSelf();
            game.skillPageGrp = nullptr;
        }
        createCharPage(game, page);
        settle(harness);
    }
    // Searches the page's whole node tree, depth first, for a text node with exactly this content
    // and returns the first, or null if there is none. The page owns the node, so the pointer must
    // not be kept across reopen.
    const platform::Text* textShowing(const std::string& text) const {
        std::vector<const platform::Text*> found;
        std::function<void(const platform::Node&)> walk = [&](const platform::Node& node) {
            if (auto shown = dynamic_cast<const platform::Text*>(&node); shown && shown->text == text) found.push_back(shown);
            if (auto group = dynamic_cast<const platform::Group*>(&node))
                for (const auto& child : group->children()) walk(*child);
        };
        walk(*game.skillPageGrp);
        return found.empty() ? nullptr : found.front();
    }
};

// Tests both sides of each limit: 100 makes a friend and 99 does not, -40 makes an enemy and -39
// does not.
TEST_F(CharPage, FriendsAndEnemiesAreThePresentAndTheVictimsAtTheirThresholds) {
    const auto present = everyonePresent();
    ASSERT_GE(present.size(), 6u);
    // Sets every relation to 0, which is neither friend nor enemy, so only the values set below
    // can put someone on a list.
    data().relationPrisoner = OneList<int>(data().relationPrisoner.size(), 0);
    data().relationPrisoner[present[0]] = 100;
    data().relationPrisoner[present[1]] = 99;
    data().relationPrisoner[present[2]] = -39;
    data().relationPrisoner[present[3]] = -40;
    // Finds the lowest number that is neither among the present nor the player's own, to show that
    // a relation of 100 is not enough by itself.
    int absent = 1;
    while (contains(present, absent) || absent == data().charInfos.head) ++absent;
    data().relationPrisoner[absent] = 100;           // neither present nor a victim
    data().relationPrisoner[data().charInfos.head] = 100;  // never his own friend
    data().deadList = {present[4]};
    data().relationPrisoner[present[4]] = 120;        // a victim can be a friend too
    const CharPagePeople people = charPagePeople(data());
    EXPECT_EQ(people.friends, (OneList<int>{present[0], present[4]}));
    EXPECT_EQ(people.enemies, (OneList<int>{present[3]}));
    EXPECT_EQ(people.deadNum, 1);
}

// The total is 6 fixed pages, then friends at 16 to a page, enemies, victims, and nick-names at 20
// to a page. With 17 friends, no enemies, 3 victims and 21 nick-names that is 6 + 2 + 1 + 1 + 2 =
// 12.
TEST_F(CharPage, PagesCountFixedPagesPeopleAndNickNames) {
    const auto present = everyonePresent();
    ASSERT_GE(present.size(), 20u);
    data().relationPrisoner = OneList<int>(data().relationPrisoner.size(), 0);
    for (int n = 0; n < 17; ++n) data().relationPrisoner[present[static_cast<std::size_t>(n)]] = 100;
    // These three come after the 17 friends in the list and keep a relation of 0, so they count as
    // victims alone.
    data().deadList = {present[17], present[18], present[19]};
    for (int n = 0; n < 21; ++n) data().titles.push_back("titles_goodBoy");
    reopen(1);
    EXPECT_TRUE(pageShows(game, "1/12"));
    struct Step {
        int page;
        const char* header;
        int people;
    };
    // Page 9 is the enemies' page and is there although nobody is on it; pages 8 and 12 hold the
    // one entry that did not fit on the page before.
    const Step steps[] = {{7, "charPageInfo_8.png", 16}, {8, "charPageInfo_8.png", 1}, {9, "charPageInfo_9.png", 0},
                          {10, "t_finalPage_victims.png", 3}, {11, "t_nickNames.png", 20}, {12, "t_nickNames.png", 1}};
    for (const Step& step : steps) {
        reopen(step.page);
        const PageGroup& page = *game.skillPageGrp;
        EXPECT_EQ(test::picturesNamed(page, step.header).size(), 1u) << step.page;
        const auto portraits = test::picturesNamed(page, "photoBG.png").size();
        const auto badges = test::picturesNamed(page, "b_btm7.png").size();
        // The nick-name pages show badges and the people pages show photos, so the header decides
        // which picture is counted.
        EXPECT_EQ(static_cast<int>(step.header == std::string("t_nickNames.png") ? badges : portraits), step.people)
            << step.page;
        EXPECT_EQ(page.b_right->isVisible, step.page < 12) << step.page;
        EXPECT_TRUE(page.b_left->isVisible);
    }

    // With all four lists empty each still takes one page, so the total is 6 + 4 = 10.
    data().titles.clear();
    data().deadList.clear();
    data().relationPrisoner = OneList<int>(data().relationPrisoner.size(), 0);
    reopen(10);
    EXPECT_TRUE(pageShows(game, "10/10"));
    // The last page has no arrow to the right and the first has none to the left.
    EXPECT_FALSE(game.skillPageGrp->b_right->isVisible);
    reopen(1);
    EXPECT_FALSE(game.skillPageGrp->b_left->isVisible);
}

TEST_F(CharPage, ARaisedStatShowsItsStartInLightBlue) {
    const int start = game.roster.prisoner(data().charInfos.head).charStats.str;
    data().charStats.str = start + 2;
    // Keeps this stat at its starting value, so that strength is the one set up as raised.
    data().charStats.agi = game.roster.prisoner(data().charInfos.head).charStats.agi;
    reopen(1);
    // A raised stat reads as the present value with the start in brackets, for example "7 (5)" for
    // a start of 5.
    const auto* raised = textShowing(std::to_string(start + 2) + " (" + std::to_string(start) + ")");
    ASSERT_NE(raised, nullptr);
    EXPECT_EQ(raised->fill.b, 1);
    EXPECT_EQ(game.skillPageGrp->barArray.size(), 4u);
}

// A relation of 35 has passed the milestones of 20 and 30, texts 6 and 5, but not that of 40, text
// 4. The entries run from the highest milestone down, hence blue from entry 5 on.
TEST_F(CharPage, TheGuardsMilestonesTurnBlueFromTheirRelation) {
    data().gangRelation[5] = 35;
    reopen(kGuardsPage);
    for (int entry = 2; entry <= 6; ++entry) {
        const std::string text = game.texts.text("snitchInfo", entry);
        // the first line of the wrapped text carries its colour
        const platform::Text* line = nullptr;
        std::function<void(const platform::Node&)> walk = [&](const platform::Node& node) {
            // Wrapping cuts an entry into several text nodes, so the node wanted is the first one
            // that the entry begins with. Empty nodes are passed over because every text begins
            // with the empty one.
            if (auto shown = dynamic_cast<const platform::Text*>(&node); shown && !line && !shown->text.empty() && text.rfind(shown->text, 0) == 0)
                line = shown;
            if (auto group = dynamic_cast<const platform::Group*>(&node))
                for (const auto& child : group->children()) walk(*child);
        };
        walk(*game.skillPageGrp);
        ASSERT_NE(line, nullptr) << entry;
        EXPECT_EQ(line->fill.b == 1, entry >= 5) << entry;
    }
}

// Compares the two ends of the ranks: the leader at rank 1 and the newest member at rank 4. Each
// has its own benefits text and its own respect maximum.
TEST_F(CharPage, TheGangPageShowsTheRankAndTheRespectNeededForTheNext) {
    data().charInfos.gang = "mobsters";
    struct Case {
        int rank;
        int benefits;
        const char* lit;
        double maximum;
    };
    // Kept before the loop, since the first case overwrites the leader with the player.
    const int leader = data().gangleader["mobsters"];
    const Case cases[] = {{1, 8, "t_gangRank1.png", 48}, {4, 5, "t_gangRank4.png", 8}};
    for (const Case& c : cases) {
        data().gangRank = c.rank;
        // Rank and leader have to agree: at rank 1 the player leads the gang himself, at rank 4
        // the former leader is put back.
        data().gangleader["mobsters"] = c.rank == 1 ? data().charInfos.head : leader;
        reopen(kGangPage);
        const PageGroup& page = *game.skillPageGrp;
        EXPECT_EQ(test::picturesNamed(page, c.lit).size(), 1u) << c.rank;
        EXPECT_EQ(test::picturesNamed(page, "gradientBG.png").size(), 1u);
        const std::string benefits = fill(game.texts.text("gangInfo", c.benefits), placeholder::kGangName,
                                          game.table.gangArray[1].gangFullName);
        EXPECT_NE(test::joinedTexts(page).find(benefits), std::string::npos) << c.rank;
        // One rank is lit and the other three use their "_w" pictures; the sum over all four names
        // must therefore be 3.
        int greyed = 0;
        for (int rank = 1; rank <= 4; ++rank)
            greyed += static_cast<int>(test::picturesNamed(page, "t_gangRank" + std::to_string(rank) + "_w.png").size());
        EXPECT_EQ(greyed, 3);
        std::vector<std::string> texts = test::pageTexts(game);
        // The respect is still 0 here, so the texts are "0/48" for the leader and "0/8" for rank
        // 4.
        EXPECT_TRUE(contains(texts, "0/" + std::to_string(static_cast<int>(c.maximum)))) << c.rank;
    }

    // A leader of -1 marks the post as empty, and the page then says "dead" in the leader's place.
    data().gangleader["mobsters"] = -1;  // vacant
    data().gangRank = 4;
    reopen(kGangPage);
    EXPECT_TRUE(pageShows(game, "dead"));
}

// The parole line of page 3 (the longest is French) ends above the next heading.
TEST(CharPageSentence, TheParoleTextEndsAboveTheSentenceHeading) {
    for (const char* language : {"en", "fr"}) {
        SCOPED_TRACE(language);
        // The language file holds a JSON string, hence the inner quotes. It is handed to the
        // harness at construction so that the game starts in that language.
        test::GameHarness harness({.documents = {{kLanguageFile, std::string("\"") + language + "\""}}});
        Game& game = harness.game();
        test::startNewGame(game, test::kPlainPrisoner);
        // With this value the page shows entry 5 of the parole texts, the one searched for below.
        game.data.paroleDay = -1;
        createCharPage(game, 3);
        settle(harness);
        ASSERT_TRUE(game.skillPageGrp);
        const auto headings = test::picturesNamed(*game.skillPageGrp, "charPageInfo_5.png");
        ASSERT_EQ(headings.size(), 1u);
        const std::string parole = game.texts.text("parolePrep", 5);
        // Grows to the bottom edge of the lowest matching line; y increases downwards, so the
        // lowest line has the greatest yMax.
        double lowest = 0;
        std::function<void(const platform::Node&)> walk = [&](const platform::Node& node) {
            // A shown line counts when it occurs in the parole text. Its last character is left
            // off because wrapping ends each line with a space that the source need not have at
            // that place, and texts of one or two characters are skipped because they would match
            // by chance.
            if (auto shown = dynamic_cast<const platform::Text*>(&node);
                shown && shown->text.size() > 2 && parole.find(shown->text.substr(0, shown->text.size() - 1)) != std::string::npos)
                lowest = std::max(lowest, shown->contentBounds().yMax);
            if (auto group = dynamic_cast<const platform::Group*>(&node))
                for (const auto& child : group->children()) walk(*child);
        };
        walk(*game.skillPageGrp);
        // Without this check a page that shows no parole text would leave lowest at 0 and pass the
        // comparison below.
        EXPECT_GT(lowest, 0) << "the parole text is shown";
        EXPECT_LT(lowest, headings[0]->contentBounds().yMin);
    }
}

}  // namespace
}  // namespace game
