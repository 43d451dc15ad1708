#pragma once
// Quest targets: which inmates an open quest needs on stage here, and which
// quest button a character gets. Pure rules on the running game and on what
// the caller says of the place; placing figures is the stage's business.
#include <optional>
#include <string>
#include <vector>

namespace game {

class Game;
struct QuestEntry;

// What the rules need to know of the current location.
struct QuestPlace {
    std::string locationName;  // the location's short name: "outdoor", "cell", "toilet", ...
    bool showerTime = false;
    bool lunchTime = false;
    bool isWork = false;         // a work shift
    bool disableJob = false;     // the lunch hall waits for a table to be chosen
    bool eventUnderWay = false;  // a confrontation runs
};

// Who a figure is, as far as quests care.
struct QuestFigure {
    int charNum = 0;  // roster number, or staff number for staff
    bool isGuard = false;
};

// The current location, as the rules see it.
QuestPlace questPlaceHere(const Game& game);

// Whether the quest may be done here; with `withTimes`, the showers count
// only at shower time and the lunch hall only at lunch.
bool questPlacePasses(const QuestEntry& quest, const QuestPlace& place, bool withTimes);

// The roster numbers the open quests need placed here, in quest order,
// repeats kept; empty when none.
std::vector<int> findGangQuestChar(Game& game, const QuestPlace& place);

// The row ["deselect", action] of the first open quest that targets the
// figure here, or none.
std::optional<std::vector<std::string>> getQuestActionForChar(Game& game, const QuestPlace& place, const QuestFigure& figure);

// The position in gangQuest of the first open quest on the figure whose
// action is one of the bar actions (bribes, socialising), or none.
std::optional<int> getQuestBarForChar(Game& game, const QuestPlace& place, const QuestFigure& figure);

}  // namespace game
