/*
 * Holds the totals, lists and flags that build up over one game, as plain values with a starting
 * default and no logic of their own. The static fields function pairs each member with its name in
 * the record and hands the pair to a visitor, so one listing serves whoever walks the record. The
 * struct is the myRecord part of GameData, where gameDataFault checks some of its lists against
 * the roster and its numbers against the count bound.
 */
#pragma once
// The lifetime counters of one game, read by the titles and the hall of fame.
#include <string>

#include "game/core/json_fields.h"
#include "game/core/one_list.h"
#include "game/rules/tables/rule_types.h"

namespace game {

struct MyRecord {
    int beatGuard = 0;
    int solitary = 0;
    int killCount = 0;
    int assassinateCount = 0;
    int confessKillCount = 0;
    int confessSteal = 0;
    int boxingWin = 0;
    int loseBoxing = 0;
    // A double, unlike the plain counters. The count bound applies to its absolute value, so a
    // negative amount is valid down to the same limit.
    double gambleWinAmt = 0;
    int gambleCount = 0;
    int cheatCount = 0;
    int dropSoapCount = 0;
    int bullyCount = 0;
    // Roster numbers: one entry that is no roster prisoner makes gameDataFault reject the whole
    // record. The same holds for extortArray.
    OneList<int> bullyArray;
    int extortCount = 0;
    OneList<int> extortArray;
    int stealCount = 0;
    int idleCount = 0;
    int tvCount = 0;
    int blameSolitary = 0;
    int offerFood = 0;
    int takeFood = 0;
    int injured = 0;
    int pillSick = 0;
    int phoneCall = 0;
    int package = 0;
    int message = 0;
    int jokeShower = 0;
    int cockroachKing = 0;
    int craftman = 0;
    int drugLord = 0;
    int sugarRush = 0;
    int joinedGang = 0;
    int loser = 0;
    int diy = 0;
    double workHour = 0;
    // Hours per work place; every place starts at 0.
    ByName<double> workHourArray{
        {"toilet", 0}, {"laundry", 0}, {"kitchen", 0}, {"breakroom", 0}, {"wardenOffice", 0}};
    int loadGame = 0;
    // Stat names, each of which must be one of str, agi, int, cha and luck for the record to be
    // accepted.
    OneList<std::string> madDoctor;
    OneList<int> bestFriend;
    OneList<int> guardFriend;
    OneList<int> enemy;
    OneList<int> gangHate;
    bool personalGoal = false;
    std::string endResult;
    bool carGangster = false;
    bool carGrandma = false;
    bool helicopterLawyer = false;
    bool helicopterGangster = false;
    int rosesAndGunsLeader = 0;
    int prisonSentence = 0;

    // Being a template over self, it serves a const record for reading and a mutable one for
    // filling. The quoted names are independent of the C++ names: renaming a member leaves the
    // record's format alone, changing a string does not. A new member needs a line here, or the
    // visitor never sees it.
    static void fields(auto& self, auto&& visit) {
        visit("beatGuard", self.beatGuard);
        visit("solitary", self.solitary);
        visit("killCount", self.killCount);
        visit("assassinateCount", self.assassinateCount);
        visit("confessKillCount", self.confessKillCount);
        visit("confessSteal", self.confessSteal);
        visit("boxingWin", self.boxingWin);
        visit("loseBoxing", self.loseBoxing);
        visit("gambleWinAmt", self.gambleWinAmt);
        visit("gambleCount", self.gambleCount);
        visit("cheatCount", self.cheatCount);
        visit("dropSoapCount", self.dropSoapCount);
        visit("bullyCount", self.bullyCount);
        visit("bullyArray", self.bullyArray);
        visit("extortCount", self.extortCount);
        visit("extortArray", self.extortArray);
        visit("stealCount", self.stealCount);
        visit("idleCount", self.idleCount);
        visit("tvCount", self.tvCount);
        visit("blameSolitary", self.blameSolitary);
        visit("offerFood", self.offerFood);
        visit("takeFood", self.takeFood);
        visit("injured", self.injured);
        visit("pillSick", self.pillSick);
        visit("phoneCall", self.phoneCall);
        visit("package", self.package);
        visit("message", self.message);
        visit("jokeShower", self.jokeShower);
        visit("cockroachKing", self.cockroachKing);
        visit("craftman", self.craftman);
        visit("drugLord", self.drugLord);
        visit("sugarRush", self.sugarRush);
        visit("joinedGang", self.joinedGang);
        visit("loser", self.loser);
        visit("diy", self.diy);
        visit("workHour", self.workHour);
        visit("workHourArray", self.workHourArray);
        visit("loadGame", self.loadGame);
        visit("madDoctor", self.madDoctor);
        visit("bestFriend", self.bestFriend);
        visit("guardFriend", self.guardFriend);
        visit("enemy", self.enemy);
        visit("gangHate", self.gangHate);
        visit("personalGoal", self.personalGoal);
        visit("endResult", self.endResult);
        visit("carGangster", self.carGangster);
        visit("carGrandma", self.carGrandma);
        visit("helicopterLawyer", self.helicopterLawyer);
        visit("helicopterGangster", self.helicopterGangster);
        visit("rosesAndGunsLeader", self.rosesAndGunsLeader);
        visit("prisonSentence", self.prisonSentence);
    }
    // Compares all members, including those that fields might leave out; the doubles must match
    // exactly.
    bool operator==(const MyRecord&) const = default;
};

}  // namespace game
