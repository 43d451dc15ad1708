/*
 * Sets up a prisoner and then writes literal values over the running record; no clock, rollover or
 * scene is driven to get there. The set-up has to come first, since the later assignments replace
 * or extend what it leaves. The quest pushed near the middle must also be in place before the day
 * record at the end copies from that list.
 */
#pragma once
// A running-game record some days into a game, for the tests and the
// benchmarks of the Data file.
#include <optional>
#include <string>

#include "game/game.h"
#include "game/rules/logic/setup_character.h"

namespace game::test {

// A game some days in: a gang captain with quests, pets, an escape plan with
// every kind of requirement, a boxing fight day and tutorial steps under way.
inline void playSomeDays(Game& game, int prisoner = 13) {
    // Must stay ahead of the assignments below, which would otherwise be written before the
    // set-up. The gang, rank and respect that follow are the same whichever prisoner is passed.
    setupCharacter(game, prisoner);
    GameData& data = game.data;
    data.charInfos.gang = "heartBreakers";
    data.gangRank = 2;
    data.gangRespect = 17;
    data.money = 1234.5;
    data.fame = 9;
    data.stats = {40, 72, 15};
    data.relationPrisoner[5] = -100;
    data.relationGuards[11] = 64;
    data.gangRelation[5] = 20;
    data.outsider["quenlo"] = 10;
    data.gangleader["mobsters"] = -1;
    data.inventory.push_back({"soap", 3});
    data.inventory.push_back({"rope", 1});
    data.pets.push_back("petRat");
    data.petsAllowed = true;
    data.titles = {"titles_takeOver3", "titles_joker"};
    data.newTitles = {"titles_joker"};
    data.myDay = 12;
    data.myTime = 19;
    data.sentenceDay = 388;
    data.paroleDay = 4;
    data.paroleWorkingHour = 13;
    data.location = {"bg_cell2", 2};
    data.prevLocation = {"bg_outdoor3", 3};
    data.myCellType = "cell2";
    data.cellMate2 = {44};
    // Each plan has a different shape: no requirement list at all, one requirement with a text
    // value and no third part, and three that mix texts with the numbers 1 and -1 and end in a
    // flag, nothing or a number. Keep all these shapes when editing, or a test over this record
    // stops covering one.
    data.escapePlans = {
        {"2 MEN CELL", 1, std::nullopt},
        {"TOILET ROOF", 2, OneList<EscapeRequirement>{{"digTunnel", std::string("cell2ToToiletRoof"), std::nullopt}}},
        {"ROOF TOP", 1,
         OneList<EscapeRequirement>{{"rope", 1, FlagOrNumber{true}},
                                    {"info", std::string("climb at night"), std::nullopt},
                                    {"stealth", -1, FlagOrNumber{2}}}},
    };
    data.canEscape = true;
    // The numbers overlap other lists: 44 is also the cell mate, and 61 is also in the abandoned
    // list.
    data.escapeTeam = {44, 61};
    data.digTunnel["cell2ToToiletRoof"] = 151;
    data.deadList = {77};
    data.abandoned = OneList<int>{61};
    data.madDoctor.intelligence = true;
    data.madDoctor.currentOperation = "luck";
    data.outsiderAction = {"wife", "money", 35};
    data.murdererCount = 1;
    data.petBonus = true;
    data.dropSoaped = 2;
    data.tutorial = 11;
    data.tutorialRoll2 = 100;
    data.gangQuest.push_back(QuestEntry{.whichQuest = "beatUp",
                                        .category = "gangJobs",
                                        .locationOnly = OneList<std::string>{"all", "kitchen"},
                                        .items = {{"prisoner", 12}, {"beatUp", 1, 0}},
                                        .description = "Beat him up.",
                                        .rewards = QuestRewards{.fame = 3, .gangRespect = 3, .money = 5}});
    data.gangItems[2][6].stock = 0;

    data.myRecord.bullyCount = 4;
    // Count and list are set independently: 4 above against two entries here.
    data.myRecord.bullyArray = {12, 30};
    data.myRecord.gambleWinAmt = 95;
    data.myRecord.workHourArray["kitchen"] = 14;
    data.myRecord.madDoctor = {"int"};
    data.myRecord.loadGame = 2;
    data.myRecord.carGrandma = true;

    WeeklyReset& day = data.weeklyReset;
    day.anotherDay = true;
    day.randomEventLocation = "outdoor";
    day.gangTribute = 1;
    day.stayAwayList = {5};
    day.stealFailed = {"laundry"};
    // The same quest, entry 2, fills this list and the two below, so that entry must exist by now.
    day.gangQuest = OneList<QuestEntry>(5, data.gangQuest[2]);
    day.commonQuest = OneList<QuestEntry>(6, data.gangQuest[2]);
    day.snitchQuest = OneList<QuestEntry>(2, data.gangQuest[2]);
    // A stored 0 sits beside a 1, so a name with a zero count is present, unlike a name left out.
    day.bribeLeave = ByName<int>{{"toilet", 1}, {"bg_wardenOffice", 0}};
    day.boxingCheat = {"none", "bribeBoxer"};
    day.boxingInfo = {.fighters = {33, 51}, .odds = {1.6, 3.9}, .playerBetWho = 2, .howMuch = 3, .boxingWeek = 2};
}

}  // namespace game::test
