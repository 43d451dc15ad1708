// The staff slots, 1 to 14: six guards, three empty slots, the doctor, the
// warden, the mad doctor, the parole officer and the cook. Guards 1-6 carry
// their own names; the others are named, and everyone greets, from the text
// tables.
#include <string>
#include <vector>

#include "game/rules/tables/roster.h"

namespace game {

namespace {

struct StaffData {
    std::string name;
    int str = 1, agi = 1, intel = 1, cha = 1;
    std::string bodySize;
    std::vector<std::string> skills;
};

CharTemplate toTemplate(int slot, StaffData data) {
    CharTemplate person;
    if (data.bodySize.empty()) return person;  // an empty slot
    person.charStats = {std::move(data.name), data.str, data.agi, data.intel, data.cha, 1};
    person.charInfos = {.head = slot,
                        .bodySize = std::move(data.bodySize),
                        .myColor = "",
                        .gang = "guards",
                        .leader = false,
                        .needPersuadeToRecruit = true,
                        .daysToRelease = 0,
                        .deathRow = false,
                        .skills = OneList<std::string>(std::move(data.skills))};
    return person;
}

}  // namespace

OneList<CharTemplate> rosterStaff() {
    std::vector<StaffData> slots = {
        /*  1 */ {"Sarge Mulroney", 8, 5, 5, 2, "g", {"threaten"}},
        /*  2 */ {"Officer Lark", 4, 5, 2, 8, "g", {"joker", "social", "flirt", "kissAss"}},
        /*  3 */ {"Captain Stone", 9, 9, 9, 7, "g",
                  {"fighter", "threaten", "killer", "joker", "flirt", "bodyBuilding"}},
        /*  4 */ {"Officer Sly", 6, 9, 4, 3, "g", {"fighter", "threaten", "joker", "gamble", "disguise"}},
        /*  5 */ {"Officer Moran", 5, 7, 9, 8, "g", {"fighter", "chess", "steal", "disguise"}},
        /*  6 */ {"Officer Finch", 2, 4, 10, 10, "g", {"fighter", "chess", "steal", "disguise"}},
        /*  7 */ {},
        /*  8 */ {},
        /*  9 */ {},
        /* 10 */ {"", 2, 4, 4, 10, "doctor", {"flirt"}},
        /* 11 */ {"", 3, 1, 6, 8, "warden", {"kissAss"}},
        /* 12 */ {"", 1, 9, 10, 5, "doctor", {"killer", "gamble"}},
        /* 13 */ {"", 1, 2, 4, 3, "lawyer", {}},
        /* 14 */ {"", 8, 2, 1, 3, "1", {}},
    };
    OneList<CharTemplate> staff;
    for (StaffData& slot : slots) staff.push_back(toTemplate(staff.size() + 1, std::move(slot)));
    return staff;
}

}  // namespace game
