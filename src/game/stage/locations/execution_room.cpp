// The execution room: the escape team passing toward the sick bay, the
// execution of a death-row prisoner whose days have run out (unless his pet
// rat saves him), or the mad doctor's operation.
#include "game/stage/locations/execution_room.h"

#include <array>

#include "game/bar/action_bar.h"
#include "game/core/scene_ids.h"
#include "game/figure/char_figure.h"
#include "game/game.h"
#include "game/stage/clock.h"
#include "game/stage/screen_effect.h"
#include "game/interface/outcome_panel.h"
#include "game/pages/ending.h"
#include "game/rules/logic/checks.h"
#include "game/rules/logic/titles.h"
#include "game/rules/tables/game_table.h"
#include "game/rules/tables/texts.h"
#include "game/shell/sounds.h"
#include "game/stage/body_dress.h"
#include "game/stage/escape_arrival.h"
#include "game/stage/figure_kit.h"
#include "game/stage/location.h"
#include "game/stage/location_helpers.h"
#include "game/stage/location_table.h"
#include "game/stage/scene_script.h"
#include "game/stage/schedule.h"
#include "game/stage/stage_hooks.h"

namespace game {

namespace {

// Stages one of three scenes, tested in this order: an escape under way, a due execution, a booked
// operation. The last two place their figures and hand startScript an opening line and a queue, in
// which function entries carry the consequences between or after the spoken lines. An execution
// ends in executionEnding or, with the pet rat, in ratRescue. An operation goes through
// operationResult to afterOperation, which clears the booking and moves the player to the sick
// bay. data.madDoctor.currentOperation links the booking, the choice of scene and the result card.
constexpr int kWarden = 11;
constexpr int kMadDoctor = 12;
constexpr int kRescueDays = 10;
constexpr int kOperationHours = 4;
constexpr int kSickBayHours = 4;
constexpr int kOperationHealth = -30;
constexpr double kFrontLineAboveBottom = 80;

// The guards 2 to 5 along the front line.
struct FrontGuard {
    double x;
    double above;
};
constexpr std::array<FrontGuard, 4> kFrontGuards = {{{250, 10}, {150, 15}, {30, 10}, {79, 5}}};

// One possible operation. The stat is compared with currentOperation, and it also names the
// outcome panel and the value that grows.
struct OperationCard {
    const char* stat;
    int textEntry;  // of madDocOperation
    int gain;
};
constexpr std::array<OperationCard, 5> kOperationCards = {{{"str", 7, 2}, {"agi", 8, 2}, {"cha", 9, 2},
                                                           {"int", 10, 2}, {"luck", 11, 3}}};

std::string line(const Game& game, const char* list, int entry) { return game.texts.text(list, entry); }

// The two numbers leave bottomLine + 20. A guard whose "above" is 10 thus stands at bottomLine +
// 10.
double frontLine(const Game& game) { return bottomLine(game) + 100 - kFrontLineAboveBottom; }

// Zero days left already counts as due. A prisoner who is not on death row is not executed here,
// however low the count.
bool executionDue(const Game& game) {
    return game.data.sentenceDay <= 0 && game.data.charInfos.deathRow && !game.table.escapingNow;
}

// Escape: the player and the team come in from the left toward the sick bay,
// which the doctor's key card or a tunnel opens.
const std::vector<EscapeCase> kEscapeCases = {
    {{stepMission(1, "keyCard")}, "keyCard", "keyCard"},
    {{stepMission(1, "digTunnel")}, "digTunnel", "tunnel"},
};

void buildEscapeScene(Game& game) {
    const EscapeCase* chosen = chooseEscapeCase(game, kEscapeCases);
    const bool keyCard = chosen && chosen->action == "keyCard";
    game.sceneGrp.oppDir = true;
    walkInEscapers(game, {.oppDir = true, .delayTalk = arrivalLine("executionRoom", keyCard ? 1 : 2)});
}

void executionEnding(Game& game) {
    std::vector<std::string> titles = {"titles_executed"};
    // The second title goes to a prisoner whose record shows no gang joined.
    if (game.data.myRecord.joinedGang <= 0) titles.emplace_back("titles_goodBoy");
    stopScreenEffect(game);
    changeMusic(game, "music_ending");
    endGame(game, {.headline = "dead",
                   .text = game.texts.text("endGame", "executed"),
                   .textColour = "red",
                   .change = {"happiness", -100},
                   .endResult = "t_final_executed",
                   .titles = std::move(titles)});
}

// The added days are what ends the threat: at 0 days left the count becomes 10 and executionDue
// turns false. They are added before moving on, since a death-row prisoner with 0 or fewer days
// would face the execution again on the next build of this room.
void ratRescue(Game& game) {
    game.data.sentenceDay += kRescueDays;
    updateClock(game, 0);  // the top bar shows the days left
    goToScheduledLocation(game);
}

// All figures are placed before the queue is built, because the entries are given the figure
// pointers as they stand at that moment.
void buildExecution(Game& game) {
    SceneGrp& scene = game.sceneGrp;
    const double centre = scene.bgY;
    scene.currentEvent = "execution";
    placeMainCharInChair(game, 160, centre + 9);
    scene.wardenChar = createChar(game, CharWho::staff(kWarden), {.x = 100, .y = centre + 30});
    scene.guardChar = createChar(game, CharWho::staff(1), {.x = 220, .y = centre + 30, .wanderFrom = 220, .wanderTo = 290});
    // Pointers to the scene's four fields let one loop fill them. Index 0 is guardChar2 with staff
    // number 2 at x 250, index 3 is guardChar5 with staff number 5 at x 79.
    CharFigurePtr* front[] = {&scene.guardChar2, &scene.guardChar3, &scene.guardChar4, &scene.guardChar5};
    for (std::size_t k = 0; k < kFrontGuards.size(); ++k)
        *front[k] = createChar(game, CharWho::staff(static_cast<int>(k) + 2),
                               {.x = kFrontGuards[k].x, .y = frontLine(game) - kFrontGuards[k].above});
    const auto said = [&game](int entry, const CharFigurePtr& who, const char* colour = "") {
        return ConversationEntry::line(line(game, "execution", entry), who, colour);
    };
    std::vector<ConversationEntry> queue;
    if (checkPets(game, "petRat", true)) {
        addNewTitles(game, "titles_escapeDeath");
        queue = {said(10, scene.guardChar, "red"), said(11, scene.guardChar2, "red"),
                 said(12, scene.wardenChar), said(13, scene.guardChar5, "red"),
                 said(14, scene.mainChar, "blue"), ConversationEntry::function(ratRescue)};
    } else {
        queue = {said(2, scene.guardChar2), said(3, scene.guardChar4), said(4, scene.guardChar5),
                 said(5, scene.wardenChar), said(6, scene.mainChar, "red"),
                 ConversationEntry::function([](Game& g) {
                     if (g.sceneGrp.mainChar) createDialogueFace(g, *g.sceneGrp.mainChar, "dead");
                     showActionButtons(g, ButtonRow{"continue"});
                 }),
                 said(7, scene.guardChar3, "red"), said(8, scene.guardChar), ConversationEntry::function(executionEnding)};
    }
    // The opening line is passed apart from the queue, with the prisoner's name put in place of
    // the placeholder.
    startScript(game, scene.wardenChar,
                fill(line(game, "execution", 1), placeholder::kPrisonerName, game.data.charStats.name), "",
                std::move(queue));
}

// Returns null for a stat without a card. The pointer leads into a constant table, so callers may
// keep it but not free it.
const OperationCard* operationCard(const std::string& stat) {
    for (const OperationCard& card : kOperationCards)
        if (stat == card.stat) return &card;
    return nullptr;
}

void afterOperation(Game& game) {
    GameData& data = game.data;
    // Cleared only now, because operationResult still needs it to find the card. Left set, it
    // would make buildExecutionRoom stage the same operation on the next ordinary visit.
    data.madDoctor.currentOperation.clear();
    data.weeklyReset.justOperated = true;
    data.injured = true;
    ++data.myRecord.injured;
    updateClock(game, kOperationHours);
    data.sickBayTime = kSickBayHours;
    // The stored location is set together with the scene that is built, so saved data and stage
    // agree.
    data.location = Location{.scene = scenes::kSickBay, .area = 1};
    createLocation(game, scenes::kSickBay, true);
}

void operationResult(Game& game) {
    const OperationCard* card = operationCard(game.data.madDoctor.currentOperation);
    // Without a matching card the panel is skipped, yet the clock, the injury and the stay in the
    // sick bay still follow.
    if (!card) {
        afterOperation(game);
        return;
    }
    createOutCome(game, card->stat);
    addOutComeText(game, line(game, "madDocOperation", card->textEntry));
    addOutCome(game, card->stat, card->gain);
    // For "agi" the panel shows text 8, then +2 agi, then -30 health. afterOperation goes with
    // this last entry, so it must stay the final one added.
    addOutCome(game, "health", kOperationHealth, true, afterOperation);
}

// The opening line belongs to the player, unlike at the execution. operationResult closes the
// queue, so the card is worked out only after the talk.
void buildOperation(Game& game) {
    SceneGrp& scene = game.sceneGrp;
    const double centre = scene.bgY;
    placeMainCharInChair(game, 160, centre + 9);
    scene.madDocChar =
        createChar(game, CharWho::staff(kMadDoctor), {.x = 90, .y = centre + 55, .wanderFrom = 90, .wanderTo = 190});
    if (scene.madDocChar) scene.madDocChar->walkMore = true;
    scene.allCharClickable = false;
    startScript(game, scene.mainChar, line(game, "madDocOperation", 3), "",
                {ConversationEntry::line(line(game, "madDocOperation", 4), scene.mainChar, "red"),
                 ConversationEntry::line(line(game, "madDocOperation", 5), scene.madDocChar),
                 ConversationEntry::line(line(game, "madDocOperation", 6), scene.mainChar, "red"),
                 ConversationEntry::function(operationResult)});
}

void buildExecutionRoom(Game& game) {
    setLocationName(game, "executionRoom");
    putBackground(game);
    // The order settles overlaps: a due execution goes ahead of a booked operation, and an escape
    // goes ahead of both. If none applies, the room shows just its name and background.
    if (game.table.escapingNow) buildEscapeScene(game);
    else if (executionDue(game)) buildExecution(game);
    else if (!game.data.madDoctor.currentOperation.empty()) buildOperation(game);
}

}  // namespace

void registerExecutionRoom(LocationTable& table) { table.add(scenes::kExecutionRoom, buildExecutionRoom); }

// The hook sets the place and builds the room, but does not book anything itself. currentOperation
// has to be filled beforehand, or buildExecutionRoom finds no operation to stage.
void setExecutionRoomHooks(Game& game) {
    stageHooks(game).startOperation.install([](Game& g) {
        g.data.location = Location{.scene = scenes::kExecutionRoom, .area = 1};
        createLocation(g, scenes::kExecutionRoom, true);
        return true;
    });
}

}  // namespace game
