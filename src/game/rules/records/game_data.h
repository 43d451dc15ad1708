/*
 * Defines the single value that holds a game in progress, so that it can be reset, copied and
 * compared as a whole. Inmates, staff and gangs appear in it as plain numbers and names that point
 * into the roster or into other fields, so a change to one field often needs a matching change
 * elsewhere: a death touches the dead list, the inmate lists, the gang leaders and the escape
 * team. The fields functions pair each member with its name for a visitor.
 */
#pragma once
// The running-game record: everything of the game in progress, saved whole in
// the Data file. A default record is empty; setupCharacter fills it for a new
// game. Optional fields stay absent until some rule sets them.
#include <optional>
#include <string>

#include "game/core/json_fields.h"
#include "game/core/one_list.h"
#include "game/rules/records/char_record.h"
#include "game/rules/records/game_data_escape_plan.h"
#include "game/rules/records/game_data_my_record.h"
#include "game/rules/records/game_data_rows.h"
#include "game/rules/records/game_data_weekly_reset.h"
#include "game/rules/records/quest_entry.h"
#include "game/rules/tables/rule_types.h"

namespace game {

// Whole numbers of the record stay within plus or minus this bound, far above
// any count the game reaches in play: a Data file beyond it is refused, and
// counts saturate at it, so that adding to a count never overflows.
inline constexpr int kCountLimit = 1'000'000'000;
// Each need (happiness, energy, health) runs from 0 to this.
inline constexpr int kNeedLimit = 100;

// The mad doctor's operations bought, by stat, and the one under way.
struct MadDoctorState {
    bool str = false;
    bool agi = false;
    bool cha = false;
    // Spelled out because int is a keyword and cannot name a member.
    bool intelligence = false;  // "int" in the file
    bool luck = false;
    std::string currentOperation;

    // Self is deduced, so the same list serves a visitor that reads a constant object and one that
    // fills a mutable object.
    static void fields(auto& self, auto&& visit) {
        visit("str", self.str);
        visit("agi", self.agi);
        visit("cha", self.cha);
        visit("int", self.intelligence);
        visit("luck", self.luck);
        visit("currentOperation", self.currentOperation);
    }
    bool operator==(const MadDoctorState&) const = default;
};

struct GameData {
    CharStats charStats;
    CharInfos charInfos;
    OneList<std::string> traits;
    OneList<std::string> phoneCall;
    // Relation by contact name. A new game gives phone contacts 50 unless the template sets
    // another value.
    ByName<int> outsider;
    std::string job;
    OneList<int> stats;  // happiness, energy, health
    double money = 0;
    double fame = 0;
    int notHappyCount = 0;
    int notHealthyCount = 0;
    bool injured = false;
    // Position is the roster number, with one entry for each prisoner of the roster.
    OneList<int> relationPrisoner;
    OneList<int> relationGuards;
    // Positions 1 to 4 are the gangs, in the order of their names, and kGuardsGang is the guards'
    // side.
    OneList<int> gangRelation;
    // Ranks 1 to 4 run from leader to member; 0 is the value a new game starts with.
    int gangRank = 0;
    double gangRespect = 0;
    // Gang name to the leader's roster number. The value is -1 once the leader has died, and a
    // gang with nobody present at set-up has no entry, so readers must allow for both.
    ByName<int> gangleader;
    // Inmates present, by gang name or gangless key. At set-up kOthers holds all the gangless
    // present, and kOthers1 and kOthers2 divide the same inmates between them, so a removal has to
    // cover every list.
    ByName<OneList<int>> sortPpl;
    // Uses the same keys as sortPpl for the inmates beyond a list's cap, except that set-up makes
    // no entry for kOthers1 or kOthers2.
    ByName<OneList<int>> waitingListPpl;
    OneList<OneList<ShopRow>> gangItems;
    OneList<InventoryRow> inventory;
    OneList<std::string> pets;
    std::optional<bool> petsAllowed;
    // Follows the order of the study skills: -1 at the start, 100 for a skill the player has.
    OneList<int> skillProgressArray;
    // Also holds the player's personal quest, told apart by its category "personal".
    OneList<QuestEntry> gangQuest;
    OneList<std::string> titles;
    // Earned titles not yet committed to titles. A title found in either list is not queued again.
    OneList<std::string> newTitles;
    int myDay = 0;
    int myTime = 0;
    // Set from the template's daysToRelease, which set-up also stores in myRecord.prisonSentence.
    int sentenceDay = 0;
    int paroleDay = -1;
    double paroleWorkingHour = 0;
    int solitaryTime = 0;
    int sickBayTime = 0;
    Location location;
    Location prevLocation;
    std::string myCellType;
    OneList<int> cellMate1;
    OneList<int> cellMate2;
    OneList<EscapePlanStep> escapePlans;
    bool canEscape = false;
    // Roster numbers. randomWorker places these inmates ahead of others with the same job.
    OneList<int> escapeTeam;
    ByName<int> digTunnel;
    // An inmate listed here is refused by pickRandomPrisoner whatever the filter.
    OneList<int> deadList;
    std::optional<OneList<int>> abandoned;
    MadDoctorState madDoctor;
    OutsiderAction outsiderAction;
    int murdererCount = 0;
    std::optional<bool> petBonus;
    std::optional<bool> petLadyBug;
    std::optional<bool> petSkinnyCat;
    std::optional<int> dropSoaped;
    std::optional<int> tutorial;
    std::optional<int> tutorialShower;
    std::optional<int> tutorialLunch;
    std::optional<int> tutorialIdle;
    std::optional<int> tutorialItem;
    std::optional<int> tutorialBuy;
    std::optional<int> tutorialRoll;
    std::optional<int> tutorialRoll2;
    MyRecord myRecord;
    // Holds the solitary and injured lists and the bribed leave that the random draws consult.
    WeeklyReset weeklyReset;

