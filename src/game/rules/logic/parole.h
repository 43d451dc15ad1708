#pragma once
// The parole hearing's rules: what each of the five witnesses says and scores
// (work, gangs, guards beaten, solitary, enemies), adjusted by the player's
// relation with him, and the verdict on the total.
#include <string>
#include <vector>

#include "game/rules/records/game_data.h"

namespace game {

class Texts;

inline constexpr int kParoleMaximum = 13;
inline constexpr int kParoleRecommended = 10;  // a total at or above recommends parole
inline constexpr int kParoleSteps = 5;          // the witnesses; the verdict is step 6

enum class ParoleSpeaker { player, witness, officer, warden };

struct ParoleLine {
    ParoleSpeaker who = ParoleSpeaker::officer;
    std::string text;
    std::string colour;  // "red", "blue" or ""
    bool operator==(const ParoleLine&) const = default;
};

struct ParoleTestimony {
    int witness = 0;  // staff number
    ParoleLine arrival;  // said once the witness stands before the desk
    std::vector<ParoleLine> lines;  // then, up to the officer's thanks
    int score = 0;
    int maximum = 0;
};

// Step 1 to 5 of the hearing; countdownDays is the length of the parole countdown.
ParoleTestimony paroleTestimony(const GameData& data, const Texts& texts, int step, int countdownDays);
// The hours worked per day of the countdown but its first, to the nearest whole number.
int paroleWorkAverage(double workingHours, int countdownDays);

struct ParoleVerdictEntry {
    enum class Kind { line, negativePage, grant, refuse };
    Kind kind = Kind::line;
    ParoleLine line;
    int happiness = 0;  // a refusal's loss
};

struct ParoleSkills {
    bool banker = false;
    bool architect = false;
};

// What follows the result page on a total: lines, a second page with the
// warden's refusal, and the grant or the refusal.
std::vector<ParoleVerdictEntry> paroleVerdict(const GameData& data, const Texts& texts, int total, ParoleSkills skills);

}  // namespace game
