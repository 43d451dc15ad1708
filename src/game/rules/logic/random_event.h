#pragma once
// The day's confrontation on the records: which event the deck yields today
// (filtered by the player's enemies and the gangs' feelings), the hate
// entries turned into a beating or a killing, and the inmate who comes.
#include <optional>
#include <string>

namespace game {

class Game;

// A confrontation to start.
struct RandomEventPlan {
    // "bully", "extort", "beatUp", "beatUpOffend", "beatUpGang", "gangKill" or "cheatKill".
    std::string event;
    bool gangForm = false;        // the attacker picks on the player for his gang
    int attacker = 0;             // an enemy or a gang's man chosen with the event; 0: chosen by choosePlanAttacker
    std::optional<int> hiredBy;   // the enemy who hired the attacker
    int gang = 0;                 // the gang that beats or kills the player
};

// Uses up today's event (its place becomes "ended") and draws entries from
// the event deck until one is accepted.
std::string drawTodaysEvent(Game& game);

// What an event name becomes; nothing when no confrontation can follow (no
// enemy present, a taken-over or too small gang).
std::optional<RandomEventPlan> planRandomEvent(Game& game, const std::string& entry);

// The inmate who comes for a plan whose attacker is not yet chosen, or 0 when
// nobody may ("cheatKill" is chosen among the figures on stage, not here).
int choosePlanAttacker(Game& game, const RandomEventPlan& plan);

}  // namespace game
