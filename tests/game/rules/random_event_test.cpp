/*
 * Follows a random event from the draw to the person who carries it out. A draw yields an entry
 * name, planning turns that entry into a concrete event or into nothing, and a further step picks
 * an attacker for plans that need one. The tests steer this through the relations, the lists of
 * people present, the dead list and the titles in the game data. Because choices are random, they
 * repeat calls and compare what turned up.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/core/contains.h"
#include "game/rules/logic/random_event.h"
#include "game/rules/tables/game_table.h"
#include "game/rules/tables/roster.h"
#include "support/new_game_fixture.h"

namespace game::test {
namespace {

class RandomEventRules : public NewGameTest {
protected:
    // The first `count` inmates of the roster other than the player, all present as gangless.
    std::vector<int> makeEnemies(int count, int relation = -40) {
        std::vector<int> enemies;
        // Counting starts at inmate 1 on each call, so a larger count includes the inmates of an
        // earlier, smaller one. The numbers returned are roster numbers, held in an ordinary
        // vector indexed from 0.
        for (int n = 1; n <= game.roster.allPrisoners.size() && static_cast<int>(enemies.size()) < count; ++n)
            if (n != data().charInfos.head) enemies.push_back(n);
        // Only the relation is written here; a test that needs these inmates in sortPpl fills that
        // list itself.
        for (const int enemy : enemies) data().relationPrisoner[enemy] = relation;
        return enemies;
    }
    // The entries seen over many draws of today's event.
    std::set<std::string> drawnEntries(int draws = 200) {
        // A set shows which entries can come up, not how often; 200 draws make it unlikely that a
        // possible entry is missed.
        std::set<std::string> seen;
        for (int i = 0; i < draws; ++i) seen.insert(drawTodaysEvent(game));
        return seen;
    }
    // Returns the lowest-numbered inmate on the wanted side of the minimum, or 0 if there is none.
    // With a minimum of 7, strength 7 counts as strong and 6 as weak.
    int strongInmate(int minimum, bool strong) {
        for (int n = 1; n <= game.roster.allPrisoners.size(); ++n)
            if (n != data().charInfos.head && (game.roster.prisoner(n).charStats.str >= minimum) == strong) return n;
        return 0;
    }
};

TEST_F(RandomEventRules, DrawingUsesUpTheDayAndTheHateEntriesNeedTheirEnemies) {
    data().weeklyReset.randomEventNow = true;
    drawTodaysEvent(game);
    EXPECT_FALSE(data().weeklyReset.randomEventNow);
    EXPECT_EQ(data().weeklyReset.randomEventLocation, "ended");

    // The player's own entry is no enemy: one enemy and himself at -100 are not two.
    for (int& relation : data().relationPrisoner) relation = 0;
    data().relationPrisoner[data().charInfos.head] = -100;
    makeEnemies(1);
    // With the gang relations at 0 no gangHate entry can join in, so the exact comparison below
    // shows the entries that need no enemies.
    for (int gang = 1; gang <= 4; ++gang) data().gangRelation[gang] = 0;
    std::set<std::string> seen = drawnEntries();
    EXPECT_EQ(seen, (std::set<std::string>{"bully", "extort", "extortGang", "beatUp"}));

    struct Case {
        int enemies;
        std::set<std::string> hate;
    };
    // The hate entries add up: five enemies bring prisonerHate2 and keep prisonerHate1. Enemies
    // from the previous pass are among the new ones, so the total is the number in the case.
    for (const Case& c : {Case{2, {"prisonerHate1"}}, Case{5, {"prisonerHate1", "prisonerHate2"}},
                          Case{8, {"prisonerHate1", "prisonerHate2", "prisonerHate3"}}}) {
        makeEnemies(c.enemies);
        seen = drawnEntries();
        for (const char* entry : {"prisonerHate1", "prisonerHate2", "prisonerHate3"})
            EXPECT_EQ(seen.contains(entry), c.hate.contains(entry)) << c.enemies << " enemies, " << entry;
    }
    data().gangRelation[3] = -20;
    seen = drawnEntries();
    EXPECT_TRUE(seen.contains("gangHate3"));
    EXPECT_FALSE(seen.contains("gangHate2"));
}

TEST_F(RandomEventRules, OnlyAnEnemyPresentAndAliveComesOrHires) {
    const std::vector<int> enemies = makeEnemies(5);
    for (auto& [key, list] : data().sortPpl) list = {};
    // Of the five enemies, 0 and 1 are dead, 2 and 3 are alive but not listed as present, and only
    // 4 is both listed and alive.
    data().deadList = {enemies[0], enemies[1]};
    data().sortPpl["others"] = {enemies[0], enemies[4]};  // the dead one is still listed
    for (int i = 0; i < 30; ++i) {
        const auto plan = planRandomEvent(game, "prisonerHate2");
        ASSERT_TRUE(plan);
        EXPECT_EQ(plan->event, "beatUpOffend");
        // An attacker of 0 means the enemy stays away and hires someone, so his number must then
        // be in hiredBy.
        EXPECT_EQ(plan->attacker ? plan->attacker : plan->hiredBy.value_or(0), enemies[4]);
    }
    data().sortPpl["others"] = {enemies[0]};
    EXPECT_FALSE(planRandomEvent(game, "prisonerHate1"));
}

TEST_F(RandomEventRules, AStrongEnemyComesHimselfAWeakOneHires) {
    for (auto& [key, list] : data().sortPpl) list = {};
    const int strong = strongInmate(7, true);
    const int weak = strongInmate(7, false);
    for (const int enemy : {strong, weak}) {
        // Clears the hatred of the previous pass while keeping the list's length, so that exactly
        // one enemy exists. Planning the entry directly works with one, although the draw offers
        // it only from two.
        data().relationPrisoner = OneList<int>(std::vector<int>(data().relationPrisoner.size(), 0));
        data().relationPrisoner[enemy] = -50;
        data().sortPpl["others"] = {enemy};
        const auto plan = planRandomEvent(game, "prisonerHate1");
        ASSERT_TRUE(plan);
        EXPECT_EQ(plan->attacker, enemy == strong ? strong : 0);
        EXPECT_EQ(plan->hiredBy, enemy == strong ? std::nullopt : std::optional<int>(weak));
    }
}

TEST_F(RandomEventRules, AGangBeatsAtMinusThirtyKillsAtMinusSeventyAndNeverOnceTakenOver) {
    const std::string gang = "heartBreakers";
    const int number = game.table.gangNumber(gang);
    OneList<int> members;
    for (int n = 1; n <= game.roster.allPrisoners.size() && members.size() < 3; ++n)
        if (game.roster.prisoner(n).charInfos.gang == gang) members.push_back(n);
    data().sortPpl[gang] = members;
    const std::string entry = "gangHate" + std::to_string(number);
    struct Case {
        int relation;
        const char* event;
    };
    for (const Case& c : {Case{-30, "beatUpGang"}, Case{-70, "gangKill"}}) {
        data().gangRelation[number] = c.relation;
        const auto plan = planRandomEvent(game, entry);
        ASSERT_TRUE(plan) << c.relation;
        EXPECT_EQ(plan->event, c.event);
        EXPECT_EQ(plan->gang, number);
        EXPECT_TRUE(contains(members.vector(), plan->attacker));
    }
    // OneList counts from 1, so this leaves the first of the three members.
    data().sortPpl[gang] = {members[1]};
    EXPECT_FALSE(planRandomEvent(game, entry)) << "fewer than two members present";
    data().sortPpl[gang] = members;
    // The members are back in place, so the title alone must stop the plan.
    data().titles.push_back("titles_takeOver" + std::to_string(number));
    EXPECT_FALSE(planRandomEvent(game, entry));
    // Nor is a bully, an extortioner or a beater taken from that gang.
    for (auto& [key, list] : data().sortPpl)
        if (key != gang) list = {};
    // Only members of the taken-over gang are still listed, so 0, meaning nobody, is the one
    // acceptable answer.
    for (const char* event : {"bully", "extort", "beatUp"})
        for (int i = 0; i < 10; ++i) EXPECT_EQ(choosePlanAttacker(game, {.event = event}), 0) << event;
}

TEST_F(RandomEventRules, TheGangFormPicksOnAMemberAndTheAttackersComeFromOtherGangs) {
    EXPECT_EQ(planRandomEvent(game, "extortGang")->event, "extort");
    EXPECT_FALSE(planRandomEvent(game, "extortGang")->gangForm);
    data().charInfos.gang = "mobsters";
    std::set<std::string> events;
    // The gang form may plan either bully or extort; forty plans are enough to expect both in the
    // set.
    for (int i = 0; i < 40; ++i) {
        const auto plan = planRandomEvent(game, "extortGang");
        EXPECT_TRUE(plan->gangForm);
        events.insert(plan->event);
        const int attacker = choosePlanAttacker(game, *plan);
        // Nobody may be available, and 0 is not a roster number to look up.
        if (attacker) {
            EXPECT_NE(game.roster.prisoner(attacker).charInfos.gang, "mobsters");
            EXPECT_NE(game.roster.prisoner(attacker).charInfos.gang, "");
        }
    }
    EXPECT_EQ(events, (std::set<std::string>{"bully", "extort"}));
}

}  // namespace
}  // namespace game::test
