/*
 * Tests the reset that turns one day into the next: boxing fights and their odds, quest boards
 * dealt from decks, rosters and gang leaders, shop stock and the day's lists. The single tests
 * start from a new game, bend one part of its data, run weeklyReset_f and compare what it left
 * behind. Boxing alternates between a registration day and a fight day, so many tests count their
 * resets to land on the right one. The last test runs a whole year for several prisoners and seeds
 * and checks the same rules after each day.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "game/core/contains.h"
#include "game/rules/logic/day_rollover.h"
#include "game/rules/logic/roster_upkeep.h"
#include "game/rules/tables/game_table.h"
#include "game/rules/tables/quest_catalogue.h"
#include "game/rules/tables/roster.h"
#include "platform/json.h"
#include "support/new_game_fixture.h"

namespace game::test {
namespace {

using DayRolloverTest = NewGameTest;

// The rows fit a simple rule on the difference in strength. A stronger fighter starts from 1.9 and
// loses 0.03 a point, rounded to tenths: 35 against 20 gives 1.9 - 0.45 = 1.45, listed as 1.5. A
// weaker one gains 0.2 a point, so 20 against 30 gives 3.9. The 90 against 20 row shows the lower
// end holding at 1.1.
TEST(BoxingOdds, WholeTenthsByStrengthDifference) {
    struct OddsCase {
        int s, t;
        double odds;
    };
    const std::vector<OddsCase> cases = {
        {30, 20, 1.6}, {20, 30, 3.9}, {15, 15, 1.9}, {21, 20, 1.9}, {22, 20, 1.8}, {25, 20, 1.8},
        {26, 20, 1.7}, {28, 20, 1.7}, {29, 20, 1.6}, {31, 20, 1.6}, {32, 20, 1.5}, {35, 20, 1.5},
        {36, 20, 1.4}, {38, 20, 1.4}, {39, 20, 1.3}, {41, 20, 1.3}, {42, 20, 1.2}, {45, 20, 1.2},
        {46, 20, 1.1}, {90, 20, 1.1}, {20, 21, 2.1}, {20, 22, 2.3}, {0, 100, 21.9},
    };
    // The first argument is the fighter whose odds are asked for. Swapping the two changes the
    // result, as 30 and 20 show with 1.6 and 3.9.
    for (const OddsCase& c : cases) EXPECT_DOUBLE_EQ(boxingOdds(c.s, c.t), c.odds) << c.s << " vs " << c.t;
}

TEST_F(DayRolloverTest, ANewGameBeginsOnARegistrationDayAndFightsOnTheSecond) {
    // A reference into the game's data, so the checks after each reset read the new state without
    // fetching it again. In the fighters list 0 marks an empty place.
    const BoxingInfo& boxing = data().weeklyReset.boxingInfo;
    EXPECT_EQ(boxing.boxingWeek, 1);
    EXPECT_EQ(boxing.fighters, (OneList<int>{0, 0}));
    EXPECT_EQ(boxing.odds, (OneList<double>{0, 0}));
    EXPECT_EQ(boxing.howMuch, 0);

    weeklyReset_f(game);
    EXPECT_EQ(boxing.boxingWeek, 2);
    ASSERT_EQ(boxing.fighters.size(), 2);
    EXPECT_NE(boxing.fighters[1], 0);
    EXPECT_NE(boxing.fighters[2], 0);
    EXPECT_NE(boxing.fighters[1], boxing.fighters[2]);
    // Each side's odds put its own strength first and the rival's second, so the two lines are
    // mirror images.
    EXPECT_DOUBLE_EQ(boxing.odds[1], boxingOdds(boxerStrength(game, boxing.fighters[1]), boxerStrength(game, boxing.fighters[2])));
    EXPECT_DOUBLE_EQ(boxing.odds[2], boxingOdds(boxerStrength(game, boxing.fighters[2]), boxerStrength(game, boxing.fighters[1])));

    weeklyReset_f(game);
    EXPECT_EQ(boxing.boxingWeek, 1);
    EXPECT_EQ(boxing.fighters, (OneList<int>{0, 0}));
}

TEST_F(DayRolloverTest, ARegisteredPlayerFightsWithHisStatsOfTheMoment) {
    BoxingInfo& boxing = data().weeklyReset.boxingInfo;
    // Registering means putting the player's number in the first place before the reset. The stats
    // are changed after that, so the odds below show that the strength is read when the fight is
    // set up and not when he signs on.
    boxing.fighters[1] = data().charInfos.head;
    data().charStats.str = 9;
    data().charStats.agi = 4;
    data().charInfos.skills = {"fighter", "chess"};
    weeklyReset_f(game);
    EXPECT_EQ(boxing.fighters[1], data().charInfos.head);
    // 2 * 9 + 4 + 6 = 28, the number used as the player's strength in the odds on the next line.
    EXPECT_EQ(boxerStrength(game, data().charInfos.head), 2 * 9 + 4 + 6);
    EXPECT_DOUBLE_EQ(boxing.odds[1], boxingOdds(28, boxerStrength(game, boxing.fighters[2])));
}

TEST_F(DayRolloverTest, NoStrongInmateLeavesTheFightUnmatched) {
    for (auto& [key, list] : data().sortPpl) list.clear();
    weeklyReset_f(game);  // the waiting lists fill the rosters again
    for (auto& [key, list] : data().sortPpl) list.clear();
    for (auto& [key, list] : data().waitingListPpl) list.clear();
    // The reset above has already moved on to week 2. Without going back to 1, the next one would
    // open a registration day, where the fighters are zero anyway, and the test would prove
    // nothing.
    data().weeklyReset.boxingInfo.boxingWeek = 1;
    weeklyReset_f(game);
    EXPECT_EQ(data().weeklyReset.boxingInfo.fighters, (OneList<int>{0, 0}));
    EXPECT_EQ(data().weeklyReset.boxingInfo.odds, (OneList<double>{0, 0}));
}

// The quests that need an inmate drawn as their target.
const std::set<std::string> kInmateTargetQuests = {
    "snitchPerson", "snitchPerson1", "social", "message", "takeFood", "offerFood", "extort", "dead",
    "beatUp", "bully", "kill", "assassinate", "jokeShower", "blameSolitary", "stealPeople"};

// With nobody in the rosters or the waiting lists, a quest that needs an inmate can't be made. Its
// card is used up all the same and the board is shorter by one.
TEST_F(DayRolloverTest, AnEmptyPrisonGetsShortBoardsAndTheDecksMoveOnAllTheSame) {
    for (auto& [key, list] : data().sortPpl) list.clear();
    for (auto& [key, list] : data().waitingListPpl) list.clear();
    // Pairs a deck with the board it fills. The board is fetched through a function because it is
    // to be read after the reset, which is also when the optional snitch board is dereferenced.
    struct Board {
        Deck<std::string>* deck;
        const OneList<QuestEntry>* (*quests)(const WeeklyReset&);
        std::size_t cards;
    };
    const std::vector<Board> boards = {
        {&game.table.gangQuestList, [](const WeeklyReset& d) { return &d.gangQuest; }, kGangBoardSize},
        {&game.table.commonQuestList, [](const WeeklyReset& d) { return &d.commonQuest; }, kCommonBoardSize},
        {&game.table.snitchList, [](const WeeklyReset& d) { return &*d.snitchQuest; }, kSnitchBoardSize},
    };
    // Each deck at the start of a pass, so that the day's cards are known.
    std::vector<std::vector<std::string>> dealable;
    // Draws until the cursor is back at 1, the start of a pass, so the next cards are the first
    // ones in deck order. The cursor counts from 1, while cards() is indexed from 0.
    for (const Board& board : boards) {
        while (board.deck->cursor() != 1) board.deck->draw(game.random);
        std::vector<std::string> kept;
        for (std::size_t card = 0; card < board.cards; ++card)
            if (!kInmateTargetQuests.contains(board.deck->cards()[card])) kept.push_back(board.deck->cards()[card]);
        dealable.push_back(kept);
    }
    weeklyReset_f(game);
    for (std::size_t b = 0; b < boards.size(); ++b) {
        SCOPED_TRACE(b);
        // The cursor moves by the number of cards looked at, not by the quests that came out of
        // them. The common board looks at five, so its cursor goes from 1 to 6 even if some of
        // those cards gave nothing.
        EXPECT_EQ(boards[b].deck->cursor(), boards[b].cards + 1);
        std::vector<std::string> dealt;
        for (const QuestEntry& quest : *boards[b].quests(data().weeklyReset)) dealt.push_back(*quest.whichQuest);
        // Compares names in order, so a replacement card drawn for a skipped one would show up as
        // a difference.
        EXPECT_EQ(dealt, dealable[b]);
    }
}

TEST_F(DayRolloverTest, AGangWithNobodyPresentKeepsItsSeatVacantUntilSomeoneMovesIn) {
    // The leader dies; the others are away and nobody waits to move in.
    removeDeadChar(game, data().gangleader.at("heartBreakers"));
    // A copy, taken after the leader's death and before the list is cleared, because the same
    // inmates return through the waiting list further down.
    const OneList<int> away = present("heartBreakers");
    ASSERT_FALSE(away.empty());
    present("heartBreakers").clear();
    data().waitingListPpl["heartBreakers"].clear();
    weeklyReset_f(game);
    EXPECT_TRUE(present("heartBreakers").empty());
    // A vacant seat is stored as -1; the gang's entry itself stays, so at() finds it.
    EXPECT_EQ(data().gangleader.at("heartBreakers"), -1);

    // Now the same reset has people to move in. It must fill the roster before it picks a leader,
    // or the seat would stay vacant for another day.
    data().waitingListPpl["heartBreakers"] = away;
    weeklyReset_f(game);
    EXPECT_EQ(present("heartBreakers").size(), away.size());
    EXPECT_TRUE(contains(away, data().gangleader.at("heartBreakers")));
}

TEST_F(DayRolloverTest, ANewCycleDropsAnUnfinishedBoxingEntry) {
    // Three kinds of entry: the application with no progress, a copy whose second item has
    // progress and so is not unfinished, and a different boxing quest that must not be mistaken
    // for it.
    QuestEntry entry = *createGangQuest(game, "boxing", "applyBoxing");
    QuestEntry won = entry;
    won.items[2].progress = 1;
    QuestEntry other = *createGangQuest(game, "commonJobs", "joinBoxing");
    // The unfinished entry is in the list twice, on both sides of another one, so stopping at the
    // first match or skipping a neighbour while erasing would leave one behind.
    data().gangQuest = {entry, other, entry, won};
    weeklyReset_f(game);  // into the fight day: nothing dropped
    EXPECT_EQ(data().gangQuest.size(), 4);
    weeklyReset_f(game);  // a new cycle
    ASSERT_EQ(data().gangQuest.size(), 2);
    // Counting from 1, the two survivors keep their order.
    EXPECT_EQ(data().gangQuest[1], other);
    EXPECT_EQ(data().gangQuest[2], won);
}

TEST_F(DayRolloverTest, EverySecondFightOfThePlayerOffersToLoseIt) {
    int offers = 0;
    // Each round is a full cycle of two resets. The player is registered anew every time, since a
    // registration day empties the fighters list.
    for (int fight = 1; fight <= 6; ++fight) {
        data().weeklyReset.boxingInfo.fighters[1] = data().charInfos.head;
        weeklyReset_f(game);  // into the fight day
        const OneList<QuestEntry>& board = data().weeklyReset.commonQuest;
        const bool offered = !board.empty() && board[1].whichQuest == "loseBoxing";
        offers += offered;
        // The offer comes on top of the five ordinary quests, in first place, and doesn't push one
        // of them out.
        EXPECT_EQ(board.size(), offered ? 6 : 5);
        // Holds whether the offers begin with the first fight or the second. Offered on odd
        // fights, fight 3 gives (3 + 1) / 2 = 2; offered on even ones, it gives 3 / 2 = 1, rounded
        // down. Two offers in a row break it: after fight 2 there would be 2, where the formula
        // gives 1.
        EXPECT_EQ(offers, (fight + (offered == (fight % 2 == 1) ? 1 : 0)) / 2) << fight;
        weeklyReset_f(game);  // a new registration day
        EXPECT_FALSE(data().weeklyReset.commonQuest[1].whichQuest == "loseBoxing");
    }
    EXPECT_EQ(offers, 3);
}

TEST_F(DayRolloverTest, TheDaysListsStartAfresh) {
    // Every field gets a value that differs from its cleared state, so one the reset forgets is
    // noticed.
    WeeklyReset& day = data().weeklyReset;
    day.phoneCall = 3;
    day.randomEventNow = true;
    day.gambleWin = 2;
    day.gangTribute = 1;
    day.rich = 1;
    day.stealCount = 4;
    day.stayAwayList = {5};
    day.druggedCoffee = {6};
    day.escapeTeamHelped = {7};
    day.stealFailed = {"laundry"};
    day.solitaryList = {8};
    day.injuredList = {9};
    // Starts with a single place, while the reset must leave all five listed below at 0. Merely
    // clearing the map would not be enough.
    day.bribeLeave = ByName<int>{{"toilet", 2}};
    day.eatFood = true;
    day.medicalCondition = 2;
    day.anotherDay = true;
    weeklyReset_f(game);
    EXPECT_EQ(day.phoneCall, 0);
    EXPECT_FALSE(day.randomEventNow);
    // The place of the event is drawn, so the test accepts both values and leaves the balance
    // between them to the deck test.
    EXPECT_TRUE(day.randomEventLocation == "cell" || day.randomEventLocation == "outdoor");
    EXPECT_EQ(day.gambleWin, 0);
    EXPECT_EQ(day.gangTribute, 0);
    EXPECT_EQ(day.rich, 0);
    EXPECT_EQ(day.stealCount, 0);
    for (const OneList<int>* list :
         {&day.stayAwayList, &day.druggedCoffee, &day.escapeTeamHelped, &day.solitaryList, &day.injuredList})
        EXPECT_TRUE(list->empty());
    EXPECT_TRUE(day.stealFailed.empty());
    EXPECT_EQ(day.bribeLeave, (ByName<int>{
                                  {"toilet", 0}, {"laundry", 0}, {"kitchen", 0}, {"breakroom", 0}, {"bg_wardenOffice", 0}}));
    // Kept for the screens that own them.
    EXPECT_TRUE(day.eatFood);
    EXPECT_EQ(day.medicalCondition, 2);
    EXPECT_TRUE(day.anotherDay);
}

TEST_F(DayRolloverTest, TheEventPlaceComesFromItsDeck) {
    while (game.table.randomEventLocationCount() != 1) game.table.randomEventLocation.draw(game.random);
    // The loop above has wound the deck to the start of a pass. Each day draws one card, so six
    // days use up one pass with its three cells. From the middle of a pass, six draws would cover
    // parts of two shuffles and the count could differ.
    for (int pass = 0; pass < 3; ++pass) {
        int cells = 0;
        for (int day = 0; day < 6; ++day) {
            weeklyReset_f(game);
            cells += data().weeklyReset.randomEventLocation == "cell";
        }
        EXPECT_EQ(cells, 3);  // one whole pass of the deck
    }
}

TEST_F(DayRolloverTest, ShopsRestockButTheSpecialItemOnce) {
    // Sells everything out, so any stock found after the reset was put there by it.
    for (OneList<ShopRow>& shop : data().gangItems)
        for (ShopRow& row : shop) row.stock = 0;
    weeklyReset_f(game);
    for (const OneList<ShopRow>& shop : data().gangItems) {
        // Rows count from 1, so stopping before the size leaves out the last row. That row is the
        // special item and must stay sold out.
        for (int row = 1; row < shop.size(); ++row) EXPECT_EQ(shop[row].stock, 1) << shop[row].item;
        EXPECT_EQ(shop[shop.size()].stock, 0) << shop[shop.size()].item;
    }
}

TEST_F(DayRolloverTest, TheDeadAndThePlayerLeaveTheRostersAndSeatsAreRefilled) {
    const int leader = data().gangleader.at("goldCoin");
    // Picks a member who is not the leader, so that two different people leave the gang.
    const int member = present("goldCoin")[2] == leader ? present("goldCoin")[3] : present("goldCoin")[2];
    const int gangless = present("others")[1];
    // Deaths recorded elsewhere without the roster upkeep.
    data().deadList = {leader, member, gangless};
    // One dead member and one living inmate: the team must shrink to one instead of being emptied.
    data().escapeTeam = {member, present("mobsters")[1]};
    // The player is put on a roster on purpose, as the reset has to take him off along with the
    // dead.
    present("heartBreakers").push_back(data().charInfos.head);
    const int waitingBefore = data().waitingListPpl["goldCoin"].size();
    weeklyReset_f(game);

    for (const auto& [key, list] : data().sortPpl) {
        for (int dead : data().deadList) EXPECT_FALSE(contains(list, dead)) << key;
        EXPECT_FALSE(contains(list, data().charInfos.head)) << key;
    }
    EXPECT_EQ(data().escapeTeam.size(), 1);
    const int newLeader = data().gangleader.at("goldCoin");
    EXPECT_NE(newLeader, -1);
    EXPECT_NE(newLeader, leader);
    EXPECT_TRUE(contains(present("goldCoin"), newLeader));
    // Two deaths leave 8 of 10 places taken. One inmate waiting brings the gang to 9, two or more
    // to 10, and never beyond.
    EXPECT_EQ(present("goldCoin").size(), std::min(10, 8 + waitingBefore));
    EXPECT_EQ(present("others").size(), present("others1").size() + present("others2").size());
}

TEST_F(DayRolloverTest, ABornLeaderTakesTheSeatFirst) {
    // Every gang's listed leader first, whatever the list order.
    for (const std::string& gang : kGangKeys) {
        // Reversing the lists separates the two ways to choose: simply taking the first one
        // present would now give a different result from looking for the born leader.
        OneList<int>& list = present(gang);
        std::reverse(list.begin(), list.end());
        data().gangleader[gang] = -1;
    }
    weeklyReset_f(game);
    for (const std::string& gang : kGangKeys) {
        const OneList<int>& list = present(gang);
        const auto born = std::find_if(list.begin(), list.end(),
                                       [&](int inmate) { return game.roster.prisoner(inmate).charInfos.leader; });
        // Where no born leader is present, the first on the list takes the seat.
        EXPECT_EQ(data().gangleader.at(gang), born != list.end() ? *born : list[1]) << gang;
    }
}

// The two values lie on either side of the limit. A captain (rank 2) with a respect of 24 could
// take the seat himself, so it stays at -1 for him; at 23 the reset gives it to an inmate.
TEST_F(DayRolloverTest, APromotableCaptainKeepsTheSeatOpen) {
    for (const auto& [respect, vacant] : std::vector<std::pair<double, bool>>{{24, true}, {23, false}}) {
        data().charInfos.gang = "rosesAndGuns";
        data().gangRank = 2;
        data().gangRespect = respect;
        removeDeadChar(game, data().gangleader.at("rosesAndGuns"));
        weeklyReset_f(game);
        EXPECT_EQ(data().gangleader.at("rosesAndGuns") == -1, vacant) << respect;
    }
}

TEST_F(DayRolloverTest, AStayAwayInmateIsFriendlyAgainTomorrow) {
    struct Figure {
        int charNum = 0;
        std::string myDialogue;
        std::string myDialogueColor;
        OneList<std::string> charSkillArray{"deselect", "social", "fight"};
    } figure{present("others")[1]};
    // Called twice for the same inmate; the single entry expected below shows that a repeat adds
    // no duplicate.
    addStayAwayList(game, figure);
    addStayAwayList(game, figure);
    EXPECT_EQ(figure.myDialogue, game.texts.text("myDialogue", "stayAway"));
    EXPECT_EQ(figure.myDialogueColor, "red");
    EXPECT_EQ(figure.charSkillArray, OneList<std::string>{"deselect"});
    EXPECT_EQ(data().weeklyReset.stayAwayList, OneList<int>{figure.charNum});
    weeklyReset_f(game);
    EXPECT_TRUE(data().weeklyReset.stayAwayList.empty());
}

TEST_F(DayRolloverTest, StealFindsDealAWholeShuffleBeforeTheNext) {
    prisonerFind_f(game);
    const std::vector<std::string>& finds = game.table.allItems.bullyFind;
    const OneList<std::string>& dealt = game.table.allItems.prisonerFind;
    // One find is dealt for each prisoner. An assertion and not an expectation, since the blocks
    // below are cut from this list by position.
    ASSERT_EQ(dealt.size(), game.roster.allPrisoners.size());
    const auto n = static_cast<std::ptrdiff_t>(finds.size());
    // Steps through whole blocks only. With 3 finds and 8 dealt, blocks would start at 0 and 3,
    // and the last two finds would be an unfinished shuffle with nothing to compare.
    for (std::ptrdiff_t start = 0; start + n <= dealt.size(); start += n) {
        std::vector<std::string> pass(dealt.begin() + start, dealt.begin() + start + n);
        std::vector<std::string> expected = finds;
        // The order inside a shuffle is random, so both sides are sorted. What must match is the
        // content: each find as often as the source list has it.
        std::sort(pass.begin(), pass.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(pass, expected) << start;
    }
}

// A year of days for several prisoners and seeds, with inmates dying along
// the way and the player sometimes registered to box.
struct YearCase {
    int prisoner;
    std::uint64_t seed;
};

class DayRolloverYearTest : public ::testing::TestWithParam<YearCase> {};

// Collects the dead, the present and those waiting. The lists others1 and others2 are left out
// because they split "others" between them and would count its inmates twice. A multiset keeps
// repeats, so a doubled inmate changes the result as much as a lost one.
std::multiset<int> everyone(const GameData& data) {
    std::multiset<int> all(data.deadList.begin(), data.deadList.end());
    for (const auto& lists : {&data.sortPpl, &data.waitingListPpl})
        for (const auto& [key, list] : *lists)
            if (key != "others1" && key != "others2") all.insert(list.begin(), list.end());
    return all;
}

TEST_P(DayRolloverYearTest, EveryInvariantHoldsEveryDay) {
    GameHarness harness(HarnessOptions{.seed = GetParam().seed});
    Game& game = harness.game();
    GameData& data = game.data;
    startNewGame(game, GetParam().prisoner);
    // Taken once at the start and compared every day. A death moves an inmate from a roster to the
    // dead list, so the whole must stay the same.
    const std::multiset<int> population = everyone(data);
    int fightDays = 0;

    for (int day = 1; day <= 365; ++day) {
        SCOPED_TRACE("day " + std::to_string(day));
        // On about one day in four somebody dies. A pick of 0 means that nobody could be chosen,
        // and then no one is removed.
        if (game.random.random(1, 4) == 1)
            if (const int victim = pickRandomPrisoner(game)) removeDeadChar(game, victim);
        BoxingInfo& boxing = data.weeklyReset.boxingInfo;
        // Copied out before the reset, because boxing refers to live data and will show the new
        // week afterwards.
        const int weekBefore = boxing.boxingWeek;
        // Registers the player on about a third of the registration days. On any other day this
        // would overwrite a fighter already matched.
        if (weekBefore == 1 && game.random.random(1, 3) == 1) boxing.fighters[1] = data.charInfos.head;
        // A full copy, so that it keeps the old values while the reset changes the game.
        const GameData before = data;
        weeklyReset_f(game);

        // The rollover leaves the player's money, needs and clock alone.
        ASSERT_EQ(data.money, before.money);
        ASSERT_EQ(data.stats, before.stats);
        ASSERT_EQ(data.myDay, before.myDay);
        ASSERT_EQ(data.myTime, before.myTime);
        for (int need : data.stats) ASSERT_TRUE(need >= 0 && need <= 100) << need;
        for (const OneList<int>* relations : {&data.relationPrisoner, &data.relationGuards, &data.gangRelation})
            for (int relation : *relations) ASSERT_TRUE(relation >= -100 && relation <= 100) << relation;
        for (const auto& [outsider, relation] : data.outsider)
            ASSERT_TRUE(relation >= -100 && relation <= 100) << outsider;
        for (const InventoryRow& row : data.inventory) ASSERT_GE(row.count, 0) << row.item;
        for (const OneList<ShopRow>& shop : data.gangItems)
            for (const ShopRow& row : shop) ASSERT_GE(row.stock, 0);
        for (const auto& [gang, leader] : data.gangleader) ASSERT_NE(leader, data.charInfos.head) << gang;

        // Nobody is lost or doubled; the dead and the player are not present.
        ASSERT_EQ(everyone(data), population);
        for (const auto& [key, list] : data.sortPpl) {
            const bool gang = contains(kGangKeys, key);
            // Gangs, the whole gangless list and its two halves each have a cap of their own.
            ASSERT_LE(list.size(), gang ? kGangRosterCap : key == "others" ? kGanglessRosterCap : kCrowdCap) << key;
            for (int inmate : list) {
                ASSERT_FALSE(contains(data.deadList, inmate)) << key;
                ASSERT_NE(inmate, data.charInfos.head) << key;
                // The list an inmate stands in must agree with the gang in his roster entry, which
                // is empty for the gangless.
                ASSERT_EQ(game.roster.prisoner(inmate).charInfos.gang, gang ? key : "") << key;
            }
            // A gang may be below its cap only if nobody is waiting for it, so no place stays open
            // while someone could take it.
            EXPECT_TRUE(!gang || list.size() == kGangRosterCap || data.waitingListPpl[key].empty()) << key;
        }
        // Copies are sorted, as the split into halves need not keep the order of "others".
        // Equality then means that every gangless inmate is in one half and no one is in both.
        std::vector<int> halves = data.sortPpl["others1"].vector();
        halves.insert(halves.end(), data.sortPpl["others2"].begin(), data.sortPpl["others2"].end());
        std::vector<int> others = data.sortPpl["others"].vector();
        std::sort(halves.begin(), halves.end());
        std::sort(others.begin(), others.end());
        ASSERT_EQ(halves, others);
        EXPECT_TRUE(others.size() == kGanglessRosterCap || data.waitingListPpl["others"].empty());
        for (int member : data.escapeTeam) ASSERT_FALSE(contains(data.deadList, member));

        // Every gang with someone present has a living leader among them.
        for (const std::string& gang : kGangKeys) {
            // An empty gang has nobody to lead it, so its seat is not checked.
            if (data.sortPpl[gang].empty()) continue;
            ASSERT_TRUE(contains(data.sortPpl[gang], data.gangleader.at(gang))) << gang;
        }

        // The boards, full while the prison is full enough to find targets.
        const bool populated = std::all_of(kGangKeys.begin(), kGangKeys.end(),
                                           [&](const std::string& g) { return data.sortPpl[g].size() >= 3; }) &&
                               data.sortPpl["others"].size() >= 3;
        // Needing at least three in each gang and among the gangless keeps the full-board checks
        // from failing when deaths have thinned the prison. The upper limits apply on every day.
        const WeeklyReset& reset = data.weeklyReset;
        // The offer to lose adds one entry, so the common board may hold six on a day when it is
        // made.
        const bool loseOffer = !reset.commonQuest.empty() && reset.commonQuest[1].whichQuest == "loseBoxing";
        ASSERT_LE(reset.gangQuest.size(), kGangBoardSize);
        ASSERT_LE(reset.commonQuest.size(), kCommonBoardSize + (loseOffer ? 1 : 0));
        // Must come before the next line, which dereferences the optional.
        ASSERT_TRUE(reset.snitchQuest);
        ASSERT_LE(reset.snitchQuest->size(), kSnitchBoardSize);
        if (populated) {
            EXPECT_EQ(reset.gangQuest.size(), kGangBoardSize);
            EXPECT_EQ(reset.commonQuest.size(), kCommonBoardSize + (loseOffer ? 1 : 0));
            EXPECT_EQ(reset.snitchQuest->size(), kSnitchBoardSize);
        }
        for (const QuestEntry& quest : reset.gangQuest) ASSERT_EQ(quest.category, "gangJobs");
        for (const QuestEntry& quest : reset.commonQuest) ASSERT_EQ(quest.category, "commonJobs");
        for (const QuestEntry& quest : *reset.snitchQuest) ASSERT_EQ(quest.category, "snitchJobs");

        // A job that may not target a leader does not, not even one named today.
        for (const OneList<QuestEntry>* board : {&reset.gangQuest, &reset.commonQuest, &*reset.snitchQuest})
            for (const QuestEntry& quest : *board) {
                // Entries without a quest name, and quests that may target leaders, have nothing
                // to prove here.
                if (!quest.whichQuest || !forbidsLeaderTarget(*quest.whichQuest)) continue;
                // The target is stored in the row with the key "prisoner". It is compared with the
                // leaders as they stand after the reset, so boards dealt before the seats were
                // filled could name a new leader and fail.
                for (const QuestRow& row : quest.items) {
                    if (row.key != "prisoner") continue;
                    for (const auto& [gang, leader] : data.gangleader)
                        ASSERT_NE(row.value, leader) << *quest.whichQuest << " on " << gang << "'s leader";
                }
            }

        // The boxing cycle alternates; a fight day's odds are whole tenths.
        ASSERT_EQ(boxing.boxingWeek, weekBefore == 1 ? 2 : 1);
        // A fight day may still lack a match when fewer than two suitable inmates are there; it
        // then falls to the zero odds below.
        if (boxing.boxingWeek == 2 && boxing.fighters[1] != 0 && boxing.fighters[2] != 0) {
            ++fightDays;
            ASSERT_NE(boxing.fighters[1], boxing.fighters[2]);
            for (double odds : boxing.odds) {
                ASSERT_GE(odds, 1.1);
                // A tenth has no exact binary form, so ten times the odds is compared with the
                // nearest whole number within a small tolerance.
                ASSERT_NEAR(odds * 10, std::round(odds * 10), 1e-9);
            }
            // At most one of the two can be the stronger, and the other's odds begin at 1.9. Two
            // lower values would mean that both were treated as favourites.
            ASSERT_TRUE(boxing.odds[1] >= 1.9 || boxing.odds[2] >= 1.9);
        } else {
            ASSERT_EQ(boxing.odds, (OneList<double>{0, 0}));
        }
    }
    // These two lines guard against a year that passes by doing nothing. Fights can fall on every
    // second day, at most 183 times, and one death in four days makes about 91.
    EXPECT_GT(fightDays, 100);
    EXPECT_GT(data.deadList.size(), 40);
    // The year's state, boards and fight included, survives the Data file.
    EXPECT_EQ(platform::decodeJson<GameData>(platform::encodeJson(data)), data);
}

// Each pair is a prisoner and a seed. Prisoners 9 and 1 run under two seeds each, which varies the
// course of the year while the starting character stays the same.
INSTANTIATE_TEST_SUITE_P(PrisonersAndSeeds, DayRolloverYearTest,
                         ::testing::Values(YearCase{9, 1}, YearCase{9, 77}, YearCase{1, 1}, YearCase{1, 5}, YearCase{13, 2024},
                                           YearCase{38, 31}, YearCase{102, 8}));

}  // namespace
}  // namespace game::test
