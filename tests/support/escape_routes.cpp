#include "support/escape_routes.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <sstream>

#include "game/core/contains.h"
#include "game/escape/state.h"
#include "game/interface/interface_hooks.h"
#include "game/stage/stage_hooks.h"
#include "game/interface/command_button.h"
#include "game/roll/spin_box.h"
#include "game/rules/logic/checks.h"
#include "game/rules/logic/escape_plan.h"
#include "game/rules/tables/game_table.h"
#include "game/figure/char_figure.h"
#include "game/stage/location.h"
#include "game/stage/schedule.h"
#include "support/bar_reading.h"
#include "support/escape_map_fixture.h"
#include "support/new_game_fixture.h"
#include "support/page_support.h"

namespace game::test {

namespace {

constexpr double kStepMs = 100;
constexpr double kStallMs = 15000;       // nothing changed on screen for this long
constexpr double kMostMs = 120000;       // a run that never ends
constexpr double kSelectAfterMs = 1500;  // an empty bar this long: look for a figure to tap
constexpr double kRetryFiguresMs = 5000; // and this long: tap the figures tried before again
constexpr int kSureWin = 50;  // a stat above 10 rolls exactly its value: one reel beats 45
constexpr int kSureLoss = 1;
constexpr int kGuardFriend = 5;  // the guard whose friendship a plan may need

bool isCell(const std::string& label) {
    return label == "PRIVATE CELL" || label == "2 MEN CELL" || label == "4 MEN CELL";
}
bool isFreedom(const std::string& label) { return label.rfind("FREEDOM", 0) == 0; }

const std::map<std::string, std::string>& cellOfStart() {
    static const std::map<std::string, std::string> cells = {
        {"4 MEN CELL", "cell1"}, {"2 MEN CELL", "cell2"}, {"PRIVATE CELL", "cell3"}};
    return cells;
}

std::string stepKey(const EscapePlanStep& step) {
    std::string key = step.label + " [";
    if (step.requirements)
        for (const EscapeRequirement& row : *step.requirements) {
            key += row.id;
            if (const auto* tunnel = std::get_if<std::string>(&row.count)) key += ":" + *tunnel;
            key += " ";
        }
    if (key.back() == ' ') key.pop_back();
    return key + "]";
}

std::string caseKey(const EscapeRoute& route, std::size_t index) {
    return stepKey(route[index]) + " > " + (index + 1 < route.size() ? stepKey(route[index + 1]) : "end");
}

// Steps whose scene is built: the freedom nodes past the dogs and the roof
// top have none (those scenes end the game themselves).
bool hasScene(const EscapePlanStep& step) { return !escapeNodeScene(step.label).empty(); }

// The reels of the open panel stop at their highest or lowest number.
void stopReels(Game& game, bool high) {
    if (!game.spinBoxGrp) return;
    for (const auto& strip : game.spinBoxGrp->numberGrpArray)
        strip->cheatNum = high ? strip->currentMax : strip->currentMin;
}

// The next roll is won (every stat 50, the reels stopping at their
// highest number) or lost (every stat 1, the reels at their lowest).
void scriptRoll(Game& game, bool win, bool rollStarts) {
    CharStats& stats = game.data.charStats;
    stats.str = stats.agi = stats.intel = stats.cha = stats.luck = win ? kSureWin : kSureLoss;
    if (rollStarts) stopReels(game, win);
}

bool excludedCommand(const std::string& command) {
    static const std::set<std::string> excluded = {"back", "deselect", "inventory", "myJobs", "escapePlan"};
    return excluded.contains(command);
}

std::string withoutBlanks(std::string text) {
    std::erase(text, ' ');
    std::erase(text, '\n');
    return text;
}

bool endsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Calls `visit` with every ready plan (from the cell kinds' starts, node by
// node and mission by mission), built in place in the running game's plan.
void forEachEscapeRoute(Game& game, const std::function<void(const std::vector<EscapePlanStep>&)>& visit) {
    GameData& data = game.data;
    std::function<void()> extend = [&] {
        const EscapePlanStep& last = data.escapePlans[data.escapePlans.size()];
        if (isFreedom(last.label)) {
            visit(data.escapePlans.vector());
            return;
        }
        for (const std::string& next : successorsOf(data)) {
            if (isCell(next) || checkIfThere(data, next)) continue;
            const NodeMissions node = missionsFor(game, next);
            for (std::size_t k = 0; k < node.missions.size(); ++k) {
                data.escapePlans.push_back({next, static_cast<int>(k) + 1, node.missions[k].requirements});
                extend();
                data.escapePlans.vector().pop_back();
            }
        }
    };
    const OneList<EscapePlanStep> kept = data.escapePlans;
    const std::string keptCell = data.myCellType;
    for (const auto& [label, cell] : cellOfStart()) {
        data.myCellType = cell;
        data.escapePlans = {};
        applyStartCellRule(data);
        extend();
    }
    data.escapePlans = kept;
    data.myCellType = keptCell;
}

// The scene cases of every route, and which cases each route passes (by the
// route's place in the visiting order).
struct SceneIndex {
    std::vector<EscapeSceneCase> cases;
    std::vector<std::vector<std::size_t>> casesOfRoute;
};

SceneIndex indexScenes(Game& game) {
    SceneIndex index;
    std::map<std::string, std::size_t> known;
    forEachEscapeRoute(game, [&](const EscapeRoute& route) {
        std::vector<std::size_t>& own = index.casesOfRoute.emplace_back();
        for (std::size_t step = 1; step < route.size(); ++step) {
            if (!hasScene(route[step])) continue;
            const std::string key = caseKey(route, step);
            const auto [found, added] = known.try_emplace(key, index.cases.size());
            if (added) index.cases.push_back({key, route[step].label, route, static_cast<int>(step) + 1});
            own.push_back(found->second);
        }
    });
    return index;
}

}  // namespace

std::vector<EscapeRoute> allEscapeRoutes(Game& game) {
    std::vector<EscapeRoute> routes;
    forEachEscapeRoute(game, [&](const EscapeRoute& route) { routes.push_back(route); });
    return routes;
}

std::vector<EscapeSceneCase> escapeSceneCases(Game& game) { return indexScenes(game).cases; }

std::vector<EscapeRoute> routesCoveringEveryScene(Game& game) {
    const SceneIndex index = indexScenes(game);
    std::vector<bool> covered(index.cases.size(), false);
    std::set<std::size_t> chosen;
    while (true) {
        std::size_t best = 0;
        std::ptrdiff_t bestGain = 0;
        for (std::size_t route = 0; route < index.casesOfRoute.size(); ++route) {
            const auto gain = std::ranges::count_if(index.casesOfRoute[route], [&](std::size_t c) { return !covered[c]; });
            if (gain > bestGain) {
                best = route;
                bestGain = gain;
            }
        }
        if (bestGain == 0) break;
        for (const std::size_t c : index.casesOfRoute[best]) covered[c] = true;
        chosen.insert(best);
    }
    std::vector<EscapeRoute> routes;
    std::size_t visited = 0;
    forEachEscapeRoute(game, [&](const EscapeRoute& route) {
        if (chosen.contains(visited++)) routes.push_back(route);
    });
    return routes;
}

const char* endName(EscapeEnd end) {
    switch (end) {
    case EscapeEnd::map: return "map";
    case EscapeEnd::escaped: return "escaped";
    case EscapeEnd::captured: return "captured";
    case EscapeEnd::died: return "died";
    case EscapeEnd::stall: return "stall";
    }
    return "";
}

namespace {

// What the plan asks for, held as the map demands before "escapeNow": its
// items (per person for the whole party) and the guard's friendship. Skills,
// traits and jobs come from the team; tunnels are not needed in the scenes.
void holdWhatThePlanNeeds(Game& game) {
    for (const EscapePlanStep& step : game.data.escapePlans) {
        if (!step.requirements) continue;
        for (const EscapeRequirement& requirement : *step.requirements) {
            const RequirementStatus status = requirementStatus(game, requirement);
            if (status.met()) continue;
            if (requirement.id == "guardFriend") game.data.relationGuards[kGuardFriend] = status.need;
            else if (!game.table.allItems.categoryOf(requirement.id).empty())
                addInventory(game, requirement.id, status.need - status.held);
        }
    }
}

}  // namespace

void EscapePlayer::start(const EscapeRoute& route, int step, const std::vector<int>& team) {
    Game& game = harness_.game();
    stageHooks(game).tutorialArrival.install([](Game&) {});
    startNewGame(game, kPlainPrisoner);
    GameData& data = game.data;
    data.weeklyReset.randomEventLocation = "ended";
    data.tutorialItem = data.tutorialRoll = data.tutorialRoll2 = 100;  // the coach marks were seen
    data.myCellType = cellOfStart().at(route.front().label);
    data.escapePlans = OneList<EscapePlanStep>(route);
    data.escapeTeam = OneList<int>(team);
    holdWhatThePlanNeeds(game);
    game.table.escapingNow = true;
    game.table.escapeProgress = step - 1;
    interfaceHooks(game).clearActionButtons(game);  // the main menu's row goes at once
    escaptistLeave2(game);
    harness_.ms(kSceneFadeMs + 100);
}

std::string EscapePlayer::screenState() const {
    const Game& game = harness_.game();
    std::ostringstream state;
    state << game.sceneGrp.whichScene << " bar:";
    for (const std::string& command : barCommands(game)) state << command << ",";
    state << " notice:" << barNotice(game) << " says:" << bubbleLine(game) << (game.rollDiceGrp ? " roll" : "")
          << (game.outComeGrp.group ? " panel" : "") << (game.escapeMapScroll ? " map" : "");
    // Walks and falls under way; a stroll or a sway is no progress.
    for (const CharFigurePtr& figure : game.sceneGrp.allCharArray)
        if (figure && (!figure->destinationArray.empty() || figure->action == CharAction::down))
            state << " " << figure->charNum << (figure->destinationArray.empty() ? "down" : "walks") << figure->destinationArray.size();
    return state.str();
}

// The bar's own button, not an icon of the same id on a panel above it.
bool EscapePlayer::tapOnBar(const std::string& command) {
    for (const auto& button : harness_.game().btmNavGrp.buttonGrp)
        if (button->whichButton == command && harness_.tapReachable(button)) return true;
    return false;
}

bool EscapePlayer::pressNext(EscapeRun& run, const std::vector<bool>& rollWins) {
    Game& game = harness_.game();
    std::vector<std::string> commands = barCommands(game);
    const auto rank = [&](const std::string& command) {
        if (endsWith(command, "Success") || endsWith(command, "Failed")) return 0;
        if (command == "continue") return 1;
        if (command == "fightOn" || command == "spin" || command == "goBack") return 2;
        if (game.rollDiceGrp && game.rollDiceGrp->currentAction == command) return 3;
        if (command == "freedom") return 4;
        if (command == "escapeDoor" || command == "escape") return 5;
        if (command == "selectWeapon") return 7;  // the hostage taking's weapon list, closed by "goBack"
        return 6;
    };
    std::erase_if(commands, excludedCommand);
    std::ranges::stable_sort(commands, {}, rank);
    for (const std::string& command : commands) {
        // The stats before any press: a roll panel plans its reels as it opens.
        const bool rolls = game.rollDiceGrp && game.rollDiceGrp->currentAction == command && command != "spin";
        const bool win = run.rolls >= static_cast<int>(rollWins.size()) || rollWins[run.rolls];
        scriptRoll(game, win, rolls);
        if (command == "spin") stopReels(game, !win);  // the opponent's roll of a kill
        if (!tapOnBar(command)) continue;
        if (rolls) ++run.rolls;
        lastPress_ = command;
        run.presses.push_back(command);
        triedFigures_.clear();
        return true;
    }
    return false;
}

bool EscapePlayer::selectFigureWithAction(EscapeRun& run) {
    Game& game = harness_.game();
    std::vector<CharFigurePtr> figures;
    for (const CharFigurePtr& figure : game.sceneGrp.allCharArray)
        if (figure && !figure->cannotClick && !figure->died && figure->isVisible && !contains(triedFigures_, figure.get()))
            figures.push_back(figure);
    // The party's members board before the player, who leaves last.
    std::stable_partition(figures.begin(), figures.end(), [](const CharFigurePtr& figure) { return !figure->isPlayer; });
    for (const CharFigurePtr& figure : figures) {
        triedFigures_.push_back(figure.get());
        if (harness_.tapReachable(figure)) {
            lastPress_ = "a tap on figure " + std::to_string(figure->charNum);
            run.presses.push_back("figure " + std::to_string(figure->charNum));
            harness_.ms(700);
            return true;
        }
    }
    return false;
}

bool EscapePlayer::escapeOnMap() {
    Game& game = harness_.game();
    if (!game.escapeMapGrp) return false;
    std::shared_ptr<MapMarker> next;
    for (const auto& marker : game.escapeMapGrp->dotArray)
        if (marker->pulsing && marker->isVisible) next = marker;
    if (!next) return false;
    tapMapPin(harness_, next);
    if (!game.missionGrp) return false;
    for (const auto& row : game.missionGrp->taskArray)
        if (row->button && row->button->isVisible && harness_.tapReachable(row->button)) {
            harness_.ms(1500);
            return true;
        }
    return false;
}

void EscapePlayer::finishEnding(EscapeRun& run) {
    Game& game = harness_.game();
    const std::string shown = withoutBlanks(joinedTexts(*game.outComeGrp.group));
    const std::vector<std::pair<const char*, EscapeEnd>> endings = {
        {"escapeSucceed", EscapeEnd::escaped}, {"captured", EscapeEnd::captured}, {"deadEscape", EscapeEnd::died}};
    run.end = EscapeEnd::stall;
    for (const auto& [text, end] : endings)
        if (shown.find(withoutBlanks(game.texts.text("endGame", text))) != std::string::npos) run.end = end;
    tapPanelsAway(harness_);
    run.finalPage = game.skillPageGrp != nullptr;
    run.endResult = game.data.myRecord.endResult;
    if (run.end == EscapeEnd::stall) run.report = "an outcome panel that is no ending: " + shown;
}

EscapeRun EscapePlayer::play(const std::vector<bool>& rollWins, int mapPasses) {
    Game& game = harness_.game();
    EscapeRun run;
    std::string last = screenState();
    double idle = 0;
    for (double total = 0; total < kMostMs; total += kStepMs) {
        const std::string& scene = game.sceneGrp.whichScene;
        if (run.scenes.empty() || run.scenes.back() != scene) run.scenes.push_back(scene);
        if (game.outComeGrp.group) {
            harness_.ms(1500);  // the panel has risen
            finishEnding(run);
            return run;
        }
        if (game.escapeMapScroll) {
            const bool fromTheDoor = scene == "bg_executionRoomDoor";
            if ((fromTheDoor || mapPasses > 0) && escapeOnMap()) {
                if (!fromTheDoor) --mapPasses;
                idle = 0;
                continue;
            }
            run.end = EscapeEnd::map;
            return run;
        }
        if (pressNext(run, rollWins) || (idle >= kSelectAfterMs && selectFigureWithAction(run))) harness_.ms(300);
        else harness_.ms(kStepMs);
        // A tap that fell while the figures were locked is tried again, as a player would.
        if (idle >= kRetryFiguresMs) triedFigures_.clear();
        // A press that changes nothing on screen is no progress either.
        const std::string now = screenState();
        idle = now == last ? idle + kStepMs : 0;
        last = now;
        if (idle >= kStallMs) {
            run.report = "nothing changed for " + std::to_string(static_cast<int>(kStallMs / 1000)) + " s (last press " +
                         lastPress_ + "): " + now;
            return run;
        }
    }
    run.report = "no end after " + std::to_string(static_cast<int>(kMostMs / 1000)) + " s: " + screenState();
    return run;
}

}  // namespace game::test
