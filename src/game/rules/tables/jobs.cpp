/*
 * Holds the pay and energy of the jobs, converts between job names and work numbers, and counts
 * the gossip found while working.
 */
#include "game/rules/tables/jobs.h"

#include <algorithm>

#include "game/core/random.h"
#include "game/core/scene_ids.h"

namespace game {

// An hour at the toilet costs 12 energy and pays 2. "sickBay" has a row but no place in kJobOrder,
// so numberOfJob answers none for it.
ByName<Job> makeJobInfo() {
    return {
        {"toilet", {-12, 2, ""}},   {"laundry", {-9, 3, ""}},  {"kitchen", {-7, 3, ""}},
        {"breakroom", {-5, 4, ""}}, {"sickBay", {-5, 3, ""}}, {"wardenOffice", {-5, 12, ""}},
    };
}

std::optional<std::string_view> jobOfNumber(int number) {
    if (number < 1 || number > static_cast<int>(kJobOrder.size())) return std::nullopt;
    return kJobOrder[static_cast<std::size_t>(number - 1)];
}

std::optional<int> numberOfJob(std::string_view job) {
    const auto found = std::find(kJobOrder.begin(), kJobOrder.end(), job);
    if (found == kJobOrder.end()) return std::nullopt;
    return static_cast<int>(found - kJobOrder.begin()) + 1;
}

const WorkPet* workPetOf(std::string_view job) {
    for (const WorkPet& pet : kWorkPets)
        if (pet.job == job) return &pet;
    return nullptr;
}

int bribeLeavePrice(std::string_view scene) {
    constexpr std::pair<std::string_view, int> kPrices[] = {
        {scenes::kToilet, 12}, {scenes::kLaundry, 20}, {scenes::kKitchen, 20}, {scenes::kBreakroom, 30}};
    for (const auto& [place, price] : kPrices)
        if (place == scene) return price;
    return 15;
}

// With counter 4, hour 5 and 4 hours worked, the counter reaches 8 and finds one piece; past 6 it
// drops to 2, and a newly drawn hour of 1 or 2 finds a second.
int countWorkGossip(int& counter, int& gossipHour, int hours, Random& random) {
    constexpr int kBlock = 6;
    constexpr int kFound = 100;
    int found = 0;
    counter += hours;
    if (counter >= gossipHour) {
        ++found;
        // Out of the counter's normal reach, so the same block cannot pay twice.
        gossipHour = kFound;
    }
    // Takes off one block per call, so `hours` should not exceed six.
    if (counter > kBlock) {
        gossipHour = random.random(1, kBlock);
        counter -= kBlock;
        if (counter >= gossipHour) {
            ++found;
            gossipHour = kFound;
        }
    }
    return found;
}

}  // namespace game
