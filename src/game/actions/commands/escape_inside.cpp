/*
 * Answers the commands of the escape scenes inside the prison, from tunnels and locked doors to
 * the laundry, the toilet roof and the sick bay. Small factories build the handlers that recur (a
 * worker or a key opening a door, a roll, a picked lock, being caught), and a single table ties
 * them to scene and command. Most handlers say one line and hand the rest to the conversation
 * queue, so later steps run when "continue" is pressed. Several steps remove the player's figure
 * and make a new one, so code that runs later must look up sceneGrp.mainChar again instead of
 * keeping an older pointer.
 */
#include "game/actions/commands/escape_inside.h"

#include <array>
#include <vector>

#include "game/bar/action_bar.h"
#include "game/bar/command_table.h"
#include "game/actions/escape_scene.h"
#include "game/core/scene_ids.h"
#include "game/game.h"
#include "game/escape/escape_map.h"
#include "game/escape/escape_team.h"
#include "game/interface/speech_bubble.h"
#include "game/roll/roll_close.h"
#include "game/rules/tables/game_table.h"
#include "game/rules/tables/texts.h"
#include "game/figure/char_figure.h"
#include "game/stage/create_char.h"
#include "game/stage/figure_kit.h"
#include "game/stage/location.h"
#include "game/stage/location_helpers.h"
#include "game/stage/walking.h"
#include "platform/runtime.h"

