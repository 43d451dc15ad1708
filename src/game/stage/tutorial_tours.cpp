// The cook's tours of the yard (area 6 down to area 1) and of the cell blocks
// (from the block the player arrives in down to block 1), the offer of the
// tour to a player who has played before, and the closing line.
#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/bar/action_bar.h"
#include "game/bar/dispatcher.h"
#include "game/core/scene_ids.h"
#include "game/figure/char_figure.h"
#include "game/game.h"
#include "game/stage/stage_hooks.h"
#include "game/interface/outcome_panel.h"
#include "game/rules/tables/texts.h"
#include "game/shell/storage.h"
#include "game/stage/char_leave.h"
#include "game/stage/create_char.h"
#include "game/stage/daily_announcements.h"
#include "game/stage/figure_kit.h"
#include "game/stage/tutorial.h"
#include "game/stage/tutorial_parts.h"
#include "game/stage/walking.h"

namespace game {

namespace {

// Plays the cook's tours from a table: each stop names a text list, a gang and its steps in order,
// and stopQueue turns these into the scene's conversation queue. On arrival, arrivalStep picks the
// stop, the lesson or the closing line from the saved state and the place. For a stop, runTourStop
// creates the cook, fills the queue and sends him walking; cookArrives plays the first entry, and
// "continue" plays the later ones. The ends of the two tours set the next state before the player
// leaves, so his next arrival finds it. acceptTour and refuseTour answer the offer that may open
// the first stop.
constexpr double kCookStartX = 0;
constexpr double kCookStopX = 90;
constexpr double kCookExitX = -20;
// The value refuseTour writes into the one-time flags.
constexpr int kOneOffDone = 100;

enum class Who { cook, player, guard, leader };

// Only a line has a speaker, and only a gift an outcome panel; the other three kinds take no text
// and run a fixed action that ends the stop.
enum class StepKind { line, gift, departure, yardEnd, cellsEnd };

struct TourStep {
    StepKind kind = StepKind::line;
    // Number of the text in the stop's list; 0 means the step has none.
    int entry = 0;
    Who who = Who::cook;
    const char* colour = "";
    const char* icon = "";  // a gift's outcome panel: its headline, the text entry, the card
    const char* card = "";
    int amount = 0;
};

constexpr TourStep say(int entry, Who who = Who::cook, const char* colour = "") { return {StepKind::line, entry, who, colour}; }
// The cook is only a filler for the speaker's place here, as giftEntry does not read it.
constexpr TourStep gift(const char* icon, int entry, const char* colour, const char* card, int amount) {
    return {StepKind::gift, entry, Who::cook, colour, icon, card, amount};
}
constexpr TourStep kDeparture{StepKind::departure};
constexpr TourStep kYardEnd{StepKind::yardEnd};
constexpr TourStep kCellsEnd{StepKind::cellsEnd};

struct TourStop {
    std::string list;    // the text list
    std::string gang;    // whose leader speaks; "" for none
    std::vector<TourStep> steps;
};

// The stops by scene, built once on the first call. The steps play in the order written, and their
// numbers are entries of the stop's text list. The list of kOutdoor6 goes from 1 to 3 because
// entry 2 is the question asked by offer. Each stop must close with a departure or, in the last
// area of its tour, with kYardEnd or kCellsEnd, since these steps move the player or the state on.
const std::map<std::string, TourStop, std::less<>>& tourStops() {
    static const std::map<std::string, TourStop, std::less<>> stops = {
        {scenes::kOutdoor6, {"tutorial1", "", {say(1), say(3, Who::player), say(4, Who::cook, "red"), say(5), say(6, Who::player), say(7), say(8, Who::guard), say(9), kDeparture}}},
        {scenes::kOutdoor5, {"tutorial2", "", {say(1), say(2, Who::guard), say(3, Who::player), say(4, Who::cook, "red"), kDeparture}}},
        {scenes::kOutdoor4, {"tutorial3", "mobsters", {say(1), say(2), say(3, Who::leader, "red"), say(4), say(5, Who::player), say(6, Who::cook, "red"), kDeparture}}},
        {scenes::kOutdoor3, {"tutorial4", "goldCoin", {say(1), say(2, Who::leader), say(3), say(4, Who::player), say(5, Who::cook, "red"), kDeparture}}},
        {scenes::kOutdoor2, {"tutorial5", "rosesAndGuns", {say(1), say(2, Who::leader), say(3, Who::cook, "red"), say(4, Who::leader), gift("inventory", 5, "", "diy", 1), say(6, Who::cook, "blue"), kDeparture}}},
        {scenes::kOutdoor1, {"tutorial6", "heartBreakers", {say(1), say(2, Who::leader), say(3), say(4, Who::player), say(5, Who::cook, "red"), say(6), say(7, Who::leader, "red"), kYardEnd}}},
        {scenes::kCell6, {"tutorial8", "", {say(1), say(2, Who::player), say(3, Who::cook, "red"), say(4, Who::player), gift("beatUp", 5, "red", "health", -10), say(6), say(7, Who::player), say(8), say(9, Who::guard), say(10), kDeparture}}},
        {scenes::kCell5, {"tutorial9", "", {say(1), say(2, Who::guard), say(3), say(4, Who::guard), gift("inventory", 5, "", "apple", 1), say(6, Who::guard), say(7, Who::guard), say(8, Who::player), say(9), kDeparture}}},
        {scenes::kCell4, {"tutorial10", "mobsters", {say(1), say(2, Who::leader), say(3, Who::player), say(4, Who::cook, "red"), kDeparture}}},
        {scenes::kCell3, {"tutorial11", "goldCoin", {say(1), say(2, Who::leader), say(3, Who::leader), say(4, Who::cook, "red"), kDeparture}}},
        {scenes::kCell2, {"tutorial12", "rosesAndGuns", {say(1), say(2, Who::leader), say(3, Who::leader), say(4, Who::leader), say(5), say(6, Who::leader), gift("inventory", 7, "", "candy", 1), say(8), kDeparture}}},
        {scenes::kCell1, {"tutorial13", "heartBreakers", {say(1), say(2, Who::leader), say(3, Who::player), say(4), say(5, Who::leader), say(6, Who::player), say(7), say(8, Who::leader, "red"), kCellsEnd}}},
    };
    return stops;
}

// The gang's leader when he stands here, else one of its members drawn at
// random among those here, else the cook.
CharFigurePtr gangSpeaker(Game& game, const std::string& gang) {
    const SceneGrp& scene = game.sceneGrp;
    std::vector<CharFigurePtr> members;
    const auto leader = game.data.gangleader.find(gang);
    for (const CharFigurePtr& figure : scene.allCharArray) {
        if (figure->isPlayer || figure->isGuard || figure->gang != gang) continue;
        // The leader ends the search at once, whoever was collected before him.
        if (leader != game.data.gangleader.end() && figure->charNum == leader->second) return figure;
        members.push_back(figure);
    }
    // With nobody of the gang here the cook speaks the leader's lines, so the stop still plays
    // through.
    if (members.empty()) return scene.cookChar;
    // The draw counts from 1 and the vector from 0: with three members, a draw of 3 takes index 2.
    return members[static_cast<std::size_t>(game.random.random(1, static_cast<int>(members.size())) - 1)];
}

// The leader is passed in ready chosen, because choosing may draw at random; a missing guard is
// replaced by the cook.
CharFigurePtr speakerOf(Game& game, Who who, const CharFigurePtr& leader) {
    const SceneGrp& scene = game.sceneGrp;
    switch (who) {
    case Who::player: return scene.mainChar;
    case Who::guard: return scene.guardChar ? scene.guardChar : scene.cookChar;
    case Who::leader: return leader;
    case Who::cook: break;
    }
    return scene.cookChar;
}

// The cook leaves along his own height. The finish action and the destination are set before the
// walk starts.
void walkCook(Game& game, double x, const std::string& finish) {
    CharFigurePtr cook = game.sceneGrp.cookChar;
    if (!cook) return;
    cook->walkFinishAction = finish;
    cook->destinationArray = {{x, cook->y}};
    walkToDestination(game, *cook, true);
}

// Handed to a gift's outcome as its callback, so the conversation goes on to the next entry by the
// same command as the button.
void playNext(Game& game) { pressCommand(game, "continue"); }

// The state stays at kTourUnderWay, so the player's arrival in the next area runs that area's
// stop.
ConversationEntry departure() {
    return ConversationEntry::function([](Game& g) {
        walkCook(g, kCookExitX, "killMe");
        showActionNotice(g, g.texts.text("notice", "walkLeft"));
        g.sceneGrp.tutorialMove = true;
    });
}

ConversationEntry yardEnd() {
    return ConversationEntry::function([](Game& g) {
        walkCook(g, kCookExitX, "");
        // Set before the player leaves, so that his next yard arrival starts the lesson and not
        // this stop again.
        g.data.tutorial = kLessonStart;
        if (g.sceneGrp.mainChar) charLeave(g, *g.sceneGrp.mainChar, "changeScene");
    });
}

ConversationEntry cellsEnd() {
    return ConversationEntry::function([](Game& g) {
        // The next cell-block arrival then finds the cell tours over and brings the closing line.
        g.data.tutorial = kCellToursOver;
        if (g.sceneGrp.mainChar) charLeave(g, *g.sceneGrp.mainChar, "changeScene");
    });
}

ConversationEntry giftEntry(const std::string& text, const TourStep& step) {
    // The text and the step are captured by value, because the entry runs long after stopQueue has
    // returned. For the gift of kCell6 this shows the "beatUp" panel with red text and a "health"
    // card of -10.
    return ConversationEntry::function([text, step](Game& g) {
        createOutCome(g, step.icon);
        addOutComeText(g, text, step.colour);
        addOutCome(g, step.card, step.amount, true, playNext);
    });
}

// The player's question at the court yard: does he want the tour again?
ConversationEntry offer(const std::string& list) {
    return ConversationEntry::function([list](Game& g) {
        playerSays(g, g.texts.text(list, 2), "red");
        ++g.sceneGrp.conversationNum;
        showActionButtons(g, ButtonRow{"yes", "no"});
    });
}

std::vector<ConversationEntry> stopQueue(Game& game, const TourStop& stop) {
    // Drawn once for the whole stop, so that the same figure speaks all of the leader's lines,
    // such as 2, 3, 4 and 6 in kCell2.
    const CharFigurePtr leader = stop.gang.empty() ? nullptr : gangSpeaker(game, stop.gang);
    std::vector<ConversationEntry> queue;
    // The offer goes in front of the welcome, and only in the first yard area when a history file
    // exists; a new player gets the tour unasked.
    if (game.sceneGrp.whichScene == scenes::kOutdoor6 && checkGotSave(game, kHistoryFile)) queue.push_back(offer(stop.list));
    for (const TourStep& step : stop.steps) {
        const std::string text = step.entry ? game.texts.text(stop.list, step.entry) : "";
        switch (step.kind) {
        case StepKind::line: queue.push_back(ConversationEntry::line(text, speakerOf(game, step.who, leader), step.colour)); break;
        case StepKind::gift: queue.push_back(giftEntry(text, step)); break;
        case StepKind::departure: queue.push_back(departure()); break;
        case StepKind::yardEnd: queue.push_back(yardEnd()); break;
        case StepKind::cellsEnd: queue.push_back(cellsEnd()); break;
        }
    }
    return queue;
}

// Plays the queue's first entry when the cook has arrived.
void cookArrives(Game& game, CharFigure&) {
    SceneGrp& scene = game.sceneGrp;
    if (!scene.conversationArray || scene.conversationArray->empty()) return;
    // A copy, so that the entry stays whole even if its call replaces the queue.
    const ConversationEntry first = scene.conversationArray->front();
    // A call puts up its own buttons, as the offer does with "yes" and "no", so "continue" must
    // not be shown over them.
    if (first.kind == ConversationEntry::Kind::call) {
        first.call(game);
        return;
    }
    // If the speaker has gone the line is dropped, but "continue" still appears and the stop does
    // not get stuck.
    if (const CharFigurePtr speaker = first.speaker.lock()) sayLine(game, first.text, *speaker, {.colour = first.colour});
    showActionButtons(game, ButtonRow{"continue"});
}

void runTourStop(Game& game) {
    SceneGrp& scene = game.sceneGrp;
    const auto stop = tourStops().find(scene.whichScene);
    if (stop == tourStops().end() || !scene.mainChar) return;
    // The cook comes in and stops at the player's height.
    const double line = scene.mainChar->y;
    scene.cookChar = createChar(game, CharWho::staff(staff::kCook), {.x = kCookStartX, .y = line, .facing = "right"});
    // Leaves before the scene is held, so a failed creation does not lock the player in.
    if (!scene.cookChar) return;
    // Must come after the cook is created, since the entries take their speakers from the scene
    // now.
    scene.conversationArray = stopQueue(game, stop->second);
    // cookArrives plays entry 1 itself, so the first "continue" has to go on with entry 2.
    scene.conversationNum = 2;
    CharFigure& cook = *scene.cookChar;
    cook.doubleSpd = true;
    cook.destinationArray = {{kCookStopX, line}};
    // Set before the walk starts, so that the cook's arrival opens the conversation.
    cook.walkFinishFunction = cookArrives;
    walkToDestination(game, cook, true);
    holdSceneForTutorial(game);
}

void closingLine(Game& game) {
    SceneGrp& scene = game.sceneGrp;
    // The stop of kCell1 uses entries 1 to 8 of this list; entry 9 is kept for this line.
    playerSays(game, game.texts.text("tutorial13", 9), "blue");
    game.data.tutorial = kTutorialOver;
    // Empty but present: the closing line is already said and nothing follows it.
    scene.conversationArray = std::vector<ConversationEntry>{};
    scene.conversationNum = 1;
    // The scene is not held here, so the flag is set directly to keep the location's row from
    // replacing "continue".
    scene.barSettled = true;
    showActionButtons(game, ButtonRow{"continue"});
    saveTutorial(game);
}

// State and place must both fit, otherwise the arrival is an ordinary one. State 1 serves both
// tours, and the scene's own name then picks the stop.
void arrivalStep(Game& game) {
    const std::string& place = game.sceneGrp.locationName;
    const int state = tutorialState(game);
    if (state == kTourUnderWay && (place == "outdoor" || place == "cell")) runTourStop(game);
    else if (state == kLessonStart && place == "outdoor") startLesson(game);
    else if (state == kCellToursOver && place == "cell") closingLine(game);
}

}  // namespace

// The day's news owns the conversation queue first; the step follows it.
void tutorialArrival(Game& game) {
    // The function itself is stored, so state and place are read when the news is over, not now.
    if (announcementsDue(game)) game.sceneGrp.afterAnnouncements = arrivalStep;
    else arrivalStep(game);
}

void acceptTour(Game& game) {
    const SceneGrp& scene = game.sceneGrp;
    // Needs the offer and the welcome behind it; with less in the queue there is nothing to
    // accept.
    if (!scene.conversationArray || scene.conversationArray->size() < 2) return;
    const ConversationEntry cookWelcome = (*scene.conversationArray)[1];
    if (const CharFigurePtr cook = cookWelcome.speaker.lock()) sayLine(game, cookWelcome.text, *cook);
    showActionButtons(game, ButtonRow{"continue"});
}

void refuseTour(Game& game) {
    SceneGrp& scene = game.sceneGrp;
    GameData& data = game.data;
    playerSays(game, game.texts.text("tutorialReject", 2));
    const auto line = [&](int entry, const CharFigurePtr& who) {
        return ConversationEntry::line(game.texts.text("tutorialReject", entry), who);
    };
    // Replaces the whole tour queue. The refusal is said above, outside the queue, so the number
    // restarts at 1 and "continue" plays the cook's reply next.
    scene.conversationArray = std::vector{line(3, scene.cookChar), line(4, scene.mainChar), line(5, scene.cookChar),
                                          ConversationEntry::function([](Game& g) {
                                              // Only this last entry sends the cook off and frees
                                              // the scene; until then the player stays held.
                                              walkCook(g, kCookExitX, "killMe");
                                              releaseScene(g);
                                              playerSays(g, g.texts.text("tutorialReject", 6), "blue");
                                              showActionButtons(g, ButtonRow{"continue"});
                                          })};
    scene.conversationNum = 1;
    showActionButtons(game, ButtonRow{"continue"});
    // Takes effect at once, before the remaining lines are played, so no later arrival starts a
    // tour or the lesson.
    data.tutorial = kTutorialOver;
    // A player who knows the game also gets these one-time helps marked as done, not just the
    // tour.
    for (std::optional<int>* flag : {&data.tutorialShower, &data.tutorialLunch, &data.tutorialRoll, &data.tutorialRoll2,
                                     &data.tutorialItem})
        *flag = kOneOffDone;
}

void setTutorialHooks(Game& game) { stageHooks(game).tutorialArrival.install(tutorialArrival); }

}  // namespace game
