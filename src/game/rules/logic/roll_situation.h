#pragma once
// The facts of the scene a roll depends on, copied into plain values so that
// the roll rules read records only: who rolls against whom, the event under
// way and the place. Built from the scene by rollSituation (roll/panel_situation.h); tests fill it.
#include <optional>
#include <string>

namespace game {

class Game;

// A person of a roll: a roster number, or a staff slot for a guard.
struct RollPerson {
    int number = 0;
    bool isGuard = false;
    std::string gang;  // "" for none
    bool operator==(const RollPerson&) const = default;
};

// A solo roll; a contested roll's opponent's turn ("spin") or player's turn.
enum class RollTurn { solo, opponent, player };

struct RollSituation {
    std::string action;  // the action rolled; on both turns of a contest the contested action
    RollTurn turn = RollTurn::solo;
    std::optional<std::string> event;  // currentEvent
    std::optional<RollPerson> selected;
    std::optional<RollPerson> gangTableChar;
    std::string whichScene;
    std::string locationName;
    std::optional<std::string> escapeAction;
    std::optional<std::string> prevButton;
    std::optional<std::string> tunnel;  // "digTunnel": the tunnel id
    std::optional<std::string> item;    // "steal": the item id
    bool showerTime = false;
    int showerHowManyTimes = 0;  // showers taken during this visit
    bool lunchTime = false;
    bool escapingNow = false;
    int stake = 0;           // gambleHowMuch, 1 to 4
    int opponentNumber = 0;  // the opponent's total: the player's target
    bool rollPanel = true;   // false for a relation or job roll without a roll panel

    bool duringEvent() const { return event.has_value(); }
    bool eventIs(std::string_view name) const { return event && *event == name; }
};

}  // namespace game
