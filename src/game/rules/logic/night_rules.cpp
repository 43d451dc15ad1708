/*
 * Turns an hour of the day into hours slept, picks the night's result from those hours, the energy
 * and the dream deck, and looks up fixed rows for results and warnings.
 */
#include "game/rules/logic/night_rules.h"

#include <array>

#include "game/rules/tables/game_table.h"

namespace game {

namespace {

constexpr int kMorning = 6;
constexpr int kShortSleepHours = 2;
constexpr int kNoDream = 3;
constexpr int kLackOfSleep = 6;

const std::array<NightResult, 6> kNightResults = {{
    {"nightmare", "dream2", "red", "slp3", -30, -2},
    {"badDream", "dream2", "red", "slp3", -22, -1},
    {"noDream", "dream", "", "slp3", -15, 0},
    {"goodDream", "dream", "blue", "slp3", -10, 2},
    {"wetDream", "dream", "blue", "slp3", -5, 4},
    {"lackOfSleep", "dream2", "red", "slp4", -35, -6},
}};

// By the nights in a row before this one: 0 or less, 1, 2 or more.
const std::array<NightWarning, 3> kNightWarnings = {{{2, 3, false}, {4, 5, false}, {6, 0, true}}};

}  // namespace

// Hour 23 gives 24 - 23 + 6 = 7 and hour 2 gives 4; exactly 6 gives 0, not 24.
int hoursSlept(int hour) { return hour <= kMorning ? kMorning - hour : 24 - hour + kMorning; }

// Results count from 1; at() throws std::out_of_range for a number outside 1 to 6.
const NightResult& nightResult(int result) { return kNightResults.at(static_cast<std::size_t>(result - 1)); }

int drawNightResult(GameTable& table, Random& random, int energy, int hours) {
    const bool enough = hours * kEnergyPerHourSlept + energy > table.minimumSleepEnergy;
    if (enough && hours > kShortSleepHours) return table.sleepArray.draw(random);
    // No card is drawn on this path, so the deck is moved on by hand. With enough energy, 2 hours
    // still end here as kNoDream.
    table.sleepArray.advance();
    return enough ? kNoDream : kLackOfSleep;
}

NightWarning nightWarning(int nightsBefore) {
    const int row = nightsBefore <= 0 ? 0 : (nightsBefore == 1 ? 1 : 2);
    return kNightWarnings[static_cast<std::size_t>(row)];
}

}  // namespace game
