/*
 * Tests the roll itself: who rolls, the range of each reel, where a reel stops and which total has
 * to be reached. The roller is found first, his stat values give the ranges, and planning may also
 * fix a luck reel in advance. Stopping a reel then yields that fixed result or a random number
 * within the range. The random generator and the soap count live in the game object and change as
 * rolls are planned or stopped, so tests seed or reset them where the outcome depends on it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "game/rules/logic/roll_model.h"
#include "game/rules/logic/roll_target.h"
#include "game/rules/tables/roster.h"
#include "support/new_game_fixture.h"

namespace game::test {
namespace {

struct RangeCase {
    const char* stat;
    int value;
    ReelRange range;
};

TEST(ReelRange, FollowsTheRollModel) {
    // Both ends are inclusive. Ordinary stats reach four above their value but stop at 10, so 3
    // gives 3 to 7 and 6 gives 6 to 10; luck runs from its value straight to 10. Values above 10
    // give a single number, values below 1 are treated as 1, and bribe is 10 whatever the value.
    const RangeCase cases[] = {
        {"str", 1, {1, 5}},    {"str", 3, {3, 7}},     {"str", 6, {6, 10}},  {"agi", 10, {10, 10}},
        {"cha", 12, {12, 12}}, {"luck", 3, {3, 10}},   {"luck", 10, {10, 10}}, {"luck", 12, {12, 12}},
        {"bribe", 1, {10, 10}}, {"bribe", 14, {10, 10}}, {"str", 0, {1, 5}},       {"luck", -4, {1, 10}},
    };
    for (const RangeCase& c : cases) EXPECT_EQ(reelRange(c.stat, c.value), c.range) << c.stat << " " << c.value;
}

class RollModelTest : public NewGameTest {
protected:
    // Solo is the default turn, where the player rolls with nobody opposite him.
    RollSituation situation(std::string action, RollTurn turn = RollTurn::solo) {
        RollSituation s;
        s.action = std::move(action);
        s.turn = turn;
        return s;
    }
    void setFighters(int first, int second) { data().weeklyReset.boxingInfo.fighters = {first, second}; }
};

TEST_F(RollModelTest, TheRollerIsChosenByTurnEventAndBoxingCheats) {
    setFighters(20, 30);
    data().weeklyReset.druggedCoffee = {20};
    data().weeklyReset.boxingInfo.bribeBoxer = {41};
    const int head = data().charInfos.head;

    RollSituation watchOpponent = situation("boxing", RollTurn::opponent);
    watchOpponent.event = "watchBoxing";
    RollSituation watchSecond = situation("boxing", RollTurn::player);
    watchSecond.event = "watchBoxing";
    RollSituation table = situation("beatUp", RollTurn::opponent);
    table.event = "gangTable";
    // Someone else is selected as well, which shows that during gangTable the person at the table
    // takes precedence.
    table.gangTableChar = RollPerson{55, false, "mobsters"};
    table.selected = RollPerson{56, false, ""};
    RollSituation guard = situation("beatUp", RollTurn::opponent);
    guard.selected = RollPerson{3, true, ""};
    // Inmate 41 has been bribed, which weakens him only when he boxes; the same man bullying rolls
    // at full strength.
    RollSituation bribedBoxer = situation("boxing", RollTurn::opponent);
    bribedBoxer.selected = RollPerson{41, false, ""};
    RollSituation bribedBully = situation("bully", RollTurn::opponent);
    bribedBully.selected = RollPerson{41, false, ""};
    RollSituation solo = situation("shower");

    // The last value of each Roller says whether he is weakened.
    const std::pair<RollSituation, Roller> cases[] = {
        {watchOpponent, {RollerKind::prisoner, 20, true}}, {watchSecond, {RollerKind::prisoner, 30, false}},
        {table, {RollerKind::prisoner, 55, false}},        {guard, {RollerKind::guard, 3, false}},
        {bribedBoxer, {RollerKind::prisoner, 41, true}},   {bribedBully, {RollerKind::prisoner, 41, false}},
        {solo, {RollerKind::player, head, false}},
    };
    for (const auto& [s, roller] : cases) EXPECT_EQ(rollerOf(game, s), roller) << s.action;
}

TEST_F(RollModelTest, AWeakenedBoxerRollsOneToFiveWhateverHisStrength) {
    // A strength of 9 would normally give 9 to 10, so the 1 to 5 below can only come from the
    // drugged coffee.
    data().charStats.str = 9;
    data().weeklyReset.druggedCoffee = {data().charInfos.head};
    const auto reels = planReels(game, situation("boxing", RollTurn::player), {"str", "luck"});
    ASSERT_EQ(reels.size(), 2u);
    EXPECT_EQ(reels[0].range, (ReelRange{1, 5}));
    EXPECT_EQ(reels[1].range, (ReelRange{1, 10}));
    EXPECT_EQ(rollerValue(game, {RollerKind::guard, 3, false}, "str"), game.roster.guard(3).charStats.str);
}

// The share of won rolls over many seeds lies within four standard errors
// of the probability that the reel ranges give.
TEST_F(RollModelTest, TheShareOfWonRollsMatchesTheRollModel) {
    data().charStats.str = 3;
    data().charStats.agi = 6;
    data().charStats.luck = 2;
    const std::vector<std::string> stats = {"str", "agi", "luck"};
    const int target = 21;
    // The ranges come out as 3 to 7, 6 to 10 and 2 to 10. They stay the same for the whole test,
    // so planning once is enough and only the stops are repeated.
    const auto reels = planReels(game, situation("beatUp", RollTurn::player), stats);

    // Exact chance by enumerating the three uniform ranges.
    double ways = 0, winning = 0;
    // The inner loop header counts each combination once: 5 * 5 * 9 = 225 in total, of which 76
    // reach 21, a chance of about 0.338.
    for (int a = 3; a <= 7; ++a)
        for (int b = 6; b <= 10; ++b)
            for (int c = 2; c <= 10; ++c, ++ways) winning += a + b + c >= target ? 1 : 0;
    const double p = winning / ways;

    constexpr int kRolls = 4000;
    int won = 0;
    for (int seed = 1; seed <= kRolls; ++seed) {
        // Fixed seeds from 1 to 4000 give the same rolls on each run, so the test cannot pass one
        // time and fail the next.
        game.random.seed(static_cast<std::uint64_t>(seed));
        int total = 0;
        for (const ReelPlan& reel : reels) total += reelStop(reel, game.random);
        won += total >= target ? 1 : 0;
    }
    // The standard error of a share is sqrt(p(1 - p) / n). Four of them come to about 0.030 here,
    // so the share must lie between roughly 0.308 and 0.368.
    const double bound = 4 * std::sqrt(p * (1 - p) / kRolls);
    EXPECT_NEAR(static_cast<double>(won) / kRolls, p, bound);
}

TEST_F(RollModelTest, ShowerLuckFixesLuckReelsWhileTheSoapCountLasts) {
    data().charStats.luck = 10;
    RollSituation shower = situation("shower");
    shower.showerTime = true;
    std::map<std::string, int> after;
    for (int seed = 1; seed <= 400; ++seed) {
        game.random.seed(static_cast<std::uint64_t>(seed));
        // Planning uses up the count, so it has to be put back for each seed.
        data().dropSoaped = 3;
        const auto reels = planReels(game, shower, {"agi", "luck"});
        EXPECT_FALSE(reels[0].cheatNum);
        ASSERT_TRUE(reels[1].cheatNum);
        EXPECT_GE(*reels[1].cheatNum, 8);
        EXPECT_LE(*reels[1].cheatNum, 10);
        EXPECT_EQ(reels[1].range, (ReelRange{10, 10}));  // the display keeps its range
        // One luck reel planned at 3 leaves either 2 or no count at all; the empty optional gets a
        // key of its own.
        ++after[data().dropSoaped ? std::to_string(*data().dropSoaped) : "cleared"];
    }
    EXPECT_EQ(after.size(), 2u);
    // The two outcomes are equally likely, and the tolerance allows 160 to 240 of the 400.
    EXPECT_NEAR(after["2"], 200, 4 * 10);  // binomial(400, 1/2): sd 10

    // A count of 4 covers two luck reels in one plan. The third is planned after the count has run
    // down, so it gets no fixed result.
    data().dropSoaped = 4;
    const auto two = planReels(game, shower, {"luck", "luck", "luck"});
    EXPECT_TRUE(two[0].cheatNum && two[1].cheatNum);
    EXPECT_FALSE(two[2].cheatNum);

    data().dropSoaped = 4;
    // An event during the shower switches the fixing off, and the count must then stay untouched.
    shower.event = "bully";
    EXPECT_FALSE(planReels(game, shower, {"luck"})[0].cheatNum);
    EXPECT_EQ(data().dropSoaped, 4);
}

TEST_F(RollModelTest, AReelStopsOnItsFixedResultOrWithinItsRange) {
    // The fixed 8 lies outside the range of 10 to 10, so the range cannot have been used.
    EXPECT_EQ(reelStop({"luck", {10, 10}, 8}, game.random), 8);
    for (int i = 0; i < 50; ++i) {
        const int stop = reelStop({"str", {3, 7}, std::nullopt}, game.random);
        EXPECT_GE(stop, 3);
        EXPECT_LE(stop, 7);
    }
}

// The set function prepares a case and receives both the situation and the game data, since some
// targets depend on the first and some on the second, such as stealCount.
struct TargetCase {
    const char* action;
    std::function<void(RollSituation&, GameData&)> set;
    int target;
};

TEST_F(RollModelTest, EachActionHasItsTarget) {
    const auto none = [](RollSituation&, GameData&) {};
    // Several targets rise with repetition: shower goes from 14 to 24 at a count of 2, steal from
    // 20 to 40 after two thefts. Rows without settings show the fallback, such as 31 for stealth.
    // In a beatUp the opponent only has to reach 1, while the player must reach the opponent's
    // number.
    const TargetCase cases[] = {
        {"shower", none, 14},
        {"shower", [](RollSituation& s, GameData&) { s.showerHowManyTimes = 2; }, 24},
        {"pickUpSoap", [](RollSituation& s, GameData&) { s.showerHowManyTimes = 1; }, 21},
        {"gamble", [](RollSituation& s, GameData&) { s.stake = 1; }, 17},
        {"cheat", [](RollSituation& s, GameData&) { s.stake = 4; }, 35},
        {"steal", none, 20},
        {"steal", [](RollSituation&, GameData& d) { d.weeklyReset.stealCount = 2; }, 40},
        {"blame", none, 30},
        {"stealth", [](RollSituation& s, GameData&) { s.escapeAction = "bus"; }, 31},
        {"stealth", [](RollSituation& s, GameData&) { s.whichScene = "bg_outdoor6"; }, 15},
        {"stealth", [](RollSituation& s, GameData&) { s.escapeAction = "digTunnel"; }, 15},
        {"stealth", none, 31},
        {"lockPick", [](RollSituation& s, GameData&) { s.whichScene = "bg_sickBay"; }, 45},
        {"lockPick", [](RollSituation& s, GameData&) { s.whichScene = "bg_executionRoomDoor"; }, 39},
        {"lockPick", none, 31},
        {"digTunnel", [](RollSituation& s, GameData&) { s.tunnel = "executionRoomToSickBay"; }, 1},
        {"digTunnel", [](RollSituation& s, GameData&) { s.tunnel = "breakroomToGuardTower"; }, 200},
        {"donuts", none, 38},
        {"wireCutter", none, 14},
        {"beatUp", [](RollSituation& s, GameData&) { s.turn = RollTurn::opponent; }, 1},
        {"beatUp", [](RollSituation& s, GameData&) { s.turn = RollTurn::player; s.opponentNumber = 25; }, 25},
    };
    for (const TargetCase& c : cases) {
        RollSituation s = situation(c.action);
        // A case may write to the game data, so a full copy is put back afterwards; otherwise a
        // stealCount of 2 would carry over into later cases. The check between is an EXPECT, which
        // lets the restore run even after a mismatch.
        GameData saved = data();
        c.set(s, data());
        EXPECT_EQ(rollTarget(game, s), c.target) << c.action;
        data() = saved;
    }
}

}  // namespace
}  // namespace game::test
