#pragma once
// What a finished roll means: which resolution applies, the verdict line,
// the consequences of every rolled action (the record changes applied here,
// the cards returned for the outcome panel) and the follow-up command left
// for the dispatcher. Fights are settled by fight_outcome.h.
#include <optional>
#include <string>
#include <string_view>

#include "game/core/one_list.h"
#include "game/rules/logic/outcome_plan.h"
#include "game/rules/logic/roll_situation.h"

namespace game {

class Game;

enum class ResolutionKind {
    jobCheck,         // the top relation panel shows a gang-job bar
    dig,              // a tunnel-digging panel
    rollPanel,        // a roll panel with a bar
    panelWithoutBar,  // a list or bet page in the panel's slot: "back"
    bestFriend,       // a social roll brought an inmate to 100
    backOnly,         // a phone talk or flirt: "back"
    relationRoll,     // another relation roll: "back" and the command again
};

struct ResolutionFacts {
    bool jobBarShown = false;
    bool digPanel = false;
    bool rollPanelWithBar = false;
    bool rollPanelRecord = false;
    std::string latestCommand;           // currentAction of the scene
    std::optional<RollPerson> selected;
    int relationWithSelected = 0;
};

ResolutionKind chooseResolution(const ResolutionFacts& facts);

// The row after a relation roll: "back" and the command, or "back" alone at
// the tutorial's relation-roll step.
OneList<std::string> relationRollRow(const Game& game, const std::string& latestCommand);

// The verdict line: an opponent's rating (never won or lost), or success or failure.
struct Verdict {
    bool won = false;
    std::string text;
    std::string colour;  // "blue" or "red"
    std::string sound;   // "" for none
};
Verdict rollVerdict(const Game& game, const RollSituation& situation, double total, double target);
// The entry of `oppRating` (1 to 7) that rates an opponent's total.
int oppRatingEntry(double total);

// What follows once the outcome panel (or, without one, the roll) is done.
enum class AfterAction {
    back,        // the bar shows "back"; button 1 carries `followUp` when set
    pricing,     // the bar shows "back" and "price" + stake; the panel stays for a re-roll
    gambleEnds,  // a "goldCoin" member present warns; the panel closes to "back"
    cheatKill,   // the cheated gamblers' killing event starts; the panel closes
    fight,       // a fight: the fight outcome takes over
    fightOn,     // an opponent's turn: "fightOn"
};

struct ActionResult {
    std::optional<OutcomePlan> panel;    // none: no outcome panel
    std::optional<std::string> followUp;  // the command button 1 carries
    AfterAction after = AfterAction::back;
    bool staysAway = false;              // the selected inmate stays away for the day
    bool soapDropped = false;            // the lost soap pick-up: the scene's notice and effect
    std::optional<std::string> event;    // currentEvent becomes this ("stealFailed")
};

// The action table: applies the records' changes of `action` won or lost
// and returns the outcome panel and the follow-up. `editBack` is the panel's
// `editBackButton`.
ActionResult resolveAction(Game& game, const RollSituation& situation, bool won, bool editBack);

// The dig: stores the tunnel's new progress; complete when it reached the length.
struct DigResult {
    int progress = 0;
    bool complete = false;
    std::optional<OutcomePlan> panel;  // a completed tunnel's outcome
};
DigResult resolveDig(Game& game, const std::string& tunnel, double total);
// The line that says the tunnel is finished.
std::string tunnelDoneText(const Game& game, std::string_view tunnel);

// Whether the gang job at `whichQuest` has its second row's goal reached.
bool jobBarFull(const Game& game, int whichQuest);

}  // namespace game
