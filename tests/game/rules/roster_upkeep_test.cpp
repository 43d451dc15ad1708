/*
 * Exercises the quest decks and the functions that keep the prisoner lists: random picks, deaths
 * and the choice of co-workers. The tests on the new-game fixture write straight into its game
 * data, call pickRandomPrisoner, removeDeadChar or randomWorker, and then read the result or the
 * changed lists back. Picks depend on the game's random source, so they are repeated and held
 * against a rule instead of a fixed number.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "game/core/contains.h"
#include "game/rules/logic/roster_upkeep.h"
#include "game/rules/tables/game_table.h"
#include "game/rules/tables/quest_decks.h"
#include "game/rules/tables/roster.h"
#include "support/new_game_fixture.h"

namespace game::test {
namespace {

using RosterUpkeepTest = NewGameTest;

int countOf(const std::vector<std::string>& cards, const std::string& card) {
    return static_cast<int>(std::count(cards.begin(), cards.end(), card));
}

// A card's weight is how often its name stands in the list, so the sizes count repeats: three
// copies of bully among 13 entries make it 3 in 13 of the random events.
TEST(QuestDecks, SizesAndWeights) {
    EXPECT_EQ(makeCommonQuestList().size(), 31u);
    EXPECT_EQ(makeGangQuestList().size(), 32u);
    EXPECT_EQ(makeSnitchList().size(), 16u);
    EXPECT_EQ(makeRandomEvent().size(), 13u);
    EXPECT_EQ(countOf(makeRandomEvent(), "bully"), 3);
    EXPECT_EQ(countOf(makeRandomEventLocation(), "cell"), 3);
    EXPECT_EQ(countOf(makeRandomEventLocation(), "outdoor"), 3);
    EXPECT_EQ(countOf(makeCommonQuestList(), "social"), 2);
    EXPECT_EQ(countOf(makeGangQuestList(), "social"), 0);
    EXPECT_EQ(countOf(makeGangQuestList(), "message"), 3);
}

TEST_F(RosterUpkeepTest, OnePassThroughADeckDealsEveryCardItsWeight) {
    struct Case {
        Deck<std::string>* deck;
        std::vector<std::string> rules;
    };
    // The pointers lead to the game's own decks, so the draws below advance the real ones, while
    // the freshly made lists serve as the expected contents.
    for (const Case& c : {Case{&game.table.snitchList, makeSnitchList()},
                          Case{&game.table.commonQuestList, makeCommonQuestList()},
                          Case{&game.table.gangQuestList, makeGangQuestList()}}) {
        // Start a pass at the deck's first card.
        while (c.deck->cursor() != 1) c.deck->draw(game.random);
        std::vector<std::string> dealt;
        // Drawing exactly as many cards as the list holds, from the first card on, keeps the
        // sample inside one pass. Sorting both sides then drops the shuffled order but keeps the
        // repeats.
        for (std::size_t i = 0; i < c.rules.size(); ++i) dealt.push_back(c.deck->draw(game.random));
        std::vector<std::string> expected = c.rules;
        std::sort(dealt.begin(), dealt.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(dealt, expected);
    }
    EXPECT_EQ(countOf(makeCommonQuestList(), "collectItem"), 4);
    // Two copies of every name in a list of 16 mean eight different snitches.
    for (const std::string& snitch : makeSnitchList()) EXPECT_EQ(countOf(makeSnitchList(), snitch), 2);
}

// The name goes into SCOPED_TRACE, so a failed draw tells which filter was in use.
struct FilterCase {
    const char* name;
    PrisonerFilter filter;
};

TEST_F(RosterUpkeepTest, RandomPrisonerPassesEveryFilter) {
    data().charInfos.gang = "goldCoin";
    data().weeklyReset.solitaryList = {present("mobsters")[2]};
    data().weeklyReset.injuredList = {present("others")[1]};
    // The number is copied before the removal, which takes it off the list it was read from.
    const int dead = present("heartBreakers")[3];
    removeDeadChar(game, dead);
    const int excluded = present("rosesAndGuns")[1];
    const std::vector<FilterCase> cases = {
        {"anyone", {}},
        {"not own gang", {.excludedGang = "goldCoin"}},
        {"gangs only, own gang out, no leader", {.excludedGang = "goldCoin", .gangsOnly = true, .noLeader = true}},
        {"not away", {.notAway = true}},
        {"strong", {.minimumStats = {{"str", 6}, {"agi", 5}}}},
        {"excluded number", {.excludedNumber = excluded}},
    };
    // Maps each inmate back to his list. The sublists others1 and others2 are skipped because
    // their members also stand in others; a sublist key could replace that one, and the gangsOnly
    // check, which compares with others, would miss him.
    std::map<std::string, std::string> gangOf;
    for (const auto& [key, list] : data().sortPpl)
        if (key != "others1" && key != "others2")
            for (int inmate : list) gangOf[std::to_string(inmate)] = key;

    for (const FilterCase& c : cases) {
        SCOPED_TRACE(c.name);
        int belowStats = 0;
        for (int draw = 0; draw < 300; ++draw) {
            const int inmate = pickRandomPrisoner(game, c.filter);
            // These are assertions because a 0 or a dead man's number has no entry in gangOf, and
            // at() would throw on it.
            ASSERT_NE(inmate, 0);
            ASSERT_NE(inmate, data().charInfos.head);
            ASSERT_NE(inmate, dead);
            const std::string& key = gangOf.at(std::to_string(inmate));
            // Each condition reads "filter unset, or rule kept", which lets one loop body serve
            // every case.
            EXPECT_TRUE(c.filter.excludedGang.empty() || key != c.filter.excludedGang) << inmate;
            EXPECT_TRUE(!c.filter.gangsOnly || key != "others") << inmate;
            for (const auto& [gang, leader] : data().gangleader) EXPECT_TRUE(!c.filter.noLeader || inmate != leader);
            const bool away = contains(data().weeklyReset.solitaryList, inmate) || contains(data().weeklyReset.injuredList, inmate);
            EXPECT_TRUE(!c.filter.notAway || !away) << inmate;
            EXPECT_NE(inmate, c.filter.excludedNumber);
            const CharStats& stats = game.roster.prisoner(inmate).charStats;
            // Counts stats missed, not prisoners: one who falls short in both str and agi adds 2.
            for (const auto& [stat, minimum] : c.filter.minimumStats) belowStats += stats.stat(stat) < minimum;
        }
        // The last of 40 tries may let a weaker one through, but rarely.
        EXPECT_LT(belowStats, 10);
    }
}

// With a minimum of 1000 the tries run out, so a number other than 0 shows that the last draw is
// handed back anyway. Minimum stats are a preference, unlike the filters checked on every draw
// above.
TEST_F(RosterUpkeepTest, RandomPrisonerWithUnreachableStatsTakesTheFortiethDraw) {
    const PrisonerFilter impossible{.minimumStats = {{"str", 1000}}};
    EXPECT_NE(pickRandomPrisoner(game, impossible), 0);
}

TEST_F(RosterUpkeepTest, RandomPrisonerFindsNobodyAtOnce) {
    // Only the four gangs' members are asked for and every gang is empty.
    for (const std::string& gang : kGangKeys) present(gang).clear();
    // The others list is still filled, so the 0 comes from the gangsOnly filter and not from an
    // empty prison.
    EXPECT_EQ(pickRandomPrisoner(game, {.gangsOnly = true}), 0);

    // Every list empty.
    for (auto& [key, list] : data().sortPpl) list.clear();
    EXPECT_EQ(pickRandomPrisoner(game), 0);

    // Present are only the dead and the player: nobody can be drawn, and
    // nothing of the random source is spent on it.
    data().sortPpl["others"] = {data().charInfos.head, 7};
    // Number 7 stays on a list while being dead, a state removeDeadChar does not leave behind, so
    // the pick has to consult deadList itself.
    data().deadList = {7};
    // The copy keeps the state from before the pick. If the pick drew even one number, the two
    // sources would be a step apart in the comparison below.
    Random before = game.random;
    EXPECT_EQ(pickRandomPrisoner(game), 0);
    EXPECT_EQ(before.random(), game.random.random());
}

TEST_F(RosterUpkeepTest, DeathLeavesTheRostersTheSeatAndTheTeam) {
    // Read first, because the removal overwrites the seat with -1, the mark of a gang without a
    // leader.
    const int leader = data().gangleader.at("mobsters");
    // The second member shows that only the dead man leaves the team: two go in, one must remain.
    data().escapeTeam = {leader, present("others")[1]};
    removeDeadChar(game, leader);
    EXPECT_EQ(data().gangleader.at("mobsters"), -1);
    EXPECT_EQ(data().deadList.vector().back(), leader);
    EXPECT_FALSE(contains(data().escapeTeam, leader));
    EXPECT_EQ(data().escapeTeam.size(), 1);
    for (const auto& [key, list] : data().sortPpl) EXPECT_FALSE(contains(list, leader)) << key;
}

TEST_F(RosterUpkeepTest, DeadGanglessInmateLeavesBothHisLists) {
    const int inmate = present("others1")[1];
    removeDeadChar(game, inmate);
    EXPECT_FALSE(contains(present("others"), inmate));
    EXPECT_FALSE(contains(present("others1"), inmate));
}

// Returns the first match in list order; 0 stands for nobody, so callers must rule it out before
// using the number.
int someoneWorking(Game& game, const std::string& job) {
    for (const auto& [key, list] : game.data.sortPpl)
        for (int inmate : list)
            if (game.roster.prisoner(inmate).job == job) return inmate;
    return 0;
}

TEST_F(RosterUpkeepTest, CoWorkersPutTheEscapeTeamFirstAndLeaveWhenBribed) {
    const int teamMate = someoneWorking(game, "laundry");
    ASSERT_NE(teamMate, 0);
    data().escapeTeam = {teamMate};
    for (int day = 0; day < 20; ++day) {
        const OneList<int> workers = randomWorker(game, "laundry", 2);
        ASSERT_EQ(workers.size(), 2);
        // OneList counts from 1, so this is the first place. The second is filled at random, which
        // is why the call is repeated twenty times.
        EXPECT_EQ(workers[1], teamMate);
        EXPECT_NE(workers[2], teamMate);
        EXPECT_EQ(game.roster.prisoner(workers[2]).job, "laundry");
        EXPECT_NE(workers[2], data().charInfos.head);
    }
    (*data().weeklyReset.bribeLeave)["laundry"] = 1;
    // Each bribed worker takes one place off the two asked for: 2 - 1 leaves the team mate alone,
    // and 2 - 2 leaves nobody.
    EXPECT_EQ(randomWorker(game, "laundry", 2), OneList<int>{teamMate});
    (*data().weeklyReset.bribeLeave)["laundry"] = 2;
    EXPECT_TRUE(randomWorker(game, "laundry", 2).empty());
}

TEST_F(RosterUpkeepTest, CoWorkersOfANewDayRecordWithoutBribes) {
    // An unset record must count as no bribes, so randomWorker has to check for a value before
    // reading it.
    data().weeklyReset.bribeLeave.reset();
    const OneList<int> workers = randomWorker(game, "kitchen", 2);
    EXPECT_LE(workers.size(), 2);
    for (int worker : workers) EXPECT_EQ(game.roster.prisoner(worker).job, "kitchen");
}

}  // namespace
}  // namespace game::test
