#pragma once
// The prison jobs: energy and pay per hour worked.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "game/rules/tables/rule_types.h"

namespace game {

class Random;

struct Job {
    int energy = 0;        // per hour worked (negative)
    int money = 0;         // per hour worked
    std::string fullName;  // the `locationName` text of the job, filled in at start-up
};

ByName<Job> makeJobInfo();

// The player's jobs in the order of their numbers ("goWork1" is the toilet's).
inline constexpr std::array<std::string_view, 5> kJobOrder = {"toilet", "laundry", "kitchen", "breakroom", "wardenOffice"};
// The job of a work number (1 to 5), or none.
std::optional<std::string_view> jobOfNumber(int number);
// The number (1 to 5) of a job, or none.
std::optional<int> numberOfJob(std::string_view job);

// The pet a job finds once enough hours were worked there.
struct WorkPet {
    std::string_view job;
    std::string_view pet;
    double hours = 0;
};
inline constexpr std::array<WorkPet, 5> kWorkPets = {{{"toilet", "petRoachKing", 55},
                                                      {"laundry", "petSpider", 50},
                                                      {"kitchen", "petMouse", 40},
                                                      {"breakroom", "petLizzard", 30},
                                                      {"wardenOffice", "petLadyBug", 25}}};
const WorkPet* workPetOf(std::string_view job);

// What paying a co-worker to leave costs in a scene.
int bribeLeavePrice(std::string_view scene);

// The gossip of `hours` worked: the counter grows by them; one piece falls at
// the block's hour, and a new hour (1 to 6) is drawn for each block of six
// passed. Answers the pieces found (at most two).
int countWorkGossip(int& counter, int& gossipHour, int hours, Random& random);

}  // namespace game
