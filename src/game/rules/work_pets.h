#pragma once
// The pets a work place hands out once the player has worked enough hours there.
#include <array>
#include <string_view>

namespace game {

struct WorkPlacePet {
    std::string_view pet;
    std::string_view place;  // the job id of the work place
    int hours = 0;
};

inline constexpr std::array<WorkPlacePet, 5> kWorkPlacePets{{
    {"petRoachKing", "toilet", 55},
    {"petSpider", "laundry", 50},
    {"petMouse", "kitchen", 40},
    {"petLizzard", "breakroom", 30},
    {"petLadyBug", "wardenOffice", 25},
}};

}  // namespace game
