#pragma once
// How a fight ends: the outcome panel of a won or lost beat-up, killing,
// assassination or boxing match (bets too), the weapon used up, the pet
// taken, what follows the panel, and the sentences of the punishments.
// Applies the records' changes; the cards are applied by the outcome panel.
#include <optional>
#include <string>
#include <vector>

#include "game/rules/logic/outcome_plan.h"
#include "game/rules/logic/roll_situation.h"

namespace game {

class Game;
struct GameData;

enum class FightSide { won = 1, lost = 2 };

// What runs when the fight's panel is tapped away.
enum class FightThen {
    afterWin,      // the loser cries and walks off or dies; guards or running or leaving the ring
    afterLoss,     // the sick bay, solitary, backing down or running
    sickBay,       // a killing event survived: the player is carried to the sick bay
    deathEnding,   // the player was killed: the game ends with `ending`, its panel the fight's
};

struct FightSituation {
    RollSituation roll;                   // action, event, place
    RollPerson opponent;                  // the selected character, the table's gang member or a boxer
    std::optional<std::string> weapon;    // selectedWeapon
};

struct FightResult {
    OutcomePlan panel;
    std::optional<OutcomePlan> petPanel;  // a pet taken: a second panel before `then`
    FightThen then = FightThen::afterWin;
    std::string ending;                   // deathEnding: "t_final_deadGang" or "t_final_murderMoney"
    std::vector<std::string> titles;      // deathEnding: the titles the ending queues
    std::optional<std::string> event;     // currentEvent becomes this ("killFailed", "assassinateFailed")
    std::optional<bool> boxingLose;       // a watched match's bet: lost or won
    bool releaseAttacker = false;         // the attacker of a "beatUp" event lets go of the player
    bool clearEvent = false;              // the event under way ends
    bool heartEffect = false;             // the screen effect "heart"
    bool endingMusic = false;             // the music `music_ending`
    bool weaponUsedUp = false;            // the choice of weapon is cleared
    bool opponentToSolitary = false;      // the inmate who won a beat-up is sent to solitary
};

FightResult fightOutcome(Game& game, const FightSituation& situation, FightSide side);

// The charges of the solitary procedure, applied to the records.
// A murder: the counters, the sentence (life, then death row) and its panel.
OutcomePlan chargeMurder(Game& game);
// The sentence of one more murder on record (a killing seen or confessed):
// life at the first, then death row; parole gone. Its panel.
OutcomePlan murderSentence(Game& game);
// Carried to the sick bay, injured: the records of the sick bay's six hours.
void carryToSickBay(GameData& data);
// A beaten guard: 20 more days unless on death row; the parole cancelled.
OutcomePlan chargeGuardBeating(Game& game);

}  // namespace game