namespace game {

namespace {

// Staff numbers as CharWho::staff takes them; the guard who catches the party is drawn from the
// range given by the next two.
constexpr int kDoctor = 10;
constexpr int kFirstGuard = 1;
constexpr int kLastGuard = 5;

std::string escapeLine(const Game& game, const char* key) { return game.texts.text("escapeD", key); }
std::string escapeLine(const Game& game, const char* key, int entry) { return game.texts.text("escapeD", key, entry); }

const CharFigurePtr& player(const Game& game) { return game.sceneGrp.mainChar; }

// A missing figure is passed over, so callers may hand in the player or the doctor without testing
// first.
void say(Game& game, const CharFigurePtr& figure, const std::string& text, const std::string& colour = "") {
    if (figure) sayLine(game, text, *figure, {.colour = colour});
}

bool escaping(const Game& game, const Press&) { return game.table.escapingNow; }

// ---- Going on --------------------------------------------------------------

// Into the tunnel: the party walks off and the map opens.
void tunnel(Game& game, Press&) { escapeTalk(game, player(game), escapeLine(game, "tunnel"), "blue", {goOnEntry()}); }

// The toilet's tunnel starts at its right-hand side.
void toiletTunnel(Game& game, Press& press) {
    // Set before the talk begins, so it is in force when the queued entry sends the party off.
    game.sceneGrp.oppDir = true;
    tunnel(game, press);
}

// The own cell, back through the tunnel from the hide-out.
void backToCell(Game& game, Press&) {
    // The stored location and the scene built below must name the same place, so change both
    // together.
    game.data.location = Location{.scene = "cell1", .area = 1};
    createLocation(game, "cell1");
}

// ---- Doors -------------------------------------------------------------------

// The player when the job is his, else the first figure of the scene who does it.
CharFigurePtr jobHolder(const Game& game, const std::string& job) {
    // With the fitting job the player speaks even if another worker stands in the scene. Otherwise
    // the first match in list order is taken, and without a match the player is the fallback.
    if (game.data.job == job) return player(game);
    for (const CharFigurePtr& figure : game.sceneGrp.allCharArray)
        if (!figure->isPlayer && figure->job == job) return figure;
    return player(game);
}

// The one who works here says he knows the door; it opens.
CommandHandler openByWorker(std::string job, std::string nextCommand) {
    // The strings are moved into the handler because it outlives this factory call.
    return [job = std::move(job), nextCommand = std::move(nextCommand)](Game& game, Press&) {
        // The line depends on whose job it is: "door1" when it is the player's, "door2" otherwise.
        const bool own = game.data.job == job;
        escapeTalk(game, jobHolder(game, job), escapeLine(game, own ? "door1" : "door2"), "blue",
                   {doorOpenedEntry(nextCommand)});
    };
}

using TextOf = std::string (*)(const Game&);

// The player's key (or card) opens the door.
CommandHandler openWithKey(TextOf line, std::string nextCommand) {
    // The line comes as a function and not as text, because the factories run while the command
    // table is being built, when there is no Game to take texts from.
    return [line, nextCommand = std::move(nextCommand)](Game& game, Press&) {
        escapeTalk(game, player(game), line(game), "blue", {doorOpenedEntry(nextCommand)});
    };
}

// Shared by the kitchen, laundry and execution room keys, which all use the same line.
std::string copiedKey(const Game& game) { return escapeLine(game, "door3"); }
std::string doctorsCard(const Game& game) { return game.texts.text("saladKey", 4); }

CommandHandler rolled(std::string action) {
    // The name given here chooses the roll; its outcomes, such as "lockPickSuccess", are separate
    // rows of the same scene in the table below.
    return [action = std::move(action)](Game& game, Press&) { pressEscapeRoll(game, action, true); };
}

// The pick worked: once the roll panel has gone the way on is offered.
CommandHandler picked(std::string line, std::string nextCommand) {
    // Unlike the key, a picked lock needs no queue: the line is said at once and the way on
    // follows the roll panel.
    return [line = std::move(line), nextCommand = std::move(nextCommand)](Game& game, Press&) {
        say(game, player(game), escapeLine(game, line.c_str()), "blue");
        // The way on is given twice: as the scene's stored row, and as the row to show when the
        // panel has closed.
        game.sceneGrp.skillButtonArrays = {nextCommand};
        closeRollDiceGrp(game, {.nextRow = ButtonRow{nextCommand}, .noRestore = true});
    };
}

// ---- Caught at a lock ----------------------------------------------------------

// Who comes when a lock pick fails, where from, and the six lines said in
// turn by the player and the newcomer (the newcomer's second line on arrival).
struct CaughtScene {
    // Also decides whether the newcomer is kept as the scene's docChar or its guardChar.
    bool doctor;  // the doctor, else a guard drawn from staff 1 to 5
    // Together with walkToX this gives the direction: -30 to 50 is an entrance from the left, 340
    // to 250 one from the right.
    double startX;
    double dy;    // from bgY
    double walkToX;
    const char* list;
    // In speaking order, the player at even positions and the newcomer at odd ones; colours uses
    // the same positions.
    std::array<int, 6> entries;
    std::array<const char*, 6> colours;
};

constexpr CaughtScene kKitchenDoorCaught{false, -30, 10, 50, "unlockFail", {1, 2, 3, 4, 5, 6},
                                         {"red", "red", "", "red", "", "red"}};
// The three guard scenes share entries 1, 2 and 6 of "unlockFail" and differ only in the middle
// three.
constexpr CaughtScene kKitchenCaught{false, -30, -90, 50, "unlockFail", {1, 2, 7, 8, 9, 6},
                                     {"red", "red", "", "", "", "red"}};
constexpr CaughtScene kExecutionDoorCaught{false, -30, 10, 50, "unlockFail", {1, 2, 15, 16, 17, 6},
                                           {"red", "red", "", "red", "", "red"}};
// The one scene with the doctor, who comes in from the right and has a list of his own.
constexpr CaughtScene kSickBayCaught{true, 340, 65, 250, "handcuffs", {7, 8, 9, 10, 11, 12},
                                     {"red", "red", "", "", "", "red"}};

// The handler keeps a reference to its argument, so only objects that live as long as the command
// table may be passed, such as the constants above; a temporary would leave it dangling.
CommandHandler caught(const CaughtScene& how) {
    return [&how](Game& game, Press&) {
        SceneGrp& scene = game.sceneGrp;
        // A number is drawn only when a guard is wanted, and on each press, so another guard may
        // come next time.
        const int slot = how.doctor ? kDoctor : game.random.random(kFirstGuard, kLastGuard);
        const CharFigurePtr comer = createChar(game, CharWho::staff(slot), {.x = how.startX, .y = scene.bgY + how.dy});
        (how.doctor ? scene.docChar : scene.guardChar) = comer;
        const auto lineOf = [&](int k) { return escapeLine(game, how.list, how.entries[static_cast<std::size_t>(k)]); };
        // The newcomer's first words go along with the walk, so the lines queued after it start
        // from position 2.
        std::vector<ConversationEntry> queue = {walkInEntry(comer, how.walkToX, lineOf(1))};
        // With the kitchen's entries {1, 2, 7, 8, 9, 6} the player says 7, the newcomer 8, the
        // player 9 and the newcomer 6.
        for (int k = 2; k < 6; ++k)
            queue.push_back(ConversationEntry::line(lineOf(k), k % 2 == 0 ? player(game) : comer,
                                                    how.colours[static_cast<std::size_t>(k)]));
        queue.push_back(caughtEntry());
        // The player's first line is said at once; the newcomer sets out when the queue begins.
        escapeTalk(game, player(game), lineOf(0), how.colours[0], std::move(queue), true);
    };
}

// ---- The laundry's uniforms ----------------------------------------------------

// Everyone changes into a guard's uniform where he stands.
void remakeInUniform(Game& game) {
    SceneGrp& scene = game.sceneGrp;
    closeDialogue(game);
    // Transitions are cancelled before the figure is taken away, so that none goes on moving a
    // figure that has left the stage.
    for (const CharFigurePtr& figure : scene.allCharArray) {
        cancelCharTransitions(game, *figure);
        figure->removeSelf();
    }
    // Cleared only after the loop that walks over it. The player's pointer has to go as well, or
    // it would still name a removed figure until the party is made again.
    scene.allCharArray.clear();
    scene.mainChar = nullptr;
    // Placed at the end of the walk at once: the player at x 160, the team to his right.
    createEscaptist(game, {.x = 340, .y = scene.bgY + 5, .noMove = true});
}

void guardCloth(Game& game, Press&) {
    SceneGrp& scene = game.sceneGrp;
    // Set before the change is queued, because remakeInUniform makes the figures anew and they are
    // to come out in these clothes.
    game.table.changeCloth = "guard";
    say(game, player(game), escapeLine(game, "stealCloth"), "blue");
    scene.skillButtonArrays = {"escape"};
    // The change waits for "continue", so the line is said by the figure in its old clothes first.
    scene.conversationArray = std::vector<ConversationEntry>{ConversationEntry::function(remakeInUniform)};
    scene.conversationNum = 1;
    closeRollDiceGrp(game, {.nextRow = ButtonRow{"continue"}, .noRestore = true});
}

// ---- The toilet roof -------------------------------------------------------------

// The break room's cleaner opens its window; the map takes over at once.
void breakroomWindow(Game& game, Press&) {
    // The speaker may be the player or another figure whose job is "breakroom"; the map opens
    // without waiting for a press.
    say(game, jobHolder(game, "breakroom"), escapeLine(game, "window"), "blue");
    clearActionButtons(game);
    createEscapeMap(game);
}

// Has its own handler instead of rolled("rope"), because an open dialogue must go before the roll
// starts.
void rope(Game& game, Press&) {
    closeDialogue(game);
    pressEscapeRoll(game, "rope", true);
}

constexpr double kRopeX = 130;
// A negative height, so the climb ends above the upper edge.
constexpr double kAboveTop = -20;
constexpr double kFallX = 210;
constexpr double kFallMs = 1000;
constexpr double kDiedAfterFallMs = 5000;  // escapeDied 6000 ms after the fall began

// The climbers in list order, the player first.
std::vector<CharFigurePtr> climbers(const Game& game) {
    // The order matters to climb: the first sets off first, and the last opens the map on success.
    // A player on his own is both.
    std::vector<CharFigurePtr> order;
    if (player(game)) order.push_back(player(game));
    for (const CharFigurePtr& figure : game.sceneGrp.allCharArray)
        if (figure != player(game)) order.push_back(figure);
    return order;
}

// At the top the player loses his grip and falls back onto the roof.
void fallOffTheTop(Game& game, CharFigure&) {
    // Runs when the player's climb is over, since climb sets it as his walkFinishFunction and for
    // no other figure. He drops back to 31 above bgY.
    const double roofLine = game.sceneGrp.bgY - 31;
    // The inQuad easing starts slowly and gathers speed, as a fall does; playerFallen is called
    // once he has landed.
    game.runtime.transitions().to(game.sceneGrp.mainChar, {.x = kFallX, .y = roofLine, .time = kFallMs,
                                                           .easing = platform::Easing::inQuad,
                                                           .onComplete = [&game](const platform::NodePtr&) {
                                                               playerFallen(game, kDiedAfterFallMs);
                                                           }});
}

void climb(Game& game, bool success) {
    closeRollDiceGrp(game, {.noRestore = true});
    clearActionButtons(game);
    // The outcome is fixed before anyone climbs: the player is marked dead now, though he falls
    // only from the top.
    if (!success && player(game)) {
        player(game)->died = true;
        player(game)->cannotClick = true;
    }
    const std::vector<CharFigurePtr> order = climbers(game);
    // The first climber waits 151 to 350 ms. If the draw is 100 and the roll succeeded, three
    // climbers set off at 250, 600 and 950 ms.
    double setOff = 150 + game.random.random(1, 200);
    for (std::size_t k = 0; k < order.size(); ++k) {
        // Held weakly, since a figure may be removed before its turn; its timer then does nothing.
        const std::weak_ptr<CharFigure> watch = order[k];
        const bool last = k + 1 == order.size();
        game.runtime.timers().after(setOff, [&game, watch, last, success] {
            const CharFigurePtr figure = watch.lock();
            if (!figure) return;
            figure->doubleSpd = true;
            // First along the roof to the rope at the figure's present height, then straight up.
            // The height is read when the timer fires, not when the climb is planned.
            figure->destinationArray = {{kRopeX, figure->y}, {kRopeX, kAboveTop}};
            // Whatever an earlier walk left to be done at its end is wiped, or it would run at the
            // top of the rope.
            figure->walkFinishAction.clear();
            figure->walkFinishFunction = nullptr;
            // After a failed roll the others climb as well, but only the player has something to
            // do at the end, and the map is not opened from here.
            if (!success && figure == game.sceneGrp.mainChar) figure->walkFinishFunction = fallOffTheTop;
            else if (success && last) figure->walkFinishFunction = [](Game& g, CharFigure&) { createEscapeMap(g); };
            walkToDestination(game, *figure, true);
        }, 1, game.sceneGrp.layer);
        // Evenly spaced at 350 ms on success, and 251 to 750 ms apart on failure.
        setOff += success ? 350 : 250 + game.random.random(1, 500);
    }
}

// ---- The sick bay ------------------------------------------------------------------

// The handcuffed player gets off the bed and stands by it.
void standUp(Game& game) {
    SceneGrp& scene = game.sceneGrp;
    // This copy keeps the old figure alive while it is taken off the stage and out of the list.
    if (const CharFigurePtr lying = scene.mainChar) {
        cancelCharTransitions(game, *lying);
        lying->removeSelf();
        // Left in the list, the removed figure would still turn up wherever the scene's figures
        // are gone through.
        std::erase(scene.allCharArray, lying);
    }
    if (const CharFigurePtr standing = placeMainChar(game, {.x = 60, .y = scene.bgY + 80})) {
        standing->doubleSpd = true;
        standing->tripleSpd = true;
    }
}

const CharFigurePtr& doctor(const Game& game) { return game.sceneGrp.docChar; }

std::string handcuffs(const Game& game, int entry) { return escapeLine(game, "handcuffs", entry); }

// A line of the player's figure as it is when played: standing up remakes it.
ConversationEntry playerSays(std::string text, std::string colour) {
    // An ordinary line would hold the speaker of the time when the queue is built, the lying
    // figure that standUp removes. Here the text is fixed early, but the player is looked up when
    // the entry plays. As a call it also has to put up "continue" itself.
    return ConversationEntry::function([text = std::move(text), colour = std::move(colour)](Game& g) {
        say(g, player(g), text, colour);
        showActionButtons(g, ButtonRow{"continue"});
    });
}

void doctorUnlocks(Game& game, Press&) {
    // Set before the talk, so it already holds when the last entry sends the player off.
    game.sceneGrp.escapeSolo = true;
    escapeTalk(game, doctor(game), handcuffs(game, 1), "blue",
               {ConversationEntry::function([](Game& g) {
                    // Standing up comes first, so that entry 2 is said by the new figure. The
                    // doctor is not remade, which is why his entry 3 can be an ordinary line.
                    standUp(g);
                    say(g, player(g), handcuffs(g, 2), "blue");
                    showActionButtons(g, ButtonRow{"continue"});
                }),
                ConversationEntry::line(handcuffs(game, 3), doctor(game)),
                playerSays(handcuffs(game, 4), "red"),
                ConversationEntry::function([](Game& g) {
                    // No row follows this last entry: the player walks off while the doctor is
                    // still speaking.
                    clearActionButtons(g);
                    escaptistLeave(g);
                    say(g, doctor(g), handcuffs(g, 5), "blue");
                })});
}

void pickedHandcuffs(Game& game, Press&) {
    SceneGrp& scene = game.sceneGrp;
    scene.skillButtonArrays = {"escape"};
    closeRollDiceGrp(game, {.nextRow = ButtonRow{"escape"}, .noRestore = true});
    // Has to come before the line below, which would otherwise belong to the figure being removed.
    standUp(game);
    scene.escapeSolo = true;
    say(game, player(game), handcuffs(game, 6), "blue");
}

void sawnFree(Game& game, Press&) {
    // The player stands before escapeTalk is given his figure, for the same reason.
    standUp(game);
    game.sceneGrp.escapeSolo = true;
    escapeTalk(game, player(game), handcuffs(game, 13), "blue",
               {ConversationEntry::function([](Game& g) {
                   say(g, player(g), handcuffs(g, 14), "red");
                   // The row is stored and also shown, because this closing entry is a call and
                   // gets no buttons from the conversation.
                   g.sceneGrp.skillButtonArrays = {"escape"};
                   showActionButtons(g, ButtonRow{"escape"});
               })},
               true);
}

constexpr double kBleedToX = 250;
// Counted from the start of the walk to kBleedToX, not from its end.
constexpr double kLastWordsMs = 4000;
constexpr double kBledOutMs = 5000;

void bledOut(Game& game, Press&) {
    // Must come first: the marks below belong on the new figure, and standing up afterwards would
    // lose them.
    standUp(game);
    if (const CharFigurePtr& me = player(game)) {
        me->died = true;
        me->cannotClick = true;
    }
    escapeTalk(game, player(game), handcuffs(game, 15), "red",
               {ConversationEntry::function([](Game& g) {
                    // The row stays empty for 4000 ms while the player walks from x 60 towards
                    // 250. His last words then bring back "continue", and pressing it plays the
                    // final entry.
                    clearActionButtons(g);
                    const CharFigurePtr& me = player(g);
                    // Without a player no timer is started either, so neither the last words nor
                    // the button would come.
                    if (!me) return;
                    me->destinationArray = {{kBleedToX, me->y}};
                    walkToDestination(g, *me, true);
                    g.runtime.timers().after(kLastWordsMs, [&g] {
                        say(g, player(g), handcuffs(g, 16), "red");
                        showActionButtons(g, ButtonRow{"continue"});
                    }, 1, g.sceneGrp.layer);
                }),
                ConversationEntry::function([](Game& g) {
                    // Cleared for good here; playerFallen takes over with its delay of 5000 ms.
                    clearActionButtons(g);
                    playerFallen(g, kBledOutMs);
                })},
               true);
}

// ---- Registration --------------------------------------------------------------------

struct SceneCommand {
    const char* scene;
    const char* command;
    CommandHandler handler;
};

// Built once on first use. Every lock pick needs three rows in its scene: the roll, its success
// and its failure. The name passed to picked or openByWorker is the next button: "escapeDoor" has
// a row of its own here with the point to walk out by, while "escape" is not answered by this
// table.
const std::vector<SceneCommand>& escapeCommands() {
    static const std::vector<SceneCommand> commands = {
        {scenes::kToilet, "tunnel", toiletTunnel},
        {scenes::kStoreRoom, "tunnel", tunnel},
        {scenes::kKitchenDoor, "door", openByWorker("kitchen", "escapeDoor")},
        {scenes::kKitchenDoor, "lockPick", rolled("lockPick")},
        {scenes::kKitchenDoor, "lockPickSuccess", picked("unlockDoor", "escapeDoor")},
        {scenes::kKitchenDoor, "lockPickFailed", caught(kKitchenDoorCaught)},
        {scenes::kKitchenDoor, "keyKitchen", openWithKey(copiedKey, "escapeDoor")},
        {scenes::kKitchenDoor, "escapeDoor", [](Game& g, Press&) { escapeDoorWalkOut(g, 90, g.sceneGrp.bgY - 97); }},
        {scenes::kKitchen, "tunnel", tunnel},
        {scenes::kKitchen, "door", openByWorker("laundry", "escape")},
        {scenes::kKitchen, "lockPick", rolled("lockPick")},
        {scenes::kKitchen, "lockPickSuccess", picked("unlockDoor", "escape")},
        {scenes::kKitchen, "lockPickFailed", caught(kKitchenCaught)},
        {scenes::kKitchen, "keyLaundry", openWithKey(copiedKey, "escape")},
        {scenes::kLaundry, "guardCloth", guardCloth},
        {scenes::kToiletTop, "breakroom", breakroomWindow},
        {scenes::kToiletTop, "rope", rope},
        {scenes::kToiletTop, "ropeSuccess", [](Game& g, Press&) { climb(g, true); }},
        {scenes::kToiletTop, "ropeFailed", [](Game& g, Press&) { climb(g, false); }},
        {scenes::kSickBay, "unlockHandcuffs", doctorUnlocks},
        {scenes::kSickBay, "lockPick", rolled("lockPick")},
        {scenes::kSickBay, "lockPickSuccess", pickedHandcuffs},
        {scenes::kSickBay, "lockPickFailed", caught(kSickBayCaught)},
        {scenes::kSickBay, "knife", rolled("knife")},
        {scenes::kSickBay, "knifeSuccess", sawnFree},
        {scenes::kSickBay, "knifeFailed", bledOut},
        {scenes::kExecutionRoomDoor, "lockPick", rolled("lockPick")},
        {scenes::kExecutionRoomDoor, "lockPickSuccess", picked("unlockDoor2", "escapeDoor")},
        {scenes::kExecutionRoomDoor, "lockPickFailed", caught(kExecutionDoorCaught)},
        {scenes::kExecutionRoomDoor, "keyExecution", openWithKey(copiedKey, "escapeDoor")},
        {scenes::kExecutionRoomDoor, "escapeDoor",
         [](Game& g, Press&) { escapeDoorWalkOut(g, 200, g.sceneGrp.bgY - 95); }},
        {scenes::kExecutionRoom, "tunnel", tunnel},
        {scenes::kExecutionRoom, "keyCard", openWithKey(doctorsCard, "escape")},
    };
    return commands;
}

}  // namespace

void registerEscapeInsideCommands(CommandTable& table) {
    // All rows of the table answer only during an escape.
    for (const SceneCommand& entry : escapeCommands()) table.addLocation(entry.scene, entry.command, entry.handler, escaping);
    // Registered without that condition, so the way from the store room back to the cell is open
    // at other times too.
    table.addLocation(scenes::kStoreRoom, "cell1", backToCell);
}

}  // namespace game
