// The titles an escape's end queues: the team's size, the record titles and
// the plan's titles by the missions it used.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/contains.h"
#include "game/rules/logic/ending_titles.h"

namespace game {
namespace {

using Rows = OneList<EscapeRequirement>;

// A plan that starts in the 4-men cell and goes on through the given steps.
GameData planned(std::vector<EscapePlanStep> steps, int team = 0) {
    GameData data;
    // Day 40 and a joined gang keep the fast-break and good-boy titles out of a plain case, so a
    // case that wants them has to change these fields.
    data.myDay = 40;
    data.myRecord.joinedGang = 1;
    data.escapePlans.push_back({"4 MEN CELL", 1, Rows{{"lockPick", 1}}});  // the start never counts
    for (EscapePlanStep& step : steps) data.escapePlans.push_back(std::move(step));
    // Members get numbers from 21 up: a team of 3 is 21, 22 and 23.
    for (int member = 1; member <= team; ++member) data.escapeTeam.push_back(member + 20);
    return data;
}

// The two lists needn't be complete: a title in neither isn't checked for that case. A whole list
// is compared in the test of the shown order.
struct TitleCase {
    const char* name;
    GameData data;
    // How many of the team didn't get out. It may exceed the team, as one case tries.
    int leftBehind;
    std::vector<std::string> present;
    std::vector<std::string> absent;
};

std::vector<TitleCase> cases() {
    // This record and the next sit on both sides of each limit: 1350 money against 1349, day 15
    // against 16, a wife relation of 100 against 99, and no gang against the joined one that
    // planned sets.
    GameData rich = planned({});
    rich.money = 1350;
    rich.myDay = 15;
    rich.outsider["wife"] = 100;
    rich.myRecord.joinedGang = 0;
    GameData slow = planned({});
    slow.money = 1349;
    slow.myDay = 16;
    slow.outsider["wife"] = 99;
    // The step names only a helicopter or a car. Whose it was stands in the record, and that flag
    // selects the lawyer's or grandma's title in place of the gang boss's.
    GameData lawyer = planned({{"ROOF TOP", 1, Rows{{"helicopter", 1}}}});
    lawyer.myRecord.helicopterLawyer = true;
    GameData grandma = planned({{"FREEDOM!!!", 2, Rows{{"car", 1}}}});
    grandma.myRecord.carGrandma = true;
    // The size title counts those who got out, the player included: 3 members less 1 left behind
    // plus the player is 3, and 7 with nobody left behind is 8. A kill outside solitary earns the
    // most-wanted title, but cold blood also wants it in the mission's first row. Power rat takes
    // two tunnels. A guardCloth count below 0 marks clothes the mission yields, so -2 earns no
    // disguise title while a needed 1 does.
    return {
        {"alone", planned({}), 0, {"titles_escaped", "titles_hanSolo", "titles_survivor"}, {"titles_betrayer"}},
        {"three, one left behind", planned({}, 3), 1, {"titles_betrayer", "titles_diablo3"}, {"titles_fantastic4"}},
        {"seven, all out", planned({}, 7), 0, {"titles_foxRiver8"}, {"titles_lucky7"}},
        {"eight is beyond the table", planned({}, 8), 0, {"titles_escaped"},
         {"titles_foxRiver8", "titles_hanSolo", "titles_betrayer"}},
        {"more left behind than the team", planned({}, 1), 3, {"titles_hanSolo", "titles_betrayer"}, {}},
        {"record titles at their edges", rich, 0,
         {"titles_escapeFund", "titles_fastBreak", "titles_lovelyWife", "titles_goodBoy"}, {}},
        {"record titles just missed", slow, 0, {"titles_survivor"},
         {"titles_escapeFund", "titles_fastBreak", "titles_lovelyWife", "titles_goodBoy"}},
        {"kill in solitary only", planned({{"SOLITARY CONFINEMENT", 1, Rows{{"kill", -1}, {"beatUp", -1}}}}), 0, {},
         {"titles_mostWanted", "titles_coldBlood"}},
        {"kill first at the warden's office",
         planned({{"SECURITY ROOM", 1, Rows{{"weapons", 1}}},
                  {"WARDEN'S OFFICE", 3, Rows{{"kill", 0}, {"weapons", 1}}}}),
         0, {"titles_mostWanted", "titles_coldBlood"}, {}},
        {"kidnap and kill: kill third",
         planned({{"WARDEN'S OFFICE", 1, Rows{{"kidnap", 0}, {"weapons", 1}, {"kill", 0}}}}), 0,
         {"titles_mostWanted", "titles_kidnapper"}, {"titles_coldBlood"}},
        {"one tunnel", planned({{"TOILET", 1, Rows{{"digTunnel", std::string("tunnel1")}}}}), 0, {},
         {"titles_powerRat"}},
        {"two tunnels",
         planned({{"TOILET", 1, Rows{{"digTunnel", std::string("tunnel1")}}},
                  {"STORE ROOM", 1, Rows{{"digTunnel", std::string("tunnel2")}}}}),
         0, {"titles_powerRat"}, {}},
        {"a lock pick and a key",
         planned({{"KITCHEN DOOR", 1, Rows{{"lockPick", 1}}}, {"KITCHEN", 2, Rows{{"keyLaundry", 1}}}}), 0,
         {"titles_lockSmith"}, {}},
        {"a lock picked at the start only", planned({{"KITCHEN", 2, Rows{{"keyLaundry", 1}}}}), 0, {},
         {"titles_lockSmith"}},
        {"guard clothes obtained at the laundry",
         planned({{"LAUNDRY ROOM", 1, Rows{{"keyLaundry", 1}, {"guardCloth", -2}}}}), 0, {}, {"titles_disguiser"}},
        {"guard clothes needed at the main gate", planned({{"MAIN GATE", 1, Rows{{"guardCloth", 1, true}}}}), 0,
         {"titles_disguiser"}, {}},
        {"the lawyer's helicopter", lawyer, 0, {"titles_lincolnLawyer", "titles_richBoss"}, {"titles_gangBoss"}},
        {"grandma's car", grandma, 0, {"titles_grandmaBoy"}, {"titles_gangBoss"}},
        {"the plan's own titles",
         planned({{"EXECUTION ROOM", 1, Rows{{"keyCard", 1}}}, {"BUS", 1, Rows{{"druggedCoffee", 1}}},
                  {"MAIN GATE", 2, Rows{{"dress", 1}, {"theSaw", 1}, {"weather", 0}}}}),
         0, {"titles_heartBreaker", "titles_scarecrow", "titles_whiteChicks", "titles_theSaw", "titles_ninja"}, {}},
    };
}

TEST(EscapeTitles, EachCaseQueuesItsTitlesAndNoOthers) {
    for (const TitleCase& c : cases()) {
        // Names the case in each failure message below, since the assertions print only the title.
        SCOPED_TRACE(c.name);
        const std::vector<std::string> titles = escapeSuccessTitles(c.data, c.leftBehind);
        for (const std::string& title : c.present) EXPECT_TRUE(contains(titles, title)) << title;
        for (const std::string& title : c.absent) EXPECT_FALSE(contains(titles, title)) << title;
    }
}

// The order is fixed and doesn't follow the plan: the first tunnel comes before the bus, yet the
// bus's scarecrow title precedes power rat. Team titles lead, then the record's, then the plan's.
// Of 2 members 1 is left behind, so with the player 2 get out and the size title is the double
// team. The kill stands in a second row, so cold blood is missing.
TEST(EscapeTitles, ComeInTheirShownOrder) {
    GameData data = planned({{"TOILET", 1, Rows{{"digTunnel", std::string("tunnel1")}}},
                             {"KITCHEN DOOR", 1, Rows{{"lockPick", 1}}},
                             {"STORE ROOM", 1, Rows{{"digTunnel", std::string("tunnel2")}}},
                             {"BUS", 2, Rows{{"druggedCoffee", 1}}},
                             {"MAIN GATE", 1, Rows{{"keyKitchen", 1}, {"kill", 0}}}},
                            2);
    data.money = 2000;
    EXPECT_EQ(escapeSuccessTitles(data, 1),
              (std::vector<std::string>{"titles_escaped", "titles_betrayer", "titles_doubleTeam", "titles_escapeFund",
                                        "titles_survivor", "titles_scarecrow", "titles_mostWanted", "titles_powerRat",
                                        "titles_lockSmith"}));
}

TEST(EscapeTitles, CaughtOrDeadAddTheGoodBoyOnlyOutsideAnyGang) {
    GameData data;
    data.myRecord.joinedGang = 0;
    // The title passed in comes first and the good boy is appended after it.
    EXPECT_EQ(escapeEndTitles(data, "titles_captured"),
              (std::vector<std::string>{"titles_captured", "titles_goodBoy"}));
    data.myRecord.joinedGang = 2;
    EXPECT_EQ(escapeEndTitles(data, "titles_diedTrying"), std::vector<std::string>{"titles_diedTrying"});
}

}  // namespace
}  // namespace game
