/*
 * Answers the commands of the guarded escape scenes. Roll commands go to pressEscapeRoll, and the
 * matching commands ending in "Success" or "Failed" are looked up in one table of scripted
 * answers, which playAnswer turns into a first line and a conversation queue. From there
 * "continue" plays the queue, and calls placed among the lines move figures, fell them or set the
 * next row. Kills have their own handlers, because what follows depends on the guards left and on
 * the escape action. Scene, figures, queue and stored row are all shared through game.sceneGrp.
 */
#include "game/actions/commands/escape_gates.h"

#include <array>
#include <string_view>
#include <vector>

#include "game/bar/action_bar.h"
#include "game/bar/command_table.h"
#include "game/actions/escape_scene.h"
#include "game/core/scene_ids.h"
#include "game/escape/escape_endings.h"
#include "game/game.h"
#include "game/escape/escape_team.h"
#include "game/roll/roll_close.h"
#include "game/rules/tables/game_table.h"
#include "game/rules/tables/texts.h"
#include "game/figure/char_figure.h"
#include "game/stage/char_leave.h"
#include "game/stage/figure_kit.h"
#include "game/stage/walking.h"
#include "platform/runtime.h"

namespace game {

namespace {

// ---- Who says what ----------------------------------------------------------

enum class Who { player, guard, guard2, warden, call };

// One beat of an answer: a line of escapeD (list, entry) said by a figure of
// the scene, or a call that takes over the bar.
struct Beat {
    // Who::call marks a beat of which only call is used; for the other values list, entry and
    // colour are read and call stays null.
    Who who;
    const char* list = "";
    int entry = 0;
    const char* colour = "";
    void (*call)(Game&) = nullptr;
};

constexpr Beat say(Who who, const char* list, int entry, const char* colour = "") { return {who, list, entry, colour}; }
// Not to be put first in an answer: playAnswer reads the first beat as a line, and here list is
// empty.
constexpr Beat then(void (*call)(Game&)) { return {.who = Who::call, .call = call}; }

// The result may be null, for a call as well as for a figure the scene does not have at the
// moment, so callers must allow for it.
CharFigurePtr figureOf(const SceneGrp& scene, Who who) {
    switch (who) {
    case Who::player: return scene.mainChar;
    case Who::guard: return scene.guardChar;
    case Who::guard2: return scene.guardChar2;
    case Who::warden: return scene.wardenChar;
    case Who::call: break;
    }
    return nullptr;
}

// The speaker is looked up when the answer starts, not when its line is played. The entry holds
// him weakly, so a line whose figure has been removed in the meantime is passed over.
ConversationEntry entryOf(Game& game, const Beat& beat) {
    if (beat.who == Who::call) return ConversationEntry::function(beat.call);
    return ConversationEntry::line(game.texts.text("escapeD", beat.list, beat.entry), figureOf(game.sceneGrp, beat.who),
                                   beat.colour);
}

// How an answer ends once its lines are played.
enum class Ending { none, goOn, caught, row };

// The first beat (a line) is said at once, the others queued; "continue"
// shows once the roll panel has gone.
void playAnswer(Game& game, const std::vector<Beat>& beats, Ending ending = Ending::none, const char* row = "") {
    // The first beat is read without a further check below, so an answer without beats has to stop
    // here.
    if (beats.empty()) return;
    SceneGrp& scene = game.sceneGrp;
    std::vector<ConversationEntry> queue;
    // For the bus's "stealthSuccess" the player says entry 1 of "stealth" at once; the queue then
    // holds the guard's entry 2 followed by the entry that goes on.
    for (std::size_t k = 1; k < beats.size(); ++k) queue.push_back(entryOf(game, beats[k]));
    if (ending == Ending::goOn) queue.push_back(goOnEntry());
    if (ending == Ending::caught) queue.push_back(caughtEntry());
    // The two endings above close the queue with an entry of their own. This one stores the row
    // and lets the queue run out; Ending::none leaves the finish to a call among the beats.
    if (ending == Ending::row) scene.skillButtonArrays = {row};
    const Beat& first = beats.front();
    escapeTalk(game, figureOf(scene, first.who), game.texts.text("escapeD", first.list, first.entry), first.colour,
               std::move(queue), true);
}

// ---- Answers that play lines --------------------------------------------------

void guardLeavesBus(Game& game);
void guardLeavesCourtYard(Game& game);
void partyComesTooLate(Game& game);
void wardenFalls(Game& game);
void playerFalls(Game& game);
void playerThreatensWardenLeaves(Game& game);
void wardenGoesToSeeTheCrack(Game& game);

// One answer is registered for each pair of its scenes and commands, so the same beats can serve
// several places.
struct ScriptedAnswer {
    std::vector<std::string_view> scenes;
    std::vector<std::string_view> commands;
    std::string_view escapeAction;  // "" for any
    std::vector<Beat> beats;
    Ending ending = Ending::none;
    // Read only with Ending::row.
    const char* row = "";
};

const Who P = Who::player;
const Who G = Who::guard;
const Who G2 = Who::guard2;
const Who W = Who::warden;

// The table is built on the first call and lives as long as the program, which lets the registered
// handlers keep references to its elements. Rows that share a scene and a command must differ in
// escapeAction: at the main gate "disguiseSuccess" has one row for "dress" and one for "shirt",
// and with another action neither applies.
const std::vector<ScriptedAnswer>& scriptedAnswers() {
    static const std::vector<ScriptedAnswer> answers = {
        // The prison bus.
        {{scenes::kBus}, {"stealthSuccess"}, "", {say(P, "stealth", 1), say(G, "stealth", 2, "blue")}, Ending::goOn},
        {{scenes::kBus}, {"stealthFailed"}, "",
         {say(P, "stealth", 3), say(G, "stealth", 4, "red"), say(P, "stealth", 5), say(G, "stealth", 6, "red")},
         Ending::caught},
        {{scenes::kBus}, {"donutsSuccess"}, "",
         {say(P, "donut", 1), say(G, "donut", 2, "blue"), say(G, "donut", 3, "blue")}, Ending::row, "escape"},
        {{scenes::kBus}, {"donutsFailed"}, "",
         {say(P, "donut", 4), say(G, "donut", 5), say(P, "donut", 6, "red"), say(G, "donut", 7, "red")},
         Ending::caught},
        {{scenes::kBus}, {"druggedCoffeeSuccess"}, "",
         {say(G, "druggCoffee", 1), say(G, "druggCoffee", 2, "red"), then(guardLeavesBus)}},
        // The court yard at night.
        {{scenes::kOutdoor6}, {"druggedCoffeeSuccess"}, "",
         {say(G, "druggCoffee", 1), say(G, "druggCoffee", 2, "red"), then(guardLeavesCourtYard)}},
        {{scenes::kOutdoor6}, {"stealthSuccess"}, "",
         {say(P, "stealth3", 1), say(G, "stealth3", 2), say(G, "stealth3", 3, "blue")}, Ending::goOn},
        {{scenes::kOutdoor6}, {"stealthFailed"}, "",
         {say(P, "stealth3", 4), say(G, "stealth3", 5), say(P, "stealth3", 6), say(G, "stealth", 6, "red")},
         Ending::caught},
        // The bus and the court yard.
        {{scenes::kBus, scenes::kOutdoor6}, {"druggedCoffeeFailed"}, "",
         {say(G, "druggCoffee", 3), say(G, "druggCoffee", 4), then(partyComesTooLate)}},
        // The court yard and the main gate.
        {{scenes::kOutdoor6, scenes::kMainGate}, {"idCardSuccess"}, "", {say(P, "idCard", 1), say(G, "idCard", 2, "blue")},
         Ending::row, "escape"},
        {{scenes::kOutdoor6, scenes::kMainGate}, {"idCardFailed"}, "",
         {say(P, "idCard", 3), say(G, "idCard", 4), say(P, "idCard", 5, "red"), say(G, "idCard", 6),
          say(G, "idCard", 7, "red")},
         Ending::caught},
        // The main gate.
        {{scenes::kMainGate}, {"stealthSuccess"}, "", {say(P, "stealth2", 1), say(G, "stealth2", 2, "blue")}, Ending::goOn},
        {{scenes::kMainGate}, {"stealthFailed"}, "",
         {say(P, "stealth2", 3), say(G, "stealth2", 4, "red"), say(P, "stealth2", 5), say(G, "stealth", 6, "red")},
         Ending::caught},
        {{scenes::kMainGate}, {"disguiseSuccess"}, "dress", {say(P, "disguise", 1), say(G, "disguise", 2, "blue")},
         Ending::goOn},
        {{scenes::kMainGate}, {"disguiseSuccess"}, "shirt", {say(P, "disguise", 3), say(G, "disguise", 4, "blue")},
         Ending::goOn},
        {{scenes::kMainGate}, {"disguiseFailed"}, "dress",
         {say(P, "disguise", 5), say(G, "disguise", 6, "blue"), say(G, "disguise", 7, "red")}, Ending::caught},
        {{scenes::kMainGate}, {"disguiseFailed"}, "shirt",
         {say(P, "disguise", 8), say(G, "disguise", 9), say(G, "stealth", 6, "red")}, Ending::caught},
        {{scenes::kMainGate}, {"kidnap2Success"}, "",
         {say(P, "kidnap", 1, "red"), say(W, "kidnap", 2, "red"), say(G, "kidnap", 3, "blue")}, Ending::row,
         "escape"},
        {{scenes::kMainGate}, {"kidnap2Failed"}, "",
         {say(P, "kidnap", 4), say(W, "kidnap", 5, "red"), say(P, "kidnap", 6, "red"), then(wardenFalls),
          say(G, "kidnap", 7, "red"), then(playerFalls)}},
        // The warden's office.
        {{scenes::kWardenOffice}, {"kidnapSuccess"}, "", {say(W, "kidnap2", 1)}, Ending::goOn},
        {{scenes::kWardenOffice}, {"kidnapFailed"}, "",
         {say(W, "kidnap2", 2), then(playerThreatensWardenLeaves), say(P, "kidnap2", 4, "red")}, Ending::caught},
        {{scenes::kWardenOffice}, {"architect"}, "",
         {say(P, "architect", 1), say(W, "architect", 2), say(W, "architect", 3), then(wardenGoesToSeeTheCrack)}},
        {{scenes::kWardenOffice}, {"stealthSuccess"}, "",
         {say(P, "wardenSneak", 1), say(W, "wardenSneak", 2, "blue"), say(P, "wardenSneak", 3)}, Ending::row,
         "kidnap"},
        {{scenes::kWardenOffice}, {"stealthFailed"}, "",
         {say(P, "wardenSneak", 1), say(W, "wardenSneak", 4), say(P, "wardenSneak", 5),
          say(W, "wardenSneak", 6, "red")},
         Ending::caught},
        // The security room: both commands answer by the escape action.
        {{scenes::kSecurityRoom}, {"disguiseSuccess", "stealthSuccess"}, "dress",
         {say(P, "disguise2", 1), say(G, "disguise2", 2, "blue")}, Ending::goOn},
        {{scenes::kSecurityRoom}, {"disguiseSuccess", "stealthSuccess"}, "shirt",
         {say(P, "disguise2", 3), say(G, "disguise2", 4, "blue")}, Ending::goOn},
        {{scenes::kSecurityRoom}, {"disguiseSuccess", "stealthSuccess"}, "stealth",
         {say(P, "stealth4", 1), say(G, "stealth4", 2, "blue")}, Ending::goOn},
        {{scenes::kSecurityRoom}, {"disguiseFailed", "stealthFailed"}, "dress",
         {say(P, "disguise2", 5), say(G, "disguise2", 6, "blue"), say(G2, "disguise2", 7), say(G, "disguise2", 8),
          say(G2, "disguise", 7, "red")},
         Ending::caught},
        {{scenes::kSecurityRoom}, {"disguiseFailed", "stealthFailed"}, "shirt",
         {say(P, "disguise2", 9), say(G, "disguise2", 10), say(G2, "disguise2", 11), say(P, "disguise2", 12, "red"),
          say(G, "disguise", 7, "red")},
         Ending::caught},
        {{scenes::kSecurityRoom}, {"disguiseFailed", "stealthFailed"}, "stealth",
         {say(P, "stealth4", 3), say(G, "stealth4", 4, "blue"), say(G2, "stealth4", 5), say(P, "stealth4", 6),
          say(G2, "stealth", 6, "red")},
         Ending::caught},
    };
    return answers;
}

// ---- The calls of the answers ---------------------------------------------------

constexpr double kPartyAfterGuardLeftMs = 500;
// This delay and the next both count from the start of partyComesTooLate, so the player's line
// comes 900 ms after the party sets out (1200 - 300).
constexpr double kPartyLateMs = 300;
constexpr double kLateLineMs = 1200;
constexpr double kFallDelayMs = 700;
// Counted from the start of playerFalls. The figure is felled 700 ms after that same moment, which
// leaves 4300 ms between the fall and escapeDied.
constexpr double kDiedAfterFallMs = 5000;

// The drugged guard weeps and walks off; then the party walks in to the row "escape".
void drugWorked(Game& game, double partyDelayMs, bool fromTheLeft) {
    SceneGrp& scene = game.sceneGrp;
    // The buttons go first, so that the old row cannot be pressed while the guard leaves and the
    // party walks in.
    clearActionButtons(game);
    // Stored before the party enters, so the row is already in place when the walk ends.
    scene.skillButtonArrays = {"escape"};
    if (scene.guardChar) {
        createDialogueFace(game, *scene.guardChar, "cry");
        charLeave(game, *scene.guardChar);
    }
    // Raised only for an entrance from the left; the bus leaves oppDir as it was.
    if (fromTheLeft) scene.oppDir = true;
    // The flag is captured by value, because the timer below may run this after drugWorked has
    // returned.
    const auto enter = [fromTheLeft](Game& g) { createEscaptist(g, {.oppDir = fromTheLeft}); };
    // The court yard passes 0 and its party enters within this same call; the bus passes 500 and
    // takes the timer.
    if (partyDelayMs <= 0) {
        enter(game);
        return;
    }
    game.runtime.timers().after(partyDelayMs, [&game, enter] { enter(game); }, 1, scene.layer);
}

void guardLeavesBus(Game& game) { drugWorked(game, kPartyAfterGuardLeftMs, false); }
void guardLeavesCourtYard(Game& game) { drugWorked(game, 0, true); }

// The coffee did not work: the party walks in from the right to "continue",
// and the player wonders why the guard is still awake.
void partyComesTooLate(Game& game) {
    SceneGrp& scene = game.sceneGrp;
    clearActionButtons(game);
    // Overrides whatever row the scene had, since after the failed coffee the party is only to
    // hear the rest of the talk.
    scene.skillButtonArrays = {"continue"};
    const auto layer = scene.layer;
    game.runtime.timers().after(kPartyLateMs, [&game] { createEscaptist(game, {}); }, 1, layer);
    game.runtime.timers().after(
        kLateLineMs,
        [&game] {
            SceneGrp& s = game.sceneGrp;
            // The player is looked up when the timer fires, because the party comes in only after
            // partyComesTooLate has returned. Without him neither the line nor the queue is set.
            if (!s.mainChar) return;
            sayLine(game, game.texts.text("escapeD", "druggCoffee", 5), *s.mainChar, {.colour = "blue"});
            // The line just said is not part of this queue. Pressing "continue" plays the guard's
            // line, then the player's, and then the entry for being caught.
            s.conversationArray = std::vector<ConversationEntry>{
                ConversationEntry::line(game.texts.text("escapeD", "mainGate", 6), s.guardChar, "red"),
                ConversationEntry::line(game.texts.text("escapeD", "druggCoffee", 6), s.mainChar, "red"),
                caughtEntry()};
            // Positions count from 1, so this points at the guard's line; 0 would make the next
            // "continue" end the conversation.
            s.conversationNum = 1;
        },
        1, layer);
}

// The figure is marked down, brought to the front and felled a moment later.
void fellSoon(Game& game, const CharFigurePtr& figure) {
    // The warden or the player may be missing, and then there is nobody to fell.
    if (!figure) return;
    // Set now and not at the fall, so during the 700 ms in between the figure already counts as
    // dead and takes no clicks.
    figure->died = true;
    figure->cannotClick = true;
    figure->toFront();
    // Held weakly, so the callback does not keep the figure alive by itself, and nothing happens
    // if the figure is gone by then.
    const std::weak_ptr<CharFigure> weak = figure;
    game.runtime.timers().after(
        kFallDelayMs,
        [&game, weak] {
            if (const auto down = weak.lock()) fellFigure(game, down);
        },
        1, figure);
}

// Stands in the middle of the "kidnap2Failed" queue. A call gets no buttons from the conversation,
// so "continue" is put up here to reach the guard's next line.
void wardenFalls(Game& game) {
    fellSoon(game, game.sceneGrp.wardenChar);
    showActionButtons(game, ButtonRow{"continue"});
}

// The last beat of "kidnap2Failed": the row is cleared and not replaced, and the timer carries the
// story on to escapeDied.
void playerFalls(Game& game) {
    SceneGrp& scene = game.sceneGrp;
    clearActionButtons(game);
    fellSoon(game, scene.mainChar);
    game.runtime.timers().after(kDiedAfterFallMs, [&game] { escapeDied(game); }, 1, scene.layer);
}

// Says entry 3 of "kidnap2" itself, between the warden's entry 2 and the player's entry 4, because
// the warden has to walk off in the same step. It then restores "continue", without which entry 4
// could not be reached.
void playerThreatensWardenLeaves(Game& game) {
    SceneGrp& scene = game.sceneGrp;
    if (scene.mainChar) sayLine(game, game.texts.text("escapeD", "kidnap2", 3), *scene.mainChar);
    if (scene.wardenChar) charLeave(game, *scene.wardenChar);
    showActionButtons(game, ButtonRow{"continue"});
}

// Closes the "architect" answer, which has no Ending of its own, so the row is both stored and
// shown here. It has to be stored before showLocationRow is called.
void wardenGoesToSeeTheCrack(Game& game) {
    SceneGrp& scene = game.sceneGrp;
    if (scene.wardenChar) charLeave(game, *scene.wardenChar);
    scene.skillButtonArrays = {"escape"};
    showLocationRow(game);
}

// ---- Kills -----------------------------------------------------------------------

// With every guard down the row "escape" follows the roll panel; otherwise the
// notice comes back for the next guard.
void killedOneOfThem(Game& game) {
    SceneGrp& scene = game.sceneGrp;
    if (scene.mainChar) createDialogueFace(game, *scene.mainChar, "happy");
    escapeKillSuccess(game, kFallDelayMs);
    // Asked after escapeKillSuccess, so that the kill just made can count.
    if (allGuardsDown(game)) {
        scene.skillButtonArrays_t.reset();
        scene.skillButtonArrays = {"escape"};
        // The new row takes the place of what closing the panel would otherwise bring back, which
        // is why noRestore goes with nextRow.
        closeRollDiceGrp(game, {.nextRow = ButtonRow{"escape"}, .noRestore = true});
        return;
    }
    clearActionButtons(game);
    // Closed without noRestore, unlike above: here the earlier notice is wanted again for the
    // guard who is still standing.
    closeRollDiceGrp(game);
}

// The guard of the office is down: now the warden is taken hostage.
void guardOfTheOfficeDown(Game& game) {
    SceneGrp& scene = game.sceneGrp;
    escapeKillSuccess(game, kFallDelayMs);
    scene.skillButtonArrays_t.reset();
    // Kept for later: the two lines queued below are played first, and "kidnap" is the row for the
    // time after them.
    scene.skillButtonArrays = {"kidnap"};
    if (scene.wardenChar) {
        scene.wardenChar->myDialogue = game.texts.text("escapeD", "wardenOffice", 3);
        scene.wardenChar->myDialogueColor = "red";
    }
    // No line is said here. The "continue" that follows the roll panel plays the warden's line, a
    // second press the player's, and a third finds the queue at its end.
    scene.conversationArray = std::vector<ConversationEntry>{
        ConversationEntry::line(game.texts.text("escapeD", "kidnap2", 5), scene.wardenChar, "red"),
        ConversationEntry::line(game.texts.text("escapeD", "wardenSneak", 3), scene.mainChar)};
    scene.conversationNum = 1;
    closeRollDiceGrp(game, {.nextRow = ButtonRow{"continue"}, .noRestore = true});
}

// "killSuccess" has two meanings in the office: with the escape action "kidnapKill" the guard's
// death leads on to taking the warden hostage, and with another action it is a plain kill.
void killInOffice(Game& game, Press&) {
    if (game.sceneGrp.escapeAction == "kidnapKill") guardOfTheOfficeDown(game);
    else killedOneOfThem(game);
}

// ---- Registration ------------------------------------------------------------------

bool escaping(const Game& game, const Press&) { return game.table.escapingNow; }

struct SceneRolls {
    const char* scene;
    std::vector<const char*> actions;
};
// Each action has answers named after it in scriptedAnswers for the same scene, such as
// "donutsSuccess" and "donutsFailed" for "donuts". An action added here needs both, or its roll
// would end without an answer from that table.
const std::vector<SceneRolls>& sceneRolls() {
    static const std::vector<SceneRolls> rolls = {
        {scenes::kBus, {"donuts", "druggedCoffee", "stealth"}},
        {scenes::kOutdoor6, {"stealth", "druggedCoffee", "idCard"}},
        {scenes::kMainGate, {"idCard", "disguise", "stealth", "kidnap2"}},
        {scenes::kWardenOffice, {"kidnap", "stealth"}},
        {scenes::kSecurityRoom, {"disguise", "stealth"}},
    };
    return rolls;
}

}  // namespace

void registerEscapeGateCommands(CommandTable& table) {
    // One handler serves all the rolls, since it takes the action's name from the press; the
    // command and the action must therefore be spelt alike.
    for (const SceneRolls& scene : sceneRolls())
        for (const char* action : scene.actions)
            table.addLocation(scene.scene, action, [](Game& game, Press& press) { pressEscapeRoll(game, press.command); },
                              escaping);
    // The handlers refer to the answer instead of copying it, which holds because the table is
    // static. "druggedCoffeeFailed" lists two scenes and one command, so it is registered twice
    // with the same answer.
    for (const ScriptedAnswer& answer : scriptedAnswers())
        for (const std::string_view scene : answer.scenes)
            for (const std::string_view command : answer.commands)
                table.addLocation(
                    std::string(scene), std::string(command),
                    [&answer](Game& game, Press&) { playAnswer(game, answer.beats, answer.ending, answer.row); },
                    [&answer](const Game& game, const Press&) {
                        // Tested on the press and not at registration, so the escape action in
                        // force at that moment picks between rows for the same command.
                        return game.table.escapingNow &&
                               (answer.escapeAction.empty() || game.sceneGrp.escapeAction == answer.escapeAction);
                    });
    // At the gate a kill is always a plain one, so the office's choice by escape action is not
    // needed.
    table.addLocation(scenes::kMainGate, "killSuccess", [](Game& game, Press&) { killedOneOfThem(game); }, escaping);
    table.addLocation(scenes::kWardenOffice, "killSuccess", killInOffice, escaping);
    for (const char* scene : {scenes::kMainGate, scenes::kWardenOffice})
        table.addLocation(scene, "killFailed", [](Game& game, Press&) { escapeKillFailed(game); }, escaping);
}

}  // namespace game
