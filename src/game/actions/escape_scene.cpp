/*
 * Supplies the steps from which escape scenes are put together: rolls, scripted talk, walks, falls
 * and endings. Talk runs as a queue of entries in the scene group, played on by "continue", and
 * entries or timers lead on to the escape map, success, capture or death. Figures carry their
 * state in flags: cannotClick marks one who has boarded or been felled, died one who is down, and
 * the freedom and guard checks read these flags instead of watching the animations. Delayed steps
 * mostly hold figures weakly and look them up again when they run, so a removed figure is skipped.
 */
#include "game/actions/escape_scene.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string_view>

#include "game/bar/action_bar.h"
#include "game/core/contains.h"
#include "game/escape/escape_endings.h"
#include "game/escape/escape_map.h"
#include "game/figure/char_figure.h"
#include "game/game.h"
#include "game/interface/emote_faces.h"
#include "game/interface/speech_bubble.h"
#include "game/roll/roll_close.h"
#include "game/roll/roll_panel.h"
#include "game/roll/roll_start.h"
#include "game/rules/tables/texts.h"
#include "game/stage/figure_kit.h"
#include "game/stage/scene_script.h"
#include "game/stage/walking.h"
#include "game/escape/escape_team.h"
#include "platform/runtime.h"

namespace game {

namespace {

// The size is spelled out, so it must change with the list: a larger size than the names given
// would leave empty entries at the end, and an empty command would then count as a roll.
constexpr std::array<std::string_view, 15> kEscapeRolls = {
    "rope",        "stealth",    "kidnap", "kidnap2",  "donuts", "idCard", "druggedCoffee", "druggedMeat",
    "wireCutter",  "meat",       "disguise", "lockPick", "knife",  "cable",  "busTiming"};
constexpr std::array<const char*, 3> kDoorFaces = {"excited", "satisfy", "happy"};

constexpr double kWalkInLineMs = 3000;
constexpr double kLastFallToEndingMs = 5000;
constexpr double kDoorFadeMs = 500;
constexpr double kKillFailedFallMs = 500;

// Runs fn once, on a timer registered with the scene's layer. The callbacks passed in capture game
// by reference, so it has to outlive them.
void after(Game& game, double ms, std::function<void()> fn) {
    game.runtime.timers().after(ms, std::move(fn), 1, game.sceneGrp.layer);
}

// 100 plus 1 to `spread` ms, drawn afresh for each figure.
double nextDelay(Game& game, int spread) { return 100 + game.random.random(1, spread); }

void say(Game& game, const CharFigurePtr& speaker, const std::string& text, const std::string& colour) {
    if (speaker) sayLine(game, text, *speaker, {.colour = colour});
}

// Sets the flags without any animation. Callers do this ahead of the fall, so the figure counts as
// down and cannot be tapped while the fall is still pending.
void markDown(CharFigure& figure) { figure.died = figure.cannotClick = true; }

std::string abandonLine(Game& game, int entry) { return game.texts.text("escapeD", "abandon", entry); }

// The figures of the escape party in list order, the player first.
std::vector<CharFigurePtr> escapeParty(const Game& game) {
    const SceneGrp& scene = game.sceneGrp;
    std::vector<CharFigurePtr> party;
    if (scene.mainChar) party.push_back(scene.mainChar);
    // The player was added above, so it is skipped here to keep it from walking twice.
    for (const CharFigurePtr& figure : scene.allCharArray)
        if (figure && figure != scene.mainChar && figure->escapeTeam && !figure->isGuard) party.push_back(figure);
    return party;
}

// The first member in list order who can still be tapped: one left behind
// (staff, dogs and the felled never count).
CharFigurePtr firstLeftBehind(const Game& game) {
    // cannotClick covers two cases: boardSelected sets it on those aboard and markDown on the
    // fallen. A member with neither mark is still standing in the scene.
    for (const CharFigurePtr& figure : game.sceneGrp.allCharArray)
        if (figure && figure->escapeTeam && !figure->isGuard && !figure->cannotClick && !figure->isRemoved())
            return figure;
    return nullptr;
}

// Fells figures[next], then schedules itself for the one after, so next must be a valid index;
// allFallen handles the empty list. A figure that no longer exists is skipped but still uses up
// its delay.
void fellInTurn(Game& game, std::vector<std::weak_ptr<CharFigure>> figures, std::size_t next, FigureFall fall) {
    if (const CharFigurePtr figure = figures[next].lock()) fall(game, figure);
    if (++next >= figures.size()) {
        after(game, kLastFallToEndingMs, [&game] { escapeDied(game); });
        return;
    }
    after(game, nextDelay(game, 100), [&game, figures = std::move(figures), next, fall] {
        fellInTurn(game, figures, next, fall);
    });
}

void walkThroughDoor(Game& game, std::vector<CharFigurePtr> party, std::size_t next, double doorX, double doorY) {
    const CharFigurePtr& figure = party[next];
    const bool last = next + 1 == party.size();
    // Spreads the party across the doorway: 1 to 30 less 15 is -14 to +15, so a door at 400 is
    // entered between 386 and 415.
    const double x = doorX + game.random.random(1, 30) - 15;
    // Set before the walk starts so that it is in place on arrival. The last flag is captured by
    // value, and the map opens from that figure's finished fade.
    figure->walkFinishFunction = [last](Game& g, CharFigure& walker) {
        g.runtime.transitions().to(walker.shared_from_this(),
                                   {.alpha = 0, .time = kDoorFadeMs, .easing = platform::Easing::inQuad,
                                    .onComplete = [&g, last](const platform::NodePtr&) {
                                        if (last) createEscapeMap(g);
                                    }});
    };
    // Two legs: sideways at the figure's own height until level with the door, then straight to
    // doorY.
    figure->destinationArray = {{x, figure->y}, {x, doorY}};
    walkToDestination(game, *figure, true);
    // Starts at 1 in escapeDoorWalkOut and goes up with each figure sent: the first (index 0)
    // makes it 2, the third makes it 4.
    game.sceneGrp.spawnCount = static_cast<int>(next) + 2;
    if (last) return;
    // The gap is 100 plus 1 to 200 plus 100, so 201 to 400 ms. Unlike the falls, this list holds
    // the figures strongly and keeps them alive until their turn.
    after(game, nextDelay(game, 200) + 100, [&game, party = std::move(party), next, doorX, doorY] {
        walkThroughDoor(game, party, next + 1, doorX, doorY);
    });
}

}  // namespace

bool isEscapeRollAction(const std::string& command) { return contains(kEscapeRolls, std::string_view(command)); }

void pressEscapeRoll(Game& game, const std::string& action, bool closeBubble) {
    // A list panel does not count as an open roll, so a press over it goes on to create the
    // action's own panel. Once a roll panel is open the action name is not looked at; the press
    // rolls whatever is shown.
    if (game.rollDiceGrp && !game.rollDiceGrp->isList) {
        startRoll(game);
        clearActionButtons(game);
        return;
    }
    if (closeBubble) closeDialogue(game);
    createRollDiceGrp(game, action, std::nullopt, true);
}

void escapeTalk(Game& game, const CharFigurePtr& speaker, const std::string& text, const std::string& colour,
                std::vector<ConversationEntry> queue, bool afterRoll) {
    if (!afterRoll) {
        startScript(game, speaker, text, colour, std::move(queue));
        return;
    }
    SceneGrp& scene = game.sceneGrp;
    say(game, speaker, text, colour);
    // Queue and cursor are set by hand here, before the panel closes, so that the "continue" it
    // brings up already has entries to play.
    scene.conversationArray = std::move(queue);
    scene.conversationNum = 1;
    scene.barSettled = true;
    closeRollDiceGrp(game, {.nextRow = ButtonRow{"continue"}, .noRestore = true});
}

ConversationEntry goOnEntry() {
    return ConversationEntry::function([](Game& game) {
        closeDialogue(game);
        escaptistLeave(game);
    });
}

void setEscapeRow(Game& game) { game.sceneGrp.skillButtonArrays = {"escape"}; }

ConversationEntry doorOpenedEntry(std::string nextCommand) {
    return ConversationEntry::function([nextCommand = std::move(nextCommand)](Game& game) {
        closeDialogue(game);
        for (const CharFigurePtr& figure : game.sceneGrp.allCharArray)
            if (figure) createDialogueFace(game, *figure, kDoorFaces[game.random.random(1, 3) - 1]);
        game.sceneGrp.skillButtonArrays = {nextCommand};
        showLocationRow(game);
    });
}

ConversationEntry caughtEntry() {
    return ConversationEntry::function([](Game& game) { escapeFailed(game); });
}

ConversationEntry walkInEntry(CharFigurePtr figure, double x, std::string line) {
    // A weak handle, so an entry waiting in the queue does not keep a removed figure alive.
    std::weak_ptr<CharFigure> watch = figure;
    return ConversationEntry::function([watch, x, line = std::move(line)](Game& game) {
        const CharFigurePtr walker = watch.lock();
        // The bar stays empty during the walk, so the queue cannot be moved on before the line is
        // spoken. If the figure is gone, "continue" has to come back at once or the scene would
        // stall.
        clearActionButtons(game);
        if (!walker) {
            showActionButtons(game, ButtonRow{"continue"});
            return;
        }
        walker->destinationArray = {{x, walker->y}};
        walkToDestination(game, *walker, true);
        // Timed from the start of the walk and not tied to arrival. Should the figure vanish
        // meanwhile, the line is dropped but "continue" still appears.
        after(game, kWalkInLineMs, [&game, watch, line] {
            say(game, watch.lock(), line, "red");
            showActionButtons(game, ButtonRow{"continue"});
        });
    });
}

void playerFallen(Game& game, double delayMs) {
    if (const CharFigurePtr player = game.sceneGrp.mainChar) {
        markDown(*player);
        fellFigure(game, player);
    }
    // Scheduled outside the check above, so the ending comes even when the scene has no player
    // figure.
    after(game, delayMs, [&game] { escapeDied(game); });
}

void fellFigure(Game& game, const CharFigurePtr& figure) {
    if (!figure) return;
    // charDie takes no figure; it is told through tempDieChar, which therefore has to be set right
    // before the call.
    game.sceneGrp.tempDieChar = figure;
    charDie(game);
}

void allFallen(Game& game, FigureFall fall) {
    SceneGrp& scene = game.sceneGrp;
    clearActionButtons(game);
    if (scene.mainChar) markDown(*scene.mainChar);
    // A weak copy of the list, so changes to the scene's own array during the sequence cannot
    // shift the index. Guards are included, as nothing is filtered out.
    std::vector<std::weak_ptr<CharFigure>> figures(scene.allCharArray.begin(), scene.allCharArray.end());
    if (figures.empty()) {
        after(game, kLastFallToEndingMs, [&game] { escapeDied(game); });
        return;
    }
    // An empty function means the default fall. Replacing it here lets fellInTurn call fall
    // without testing it.
    fellInTurn(game, std::move(figures), 0, fall ? std::move(fall) : FigureFall(fellFigure));
}

ConversationEntry allFallenEntry(FigureFall fall) {
    return ConversationEntry::function([fall = std::move(fall)](Game& game) { allFallen(game, fall); });
}

void escapeDoorWalkOut(Game& game, double doorX, double doorY) {
    clearActionButtons(game);
    closeDialogue(game);
    removeAllFaces(game);
    std::vector<CharFigurePtr> party = escapeParty(game);
    game.sceneGrp.spawnCount = 1;
    // With nobody to walk there would be no last fade to open the map, so it opens directly.
    if (party.empty()) {
        createEscapeMap(game);
        return;
    }
    walkThroughDoor(game, std::move(party), 0, doorX, doorY);
}

void boardSelected(Game& game, std::vector<WalkPoint> waypoints, std::function<void(Game&, CharFigure&)> arrived) {
    SceneGrp& scene = game.sceneGrp;
    const CharFigurePtr selected = scene.currentSelectedChar;
    if (!selected || waypoints.empty()) return;
    // Set at the press and not on arrival, so a figure still walking to the vehicle already counts
    // as aboard for pressFreedom.
    selected->cannotClick = true;
    if (selected == scene.mainChar) {
        // The row changes before showLocationRow below, which can then put "freedom" on the bar at
        // once.
        scene.skillButtonArrays = {"freedom"};
        scene.skillButtonArrays_t.reset();
    }
    selected->destinationArray = std::move(waypoints);
    selected->walkFinishFunction = std::move(arrived);
    walkToDestination(game, *selected, true);
    deselectChar(game);
    showLocationRow(game);
}

void pressFreedom(Game& game, const FreedomLines& lines, const std::function<void(Game&)>& vehicleLeaves,
                  double succeedDelayMs) {
    SceneGrp& scene = game.sceneGrp;
    // Looked up afresh at each press, so someone who boards after the warning is no longer
    // counted. With nobody left the warning line is skipped, but the two presses are still needed.
    const CharFigurePtr leftBehind = firstLeftBehind(game);
    if (game.dispatch.prevButton != "freedom") {
        say(game, leftBehind, abandonLine(game, lines.warning), "red");
        showActionButtons(game, ButtonRow{"back", "freedom"});
        return;
    }
    clearActionButtons(game);
    if (vehicleLeaves) vehicleLeaves(game);
    // The delay applies to this case alone. With someone left behind, the ending waits for the
    // player to press through the abandon lines.
    if (!leftBehind) {
        after(game, succeedDelayMs, [&game] { escapeSucceed(game); });
        return;
    }
    say(game, leftBehind, abandonLine(game, lines.leftBehind), "red");
    scene.conversationArray = std::vector<ConversationEntry>{
        ConversationEntry::line(abandonLine(game, lines.after), leftBehind, "red"),
        ConversationEntry::function([](Game& g) { escapeSucceed(g); })};
    scene.conversationNum = 1;
    showActionButtons(game, ButtonRow{"continue"});
}

void escapeKillSuccess(Game& game, double fallDelayMs) {
    SceneGrp& scene = game.sceneGrp;
    const CharFigurePtr guard = scene.currentSelectedChar;
    if (guard) {
        // Marked before the fall, so allGuardsDown can already be true during the delay. The timer
        // goes through fellFigure, which sets tempDieChar again in case another figure has taken
        // its place.
        markDown(*guard);
        scene.tempDieChar = guard;
        std::weak_ptr<CharFigure> watch = guard;
        after(game, fallDelayMs, [&game, watch] { fellFigure(game, watch.lock()); });
    }
    deselectChar(game);
}

void escapeKillFailed(Game& game) {
    SceneGrp& scene = game.sceneGrp;
    const CharFigurePtr player = scene.mainChar;
    // The selection is read now and kept weakly, since it may have changed by the time the queued
    // entry lets the guard speak.
    std::weak_ptr<CharFigure> guard = scene.currentSelectedChar;
    if (player) {
        markDown(*player);
        scene.tempDieChar = player;
    }
    game.dispatch.eventLock = true;
    // The player speaks first, then the first "continue" brings the guard's line with the fall 500
    // ms later, and the second one ends the escape in death.
    std::vector<ConversationEntry> queue{
        ConversationEntry::function([guard](Game& g) {
            say(g, guard.lock(), g.texts.text("escapeD", "die2"), "blue");
            after(g, kKillFailedFallMs, [&g] { fellFigure(g, g.sceneGrp.mainChar); });
            showActionButtons(g, ButtonRow{"continue"});
        }),
        ConversationEntry::function([](Game& g) { escapeDied(g); })};
    // The last argument selects the after-roll path, so "continue" arrives with the closing of the
    // roll panel.
    escapeTalk(game, player, game.texts.text("escapeD", "die"), "red", std::move(queue), true);
}

// Relies on the died flag and not on removal from the scene. A scene without guards gives true.
bool allGuardsDown(const Game& game) {
    const auto& figures = game.sceneGrp.allCharArray;
    return std::none_of(figures.begin(), figures.end(),
                        [](const CharFigurePtr& f) { return f && f->isGuard && !f->died; });
}

}  // namespace game
