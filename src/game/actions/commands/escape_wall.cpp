/*
 * Resolves dice rolls and figure clicks in five escape scenes: the roof top, the moving bus, the
 * high fence, the dog pen and the freedom scene. A roll command goes to pressEscapeRoll, and its
 * outcomes are handled under the same name with "Success" or "Failed" added. Winning either opens
 * the escape map or unlocks a row from which the selected figures leave, until "freedom" ends the
 * scene; losing leads to death, a fallen party or capture. The steps are chained through sceneGrp:
 * its conversation queue, stored button rows, selected figure and escapeAction. Timers, tween
 * callbacks and queue entries run after the handler has returned, so state they read must be set
 * before they are started.
 */
#include "game/actions/commands/escape_wall.h"

#include <string>
#include <vector>

#include "game/bar/action_bar.h"
#include "game/bar/command_table.h"
#include "game/actions/escape_scene.h"
#include "game/core/scene_ids.h"
#include "game/escape/escape_map.h"
#include "game/interface/emote_faces.h"
#include "game/stage/figure_kit.h"
#include "game/rules/tables/game_table.h"
#include "game/figure/char_figure.h"
#include "game/stage/scene_lines.h"
#include "game/escape/escape_endings.h"
#include "game/game.h"
#include "game/interface/speech_bubble.h"
#include "game/roll/roll_close.h"
#include "game/rules/tables/texts.h"
#include "game/stage/create_char.h"
#include "game/stage/escape_props.h"
#include "game/stage/locations/dog_pen.h"
#include "game/stage/walking.h"
#include "platform/runtime.h"

