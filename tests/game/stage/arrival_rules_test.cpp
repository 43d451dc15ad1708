/*
 * Checks what happens when the player arrives somewhere: which figures are taken away, which
 * commands an inmate offers, and which news of the day is told. A test sets up the game data,
 * builds a place and reads the scene. News waits in the scene's conversation queue as spoken lines
 * and calls, and pressing continue moves it on to the call that pays, moves or ends the game. The
 * anotherDay flag opens the news and is cleared by the arrival, so a test sets it again before
 * each arrival that should count as a new day.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "area_fixture.h"
#include "game/bar/dispatcher.h"
#include "game/rules/logic/checks.h"
#include "game/stage/arrival_rules.h"
#include "game/stage/create_char.h"
#include "game/core/contains.h"
#include "game/shell/history_record.h"

namespace game::test {
namespace {

using ArrivalRules = AreaTest;

// Sorted, so that a comparison does not depend on the order in which the figures were placed.
std::vector<int> inmateNumbers(const std::vector<CharFigurePtr>& figures) {
    std::vector<int> numbers;
    for (const auto& f : figures) numbers.push_back(f->charNum);
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

TEST_F(ArrivalRules, TheDeadTheAwayAndThePlaceholdersLeaveButNotEverywhere) {
    const OneList<int> members = gangMembers("mobsters", 5);
    present("mobsters") = members;
    data().deadList = {members[1]};
    data().weeklyReset.solitaryList = {members[2], 2};  // 2 is also guard 2's slot
    data().weeklyReset.injuredList = {members[3]};
    build("bg_cell4");
    // Member 1 is dead, 2 is in solitary and 3 is injured, which leaves 4 and 5 of the five who
    // were present.
    EXPECT_EQ(inmateNumbers(inmates()), (std::vector<int>{members[4], members[5]}));
    for (const auto& f : scene.allCharArray) EXPECT_EQ(f->parent(), scene.layer.get());

    build("bg_outdoor5");
    // The 2 in the solitary list stands for an inmate, so it must not remove a guard who has the
    // same number.
    EXPECT_TRUE(scene.guardChar && !scene.guardChar->isRemoved());

    // The sick bay's beds keep today's injured (its builder lays them there); one in solitary goes.
    createLocation(game, "bg_sickBay");
    // This figure is added after the place was built, so the rules have to be run once more by
    // hand to judge it.
    createChar(game, CharWho::inmate(members[2]), {.x = 150, .y = 300});
    arrivalRules(game);
    const std::vector<int> inSickBay = inmateNumbers(inmates());
    EXPECT_TRUE(contains(inSickBay, members[3]));
    EXPECT_FALSE(contains(inSickBay, members[2]));
    // The own cell keeps everyone.
    createLocation(game, "cell3");
    // Member 1 is on the dead list and would be removed elsewhere, as in the cell block above.
    createChar(game, CharWho::inmate(members[1]), {.x = 100, .y = 300});
    arrivalRules(game);
    EXPECT_EQ(inmateNumbers(inmates()), (std::vector<int>{members[1]}));
}

TEST_F(ArrivalRules, WhoRefusedThePlayerTodayRefusesAgain) {
    const OneList<int> members = gangMembers("goldCoin", 3);
    present("goldCoin") = members;
    // One of the three present members is on the list, so the loop below can meet both the
    // refusing figure and ordinary ones.
    data().weeklyReset.stayAwayList = {members[2]};
    build("bg_outdoor3");
    for (const auto& f : inmates()) {
        if (f->charNum == members[2]) {
            EXPECT_EQ(f->myDialogue, "Stay away from me. I mean it.");
            EXPECT_EQ(f->myDialogueColor, "red");
            EXPECT_EQ(f->charSkillArray, (std::vector<std::string>{"deselect"}));
        } else {
            EXPECT_NE(f->myDialogueColor, "red");
        }
    }
}

TEST_F(ArrivalRules, TheDefaultRowFollowsThePlayersGangAndSkills) {
    // Finds the first gang member with the steal skill. Roster numbers start at 1, so 0 means not
    // found and also keeps the loop running.
    int stealer = 0;
    for (int n = 1; n <= game.roster.allPrisoners.size() && !stealer; ++n)
        if (!game.roster.prisoner(n).charInfos.gang.empty() && contains(game.roster.prisoner(n).charInfos.skills, "steal"))
            stealer = n;
    ASSERT_NE(stealer, 0);
    const std::string gang = game.roster.prisoner(stealer).charInfos.gang;
    struct Case {
        bool inGang;
        int rank;
        bool steals;
        bool stealerPresent;
        bool work;
        std::vector<std::string> row;
    };
    // steal2 appears when the player can steal himself, or when he leads the gang at rank 1 and a
    // stealer of that gang is present. Rank 4 with the same stealer gets extort but not steal2. At
    // work, the last case meets all the conditions and still gets the short row with bribeLeave.
    const Case cases[] = {
        {false, 0, false, false, false, {"deselect", "social", "fight"}},
        {false, 0, true, false, false, {"deselect", "social", "fight", "steal2"}},
        {true, 4, false, true, false, {"deselect", "social", "fight", "extort"}},
        {true, 1, false, true, false, {"deselect", "social", "fight", "extort", "steal2"}},
        {true, 1, false, false, false, {"deselect", "social", "fight", "extort"}},
        {true, 1, true, true, true, {"deselect", "social", "bribeLeave"}},
    };
    for (const Case& c : cases) {
        data().charInfos.gang = c.inGang ? gang : "";
        data().gangRank = c.rank;
        data().charInfos.skills = c.steals ? OneList<std::string>{"social", "steal"} : OneList<std::string>{"social"};
        present(gang) = c.stealerPresent ? OneList<int>{stealer} : OneList<int>{};
        createLocation(game, c.work ? "bg_laundry" : "bg_outdoor6", c.work);
        EXPECT_EQ(scene.charSkillArray.vector(), c.row) << c.inGang << c.rank << c.steals << c.stealerPresent;
    }
}

// What the player says on the first arrival of the day, line by line, until a call.
std::vector<std::string> announcedLines(Game& game) {
    std::vector<std::string> lines;
    const auto& queue = game.sceneGrp.conversationArray;
    if (!queue) return lines;
    for (const ConversationEntry& entry : *queue) {
        if (entry.kind != ConversationEntry::Kind::line) break;
        lines.push_back(entry.text + (entry.colour.empty() ? "" : " [" + entry.colour + "]"));
    }
    return lines;
}

TEST_F(ArrivalRules, TheCountdownsAndTheDaysNewsAreToldInTheirOrder) {
    struct Case {
        int paroleDay;
        int sentenceDay;
        bool deathRow;
        std::vector<std::string> lines;
    };
    // The sentence countdown begins at 14 days, so 15 gives no line, and a parole day of -1 gives
    // none either. On death row the same sentence days lead to the chair and turn red. The last
    // case has both countdowns and fixes their order, parole before release.
    const Case cases[] = {
        {-1, 15, false, {}},
        {3, 15, false, {"3 days until my parole hearing.", "Work hard and stay out of trouble until then."}},
        {0, 15, false, {"Today's my parole hearing. Time to impress the board. [blue]"}},
        {-1, 14, false, {"Only 14 days until I walk out of here."}},
        {-1, 14, true, {"14 days until my date with the chair. [red]"}},
        {-1, 0, true, {"Today's the day. They're coming to walk me to the chair... [red]"}},
        {-1, 0, false, {"Today I walk out of here. I'm free! [blue]"}},
        {2, 5, false, {"2 days until my parole hearing.", "Work hard and stay out of trouble until then.",
                       "Only 5 days until I walk out of here."}},
    };
    for (const Case& c : cases) {
        data().paroleDay = c.paroleDay;
        data().sentenceDay = c.sentenceDay;
        data().charInfos.deathRow = c.deathRow;
        // New titles are news too, so they are emptied to keep extra lines out of the comparison.
        data().newTitles = {};
        data().weeklyReset.anotherDay = true;
        build("bg_outdoor6");
        EXPECT_EQ(announcedLines(game), c.lines) << c.paroleDay << " " << c.sentenceDay;
        EXPECT_FALSE(data().weeklyReset.anotherDay);
        if (!c.lines.empty()) {
            EXPECT_EQ(barCommands(game), std::vector<std::string>{"continue"});
            // The bubble holds the text without the colour mark. For a line with no colour, find
            // returns npos and substr keeps the whole line.
            EXPECT_EQ(bubbleLine(game), c.lines.front().substr(0, c.lines.front().find(" [")));
        }
    }
}

TEST_F(ArrivalRules, NoNewsLeavesTheRowAndTheNextArrivalTellsNothing) {
    data().paroleDay = -1;
    data().sentenceDay = 100;
    data().weeklyReset.anotherDay = true;
    data().newTitles = {};
    build("bg_cell6");
    EXPECT_FALSE(scene.conversationArray);
    EXPECT_EQ(bubbleLine(game), "");
    EXPECT_EQ(barCommands(game), row());
    // Three days would be announced on a new day, but the first arrival has already cleared
    // anotherDay and it is not set again here.
    data().sentenceDay = 3;
    build("bg_cell5");
    EXPECT_FALSE(scene.conversationArray);  // once a day
}

// His own gang and the two taken over by title make three sources for one payment of 1050. Lists
// of this type count from 1, so stats[1] is the 10 set below, and it rises to 64.
TEST_F(ArrivalRules, ALeaderCollectsTributeForHisGangAndEveryGangTakenOver) {
    data().charInfos.gang = "mobsters";
    data().gangRank = 1;
    data().titles = {"titles_takeOver2", "titles_takeOver4"};
    data().paroleDay = -1;
    data().sentenceDay = 100;
    data().money = 0;
    data().stats = {10, 50, 50};
    data().newTitles = {};
    data().weeklyReset.anotherDay = true;
    build("bg_outdoor4");
    EXPECT_EQ(announcedLines(game), std::vector<std::string>{"Boss, your cut is here. [blue]"});
    pressCommand(game, "continue");
    EXPECT_EQ(data().weeklyReset.gangTribute, 1);
    EXPECT_DOUBLE_EQ(data().money, 1050);
    EXPECT_EQ(data().stats[1], 64);
}

TEST_F(ArrivalRules, ACaptainGetsHisShareAndOthersNone) {
    for (const int rank : {2, 3}) {
        data().charInfos.gang = "goldCoin";
        data().gangRank = rank;
        data().titles = {};
        data().money = 0;
        data().stats = {10, 50, 50};
        data().paroleDay = -1;
        data().sentenceDay = 100;
        data().newTitles = {};
        // Clears any mark left by the previous rank, so the missing share at rank 3 comes from the
        // rank and not from a payment already made.
        data().weeklyReset.gangTribute.reset();
        data().weeklyReset.anotherDay = true;
        build("bg_outdoor3");
        if (rank == 2) {
            EXPECT_EQ(announcedLines(game), std::vector<std::string>{"Captain, here's your share. [blue]"});
            pressCommand(game, "continue");
            EXPECT_DOUBLE_EQ(data().money, 75);
            EXPECT_EQ(data().stats[1], 16);
        } else {
            // Only the captain's line is ruled out here; other lines may be told without failing
            // the test.
            for (const std::string& line : announcedLines(game)) EXPECT_EQ(line.find("share"), std::string::npos) << line;
        }
    }
}

TEST_F(ArrivalRules, TheParoleHearingTakesThePlayerAwayBeforeTheRestOfTheNews) {
    data().paroleDay = 0;
    data().sentenceDay = 100;
    data().charInfos.skills = {"social", "joker"};
    data().weeklyReset.anotherDay = true;
    build("bg_outdoor6");
    // Both pieces of news are queued on arrival, the hearing first.
    ASSERT_EQ(scene.conversationArray->size(), 4u);  // hearing line and call, jokes line and call
    pressCommand(game, "continue");
    EXPECT_EQ(scene.whichScene, "bg_wardenOffice");
    EXPECT_EQ(data().location.scene, "bg_wardenOffice");
    // The move to the warden's office drops the rest of the queue, so the call that would write
    // the jokes does not run.
    EXPECT_FALSE(checkInventory(game, "jokes", 1, true));
}

TEST_F(ArrivalRules, AJokerWritesNewJokesUnlessHeHasSome) {
    data().paroleDay = -1;
    data().sentenceDay = 100;
    data().charInfos.skills = {"social", "joker"};
    data().weeklyReset.anotherDay = true;
    build("bg_outdoor6");
    EXPECT_EQ(announcedLines(game), std::vector<std::string>{"Ha! I just thought of a brilliant joke. [blue]"});
    pressCommand(game, "continue");
    EXPECT_TRUE(checkInventory(game, "jokes", 1, true));
    // It counts as a new day again, so the jokes already in the inventory are what keeps him
    // quiet.
    data().weeklyReset.anotherDay = true;
    build("bg_outdoor5");
    EXPECT_TRUE(announcedLines(game).empty());
}

TEST_F(ArrivalRules, TheRichTraitPaysOnceADay) {
    data().paroleDay = -1;
    data().sentenceDay = 100;
    data().charInfos.skills = {"social", "rich"};
    data().money = 10;
    data().weeklyReset.anotherDay = true;
    build("bg_cell1");
    ASSERT_FALSE(announcedLines(game).empty());
    EXPECT_EQ(announcedLines(game).front(), game.texts.text("rich1") + " [blue]");
    pressCommand(game, "continue");
    // The 10 he had plus 200 from the trait.
    EXPECT_DOUBLE_EQ(data().money, 210);
    EXPECT_EQ(data().weeklyReset.rich, 1);
    // Opening the news again shows that the rich mark alone blocks a second payment.
    data().weeklyReset.anotherDay = true;
    build("bg_cell2");
    for (const std::string& line : announcedLines(game)) EXPECT_NE(line, game.texts.text("rich1") + " [blue]");
}

TEST_F(ArrivalRules, TheReleaseEndsTheGameWithItsTitles) {
    struct Case {
        double money;
        bool escapeFund;
    };
    // The two sums lie on either side of the limit: 1350 earns the escape fund title and 1349 does
    // not.
    for (const Case c : {Case{1350, true}, Case{1349, false}}) {
        data().paroleDay = -1;
        data().sentenceDay = 0;
        data().charInfos.deathRow = false;
        data().money = c.money;
        data().titles = {};
        data().newTitles = {};
        data().myRecord.endResult = "";
        data().stats = {40, 50, 50};
        data().weeklyReset.anotherDay = true;
        build("bg_outdoor6");
        pressCommand(game, "continue");
        EXPECT_EQ(data().stats[1], 100);
        EXPECT_EQ(game.currentMusic, "music_ending");
        // Taps through the ending until a result is recorded. The limit of 12 panels keeps the
        // test from looping forever if none is.
        for (int panel = 0; panel < 12 && data().myRecord.endResult.empty(); ++panel) {
            harness.ms(1500);  // the cards rise, then a tap sends them away
            harness.tap(160, 240);
        }
        harness.ms(1500);
        EXPECT_EQ(contains(data().titles, std::string("titles_escapeFund")), c.escapeFund) << c.money;
        EXPECT_TRUE(contains(data().titles, std::string("titles_released")));
        EXPECT_TRUE(contains(data().titles, std::string("titles_goodBoy")));
        // Whether the personal goal was reached is not fixed by this setup, so the expected ending
        // is chosen from the titles actually given.
        const bool goal = contains(data().titles, std::string(kPersonalGoalTitle));
        EXPECT_EQ(data().myRecord.endResult, goal ? "t_final_released" : "t_final_returnRelease");
    }
}

TEST_F(ArrivalRules, NewNickNamesAreShownOneByOneAndTheMedicalConditionIsArmed) {
    data().paroleDay = -1;
    data().sentenceDay = 100;
    data().newTitles = {"titles_survivor", "titles_goodBoy"};
    data().charInfos.skills = {"social", "medicalCondition"};
    data().weeklyReset.medicalCondition = 0;
    data().weeklyReset.anotherDay = true;
    build("bg_cell2");
    EXPECT_EQ(announcedLines(game), std::vector<std::string>{"Huh. People have started calling me something new..."});
    // The spoken line is followed by one entry for each of the two new names.
    EXPECT_EQ(scene.conversationArray->size(), 3u);
    EXPECT_EQ(data().weeklyReset.medicalCondition, 1);
    pressCommand(game, "continue");
    EXPECT_TRUE(contains(data().titles, std::string("titles_survivor")));
    // One press hands over the first name, and the second is still waiting in newTitles.
    EXPECT_EQ(data().newTitles.size(), 1);
}

}  // namespace
}  // namespace game::test
