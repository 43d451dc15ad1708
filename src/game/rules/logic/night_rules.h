#pragma once
// The rules of a night's sleep: the hours slept, the night's result from the
// dream deck, and the warnings of a night spent unhappy or in poor health.
#include <string>

namespace game {

struct GameTable;
class Random;

inline constexpr int kEnergyPerHourSlept = 9;
// A need below this at bedtime is warned about; the third such night in a row ends the game.
inline constexpr int kNightWarningBelow = 30;

// 6 - hour up to 6 o'clock, else the hours to 6 o'clock of the next day.
int hoursSlept(int hour);

// How a night went: 1 nightmare, 2 bad dream, 3 no dream, 4 good dream,
// 5 wet dream, 6 lack of sleep.
struct NightResult {
    std::string icon;
    std::string frame;      // the outcome panel's dream frame
    std::string colour;     // of the text card
    std::string closing;    // the night text's last line, of myDialogue
    int happiness = 0;
    int health = 0;         // 0: no card
};

const NightResult& nightResult(int result);

// The result of a night: a dream card when the energy after sleep is above
// the minimum and more than two hours were slept, no dream for a short
// sleep, lack of sleep otherwise. The deck's cursor moves every night.
int drawNightResult(GameTable& table, Random& random, int energy, int hours);

// What a night below the threshold brings, by the nights in a row before it.
struct NightWarning {
    int line = 0;          // entry of the list said by the player
    int tips = 0;          // entry shown as a tips panel; 0 when the game ends instead
    bool endsGame = false;
};

NightWarning nightWarning(int nightsBefore);

}  // namespace game
