// Joining the gang of a yard area and taking a gang over, played through the
// bar as a player would.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "game/core/contains.h"
#include "game/figure/char_figure.h"
#include "game/pages/pages_hooks.h"
#include "game/rules/tables/game_table.h"
#include "game/rules/tables/texts.h"
#include "game/shell/storage.h"
#include "support/yard_fixture.h"

namespace game::test {
namespace {

using Lines = std::vector<std::string>;

// Ties a gang's number to its code name, its yard background and its pastime. The number is also
// the suffix of commands such as joinGang3 and the index into gangRelation and gangArray; the
// pastime is the button that heads the bar once the gang has been taken over.
struct GangArea {
    int number;
    const char* gang;
    const char* area;
    const char* pastime;
};
// Must stay sorted by number without gaps, because gang n is looked up as kAreas[n - 1]: kAreas[2]
// is number 3, the heartBreakers.
constexpr GangArea kAreas[] = {{1, "mobsters", "bg_outdoor4", "bodyBuilding"},
                               {2, "goldCoin", "bg_outdoor3", "chess"},
                               {3, "heartBreakers", "bg_outdoor1", "chat"},
                               {4, "rosesAndGuns", "bg_outdoor2", "basketball"}};

class GangsTest : public YardTest {
protected:
    GangsTest() {
        // Keeps the page number the hook is called with, so a test can tell which character page
        // was asked for. charPage stays empty until then.
        pagesHooks(game).createCharPage.install([this](Game&, std::optional<int> page, const std::string&) { charPage = page; });
    }
    // The area with a few of its gang's members.
    void enter(const GangArea& area, int members = 3) {
        // The members are stored before the build, so that the new scene can place them.
        present(area.gang) = gangMembers(area.gang, members);
        build(area.area);
    }
    std::string gangLine(const std::string& list, int entry, int gang) const {
        // Fills in gangFullName, the name shown to the player, whereas the data and the figures
        // carry the code name.
        return fill(text(list, entry), placeholder::kGangName, game.table.gangArray[gang].gangFullName);
    }
    // Leads the gang numbered `gang`.
    void leadGang(int gang) {
        data().charInfos.gang = game.table.gangArray[gang].gangName;
        data().gangRank = 1;
    }

