/*
 * Covers the two steps behind the bonuses of a roll: choosing which bonus list applies, and
 * working out which of its rows count. The choice depends on whose turn it is, the action, the
 * event and the person faced. Planning then marks each row as owned or not, fills helper rows with
 * a suitable person and reports which escape team members helped. Gang, rank, presence lists and
 * the weekly records come from the shared game data, so tests set these before they ask.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/rules/logic/roll_bonus.h"
#include "game/rules/tables/roster.h"
#include "support/new_game_fixture.h"

namespace game::test {
namespace {

class RollBonusTest : public NewGameTest {
protected:
    RollSituation situation(std::string action, RollTurn turn, std::optional<RollPerson> selected = {}) {
        RollSituation s;
        s.action = std::move(action);
        s.turn = turn;
        s.selected = selected;
        return s;
    }
    // No choice is turned into an empty key, which lets one table hold both known actions and an
    // unknown one.
    std::string opponentKey(const RollSituation& s) {
        const auto choice = opponentBonusChoice(game, s);
        return choice ? choice->key : "";
    }
    std::string playerKey(const RollSituation& s) {
        const auto choice = playerBonusChoice(game, s);
        return choice ? choice->key : "";
    }
    // The player in a gang at a rank, with gang mates present.
    void joinGang(int rank) {
        // The player stands first in his own gang's list, as he would in play, so a helper search
        // has to pass over him to reach 61 or 62.
        data().charInfos.gang = "mobsters";
        data().gangRank = rank;
        present("mobsters") = {data().charInfos.head, 61, 62};
    }
    static BonusList helperList() { return {{"helper", 5}}; }
};

TEST_F(RollBonusTest, TheOpponentsListFollowsHimAndTheEvent) {
    const RollPerson guard1{1, true, ""}, guard2{2, true, ""}, inmate{40, false, "goldCoin"};
    RollSituation gangKill = situation("kill", RollTurn::opponent, inmate);
    gangKill.event = "gangKill";
    RollSituation cheatKill = situation("assassinate", RollTurn::opponent, inmate);
    cheatKill.event = "cheatKill";
    // The event decides before the action does: assassinate gives "killCheat" during cheatKill and
    // "assassinate2" without it. Guards are told apart by number as well, since killing guard 1
    // uses a different list from killing guard 2.
    const std::pair<RollSituation, std::string> cases[] = {
        {situation("beatUp", RollTurn::opponent, guard2), "beatUpGuard"},
        {situation("beatUp", RollTurn::opponent, inmate), "beatUp"},
        {situation("kill", RollTurn::opponent, guard1), "killGuardGun"},
        {situation("kill", RollTurn::opponent, guard2), "killGuard"},
        {gangKill, "killGang"},
        {cheatKill, "killCheat"},
        {situation("assassinate", RollTurn::opponent, inmate), "assassinate2"},
        {situation("bully", RollTurn::opponent, inmate), "bully"},
        {situation("noSuchAction", RollTurn::opponent, inmate), ""},
    };
    for (const auto& [s, key] : cases) EXPECT_EQ(opponentKey(s), key) << s.action;
}

TEST_F(RollBonusTest, BoxingListsShowTheBoxersCheats) {
    data().weeklyReset.boxingInfo.fighters = {20, 30};
    RollSituation watch = situation("boxing", RollTurn::opponent);
    // While watching, the opponent's turn stands for the first fighter and the player's turn for
    // the second. Drugging 20 therefore changes the first list, and bribing 30 the second.
    watch.event = "watchBoxing";
    data().weeklyReset.druggedCoffee = {20};
    EXPECT_EQ(opponentBonusChoice(game, watch), (BonusChoice{"boxing2", "t_boxer1Bonus", BonusHolder::player}));
    watch.turn = RollTurn::player;
    data().weeklyReset.boxingInfo.bribeBoxer = {30};
    EXPECT_EQ(playerKey(watch), "boxing3");

    // Without the watching event the player himself is boxing, so the cheats on 20 and 30 leave
    // his list alone. Once he is the drugged one, he gets the weakened list and the second boxer's
    // caption.
    RollSituation fight = situation("boxing", RollTurn::player);
    EXPECT_EQ(playerBonusChoice(game, fight), (BonusChoice{"boxing", "t_playerBonus", BonusHolder::player}));
    data().weeklyReset.druggedCoffee = {data().charInfos.head};
    EXPECT_EQ(playerBonusChoice(game, fight), (BonusChoice{"boxing2", "t_boxer2Bonus", BonusHolder::player}));
}

TEST_F(RollBonusTest, ThePlayersListFollowsTheEventAndTheAction) {
    RollSituation answer = situation("kill", RollTurn::player);
    answer.event = "cheatKill";
    const std::pair<RollSituation, std::string> cases[] = {
        {answer, "kill2"},
        {situation("kill", RollTurn::player), "kill"},
        {situation("persuade", RollTurn::player), "persuade2"},
        {situation("steal", RollTurn::solo), "steal"},
    };
    for (const auto& [s, key] : cases) EXPECT_EQ(playerKey(s), key) << s.action;
}

TEST_F(RollBonusTest, OwnedRowsCountAndHandicapsLowerTheTotal) {
    data().charInfos.skills = {"fighter"};
    // The third value lets the baton count without the player being given one. Of the four rows
    // only shaolinKungfu is left out, so the total is 8 + 11 - 5 = 14, the handicap being
    // subtracted.
    const BonusList list{{"fighter", 8}, {"shaolinKungfu", 12}, {"baton", 11, true}, {"druggedCoffee", -5}};
    const BonusPlan plan = planBonus(game, situation("beatUp", RollTurn::player), list);
    ASSERT_EQ(plan.icons.size(), 4u);
    EXPECT_TRUE(plan.icons[0].owned);
    EXPECT_FALSE(plan.icons[1].owned);
    EXPECT_TRUE(plan.icons[2].owned);
    EXPECT_TRUE(plan.icons[3].owned);
    EXPECT_EQ(ownedBonusTotal(plan), 8 + 11 - 5);

    // On the opponent's turn his roster skills count, not the player's.
    game.roster.allPrisoners[40].charInfos.skills = {"shaolinKungfu"};
    const BonusPlan his = planBonus(game, situation("beatUp", RollTurn::opponent, RollPerson{40, false, ""}), list);
    EXPECT_FALSE(his.icons[0].owned);
    EXPECT_TRUE(his.icons[1].owned);
}

TEST_F(RollBonusTest, NoCandidateShowsTheAnonymousHelperCountingNothing) {
    // The player has no gang mates or escape team here. The helper row still yields an icon, but
    // its 5 stays out of the total.
    const BonusPlan plan = planBonus(game, situation("bully", RollTurn::player, RollPerson{40, false, ""}), helperList());
    EXPECT_FALSE(plan.icons[0].helper);
    EXPECT_FALSE(plan.icons[0].owned);
    EXPECT_EQ(ownedBonusTotal(plan), 0);
}

// One roll by the player against inmate 40. The event flag means that the roll answers an event
// named after the action itself.
struct GangHelpCase {
    const char* name;
    int rank;
    const char* action;
    bool event;
    const char* opponentGang;
    bool helps;
};

TEST_F(RollBonusTest, GangHelpFollowsRankEventAndTheOpponentsGang) {
    // A lower rank number stands higher: 1 is the leader, 3 a hitman, 4 a member. A hitman gets
    // help with bullying and taking food on his own initiative, a member only when answering an
    // event, and then not for food. An opponent from the player's own gang rules help out even for
    // the leader.
    const GangHelpCase cases[] = {
        {"hitman bullies", 3, "bully", false, "goldCoin", true},
        {"hitman takes food", 3, "takeFood", false, "goldCoin", true},
        {"member bullies", 4, "bully", false, "goldCoin", false},
        {"member answers an event", 4, "beatUp", true, "goldCoin", true},
        {"member takes food in an event", 4, "takeFood", true, "goldCoin", false},
        {"leader against his own gang", 1, "beatUp", false, "mobsters", false},
        {"hitman steals", 3, "steal", false, "goldCoin", false},
    };
    for (const GangHelpCase& c : cases) {
        joinGang(c.rank);
        // The opponent's gang travels in the RollPerson, so the roster need not be changed for
        // each case.
        RollSituation s = situation(c.action, RollTurn::player, RollPerson{40, false, c.opponentGang});
        if (c.event) s.event = c.action;
        const BonusPlan plan = planBonus(game, s, helperList());
        EXPECT_EQ(plan.icons[0].helper.has_value(), c.helps) << c.name;
        if (c.helps) {
            // Either gang mate may be picked, so the test accepts both.
            EXPECT_TRUE(*plan.icons[0].helper == 61 || *plan.icons[0].helper == 62) << c.name;
            // Gang mates are not entered as escape team helpers, whose help is rationed by the
            // day.
            EXPECT_TRUE(plan.escapeTeamHelped.empty()) << c.name;
        }
    }
}

TEST_F(RollBonusTest, AnEscapeTeamMemberHelpsOnceADayExceptDuringAnEscape) {
    // The player belongs to the team too, which leaves 70 as the only possible helper.
    data().escapeTeam = {data().charInfos.head, 70};
    RollSituation s = situation("steal", RollTurn::solo);
    BonusPlan plan = planBonus(game, s, helperList());
    ASSERT_EQ(plan.icons[0].helper, 70);
    EXPECT_EQ(plan.escapeTeamHelped, std::vector<int>{70});

    // With 70 entered as having helped, the row stays empty until escapingNow lifts the limit.
    data().weeklyReset.escapeTeamHelped = {70};
    EXPECT_FALSE(planBonus(game, s, helperList()).icons[0].helper);
    s.escapingNow = true;
    EXPECT_EQ(planBonus(game, s, helperList()).icons[0].helper, 70);
    // Two helper rows never bring the same helper twice.
    const BonusPlan two = planBonus(game, s, {{"helper", 5}, {"helper", 5}});
    EXPECT_EQ(two.icons[0].helper, 70);
    EXPECT_FALSE(two.icons[1].helper);
}

TEST_F(RollBonusTest, TheOpponentsHelperComesFromHisGangAndIsNotRecorded) {
    // Inmate 40 cannot help himself and 42 is on the player's escape team, so 41 is the only one
    // left.
    present("goldCoin") = {40, 41, 42};
    data().escapeTeam = {42};
    const BonusPlan plan =
        planBonus(game, situation("beatUp", RollTurn::opponent, RollPerson{40, false, "goldCoin"}), helperList());
    EXPECT_EQ(plan.icons[0].helper, 41);
    EXPECT_TRUE(plan.escapeTeamHelped.empty());
}

}  // namespace
}  // namespace game::test