    // A member missing from this list would still count in operator== but a visitor would pass
    // over it, so a new member needs its line here too.
    static void fields(auto& self, auto&& visit) {
        visit("charStats", self.charStats);
        visit("charInfos", self.charInfos);
        visit("traits", self.traits);
        visit("phoneCall", self.phoneCall);
        visit("outsider", self.outsider);
        visit("job", self.job);
        visit("stats", self.stats);
        visit("money", self.money);
        visit("fame", self.fame);
        visit("notHappyCount", self.notHappyCount);
        visit("notHealthyCount", self.notHealthyCount);
        visit("injured", self.injured);
        visit("relationPrisoner", self.relationPrisoner);
        visit("relationGuards", self.relationGuards);
        visit("gangRelation", self.gangRelation);
        visit("gangRank", self.gangRank);
        visit("gangRespect", self.gangRespect);
        visit("gangleader", self.gangleader);
        visit("sortPpl", self.sortPpl);
        visit("waitingListPpl", self.waitingListPpl);
        visit("gangItems", self.gangItems);
        visit("inventory", self.inventory);
        visit("pets", self.pets);
        visit("petsAllowed", self.petsAllowed);
        visit("skillProgressArray", self.skillProgressArray);
        visit("gangQuest", self.gangQuest);
        visit("titles", self.titles);
        visit("newTitles", self.newTitles);
        visit("myDay", self.myDay);
        visit("myTime", self.myTime);
        visit("sentenceDay", self.sentenceDay);
        visit("paroleDay", self.paroleDay);
        visit("paroleWorkingHour", self.paroleWorkingHour);
        visit("solitaryTime", self.solitaryTime);
        visit("sickBayTime", self.sickBayTime);
        visit("location", self.location);
        visit("prevLocation", self.prevLocation);
        visit("myCellType", self.myCellType);
        visit("cellMate1", self.cellMate1);
        visit("cellMate2", self.cellMate2);
        visit("escapePlans", self.escapePlans);
        visit("canEscape", self.canEscape);
        visit("escapeTeam", self.escapeTeam);
        visit("digTunnel", self.digTunnel);
        visit("deadList", self.deadList);
        visit("abandoned", self.abandoned);
        visit("madDoctor", self.madDoctor);
        visit("outsiderAction", self.outsiderAction);
        visit("murdererCount", self.murdererCount);
        visit("petBonus", self.petBonus);
        visit("petLadyBug", self.petLadyBug);
        visit("petSkinnyCat", self.petSkinnyCat);
        visit("dropSoaped", self.dropSoaped);
        visit("tutorial", self.tutorial);
        visit("tutorialShower", self.tutorialShower);
        visit("tutorialLunch", self.tutorialLunch);
        visit("tutorialIdle", self.tutorialIdle);
        visit("tutorialItem", self.tutorialItem);
        visit("tutorialBuy", self.tutorialBuy);
        visit("tutorialRoll", self.tutorialRoll);
        visit("tutorialRoll2", self.tutorialRoll2);
        visit("myRecord", self.myRecord);
        visit("weeklyReset", self.weeklyReset);
    }
    // Compares member by member: money and fame must match exactly, lists must have the same
    // order, and an absent optional differs from one that holds false or 0.
    bool operator==(const GameData&) const = default;
};

}  // namespace game