    std::optional<int> charPage;
};

TEST_F(GangsTest, AGangTakesInOnlyThoseItTrustsFully) {
    const GangArea& area = kAreas[2];
    // One short of the 100 that gets the player in below. The refusal also takes the join button
    // off the bar.
    data().gangRelation[3] = 99;
    enter(area);
    ASSERT_FALSE(row().empty());
    ASSERT_EQ(row()[0], "joinGang3");
    press("joinGang3");
    EXPECT_EQ(bubbleLine(game), text("joinGang", 10));
    EXPECT_EQ(barCommands(game), (std::vector<std::string>{"back", "chat"}));
    EXPECT_EQ(data().charInfos.gang, "");
}

TEST_F(GangsTest, AGanglessPlayerJoinsAsAMemberAndIsWelcomed) {
    const GangArea& area = kAreas[2];
    data().gangRelation[3] = 100;
    // Known starting values for the sums below: happiness, stats[1], goes from 50 to 70.
    data().stats = {50, 50, 50};
    const double fame = data().fame;
    enter(area);
    // The first press only puts the question and keeps the button on the bar; the second one
    // joins.
    press("joinGang3");
    EXPECT_EQ(bubbleLine(game), gangLine("joinGang", 9, 3));
    EXPECT_EQ(barCommands(game), (std::vector<std::string>{"back", "joinGang3"}));
    press("joinGang3");
    ASSERT_TRUE(panelOpen());
    EXPECT_EQ(game.outComeGrp.myArrays.size(), 4u);  // the headline, the text, happiness and fame: no relation card
    closePanel();
    EXPECT_EQ(data().stats[1], 70);
    EXPECT_EQ(data().fame, fame + 3);
    EXPECT_EQ(data().charInfos.gang, "heartBreakers");
    EXPECT_EQ(data().gangRank, 4);
    EXPECT_EQ(data().gangRespect, 0);
    EXPECT_EQ(data().myRecord.joinedGang, 1);
    // The figure already in the scene changes gang too, without a rebuild.
    EXPECT_EQ(scene.mainChar->gangNum, 3);
    EXPECT_EQ(row()[0], "gangLogo3");
    EXPECT_EQ(data().gangRelation[3], 100);  // joining leaves the relation as it was
    EXPECT_FALSE(scene.charTalkArray.empty());  // the crowd cheers
    EXPECT_EQ(continueLines(), (Lines{gangLine("joinGang", 1, 3), text("joinGang", 2), text("joinGang", 3),
                                      text("joinGang", 4)}));
    // continueLines returned the first four lines; the fifth stays in the bubble, and by then page
    // 4 has been requested.
    EXPECT_EQ(bubbleLine(game), text("joinGang", 5));
    EXPECT_EQ(charPage, 4);
    EXPECT_EQ(barCommands(game)[0], "gangLogo3");
    EXPECT_FALSE(scene.conversationArray);
    EXPECT_TRUE(scene.allCharClickable);
}

TEST_F(GangsTest, LeavingAGangForAnotherCostsTheOldOnesFriendshipAndFreesAPendingPromotion) {
    const GangArea& area = kAreas[2];
    data().charInfos.gang = "mobsters";
    data().gangRank = 2;
    data().gangRespect = 30;
    data().gangRelation[1] = 100;
    data().gangRelation[3] = 100;
    // Starts as false, an open promotion, while the common job beside it has no isComplete value
    // at all. That difference lets the end of the test tell the two entries apart.
    QuestEntry promotion{.category = "gangJobs", .items = {{.key = "guards", .value = 3}}, .isComplete = false};
    data().gangQuest = {QuestEntry{.category = "commonJobs", .items = {{.key = "apple", .value = 3}}}, promotion};
    enter(area);
    press("joinGang3");
    // A member of another gang hears one line more than a gangless player and must press continue
    // before the confirming button appears.
    EXPECT_EQ(bubbleLine(game), gangLine("joinGang", 7, 3));
    EXPECT_EQ(barCommands(game), (std::vector<std::string>{"continue"}));
    press("continue");
    EXPECT_EQ(bubbleLine(game), text("joinGang", 8));
    EXPECT_EQ(barCommands(game), (std::vector<std::string>{"back", "joinGang3"}));
    press("joinGang3");  // the second press joins
    ASSERT_TRUE(panelOpen());
    closePanel();
    EXPECT_EQ(data().gangRelation[1], -20);
    EXPECT_EQ(data().gangRank, 4);
    EXPECT_EQ(data().gangRespect, 0);
    // gangQuest counts from 1: entry 1 is the common job and stays without a value, entry 2 is the
    // promotion and turns from false to true.
    EXPECT_FALSE(data().gangQuest[1].isComplete.has_value());
    EXPECT_EQ(data().gangQuest[2].isComplete, true);
}

// Runs a table of cases on one fixture. Each case arranges the condition of one gang, presses its
// takeover button and compares the whole conversation line by line, then checks either the title
// and the new bar or that nothing was won.
TEST_F(GangsTest, EachGangPutsItsOwnConditionToANewBoss) {
    const auto times = [](int n, const std::string& line) { return Lines(static_cast<std::size_t>(n), line); };
    // Takes the first list by value, so the shared openings can be extended in several cases
    // without being changed.
    const auto join = [](Lines a, const Lines& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const std::string yay(fixed_text::kYay), nay(fixed_text::kNay);
    // The three lines that end a won takeover; only the middle one names the gang.
    const auto close = [&](int g) {
        return Lines{text("takeOver", 3), gangLine("takeOver", 4, g), text("takeOver", 5)};
    };
    struct Case {
        const char* name;
        int gang;
        // Called after leadGang and before the scene is built, so the condition already holds on
        // arrival and overrides earlier values.
        std::function<void(GameData&)> arrange;
        Lines lines;  // up to the title's panel or the last word
        bool wins;
    };
    const Lines open1 = join({text("takeOver", 2), text("takeOver1", 1)}, times(3, text("takeOver1", 2)));
    const Lines open2 = {text("takeOver", 2), text("takeOver2", 1), text("takeOver2", 2)};
    const Lines open3 = {text("takeOver", 2), text("takeOver3", 1), text("takeOver3", 2)};
    const Lines open4 = {text("takeOver", 2), text("takeOver4", 1), text("takeOver4", 2)};
    // The cases sit on both sides of each limit: respect 47 fails and 48 wins, 11969 is one below
    // the price of 11970, and the leader count gives different lines for 0, 1 and 2, with only 2
    // winning. The paid win has its own test, because the payment panel splits its conversation.
    const Case cases[] = {
        {"respect 47", 1, [](GameData& d) { d.gangRespect = 47; },
         join(open1, {text("takeOver1", 5), text("takeOver1", 6), text("takeOver", 6), gangLine("takeOver1", 7, 1),
                      game.texts.text("actions", "gangJob3")}),
         false},
        {"respect 48", 1, [](GameData& d) { d.gangRespect = 48; },
         join(join(open1, {text("takeOver1", 3), text("takeOver1", 4), text("takeOver3", 4)}), close(1)), true},
        {"a dollar short", 2, [](GameData& d) { d.money = 11969; },
         join(open2, {text("takeOver2", 5), text("takeOver2", 6), text("takeOver", 6), gangLine("takeOver2", 7, 2)}),
         false},
        {"every vote a yay", 3, [](GameData& d) { d.relationPrisoner = OneList<int>(d.relationPrisoner.size(), 100); },
         join(join(open3, times(3, yay)), join({text("takeOver3", 3), text("takeOver3", 4)}, close(3))), true},
        {"never touched the leader", 4, [](GameData& d) { d.myRecord.rosesAndGunsLeader = 0; },
         join(open4, {text("takeOver4", 3), text("takeOver4", 4), text("takeOver", 6), text("takeOver4", 5)}), false},
        {"took out the leader once", 4, [](GameData& d) { d.myRecord.rosesAndGunsLeader = 1; },
         join(open4, {text("takeOver4", 6), text("takeOver4", 7), text("takeOver", 6), text("takeOver4", 8)}), false},
        {"took out the leader twice", 4, [](GameData& d) { d.myRecord.rosesAndGunsLeader = 2; },
         join(join(open4, {text("takeOver4", 9), text("takeOver4", 10), text("takeOver3", 4)}), close(4)), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const GangArea& area = kAreas[static_cast<std::size_t>(c.gang - 1)];
        const std::string command = "takeOver" + std::to_string(c.gang);
        const std::string title = "titles_takeOver" + std::to_string(c.gang);
        // The cases share one data object, so a title won in an earlier pass has to be cleared
        // first.
        data().titles = {};
        // Makes the player lead a gang other than the one he is after: the mobsters when the
        // target is gang 2, the goldCoin otherwise.
        leadGang(c.gang == 2 ? 1 : 2);
        c.arrange(data());
        enter(area);
        ASSERT_FALSE(row().empty());
        ASSERT_EQ(row()[0], command);
        press(command);
        EXPECT_EQ(continueLines(), c.lines);
        EXPECT_EQ(panelOpen(), c.wins);
        if (!c.wins) {
            EXPECT_EQ(row()[0], command);  // he may try again at once
            EXPECT_EQ(barCommands(game), row());
            EXPECT_FALSE(contains(data().titles, title));
            continue;
        }
        closePanel();
        EXPECT_TRUE(contains(data().titles, title));
        EXPECT_EQ(bubbleLine(game), gangLine("takeOver", 1, c.gang));
        EXPECT_FALSE(scene.charTalkArray.empty());
        // Ends the welcome line; after it the bar is the plain row again, now headed by the
        // pastime.
        press("continue");
        EXPECT_EQ(row()[0], area.pastime);
        EXPECT_EQ(barCommands(game), row());
        // The next arrival offers the pastime and the day's buttons only.
        build(area.area);
        EXPECT_EQ(row()[0], area.pastime);
        EXPECT_FALSE(contains(row(), command));
    }
}

TEST_F(GangsTest, TheGoldCoinsAreBoughtForTheirPriceDuringTheDeal) {
    leadGang(1);
    // Exactly the price, so the payment leaves 0.
    data().money = 11970;
    enter(kAreas[1]);
    press("takeOver2");
    // The conversation stops at the payment panel, so its lines are read in two parts, before and
    // after closing it.
    EXPECT_EQ(continueLines(), (Lines{text("takeOver", 2), text("takeOver2", 1), text("takeOver2", 2)}));
    ASSERT_TRUE(panelOpen());  // the payment
    closePanel();
    EXPECT_EQ(data().money, 0);
    EXPECT_EQ(continueLines(), (Lines{text("takeOver2", 3), text("takeOver2", 4), text("takeOver3", 4),
                                      text("takeOver", 3), gangLine("takeOver", 4, 2), text("takeOver", 5)}));
    ASSERT_TRUE(panelOpen());  // the title
    closePanel();
    EXPECT_TRUE(contains(data().titles, "titles_takeOver2"));
}

TEST_F(GangsTest, TheFirstNayEndsTheVote) {
    leadGang(2);
    enter(kAreas[2], 4);
    // Set after entering, since the loop needs the charNum of the figures actually placed. With
    // everyone at 100, the single 40 below is the only cause for a nay.
    for (const CharFigurePtr& figure : scene.allCharArray) data().relationPrisoner[figure->charNum] = 100;
    // The third inmate placed dislikes the player; where he stands in the vote is the shuffle's.
    std::vector<CharFigurePtr> members;
    for (const CharFigurePtr& figure : scene.allCharArray)
        if (figure->gang == "heartBreakers") members.push_back(figure);
    ASSERT_EQ(members.size(), 4u);
    data().relationPrisoner[members[2]->charNum] = 40;
    press("takeOver3");
    const Lines lines = continueLines();
    const auto nayAt = std::find(lines.begin(), lines.end(), std::string(fixed_text::kNay));
    // Has to stop the test here when no nay was found, because nayAt + 1 would then point past the
    // end.
    ASSERT_NE(nayAt, lines.end());
    // Three opening lines precede the votes, and the rest before the nay must be yays. With the
    // nay at index 5 that is 5 - 3 = 2 yays, so the check holds for any place in the shuffle.
    EXPECT_EQ(std::count(lines.begin(), nayAt, std::string(fixed_text::kYay)), nayAt - lines.begin() - 3);
    // Right after the nay come the three lines of the refusal, so no further vote is heard.
    EXPECT_EQ(Lines(nayAt + 1, lines.end()),
              (Lines{text("takeOver3", 5), text("takeOver", 6), gangLine("takeOver3", 6, 3)}));
    EXPECT_FALSE(panelOpen());
    EXPECT_EQ(row()[0], "takeOver3");
}

TEST_F(GangsTest, AGangWhoseMembersAreAllWalkingOutLosesItsTakeOverButtonSilently) {
    leadGang(2);
    enter(kAreas[0]);
    // Marked only after entering, so the takeover button is already on the bar and vanishes when
    // pressed.
    for (const CharFigurePtr& figure : scene.allCharArray)
        if (!figure->isPlayer) figure->walkFinishAction = "killMe";
    press("takeOver1");
    EXPECT_EQ(row()[0], "bodyBuilding");
    EXPECT_EQ(barCommands(game), row());
    EXPECT_FALSE(scene.conversationArray);
    EXPECT_FALSE(contains(data().titles, "titles_takeOver1"));
}

TEST(GangScreenshots, ATakeOverVoteInEnglishAndFrench) {
    const std::filesystem::path out = std::filesystem::path(QUARNEL_TEST_OUTPUT) / "gangs";
    std::filesystem::create_directories(out);
    for (const char* language : {"en", "fr"}) {
        // A new harness for each language, because the language comes from a stored document given
        // at construction, a quoted string such as "fr". The fixed seed gives both runs the same
        // random start.
        GameHarness harness({.seed = 3, .documents = {{kLanguageFile, std::string("\"") + language + "\""}}});
        Game& game = harness.game();
        startNewGame(game, kPlainPrisoner);
        game.data.myTime = 8;
        game.data.weeklyReset.randomEventLocation = "ended";
        game.data.charInfos.gang = "goldCoin";
        game.data.gangRank = 1;
        // Full relations keep the votes at yay, so the conversation is not cut short before the
        // picture.
        game.data.relationPrisoner = OneList<int>(game.data.relationPrisoner.size(), 100);
        game.data.location = {.scene = "bg_outdoor1", .area = 1};
        createLocation(game, "bg_outdoor1");
        harness.ms(1000);
        ASSERT_TRUE(harness.tapButton("takeOver3"));
        harness.ms(700);
        // The button press shows the opening line. Taps one and two bring the spokesman's lines,
        // three and four the first two votes, so the picture is taken in the middle of the vote.
        for (int step = 0; step < 4; ++step) {  // the spokesman's two lines, then the first votes
            ASSERT_TRUE(harness.tapButton("continue"));
            harness.ms(700);
        }
        // Checks the result of the screenshot call; the picture is not compared with another.
        EXPECT_TRUE(harness.screenshot(out / (std::string("takeover_vote_") + language + ".png")));
    }
}

}  // namespace
}  // namespace game::test
