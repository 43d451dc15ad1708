/*
 * Runs the shower room's rounds: a line of five waits, its figures go to the showers one by one,
 * the player's turn opens, and the bathers leave. toiletCounter says which phase is under way and
 * updateShowerCounter drives it, sending one figure per interval. showerQueueNext starts the queue
 * phase, arriveAtShower opens the turn after the last arrival, and showerEnd starts the
 * departures. departuresDone then begins the next queue, unless the scene is changing. The
 * waiting, slot and leaving lists pass the figures along.
 */
#include "game/stage/shower_queue.h"

#include "game/core/scene_ids.h"
#include "game/figure/char_figure.h"
#include "game/game.h"
#include "game/bar/action_bar.h"
#include "game/stage/clock.h"
#include "game/interface/speech_bubble.h"
#include "game/rules/tables/texts.h"
#include "game/stage/create_char.h"
#include "game/stage/figure_kit.h"
#include "game/stage/location_helpers.h"
#include "game/stage/walking.h"
#include "platform/runtime.h"

namespace game {

namespace {

// Above both intervals, so the first figure goes on the next count instead of after a full wait.
constexpr int kQueueStart = 20;
constexpr int kQueueFrames = 7;
constexpr int kDepartureFrames = 4;
constexpr int kLineOfFive = 5;
constexpr double kLineStepMs = 150;
constexpr double kLineWalkIn = 150;
constexpr double kAisleX = 150;
constexpr double kExitX = 200;
constexpr double kExitOffX = 400;
constexpr double kCryMs = 1100;

double lineY(const Game& game) { return game.layout.toiletOffsetY + 200; }

bool showerRoom(const Game& game) { return game.sceneGrp.whichScene == scenes::kToilet && game.sceneGrp.showerTime; }

// The next line of five walks in from the left, the one nearest the showers first.
void nextLineOfFive(Game& game) {
    SceneGrp& scene = game.sceneGrp;
    for (int i = 1; i <= kLineOfFive && scene.spawnCharCount <= scene.spawnCharArray.size(); ++i) {
        const double x = 30 * i + game.random.random(1, 10) - 15;
        // spawnCharCount is the one-based index of the next inmate and moves on even if no figure
        // is made, so a failed one is not tried again.
        const int number = scene.spawnCharArray[scene.spawnCharCount++];
        const CharFigurePtr figure = createChar(game, CharWho::inmate(number), {.x = x - kLineWalkIn, .y = lineY(game)});
        if (!figure) continue;
        figure->doNotSort = true;
        figure->charSkillArray_t = game.texts.text("notice", "showerWait2");
        if (isDead(game, number)) makeGhost(game, *figure);
        // Pushed from left to right, so the figure nearest the aisle is last in the list, and
        // sendHeadOfLine takes from that end.
        if (scene.shower) scene.shower->waitingCharArray.push_back(figure);
        figure->destinationArray = {{x, figure->y}};
        game.runtime.timers().after(
            (kLineOfFive - i) * kLineStepMs, [&game, f = figure.get()] { walkToDestination(game, *f, true); }, 1, figure);
    }
}

bool bathersOnTheirWay(const SceneGrp& scene) {
    if (!scene.shower) return false;
    for (const CharFigurePtr& f : scene.shower->showerSlotArray)
        if (f && f->walkFinishAction == "toilet_shower") return true;
    return false;
}

// The turn opens once the queue has stopped and every bather it sent stands in his slot.
void openTurnWhenSettled(Game& game) {
    SceneGrp& scene = game.sceneGrp;
    // While the queue runs, more bathers may still be sent, so an early arrival must not open the
    // turn.
    if ((scene.shower && scene.shower->toiletCounter == ToiletCounter::queue) || bathersOnTheirWay(scene)) return;
    scene.charSkillArray = {"deselect", "fight", "jokes"};
    scene.allCharClickable = true;
    showLocationRow(game);
    // The help comes after the row is shown because it puts "continue" in its place; the flag
    // keeps it to one time.
    if (!game.data.tutorialShower) {
        playOneTimeHelp(game, "tutorialShower");
        game.data.tutorialShower = 1;
    }
}

void sendHeadOfLine(Game& game) {
    SceneGrp& scene = game.sceneGrp;
    if (!scene.shower->waitingCharArray.empty()) {
        const CharFigurePtr figure = scene.shower->waitingCharArray.back();
        scene.shower->waitingCharArray.pop_back();
        figure->doubleSpd = true;
        for (int slot = 1; slot <= kShowerSlots; ++slot) {
            // Slots are numbered from 1 in showerPos but stored from 0 in the arrays.
            CharFigurePtr& taken = scene.shower->showerSlotArray[static_cast<std::size_t>(slot - 1)];
            if (taken) continue;
            taken = figure;
            const WalkPoint at = scene.shower->showerPosArray[static_cast<std::size_t>(slot - 1)];
            figure->walkFinishAction = "toilet_shower";
            // Along the line to the aisle, then up or down the aisle to the shower's height, then
            // across to the slot.
            figure->destinationArray = {{kAisleX, figure->y}, {kAisleX, at.y}, at};
            figure->showerPos = slot;
            walkToDestination(game, *figure, true);
            break;
        }
    }
    // The phase ends in the same step that sends the last figure, and the next line walks in
    // behind him. A queue started with nobody waiting only brings a line in.
    if (!scene.shower->waitingCharArray.empty()) return;
    scene.shower->toiletCounter = ToiletCounter::none;
    nextLineOfFive(game);
}

void departuresDone(Game& game) {
    SceneGrp& scene = game.sceneGrp;
    // Set before showerQueueNext, which switches the counter back on; with a scene change it stays
    // off.
    scene.shower->toiletCounter = ToiletCounter::none;
    if (scene.changeSceneNow) {
        if (scene.dropSoapRaped && scene.mainChar) cryAndLeave(game, *scene.mainChar);
        return;
    }
    showerQueueNext(game);
}

void sendNextLeaver(Game& game) {
    SceneGrp& scene = game.sceneGrp;
    if (!scene.shower->leavingCharArray.empty()) {
        const CharFigurePtr leaver = scene.shower->leavingCharArray.front();
        scene.shower->leavingCharArray.erase(scene.shower->leavingCharArray.begin());
        walkOutOfScene(game, *leaver);
    }
    // Checked after the removal, so the last leaver ends the phase without another interval.
    if (scene.shower->leavingCharArray.empty()) departuresDone(game);
}

}  // namespace

void playOneTimeHelp(Game& game, const std::string& textList) {
    SceneGrp& scene = game.sceneGrp;
    const CharFigurePtr player = scene.mainChar;
    // Without a player the bar is left alone too, so no "continue" appears with nothing to play
    // on.
    if (!player) return;
    sayLine(game, game.texts.text(textList, 1), *player);
    std::vector<ConversationEntry> queue;
    for (int entry = 2; entry <= 4; ++entry) queue.push_back(ConversationEntry::line(game.texts.text(textList, entry), player));
    queue.push_back(ConversationEntry::line(game.texts.text(textList, 5), player, "blue"));
    scene.conversationArray = std::move(queue);
    scene.conversationNum = 1;
    showActionButtons(game, ButtonRow{"continue"});
}

void showerQueueNext(Game& game) {
    if (!game.sceneGrp.shower) return;
    game.sceneGrp.shower->toiletTimer = kQueueStart;
    game.sceneGrp.shower->toiletCounter = ToiletCounter::queue;
}

void showerEnd(Game& game, bool keepPlayer) {
    SceneGrp& scene = game.sceneGrp;
    scene.allCharClickable = false;
    clearActionButtons(game);
    if (scene.changeSceneNow) showActionNotice(game, game.texts.text("notice", "showerLeave"));
    else if (!scene.dropSoapRaped) showActionNotice(game, game.texts.text("notice", "showerWait2"));
    if (!scene.shower) return;  // only the shower room ends a shower
    scene.shower->leavingCharArray.clear();
    for (CharFigurePtr& slot : scene.shower->showerSlotArray) {
        // A slot marked "killMe" holds someone already walking out, who must not be sent twice.
        if (!slot || slot->walkFinishAction == "killMe") continue;
        // The player keeps his slot between rounds; he leaves only when the scene changes and
        // keepPlayer is false.
        if (slot->isPlayer && (!scene.changeSceneNow || keepPlayer)) continue;
        scene.shower->leavingCharArray.push_back(slot);
        // Frees the slot for the next line; the leaving list already holds the figure.
        slot.reset();
    }
    scene.shower->toiletTimer = kQueueStart;
    scene.shower->toiletCounter = ToiletCounter::departures;
    // With nobody to send off, the round is closed at once.
    if (scene.shower->leavingCharArray.empty()) departuresDone(game);
}

void walkOutOfScene(Game& game, CharFigure& f) {
    if (f.isPlayer) {
        // At the time-up the gathering's hour has passed already.
        if (!game.sceneGrp.checkChangeScene) updateClock(game, 1);
        f.walkFinishAction = "changeScene";
    } else {
        f.walkFinishAction = "killMe";
    }
    const double aisle = lineY(game);
    // Sideways to the exit aisle, along it to the height of the waiting line, then out at x 400.
    f.destinationArray = {{kExitX, f.y}, {kExitX, aisle}, {kExitOffX, aisle}};
    f.doubleSpd = true;
    f.cannotClick = true;
    walkToDestination(game, f, true);
}

void cryAndLeave(Game& game, CharFigure& f) {
    closeDialogue(game);
    createDialogueFace(game, f, "cry");
    // The face shows for 1.1 seconds before the walk starts. The timer also gets a shared pointer
    // to the figure, as the callback holds only a reference.
    game.runtime.timers().after(kCryMs, [&game, &f] { walkOutOfScene(game, f); }, 1, f.shared_from_this());
}

void arriveAtShower(Game& game, CharFigure& f) {
    // Cleared before the check below, since bathersOnTheirWay would still count this figure as
    // walking.
    f.walkFinishAction.clear();
    if (!f.phantom) f.charSkillArray.reset();
    f.charSkillArray_t.reset();
    openTurnWhenSettled(game);
}

void updateShowerCounter(Game& game) {
    SceneGrp& scene = game.sceneGrp;
    // The step functions use scene.shower unchecked and rely on this test.
    if (!scene.shower || scene.shower->toiletCounter == ToiletCounter::none || !showerRoom(game)) return;
    const int every = scene.shower->toiletCounter == ToiletCounter::queue ? kQueueFrames : kDepartureFrames;
    if (++scene.shower->toiletTimer < every) return;
    scene.shower->toiletTimer = 0;
    if (scene.shower->toiletCounter == ToiletCounter::queue) sendHeadOfLine(game);
    else sendNextLeaver(game);
}

}  // namespace game
