#pragma once
// Every plan the escape map lets a player make, and a player who plays the
// escape scenes of a plan with scripted rolls until the escape map opens, an
// ending begins, or nothing is left to do (a stall).
#include <string>
#include <vector>

#include "game/rules/records/game_data_escape_plan.h"
#include "support/game_harness.h"

namespace game::test {

using EscapeRoute = std::vector<EscapePlanStep>;

// Every ready plan from each cell's start to a freedom node, one per choice
// of node and mission, as the map stores it.
std::vector<EscapeRoute> allEscapeRoutes(Game& game);

// The scene of a plan step as its own and the next step's missions shape
// it: one case per distinct pair over every route, with the first route
// that has it.
struct EscapeSceneCase {
    std::string name;  // "KITCHEN [lockPick longNail] > LAUNDRY ROOM [keyLaundry guardCloth]"
    std::string label;
    EscapeRoute route;
    int step = 0;  // index of the scene's step in the route, from 2
};
std::vector<EscapeSceneCase> escapeSceneCases(Game& game);

// Routes that together pass every scene case, fewest first found.
std::vector<EscapeRoute> routesCoveringEveryScene(Game& game);

enum class EscapeEnd { map, escaped, captured, died, stall };
const char* endName(EscapeEnd end);

struct EscapeRun {
    EscapeEnd end = EscapeEnd::stall;
    int rolls = 0;                    // rolls made (the player's own)
    std::vector<std::string> scenes;  // the scenes played, in order
    std::vector<std::string> presses; // the commands pressed and figures tapped, in order
    std::string report;               // on a stall: where and what the screen offered
    bool finalPage = false;           // an ending reached the final page
    std::string endResult;            // the hall-of-fame record's ending
};

// Team members whose jobs open the kitchen, the laundry and the break room.
inline const std::vector<int> kRouteTeam = {3, 4, 14};

class EscapePlayer {
public:
    explicit EscapePlayer(GameHarness& harness) : harness_(harness) {}

    // A new game of the plain prisoner in the route's start cell with the
    // team, escaping, the scene of `step` built as the map's escape button builds it.
    void start(const EscapeRoute& route, int step, const std::vector<int>& team = kRouteTeam);
    // Plays on: rolls are won or lost in the order given (won once the list
    // is used up). On the escape map it presses the next step's escape up to
    // `mapPasses` times (kEveryStep: always; the execution room's door, whose
    // room follows before the next step, passes on without counting); an
    // ending is tapped through to the final page.
    static constexpr int kEveryStep = 1000;
    EscapeRun play(const std::vector<bool>& rollWins, int mapPasses = 0);

private:
    bool tapOnBar(const std::string& command);
    bool pressNext(EscapeRun& run, const std::vector<bool>& rollWins);
    bool selectFigureWithAction(EscapeRun& run);
    bool escapeOnMap();
    void finishEnding(EscapeRun& run);
    std::string screenState() const;

    GameHarness& harness_;
    std::vector<const void*> triedFigures_;
    std::string lastPress_ = "none";
};

}  // namespace game::test
