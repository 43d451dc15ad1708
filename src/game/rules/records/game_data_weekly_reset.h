/*
 * Groups what belongs to one game day, with the boxing match nested as its own struct. Both
 * structs are plain data whose defaults form the fresh state, and each lists its members by name
 * in a static fields function for a visitor to walk. The optional members keep "absent" apart from
 * a value such as 0 or an empty list, so code must test them before reading.
 */
#pragma once
// The per-day part of the running-game record: the day's lists, the boxing
// match of the two-day cycle and the three job boards. A default record holds
// the values of a freshly created day state (the cheat deck not yet shuffled).
#include <optional>
#include <string>

#include "game/core/json_fields.h"
#include "game/core/one_list.h"
#include "game/rules/records/quest_entry.h"
#include "game/rules/tables/rule_types.h"

namespace game {

// The boxing match of the current cycle.
struct BoxingInfo {
    OneList<int> fighters;
    // Starts with two zeros while fighters starts empty, so the length of odds does not tell
    // whether a match has been drawn up.
    OneList<double> odds{0, 0};
    int playerBetWho = 0;
    int howMuch = 1;
    // Runs from 1 to 3 and starts at the last value of that range; 0 or 4 makes the record
    // invalid.
    int boxingWeek = 3;
    OneList<int> bribeBoxer;

    static void fields(auto& self, auto&& visit) {
        visit("fighters", self.fighters);
        visit("odds", self.odds);
        visit("playerBetWho", self.playerBetWho);
        visit("howMuch", self.howMuch);
        visit("boxingWeek", self.boxingWeek);
        visit("bribeBoxer", self.bribeBoxer);
    }
    bool operator==(const BoxingInfo&) const = default;
};

struct WeeklyReset {
    bool anotherDay = false;
    int phoneCall = 0;
    bool eatFood = false;
    bool randomEvent = false;  // kept for the save format; nothing reads it
    std::string randomEventLocation = "cell";
    bool randomEventNow = false;
    int gambleWin = 0;
    // Without a value it differs from 0, and the equality below treats the two as different.
    std::optional<int> gangTribute;
    std::optional<int> rich;
    OneList<int> stayAwayList;
    OneList<int> druggedCoffee;
    OneList<int> escapeTeamHelped;
    int stealCount = 0;
    OneList<std::string> stealFailed;
    int medicalCondition = 0;
    bool justOperated = false;
    OneList<QuestEntry> gangQuest;
    OneList<QuestEntry> commonQuest;
    std::optional<OneList<QuestEntry>> snitchQuest;
    OneList<int> solitaryList;
    OneList<int> injuredList;
    std::optional<ByName<int>> bribeLeave;
    // Six slots, two of them real cheats and four "none"; shuffling changes only their order, not
    // this mix.
    OneList<std::string> boxingCheat{"druggedCoffee", "bribeBoxer", "none", "none", "none", "none"};
    BoxingInfo boxingInfo;

    static void fields(auto& self, auto&& visit) {
        visit("anotherDay", self.anotherDay);
        visit("phoneCall", self.phoneCall);
        visit("eatFood", self.eatFood);
        // Still listed although unused, so that the record keeps its shape.
        visit("randomEvent", self.randomEvent);
        visit("randomEventLocation", self.randomEventLocation);
        visit("randomEventNow", self.randomEventNow);
        visit("gambleWin", self.gambleWin);
        visit("gangTribute", self.gangTribute);
        visit("rich", self.rich);
        visit("stayAwayList", self.stayAwayList);
        visit("druggedCoffee", self.druggedCoffee);
        visit("escapeTeamHelped", self.escapeTeamHelped);
        visit("stealCount", self.stealCount);
        visit("stealFailed", self.stealFailed);
        visit("medicalCondition", self.medicalCondition);
        visit("justOperated", self.justOperated);
        visit("gangQuest", self.gangQuest);
        visit("commonQuest", self.commonQuest);
        visit("snitchQuest", self.snitchQuest);
        visit("solitaryList", self.solitaryList);
        visit("injuredList", self.injuredList);
        visit("bribeLeave", self.bribeLeave);
        visit("boxingCheat", self.boxingCheat);
        visit("boxingInfo", self.boxingInfo);
    }
    bool operator==(const WeeklyReset&) const = default;
};

}  // namespace game
