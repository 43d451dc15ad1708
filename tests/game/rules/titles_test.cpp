/*
 * Checks when titles are earned, queued and taken over for good. checkTitles reads the counters,
 * relations, gang and inventory in game.data and appends what they earn to data.newTitles;
 * showTitleCard then plays the part of the title card and moves a title from that queue to the
 * held ones, updating quest items on the way. Queued and held titles both block a second queuing,
 * so several tests show a title between two checks. The large table drives one test, a fresh game
 * for each row, and the tests after it follow single titles and the personal goal through several
 * steps. Lists here count from 1.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/core/contains.h"
#include "game/rules/logic/checks.h"
#include "game/rules/logic/quest_progress.h"
#include "game/rules/logic/roster_upkeep.h"
#include "game/rules/logic/titles.h"
#include "support/new_game_fixture.h"

namespace game::test {
namespace {

class TitlesTest : public NewGameTest {
protected:
    // Hands out the live list and not a copy, so a later call sees what checkTitles has added.
    OneList<std::string>& queue() { return game.data.newTitles; }
    // What the title card does when it shows a queued title.
    void showTitleCard(const std::string& title) {
        // The title is committed before quest items are told of it and before it leaves the queue,
        // so at no point is it neither queued nor held. A title in neither list could be earned
        // again.
        addTitles(game, title);
        updateQuestItems(game, title, 1);
        std::erase(game.data.newTitles.vector(), title);
    }
};

using Setup = std::function<void(Game&)>;

// Builds a setup that sets one counter of the record. The member pointer and value are copied into
// the lambda, so the setup can be kept in a static table and run much later.
Setup counter(int MyRecord::*field, int value) {
    return [field, value](Game& g) { g.data.myRecord.*field = value; };
}

// Gives the same relation to the given number of prisoners, taking them from number 1 upwards and
// leaving out the player.
Setup relations(int count, int value) {
    // The player's number is read when the setup runs, as no game exists yet when the table is
    // built. Only prisoners actually written are counted: with the player at 3, relations(8, 100)
    // would fill 1, 2 and 4 to 9.
    return [count, value](Game& g) {
        for (int prisoner = 1, set = 0; set < count; ++prisoner)
            if (prisoner != g.data.charInfos.head) {
                g.data.relationPrisoner[prisoner] = value;
                ++set;
            }
    };
}

// One row of the table: a state to set up and the titles that a single checkTitles must add to it.
// An empty list means that nothing may be added.
struct TitleCase {
    const char* name;
    Setup setup;
    std::vector<std::string> queued;  // in order
};

// Where one value passes several thresholds, each title is expected, lower ones first: fame 100
// brings both fame titles. Rows just under a limit, such as 48 bullyings, 49 fame, 24 coins and
// relations of 99, pin the limit from below.
const std::vector<TitleCase> kTitleCases = {
    {"three take-overs committed",
     [](Game& g) { g.data.titles = {"titles_takeOver1", "titles_takeOver3", "titles_takeOver5"}; },
     {"titles_prisonKing"}},
    {"two take-overs committed, one queued",
     [](Game& g) {
         // Held and queued together make three take-overs, but only held ones count towards
         // titles_prisonKing, so it has to wait until the third has been shown.
         g.data.titles = {"titles_takeOver1", "titles_takeOver2"};
         g.data.newTitles = {"titles_takeOver3"};
     },
     {}},
    {"three pets, allowed",
     [](Game& g) {
         g.data.pets = {"petRat", "petBunny", "petMouse"};
         g.data.petsAllowed = true;
     },
     {"titles_petLover"}},
    {"three pets, not allowed", [](Game& g) { g.data.pets = {"petRat", "petBunny", "petMouse"}; }, {}},
    {"guards' side 40", [](Game& g) { g.data.gangRelation[5] = 40; }, {"titles_snitcher"}},
    {"guards' side 100", [](Game& g) { g.data.gangRelation[5] = 100; }, {"titles_snitcher", "titles_theMole"}},
    {"assassin", counter(&MyRecord::assassinateCount, 3), {"titles_assassin", "titles_murderer"}},
    {"15 bullied", [](Game& g) { g.data.myRecord.bullyArray = OneList<int>(15, 4); }, {"titles_bigBully"}},
    {"49 bullyings", counter(&MyRecord::bullyCount, 49), {"titles_bigBadBully"}},
    {"48 bullyings", counter(&MyRecord::bullyCount, 48), {}},
    {"15 extorted", [](Game& g) { g.data.myRecord.extortArray = OneList<int>(15, 4); }, {"titles_gangster"}},
    {"49 extortions", counter(&MyRecord::extortCount, 49), {"titles_extorcist"}},
    {"5 guards beaten", counter(&MyRecord::beatGuard, 5), {"titles_braveGuy", "titles_madMan"}},
    {"fame 100", [](Game& g) { g.data.fame = 100; }, {"titles_wellKnown", "titles_celebrity"}},
    {"fame 49", [](Game& g) { g.data.fame = 49; }, {}},
    {"cheats", counter(&MyRecord::cheatCount, 5), {"titles_cheater"}},
    {"gambles", counter(&MyRecord::gambleCount, 36), {"titles_gambleAddict"}},
    {"gamble winnings 12000", [](Game& g) { g.data.myRecord.gambleWinAmt = 12000; },
     {"titles_gamblePro", "titles_gambleKing"}},
    {"8 friends", relations(8, 100), {"titles_wellLiked"}},
    {"20 friends", relations(20, 100), {"titles_wellLiked", "titles_popular"}},
    {"7 at 99", relations(20, 99), {}},
    {"9 enemies", relations(9, -40), {"titles_hated"}},
    {"20 enemies", relations(20, -100), {"titles_hated", "titles_notorious"}},
    {"10 kills", [](Game& g) {
         // Assassinations count as kills, so 8 + 2 makes the ten in the row's name. Two of them
         // are not enough for titles_assassin, which the earlier row earns with three.
         g.data.myRecord.killCount = 8;
         g.data.myRecord.assassinateCount = 2;
     },
     {"titles_murderer", "titles_serialKiller", "titles_dexter"}},
    {"18 thefts", counter(&MyRecord::stealCount, 18), {"titles_thief", "titles_robinHood"}},
    {"confessions", [](Game& g) {
         g.data.myRecord.confessKillCount = 1;
         g.data.myRecord.confessSteal = 2;
     },
     {"titles_fakeKiller", "titles_scapeGoat"}},
    {"9 solitaries", counter(&MyRecord::solitary, 9), {"titles_solitaryMembership", "titles_solitaryVIP"}},
    {"8 boxing wins", counter(&MyRecord::boxingWin, 8), {"titles_korbec", "titles_vantro"}},
    {"soap", counter(&MyRecord::dropSoapCount, 7), {"titles_butterFinger"}},
    {"blamings", counter(&MyRecord::blameSolitary, 2), {"titles_saboteur"}},
    {"idling", counter(&MyRecord::idleCount, 55), {"titles_superIdle"}},
    {"television", counter(&MyRecord::tvCount, 30), {"titles_couchPotato"}},
    {"food given", counter(&MyRecord::offerFood, 12), {"titles_charity"}},
    {"food taken", counter(&MyRecord::takeFood, 12), {"titles_hungryGhost"}},
    {"boxing losses", counter(&MyRecord::loseBoxing, 5), {"titles_punchingBag"}},
    {"injuries", counter(&MyRecord::injured, 7), {"titles_weakling"}},
    {"sick pills", counter(&MyRecord::pillSick, 3), {"titles_pretender"}},
    {"packages", counter(&MyRecord::package, 10), {"titles_tavrin"}},
    {"messages", counter(&MyRecord::message, 12), {"titles_messenger"}},
    {"jokes", counter(&MyRecord::jokeShower, 6), {"titles_evilJoker"}},
    {"cockroaches", counter(&MyRecord::cockroachKing, 10), {"titles_cockroachKing"}},
    {"crafts", counter(&MyRecord::craftman, 15), {"titles_handyMan"}},
    {"drugs", counter(&MyRecord::drugLord, 6), {"titles_drugLord"}},
    {"sweets", counter(&MyRecord::sugarRush, 40), {"titles_sugarRush"}},
    {"losses", counter(&MyRecord::loser, 10), {"titles_loser"}},
    {"diy", counter(&MyRecord::diy, 9), {"titles_happyMan"}},
    {"operations", [](Game& g) { g.data.myRecord.madDoctor = {"luck", "str", "int", "agi", "cha"}; },
     {"titles_strengthImprovement", "titles_intelImprovement", "titles_chaImprovement", "titles_agiImprovement",
      "titles_luckImprovement"}},
    {"rare items in inventory order",
     [](Game& g) {
         // These titles follow the order of the inventory and not a fixed list. Coins need an
         // amount, 25 here against the 24 of the next row, while a single piece of the rare items
         // is enough.
         g.data.inventory = {{"luckyBall", 1}, {"coin", 25}, {"pellit", 1}, {"sunGlasses", 2}, {"dunmarShoe", 1}};
     },
     {"titles_luckyBall", "titles_goldDigger", "titles_pellit", "titles_sunglasses", "titles_dunmarShoe"}},
    {"24 coins", [](Game& g) { g.data.inventory = {{"coin", 24}}; }, {}},
    {"wanted by two gangs",
     [](Game& g) {
         // A relation of -70 is low enough to be wanted and -69 is not, so the third gang adds no
         // title.
         g.data.gangRelation[4] = -70;
         g.data.gangRelation[2] = -100;
         g.data.gangRelation[1] = -69;
     },
     {"titles_goldCoin_wanted", "titles_rosesAndGuns_wanted"}},
    {"three skills learnt",
     [](Game& g) {
         // The number of entries decides and not the number of different skills: the next row
         // holds "chess" eight times and earns both skill titles.
         for (const char* skill : {"chess", "flirt", "steal"}) g.data.charInfos.skills.push_back(skill);
     },
     {"titles_quickLearner"}},
    {"eight skills", [](Game& g) { g.data.charInfos.skills = OneList<std::string>(8, "chess"); },
     {"titles_quickLearner", "titles_knowItAll"}},
    {"the doctor's favourite", [](Game& g) { g.data.relationGuards[10] = 100; }, {"titles_flirtMaster"}},
    {"100 hours' work", [](Game& g) { g.data.myRecord.workHour = 100; }, {"titles_workaholic"}},
    {"gang captain",
     [](Game& g) {
         // The title's name is put together from the gang and the rank: rank 2 gives the captain's
         // title here, and rank 4 the member's title in the row below.
         g.data.charInfos.gang = "goldCoin";
         g.data.gangRank = 2;
     },
     {"titles_goldCoin_captain"}},
    {"gang member",
     [](Game& g) {
         g.data.charInfos.gang = "mobsters";
         g.data.gangRank = 4;
     },
     {"titles_mobsters_member"}},
    {"in order across tests",
     [](Game& g) {
         // Fame is set first, yet titles_snitcher is expected ahead of it: the order comes from
         // the sequence of tests in checkTitles and not from the order in which things happened.
         g.data.fame = 50;
         g.data.gangRelation[5] = 40;
         g.data.myRecord.boxingWin = 3;
     },
     {"titles_snitcher", "titles_wellKnown", "titles_korbec"}},
};

TEST_F(TitlesTest, ThresholdsAsRecordStates) {
    startNewGame(game, kPlainPrisoner);
    // The baseline must earn nothing, or every row below would get titles that it does not list.
    checkTitles(game);
    ASSERT_TRUE(queue().empty()) << "a new game earns nothing";
    for (const TitleCase& c : kTitleCases) {
        SCOPED_TRACE(c.name);
        // Starts over for each row, so that counters and titles of the one before cannot add to
        // this one.
        startNewGame(game, kPlainPrisoner);
        c.setup(game);
        // A copy, because queue() is a reference and would change with the check. It is needed
        // since a setup may queue a title itself, as the second take-over row does, and the
        // expected result is that queue plus the row's titles.
        const OneList<std::string> before = queue();
        checkTitles(game);
        std::vector<std::string> expected = before.vector();
        expected.insert(expected.end(), c.queued.begin(), c.queued.end());
        EXPECT_EQ(queue().vector(), expected);
    }
}

TEST_F(TitlesTest, TheTwelfthTitleBringsOneMore) {
    for (int n = 1; n <= 11; ++n) addNewTitles(game, "titles_t" + std::to_string(n));
    EXPECT_EQ(queue().size(), 11);
    addNewTitles(game, "titles_t11");  // already queued: nothing
    EXPECT_EQ(queue().size(), 11);
    // Five titles move to the held list, leaving six in the queue. The total is still 11, so the
    // next one must be the twelfth whichever list the others are in.
    for (int n = 1; n <= 5; ++n) showTitleCard("titles_t" + std::to_string(n));
    addNewTitles(game, "titles_t12");
    // Six left, plus titles_t12, plus the extra title that the twelfth brings, which comes last.
    EXPECT_EQ(queue().size(), 8);
    EXPECT_EQ(queue().vector().back(), kSoManyNamesTitle);
    addNewTitles(game, "titles_t13");
    EXPECT_EQ(queue().size(), 9);  // never twice
}

TEST_F(TitlesTest, AHeldTitleIsNeverQueuedAgain) {
    addNewTitles(game, "titles_thief");
    addNewTitles(game, "titles_thief");
    EXPECT_EQ(queue(), OneList<std::string>{"titles_thief"});
    // From here the title is held and no longer queued, so the second half of the test covers the
    // other list that has to be searched.
    showTitleCard("titles_thief");
    addNewTitles(game, "titles_thief");
    EXPECT_TRUE(queue().empty());
    // The rule has to hold for titles found through the record as well as for those added
    // directly.
    data().myRecord.stealCount = 6;
    checkTitles(game);
    EXPECT_TRUE(queue().empty());
}

TEST_F(TitlesTest, ACommittedTitleReachesTheGameAndTheHallOfFame) {
    game.history.titles = {"titles_parole"};
    // A personal goal that asks for the title itself, so showing the card must move the goal along
    // as well.
    data().gangQuest = {QuestEntry{.category = "personal", .items = {{"titles_thief", 1, 0, "title"}}}};
    addNewTitles(game, "titles_thief");
    EXPECT_FALSE(contains(game.history.titles, "titles_thief"));  // queued only
    showTitleCard("titles_thief");
    // Showing it twice must leave one entry in the game and one in the history, behind the title
    // that was there before.
    showTitleCard("titles_thief");
    EXPECT_EQ(data().titles, OneList<std::string>{"titles_thief"});
    EXPECT_EQ(game.history.titles, (OneList<std::string>{"titles_parole", "titles_thief"}));
    EXPECT_TRUE(checkIfGangQuestComplete(game, 1));
}

TEST_F(TitlesTest, FriendsAndEnemiesFeedThePersonalGoal) {
    data().gangQuest = {QuestEntry{.category = "personal",
                                   .items = {{"friends", 5, 0, "count"}, {"enemies", 2, 0, "count"}}}};
    relations(5, 100)(game);
    // A single enemy against a goal of two, so the progress expected below is a partial one and
    // the friends' count cannot be mistaken for it.
    data().relationPrisoner[kPlainPrisoner + 1] = -40;
    data().deadList = {1};  // a dead friend still counts
    checkTitles(game);
    // Progress is set to the present count of relations: both items started at 0 and become 5 and
    // 1 after one check.
    EXPECT_EQ(data().gangQuest[1].items[1].progress, 5);
    EXPECT_EQ(data().gangQuest[1].items[2].progress, 1);
}

TEST_F(TitlesTest, ThePlayerIsNotHisOwnEnemy) {
    // An ex-guard starts with every zero relation below zero, his own too.
    relations(8, -40)(game);
    // relations() left the player out, so there are eight real enemies and this is a ninth entry
    // at -40. Nine enemies earn titles_hated, so counting the player's own entry would show up at
    // once.
    data().relationPrisoner[data().charInfos.head] = -40;
    checkTitles(game);
    EXPECT_FALSE(contains(queue(), "titles_hated"));
    // Adds a real ninth enemy. Its number must differ from the player's, hence the choice of 51
    // when the player is 50, and both lie above the numbers that relations(8, ...) fills, which
    // end at 9 at most.
    data().relationPrisoner[data().charInfos.head == 50 ? 51 : 50] = -40;
    checkTitles(game);
    EXPECT_TRUE(contains(queue(), "titles_hated"));
}

TEST_F(TitlesTest, TheEndingChecksThePersonalGoalOnce) {
    // The personal goal comes second, behind a gang job that is already complete, so it has to be
    // found by its category and not by its place or by being finished.
    data().gangQuest = {QuestEntry{.category = "gangJobs", .items = {{"watchTV", 3, 3}}},
                        QuestEntry{.category = "personal", .items = {{"money", 100, 0, "money"}}}};
    // One short of the goal: the check must answer false and queue nothing.
    data().money = 99;
    EXPECT_FALSE(endGameCompletePersonalGoal(game));
    EXPECT_TRUE(queue().empty());

    data().money = 100;
    game.history.personalGoal = {3};
    // The ending's loop: show queued titles until none is left and the goal
    // check answers false.
    int panels = 0;
    // The goal check runs only when the queue is empty. When it answers true it must have queued
    // its title, because the body takes the first entry at once; when the title is held it must
    // answer false, or the loop would not end.
    while (!queue().empty() || endGameCompletePersonalGoal(game)) {
        showTitleCard(queue()[1]);
        ++panels;
    }
    EXPECT_EQ(panels, 1);
    EXPECT_TRUE(contains(data().titles, kPersonalGoalTitle));
    // The player's number is added behind the one already there.
    EXPECT_EQ(game.history.personalGoal, (OneList<int>{3, kPlainPrisoner}));
    EXPECT_FALSE(endGameCompletePersonalGoal(game));  // already titled
    EXPECT_EQ(game.history.personalGoal.size(), 2);
}

TEST_F(TitlesTest, AnEndingWithoutAPersonalGoalAddsNothing) {
    data().gangQuest.clear();
    EXPECT_FALSE(endGameCompletePersonalGoal(game));
    data().gangQuest = {QuestEntry{.category = "personal", .items = {{"money", 100, 0, "money"}}}};
    data().money = 1000;
    // The history already lists this prisoner from before. The goal still counts for this game, so
    // the check answers true, but the number must not be entered twice.
    game.history.personalGoal = {kPlainPrisoner};
    EXPECT_TRUE(endGameCompletePersonalGoal(game));
    EXPECT_EQ(game.history.personalGoal, OneList<int>{kPlainPrisoner});  // once
}

}  // namespace
}  // namespace game::test