namespace game {

namespace {

std::string escapeLine(const Game& game, const char* list, int entry) { return game.texts.text("escapeD", list, entry); }
std::string escapeLine(const Game& game, const char* key) { return game.texts.text("escapeD", key); }

// Condition for the roof top's escape commands. That scene also has a "boxing1" command registered
// under the opposite condition, so the two uses do not mix.
bool escaping(const Game& game, const Press&) { return game.table.escapingNow; }

// The pressed command's own name is passed on, so one handler serves several rolls; the dog pen
// registers this one for three.
void rolled(Game& game, Press& press) { pressEscapeRoll(game, press.command); }
void rolledClosingBubble(Game& game, Press& press) { pressEscapeRoll(game, press.command, true); }

void after(Game& game, double ms, std::function<void()> then) {
    game.runtime.timers().after(ms, std::move(then), 1, game.sceneGrp.layer);
}

// A scripted move of the figure itself; the walk cycle's stop does not cancel it.
void moveFigure(Game& game, CharFigure& figure, platform::Tween tween) {
    // shared_from_this needs a figure already owned by a shared_ptr; on any other figure it would
    // throw.
    game.runtime.transitions().to(figure.shared_from_this(), std::move(tween));
}

// Called before a fall is played, so the figure counts as dead and ignores clicks while it is
// still in the air.
void markDown(CharFigure& figure) {
    figure.died = true;
    figure.cannotClick = true;
}

// ---- Roof top -------------------------------------------------------------

constexpr double kClimbFirstFrom = 151;
constexpr double kClimbFirstTo = 350;
constexpr double kClimbStepMs = 350;
// y grows downwards, so -20 lies above the stage's top edge and the boarding figure climbs out of
// view.
constexpr double kHelicopterTop = -20;
constexpr double kSlipBelowRope = 20;
constexpr double kFallMs = 600;
constexpr double kFallX = 210;
constexpr double kFallAboveBottom = 71;
constexpr double kSadAfterFallMs = 2000;
// Counted from the failed roll, not from the landing, so it has to cover the walk to the rope, the
// slip, the fall and the sad faces.
constexpr double kDiedAfterSlipMs = 6000;
constexpr double kRopeRiseMs = 2000;
constexpr double kRoofSucceedMs = 2500;

// Falls back to 0 when the scene has no rope, so callers need no check of their own.
double ropeX(const Game& game) { return game.sceneGrp.rope ? game.sceneGrp.rope->x : 0; }

// No nextRow is given, because an animation follows and the handler brings up what comes next
// itself.
void closeRollWithoutRow(Game& game) {
    clearActionButtons(game);
    closeRollDiceGrp(game, {.noRestore = true});
}

// Hands the scene's stored row to the closing panel, so the buttons come back without being
// rebuilt.
void boxingBack(Game& game, Press&) {
    closeRollDiceGrp(game, {.nextRow = game.sceneGrp.skillButtonArrays, .noRestore = true});
}

// Everyone climbs down the rope one after another, the player first; the last one opens the map.
void ropeSuccess(Game& game, Press&) {
    closeRollWithoutRow(game);
    // Missing and removed figures are dropped before anything is scheduled. Otherwise the final
    // place in the list could fall to a figure that never climbs, and the map would not open.
    std::vector<CharFigurePtr> climbers;
    for (const CharFigurePtr& figure : game.sceneGrp.allCharArray)
        if (figure && !figure->isRemoved()) climbers.push_back(figure);
    const double x = ropeX(game);
    const double bottom = game.layout.layoutHeight;
    // The first start is random and the others follow at fixed gaps: with a first delay of 200 ms,
    // the second climber starts at 550 and the third at 900.
    double delay = game.random.random(static_cast<int>(kClimbFirstFrom), static_cast<int>(kClimbFirstTo));
    for (std::size_t i = 0; i < climbers.size(); ++i) {
        // A weak pointer keeps the timer from holding a figure alive; one that is gone by then is
        // skipped.
        std::weak_ptr<CharFigure> climber = climbers[i];
        const bool last = i + 1 == climbers.size();
        after(game, delay, [&game, climber, x, bottom, last] {
            const CharFigurePtr figure = climber.lock();
            if (!figure) return;
            figure->doubleSpd = true;
            // Two legs: sideways to the rope at the figure's own height, then straight down to the
            // layout's bottom edge.
            figure->destinationArray = {{x, figure->y}, {x, bottom}};
            if (last) figure->walkFinishFunction = [](Game& g, CharFigure&) { createEscapeMap(g); };
            walkToDestination(game, *figure, true);
        });
        delay += kClimbStepMs;
    }
}

// The player slips off the rope and falls; the others are sad; death follows.
void ropeFailed(Game& game, Press&) {
    SceneGrp& scene = game.sceneGrp;
    closeRollWithoutRow(game);
    const CharFigurePtr player = scene.mainChar;
    // Scheduled ahead of the player check, so the scene still ends when there is no player figure
    // to animate.
    after(game, kDiedAfterSlipMs, [&game] { escapeDied(game); });
    if (!player) return;
    markDown(*player);
    scene.tempDieChar = player;
    const double x = ropeX(game);
    player->destinationArray = {{x, player->y}, {x, player->y + kSlipBelowRope}};
    // The slip is a walk and the fall is a tween, so the fall is started from the walk's finish;
    // fellFigure then runs once the tween has landed.
    player->walkFinishFunction = [](Game& g, CharFigure& fallen) {
        // The midpoint of the two heights is the bottom edge of a content area centred in the
        // layout. With heights of 500 and 600 that is 550, and the ground is 479.
        const double ground = (kContentHeight + g.layout.layoutHeight) / 2 - kFallAboveBottom;
        moveFigure(g, fallen, {.x = kFallX, .y = ground, .time = kFallMs, .easing = platform::Easing::inQuad,
                               .onComplete = [&g](const platform::NodePtr& node) {
                                   if (node) fellFigure(g, std::static_pointer_cast<CharFigure>(node));
                               }});
        // Timed from the end of the slip. The fall takes 600 ms of it, so the faces change about
        // 1400 ms after the landing.
        after(g, kSadAfterFallMs, [&g] {
            for (const CharFigurePtr& figure : g.sceneGrp.allCharArray)
                if (figure && !figure->isPlayer) createDialogueFace(g, *figure, "sad");
        });
    };
    walkToDestination(game, *player, true);
}

// Does nothing until a figure is selected. The path goes sideways to the rope first, then up.
void helicopter(Game& game, Press&) {
    const CharFigurePtr selected = game.sceneGrp.currentSelectedChar;
    if (!selected) return;
    const double x = ropeX(game);
    boardSelected(game, {{x, selected->y}, {x, kHelicopterTop}});
}

// Raising the rope is passed as a callback, leaving pressFreedom to decide whether and when it
// runs. The rise takes 2000 ms, less than the 2500 ms passed beside it.
void roofFreedom(Game& game, Press&) {
    pressFreedom(game, {.warning = 1}, [](Game& g) { pullRopeUp(g, kRopeRiseMs); }, kRoofSucceedMs);
}

// ---- Moving bus -----------------------------------------------------------

constexpr double kBusPassX = 160;
constexpr double kBusGoneX = -230;
constexpr double kBusLegMs = 2000;
// The jump delays count from the moment the bus starts. On a success the first figure leaves the
// ground at 1380, peaks 105 ms later and drops for 500, landing at 1985, just before the bus ends
// its first leg at 2000. On a failure it peaks at about 2005, when the bus is already pulling
// away.
constexpr double kJumpAfterMs = 1380;
constexpr double kMissAfterMs = 1900;
// Equals the two bus legs of 2000 ms together, so the map opens when the bus and its riders are
// off the stage.
constexpr double kMapAfterMs = 4000;
constexpr double kDiedAfterJumpMs = 7000;
constexpr double kDropMs = 500;
constexpr double kRoofAboveBus = 70;
// The distance of the bus's second leg, from 160 to -230. Changing either bus position means
// changing this too, or the riders slide off the roof.
constexpr double kRideOff = 390;
constexpr double kMissedBelowBus = 60;

// The second leg is started by the first one's completion, so the two cannot overlap.
void busPassesBy(Game& game) {
    driveVehicle(game, kBusPassX, kBusLegMs, false,
                 [](Game& g) { driveVehicle(g, kBusGoneX, kBusLegMs, true); });
}

// Figure i (from 1) jumps up, then `land` takes it from the top of its jump.
void jumpAll(Game& game, const std::function<void(Game&, CharFigure&)>& land) {
    // Iterates over a copy, so a change to the scene's array during the loop cannot disturb it.
    const std::vector<CharFigurePtr> jumpers = game.sceneGrp.allCharArray;
    for (std::size_t i = 0; i < jumpers.size(); ++i) {
        CharFigure& figure = *jumpers[i];
        // A movement still running would pull against the jump, so it is cancelled before the new
        // tween starts.
        cancelCharTransitions(game, figure);
        // The random part varies the height of the jump, and the time grows by 5 ms per figure:
        // 105 for the first, 120 for the fourth. This keeps the party from moving as one block.
        moveFigure(game, figure, {.y = figure.y - 40 - game.random.random(1, 30),
                                  .time = 100 + 5.0 * static_cast<double>(i + 1), .easing = platform::Easing::inQuad,
                                  .onComplete = [&game, land](const platform::NodePtr& node) {
                                      // `land` is captured by value because the parameter is a
                                      // reference that may be gone when the tween completes.
                                      if (node) land(game, static_cast<CharFigure&>(*node));
                                  }});
    }
}

double busY(const Game& game) { return game.sceneGrp.myBus ? game.sceneGrp.myBus->y : 0; }

// Drops the figure onto the roof, 70 above the bus's y, then slides it left for as long as the
// bus's second leg lasts. The slide starts from the x at landing, so figures keep their spacing.
void landOnTheBus(Game& game, CharFigure& figure) {
    moveFigure(game, figure, {.y = busY(game) - kRoofAboveBus, .time = kDropMs, .easing = platform::Easing::inQuad,
                              .onComplete = [&game](const platform::NodePtr& node) {
                                  if (!node) return;
                                  moveFigure(game, static_cast<CharFigure&>(*node),
                                             {.x = node->x - kRideOff, .time = kBusLegMs,
                                              .easing = platform::Easing::outQuad});
                              }});
}

void missTheBus(Game& game, CharFigure& figure) {
    // Lands somewhat below the bus's y, at a random depth and after a random time, so the party
    // ends up scattered.
    const double ground = busY(game) + kMissedBelowBus - game.random.random(1, 40);
    moveFigure(game, figure, {.y = ground, .time = kDropMs + game.random.random(1, 300),
                              .easing = platform::Easing::inQuad, .onComplete = [&game](const platform::NodePtr& node) {
                                  if (node) fellFigure(game, std::static_pointer_cast<CharFigure>(node));
                              }});
}

// Both outcomes share this path and differ in delays, landing and ending. The player can't be
// clicked from here on.
void jumpForTheBus(Game& game, bool made) {
    if (game.sceneGrp.mainChar) game.sceneGrp.mainChar->cannotClick = true;
    escapeTalk(game, game.sceneGrp.mainChar, escapeLine(game, "jumpBus"), "",
               {ConversationEntry::function([made](Game& g) {
                   // The bus and both timers start in the same queue entry, after the player's
                   // line, which is what keeps the jump in step with the bus.
                   busPassesBy(g);
                   after(g, made ? kJumpAfterMs : kMissAfterMs,
                         [&g, made] { jumpAll(g, made ? landOnTheBus : missTheBus); });
                   after(g, made ? kMapAfterMs : kDiedAfterJumpMs, [&g, made] {
                       if (made) createEscapeMap(g);
                       else escapeDied(g);
                   });
               })},
               true);
}

// ---- High fence -----------------------------------------------------------

constexpr double kCableDropMs = 500;

void cableSuccess(Game& game, Press&) {
    // Must come before the panel closes, because the next row is read from skillButtonArrays in
    // the call below.
    setEscapeRow(game);
    closeRollDiceGrp(game, {.nextRow = game.sceneGrp.skillButtonArrays, .noRestore = true});
}

// A figure drops from the snapped cable and lies where it lands.
void dropFromTheCable(Game& game, const CharFigurePtr& figure) {
    // The offsets are drawn separately for each figure: at least 16 to the right and 216 down, so
    // the bodies do not land on one spot.
    moveFigure(game, *figure, {.x = figure->x + 15 + game.random.random(1, 30),
                               .y = figure->y + 215 + game.random.random(1, 30), .time = kCableDropMs,
                               .easing = platform::Easing::inQuad, .onComplete = [&game](const platform::NodePtr& node) {
                                   if (node) fellFigure(game, std::static_pointer_cast<CharFigure>(node));
                               }});
}

void cableFailed(Game& game, Press&) {
    const CharFigurePtr player = game.sceneGrp.mainChar;
    // Marked before the line is spoken, while the fall waits in the queue; dropFromTheCable is
    // handed to that entry as the way figures go down.
    if (player) markDown(*player);
    escapeTalk(game, player, escapeLine(game, "cableSnap"), "red", {allFallenEntry(dropFromTheCable)}, true);
}

// ---- Dog pen --------------------------------------------------------------

constexpr double kDogsSettleMs = 600;
constexpr const char* kDrugsEaten = "Woof! Woof!\n(eats the meat)";

std::string fenceLine(const Game& game, int entry) { return escapeLine(game, "fence", entry); }

// A dog's line in the queue: said, then "continue".
ConversationEntry dogLine(const Game& game, int dog, int entry, const std::string& colour = "") {
    // Looked up while the queue is being built and captured by value, so the entry does not depend
    // on the caller's strings later. As dogs speak through dogSays, the entry has to show
    // "continue" itself.
    const std::string text = fenceLine(game, entry);
    return ConversationEntry::function([dog, text, colour](Game& g) {
        dogSays(g, dog, text, colour);
        showActionButtons(g, ButtonRow{"continue"});
    });
}

ConversationEntry playerLine(const Game& game, int entry, const std::string& colour = "") {
    return ConversationEntry::line(fenceLine(game, entry), game.sceneGrp.mainChar, colour);
}

// The first line is the dog's; the queue follows on "continue" once the roll panel has gone.
void dogTalksAfterRoll(Game& game, const std::string& text, std::vector<ConversationEntry> queue) {
    SceneGrp& scene = game.sceneGrp;
    dogSays(game, 1, text);
    // The rest of the talk is stored and its position reset before the panel closes, since closing
    // brings up the "continue" that advances it.
    scene.conversationArray = std::move(queue);
    scene.conversationNum = 1;
    closeRollDiceGrp(game, {.nextRow = ButtonRow{"continue"}, .noRestore = true});
}

void offerTheWireCutter(Game& game, const std::string& mood) {
    settleDogs(game, mood);
    // Stored rather than shown: the queue still holds a player's line, so "continue" comes first
    // and the wire cutter is offered after it.
    game.sceneGrp.skillButtonArrays = {"wireCutter"};
    showActionButtons(game, ButtonRow{"continue"});
}

// The bubble closes; the dogs settle a moment later.
ConversationEntry dogsSettleEntry(const std::string& mood) {
    // No button is shown here; offerTheWireCutter brings "continue" back after 600 ms, so the talk
    // can't run ahead of the dogs.
    return ConversationEntry::function([mood](Game& g) {
        closeDialogue(g);
        after(g, kDogsSettleMs, [&g, mood] { offerTheWireCutter(g, mood); });
    });
}

// Dog 1 speaks entry 12, "continue" closes the bubble, the dogs start eating 600 ms later, and the
// next "continue" gives the player's entry 13.
void meatSuccess(Game& game, Press&) {
    dogTalksAfterRoll(game, fenceLine(game, 12), {dogsSettleEntry("eat"), playerLine(game, 13, "blue")});
}

void druggedMeatSuccess(Game& game, Press&) {
    dogTalksAfterRoll(game, kDrugsEaten, {dogsSettleEntry("sleep"), playerLine(game, 14, "blue")});
}

// In dogLine the first number is the dog and the second the text entry: (2, 6) is dog 2 saying
// entry 6. The fallen entry must stay last, as it ends the scene.
void meatFailed(Game& game, Press&) {
    dogTalksAfterRoll(game, fenceLine(game, 5),
                      {dogLine(game, 2, 6), dogLine(game, 3, 7), playerLine(game, 8, "blue"), dogLine(game, 1, 9),
                       dogLine(game, 2, 10), dogLine(game, 3, 11, "red"), allFallenEntry()});
}

void druggedMeatFailed(Game& game, Press&) {
    dogTalksAfterRoll(game, fenceLine(game, 15),
                      {dogLine(game, 2, 16), dogLine(game, 3, 17), dogLine(game, 1, 18), playerLine(game, 14, "blue"),
                       dogLine(game, 1, 19, "red"), allFallenEntry()});
}

// Has no roll, so there is no panel to close and no outcome handler. The dogs calm down directly
// within the queue, without the 600 ms pause of the meat.
void dogWhisperer(Game& game, Press&) {
    escapeTalk(game, game.sceneGrp.mainChar, fenceLine(game, 20), "",
               {dogLine(game, 1, 21, "red"), playerLine(game, 22), dogLine(game, 3, 23, "red"), playerLine(game, 24),
                ConversationEntry::function([](Game& g) { offerTheWireCutter(g, "calm"); }),
                playerLine(game, 25, "blue")});
}

void wireCutterSuccess(Game& game, Press&) {
    SceneGrp& scene = game.sceneGrp;
    game.dispatch.eventLock = false;
    // Holds a line of text, not buttons, despite its name; the freedom scene fills it in the same
    // way.
    scene.skillButtonArrays_t = fenceLine(game, 4);
    // The player and the others get the same row, so whoever is selected can be sent through with
    // "fence".
    scene.mainCharSkillArray = {"deselect", "fence"};
    scene.charSkillArray = {"deselect", "fence"};
    escapeTalk(game, scene.mainChar, fenceLine(game, 2), "blue", {playerLine(game, 3, "blue")}, true);
}

void wireCutterFailed(Game& game, Press&) {
    escapeTalk(game, game.sceneGrp.mainChar, fenceLine(game, 1), "red", {allFallenEntry()}, true);
}

constexpr double kThroughTheFenceX = 350;
constexpr double kDogPenSucceedMs = 2500;

void throughTheFence(Game& game, Press&) {
    const CharFigurePtr selected = game.sceneGrp.currentSelectedChar;
    if (selected) boardSelected(game, {{kThroughTheFenceX, selected->y}});
}

// The departure callback is empty, as this scene has no rope or vehicle to move away.
void dogPenFreedom(Game& game, Press&) { pressFreedom(game, {.warning = 6, .leftBehind = 7}, {}, kDogPenSucceedMs); }

// ---- Freedom --------------------------------------------------------------

constexpr int kGuardOnTheRoad = 2;
constexpr double kGuardComesFrom = -30;
constexpr double kGuardStopsAt = 30;
constexpr double kGuardFallsMs = 200;
constexpr double kKillLineMs = 3000;
constexpr double kStepAside = 90;
constexpr double kFreedomSucceedMs = 4500;
constexpr double kBoardedFadeMs = 500;

std::string freedomLine(const Game& game, int entry) { return escapeLine(game, "freedom", entry); }
std::string unlockFail(const Game& game, int entry) { return escapeLine(game, "unlockFail", entry); }

// Both must be released: the lock held during the roll, and the figures' own clicks, without which
// nobody could be selected to board.
void unlockFigures(Game& game) {
    game.dispatch.eventLock = false;
    game.sceneGrp.allCharClickable = true;
}

void lockPickSuccess(Game& game, Press&) {
    SceneGrp& scene = game.sceneGrp;
    // Until this is set boardingFor finds no offsets, so pressing "car" has no effect.
    scene.escapeAction = "car";
    say(game, scene.mainChar, escapeLine(game, "unlockCar"), "blue");
    scene.skillButtonArrays_t = freedomLine(game, 8);
    unlockFigures(game);
    closeRollDiceGrp(game);
}

// The car's owner comes round the corner.
void lockPickFailed(Game& game, Press&) {
    SceneGrp& scene = game.sceneGrp;
    const CharFigurePtr player = scene.mainChar;
    // The guard walks at the player's height, or at the background's y when there is no player.
    const double y = player ? player->y : scene.bgY;
    // Created before the talk is built, because the queue entries below take the guard's pointer.
    // He starts beyond the left edge at -30 and walks in to 30.
    scene.guardChar = createChar(game, CharWho::staff(kGuardOnTheRoad), {.x = kGuardComesFrom, .y = y});
    const CharFigurePtr guard = scene.guardChar;
    escapeTalk(game, player, unlockFail(game, 1), "red",
               {walkInEntry(guard, kGuardStopsAt, unlockFail(game, 10)),
                ConversationEntry::line(unlockFail(game, 11), player),
                ConversationEntry::line(unlockFail(game, 12), guard),
                ConversationEntry::line(unlockFail(game, 13), player),
                ConversationEntry::line(unlockFail(game, 14), guard, "red"), caughtEntry()},
               true);
}

// The way to the bus is clear: the party steps aside and boards.
void busBoarding(Game& game) {
    SceneGrp& scene = game.sceneGrp;
    for (const CharFigurePtr& figure : scene.allCharArray) {
        // The figure list can include guards, who must not walk along with the party.
        if (!figure || figure->isGuard) continue;
        figure->doubleSpd = true;
        figure->destinationArray = {{figure->x - kStepAside, figure->y}};
        walkToDestination(game, *figure, true);
    }
    removeAllFaces(game);
    scene.skillButtonArrays_t = freedomLine(game, 7);
    scene.mainCharSkillArray = {"deselect", "bus"};
    scene.charSkillArray = {"deselect", "bus"};
    scene.escapeAction = "bus";
    say(game, scene.mainChar, freedomLine(game, 1), "blue");
    unlockFigures(game);
    // Comes last, once the text, the rows and escapeAction are in place for boarding by bus.
    showLocationRow(game);
}

void killSuccess(Game& game, Press&) {
    SceneGrp& scene = game.sceneGrp;
    escapeKillSuccess(game, kGuardFallsMs);
    closeRollWithoutRow(game);
    say(game, scene.mainChar, escapeLine(game, "kill"), "blue");
    // Boarding waits in the queue as its single entry, so it starts on "continue", and that button
    // is held back for 3000 ms while the guard falls and the line is read.
    scene.conversationArray = std::vector{ConversationEntry::function(busBoarding)};
    scene.conversationNum = 1;
    after(game, kKillLineMs, [&game] { showActionButtons(game, ButtonRow{"continue"}); });
}

void killFailed(Game& game, Press&) { escapeKillFailed(game); }

// Offsets from the vehicle's position. With a bus at (160, 300) the figure gets on at (85, 320); a
// car at the same place gives (145, 327).
struct Boarding {
    double besideVehicle;  // from the vehicle's x
    double belowVehicle;   // from its y
};

// Where a figure gets on, by the way out; none before the car's lock is picked.
std::optional<Boarding> boardingFor(const std::optional<std::string>& action) {
    if (action == "bus") return Boarding{-75, 20};
    if (action == "car") return Boarding{-15, 27};
    return std::nullopt;
}

// Passed to boardSelected as the final touch: it makes the figure invisible but does not remove it
// from the scene.
void fadeAway(Game& game, CharFigure& figure) {
    moveFigure(game, figure, {.alpha = 0, .time = kBoardedFadeMs, .easing = platform::Easing::inQuad});
}

void boardVehicle(Game& game, Press&) {
    SceneGrp& scene = game.sceneGrp;
    const std::optional<Boarding> boarding = boardingFor(scene.escapeAction);
    const CharFigurePtr selected = scene.currentSelectedChar;
    // Without a known way out, a vehicle or a selected figure the press is ignored, before the
    // bubble or the drawing order has been touched.
    if (!boarding || !scene.myBus || !selected) return;
    closeDialogue(game);
    // Raising everyone else puts the boarding figure behind them, so it passes at the back of the
    // party.
    for (const CharFigurePtr& figure : scene.allCharArray)
        if (figure && figure != selected) figure->toFront();
    // The figure first walks level to the vehicle's side and then moves vertically to the boarding
    // point.
    const double x = scene.myBus->x + boarding->besideVehicle;
    boardSelected(game, {{x, selected->y}, {x, scene.myBus->y + boarding->belowVehicle}}, fadeAway);
}

void freedomFreedom(Game& game, Press&) {
    // Picks just the warning text. The car is driven away through the same call as the bus, over
    // 2000 of the 4500 ms passed below.
    const bool bus = game.sceneGrp.escapeAction == "bus";
    pressFreedom(game, {.warning = bus ? 4 : 5}, [](Game& g) { driveVehicle(g, kBusGoneX, kBusLegMs, false); },
                 kFreedomSucceedMs);
}

}  // namespace

// Commands are keyed by scene as well as name, so "freedom" can have a different handler in three
// of them. A new roll needs its "Success" and "Failed" entries beside it.
void registerEscapeWallCommands(CommandTable& table) {
    table.addLocation(scenes::kRoofTop, "boxing1", boxingBack, [](const Game& game, const Press&) { return !game.table.escapingNow; });
    table.addLocation(scenes::kRoofTop, "rope", rolledClosingBubble, escaping);
    table.addLocation(scenes::kRoofTop, "ropeSuccess", ropeSuccess, escaping);
    table.addLocation(scenes::kRoofTop, "ropeFailed", ropeFailed, escaping);
    table.addLocation(scenes::kRoofTop, "helicopter", helicopter, escaping);
    table.addLocation(scenes::kRoofTop, "freedom", roofFreedom, escaping);

    table.addLocation(scenes::kMovingBus, "busTiming", rolledClosingBubble);
    table.addLocation(scenes::kMovingBus, "busTimingSuccess", [](Game& game, Press&) { jumpForTheBus(game, true); });
    table.addLocation(scenes::kMovingBus, "busTimingFailed", [](Game& game, Press&) { jumpForTheBus(game, false); });

    table.addLocation(scenes::kHighFence, "cable", rolledClosingBubble);
    table.addLocation(scenes::kHighFence, "cableSuccess", cableSuccess);
    table.addLocation(scenes::kHighFence, "cableFailed", cableFailed);

    // These rolls use the variant that does not ask for the bubble to be closed, unlike the rolls
    // of the other four scenes.
    for (const char* roll : {"meat", "druggedMeat", "wireCutter"}) table.addLocation(scenes::kDogPen, roll, rolled);
    table.addLocation(scenes::kDogPen, "meatSuccess", meatSuccess);
    table.addLocation(scenes::kDogPen, "meatFailed", meatFailed);
    table.addLocation(scenes::kDogPen, "druggedMeatSuccess", druggedMeatSuccess);
    table.addLocation(scenes::kDogPen, "druggedMeatFailed", druggedMeatFailed);
    table.addLocation(scenes::kDogPen, "dogWhisperer", dogWhisperer);
    table.addLocation(scenes::kDogPen, "wireCutterSuccess", wireCutterSuccess);
    table.addLocation(scenes::kDogPen, "wireCutterFailed", wireCutterFailed);
    table.addLocation(scenes::kDogPen, "fence", throughTheFence);
    table.addLocation(scenes::kDogPen, "freedom", dogPenFreedom);

    table.addLocation(scenes::kFreedom, "lockPick", rolledClosingBubble);
    table.addLocation(scenes::kFreedom, "lockPickSuccess", lockPickSuccess);
    table.addLocation(scenes::kFreedom, "lockPickFailed", lockPickFailed);
    table.addLocation(scenes::kFreedom, "killSuccess", killSuccess);
    table.addLocation(scenes::kFreedom, "killFailed", killFailed);
    // Both names share a handler that goes by escapeAction, not by the button pressed, so the row
    // offered must match the action set.
    table.addLocation(scenes::kFreedom, "bus", boardVehicle);
    table.addLocation(scenes::kFreedom, "car", boardVehicle);
    table.addLocation(scenes::kFreedom, "freedom", freedomFreedom);
}

}  // namespace game
