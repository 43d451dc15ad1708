// The roof top on boxing night: the two fighters in the ring, a crowd of up
// to eight, the night's cheat, the judging of fighters who cannot come (a
// walkover that settles the bets at once) or the talk before the fight, and
// the cheering crowd. In an escape: the rope down the wall or the helicopter's.
#include <array>
#include <functional>
#include <vector>

#include "game/bar/action_bar.h"
#include "game/core/scene_ids.h"
#include "game/stage/clock.h"
#include "game/stage/screen_effect.h"
#include "game/stage/stage_hooks.h"
#include "game/rules/tables/game_table.h"
#include "game/rules/tables/roster.h"
#include "game/figure/char_figure.h"
#include "game/stage/scene_lines.h"
#include "game/core/contains.h"
#include "game/core/shuffle.h"
#include "game/game.h"
#include "game/interface/outcome_panel.h"
#include "game/rules/logic/quest_progress.h"
#include "game/rules/logic/roster_upkeep.h"
#include "game/rules/tables/texts.h"
#include "game/shell/sounds.h"
#include "game/stage/escape_arrival.h"
#include "game/stage/escape_props.h"
#include "game/stage/escape_step.h"
#include "game/stage/floating_text.h"
#include "game/stage/location_helpers.h"
#include "game/stage/location_table.h"
#include "game/stage/figure_kit.h"
#include "platform/runtime.h"

namespace game {

namespace {

// Figure positions are given relative to scene.bgY, so they follow the background when it moves;
// the x values are fixed.
constexpr double kAboveCentre = 85;
constexpr double kFighter1X = 110;
constexpr double kFighter2X = 180;
constexpr double kWatcherX = 230;
constexpr int kCrowdSize = 8;
constexpr int kCrowdDraws = 30;
// The places are filled from the front of this list, so a short crowd leaves the last ones empty.
// Its length must stay equal to kCrowdSize, because the crowd's index is used here directly.
constexpr std::array<double, kCrowdSize> kCrowdX = {10, 20, 60, 40, 310, 300, 260, 280};
// These values also serve as entry numbers in the BoxerCondition texts, and 0 is kept for a
// fighter who can fight.
constexpr int kDead = 1;  // the condition words: dead, injured, in solitary
constexpr int kInjured = 2;
constexpr int kInSolitary = 3;
constexpr int kCheerFrom = 301;
constexpr int kCheerTo = 1100;
constexpr double kCheerRiseMs = 1000;
constexpr double kRopeX = 150;
constexpr double kHelicopterRopeHeight = 190;
constexpr double kHelicopterRopeAboveCentre = 181;
constexpr double kHelicopterStartX = 270;
constexpr double kHelicopterStartAboveCentre = 81;
constexpr double kWallRopeHeight = 270;
constexpr double kWallRopeBelowCentre = 35;
constexpr double kWallStartX = 340;
constexpr double kWallStartAboveCentre = 95;

// Entries used here: 2 to 4 for a walkover, 8 to 11 for settling it, 12 to 19 for the talk before
// the fight.
std::string boxingText(const Game& game, int entry) { return game.texts.text("boxing", entry); }

std::string conditionWord(const Game& game, int condition) {
    return game.texts.text("boxing", "BoxerCondition", condition);
}

// Slots count from 1. A slot that is not filled gives 0, which cannotFight treats as a dead
// fighter.
int fighterNumber(const Game& game, int slot) {
    const OneList<int>& fighters = game.data.weeklyReset.boxingInfo.fighters;
    return fighters.has(slot) ? fighters[slot] : 0;
}

// Why a fighter cannot fight (a condition word), or 0 when he can.
int cannotFight(const Game& game, int number) {
    const WeeklyReset& today = game.data.weeklyReset;
    // The order decides the word when a fighter is on several lists: dead comes before injured,
    // and injured before solitary.
    if (number == 0 || contains(game.data.deadList, number)) return kDead;
    if (contains(today.injuredList, number)) return kInjured;
    if (contains(today.solitaryList, number)) return kInSolitary;
    return 0;
}

// True when the player has a bet on the night and stands in the crowd; false when he is himself
// fighter 1. buildBoxingNight must set currentEvent before anything asks, and the queued entries
// ask again when they run.
bool watching(const Game& game) { return game.sceneGrp.currentEvent == "watchBoxing"; }

// Dresses a fighter for the ring: the boxing outfit over a bare body, no hands.
void dressForTheRing(CharFigure& figure) {
    // Without a body group the figure keeps its normal clothes.
    if (!figure.bodyGrp) return;
    auto outfit = std::make_shared<platform::Image>("prisonChar_bodyBox" + figure.bodySize + figure.myColor + ".png", 60, 40);
    outfit->y = -17;
    figure.bodyGrp->insert(outfit);
    for (const platform::NodePtr& part : {platform::NodePtr(figure.hand1), platform::NodePtr(figure.hand2),
                                          platform::NodePtr(figure.body)})
        if (part) part->isVisible = false;
    // The outfit sits inside the body group, so raising the group lifts the outfit too; the head
    // follows so that it ends up above the outfit.
    figure.bodyGrp->toFront();
    if (figure.head) figure.head->toFront();
}

// Picks different inmates at random, leaving out both fighters and the player, who is placed
// separately. The result may be shorter than eight, or empty.
std::vector<int> drawCrowd(Game& game) {
    const int first = fighterNumber(game, 1);
    const int second = fighterNumber(game, 2);
    std::vector<int> crowd;
    // The limit of 30 draws ends the loop even when too few inmates qualify; a rejected pick uses
    // up a draw as well.
    for (int draw = 0; draw < kCrowdDraws && static_cast<int>(crowd.size()) < kCrowdSize; ++draw) {
        const int inmate = pickRandomPrisoner(game, {.notAway = true});
        if (inmate == 0 || inmate == first || inmate == second || inmate == game.data.charInfos.head ||
            contains(crowd, inmate))
            continue;
        crowd.push_back(inmate);
    }
    return crowd;
}

// Quests to lose the fight put the player on the bribed list; else the cheat deck may drug or bribe a fighter.
void decideTheCheat(Game& game) {
    WeeklyReset& today = game.data.weeklyReset;
    BoxingInfo& info = today.boxingInfo;
    for (const QuestEntry& quest : game.data.gangQuest)
        if (quest.whichQuest == "loseBoxing") info.bribeBoxer.push_back(game.data.charInfos.head);
    // At most one cheat per night comes from the deck. Someone already drugged or bribed,
    // including the player through the quest above, leaves the deck untouched for another night.
    if (!info.bribeBoxer.empty() || !today.druggedCoffee.empty() || today.boxingCheat.empty()) return;
    const std::string cheat = today.boxingCheat[1];
    // Drawn before the cheat is looked at, so the random sequence moves on by one even if the
    // value goes unused.
    const int either = fighterNumber(game, game.random.random(1, 2));
    if (cheat == "druggedCoffee") today.druggedCoffee.push_back(either);
    // When the player fights he is fighter 1, so the bribe goes to the opponent in slot 2; when he
    // watches, it may go to either fighter.
    if (cheat == "bribeBoxer") info.bribeBoxer.push_back(watching(game) ? either : fighterNumber(game, 2));
    // The card read as entry 1 is the vector's first element; removing it makes the next card due.
    today.boxingCheat.vector().erase(today.boxingCheat.vector().begin());
}

// One step of a cheer chain: a cheer over a random member of the crowd, then the next after a while.
void cheer(Game& game, const std::string& list) {
    SceneGrp& scene = game.sceneGrp;
    // Any of these early returns ends the chain for good, since the next cheer is scheduled at the
    // bottom.
    if (scene.charTalkArray.empty()) return;
    const CharFigurePtr member = pick(game.random, scene.charTalkArray);
    if (!member || member->isRemoved()) return;
    const int count = game.texts.size("boxing", list);
    if (count < 1) return;
    const int entry = game.random.random(1, count);
    // In the "cheer" list the first two entries are red and the rest yellow; in another list the
    // colour is an even chance.
    const bool red = list == "cheer" ? entry <= 2 : game.random.random(1, 2) == 1;
    floatText(game, {.text = game.texts.text("boxing", list, entry),
                     .font = kMyFont,
                     .x = member->x,
                     .y = member->y,
                     .colour = red ? platform::Color{1, 0, 0, 1} : platform::Color{1, 1, 0, 1},
                     .riseMs = kCheerRiseMs});
    // The timer fires once and calls cheer again, which draws a new delay, so the cheers come
    // unevenly. The list name is copied because the caller's string may be gone by then. The timer
    // is tied to scene.layer.
    game.runtime.timers().after(game.random.random(kCheerFrom, kCheerTo), [&game, list] { cheer(game, list); }, 1,
                                scene.layer);
}

// Starts two independent chains, so the first two cheers appear at once and later ones overlap at
// random.
void startCheering(Game& game, const std::string& list) {
    cheer(game, list);
    cheer(game, list);
}

// Once the outcome panel closes: the boxing night's closing line.
void leaveRing(Game& game) { stageHooks(game).leaveTheRing(game); }

// The player's bet settled without a fight: `result` is the fighter who wins, 0 when nobody fought.
void settleBet(Game& game, int result) {
    const BoxingInfo& info = game.data.weeklyReset.boxingInfo;
    const int backed = info.playerBetWho;
    // The tier is used twice: as the index of the stake in the price table and as the factor in
    // the happiness change. A tier with no price gives a stake of 0.
    const int tier = info.howMuch;
    const OneList<int>& prices = game.table.bettingPrice;
    const double stake = prices.has(tier) ? prices[tier] : 0;
    const double odds = info.odds.has(backed) ? info.odds[backed] : 0;
    SceneGrp& scene = game.sceneGrp;
    createOutCome(game, "bet");
    // A bet is always on fighter 1 or higher when this runs, because watching requires it, so
    // result 0 cannot be mistaken for a win.
    if (result == backed) {
        std::string line = fill(boxingText(game, 8), placeholder::kWhichBoxer, backed);
        line = fill(fill(std::move(line), placeholder::kBetAmount, stake), placeholder::kBetOdds, odds);
        addOutComeText(game, line, "blue");
        // Example: a stake of 100 at odds 2.5 pays 250, and the record below grows by 150, the
        // gain beyond the stake. At tier 2 happiness rises by 12 + 8 = 20.
        addOutCome(game, "money", stake * odds);
        // leaveRing hangs on the last card, so the night closes after the whole panel has been
        // shown. The other two branches do the same.
        addOutCome(game, "happiness", 12 + 4 * tier, true, leaveRing);
        startScreenEffect(game, "heart");
        scene.boxingLose = false;
        game.data.myRecord.gambleWinAmt += stake * (odds - 1);
    } else if (result != 0) {
        std::string line = fill(boxingText(game, 9), placeholder::kWhichBoxer, backed);
        addOutComeText(game, fill(std::move(line), placeholder::kBetAmount, stake), "red");
        addOutCome(game, "happiness", -(12 + 4 * tier), true, leaveRing);
        scene.boxingLose = true;
    } else {
        // Nobody fought: half the stake is paid, and the happiness loss is smaller than for a lost
        // bet. At tier 2 it is 6 + 8 = 14 instead of 20.
        addOutComeText(game, fill(boxingText(game, 10), placeholder::kBetAmount, stake / 2), "red");
        addOutCome(game, "money", stake / 2);
        addOutCome(game, "happiness", -(6 + 4 * tier), true, leaveRing);
        scene.boxingLose = true;
    }
}

// The opponent did not come: the purse, and the ring's toll all the same.
void settleWalkoverWin(Game& game) {
    createOutCome(game, "winner");
    addOutComeText(game, boxingText(game, 11), "blue");
    // Half the usual purse, rounded down: 301 would give 150.
    addOutCome(game, "money", std::floor(game.table.boxingEarning * 0.5));
    addOutCome(game, "fame", 2);
    addOutCome(game, "happiness", 30);
    addOutCome(game, "health", -35);
    // A table without a "boxing" entry gives an energy change of 0, but the card is still added
    // because it carries leaveRing.
    const auto cost = game.table.energyCost.find("boxing");
    addOutCome(game, "energy", cost == game.table.energyCost.end() ? 0 : cost->second, true, leaveRing);
    // Two quest updates are reported: winning at boxing, and boxing at this place.
    updateGangQuestItems(game, "boxing", 0, "winner");
    updateGangQuestItems(game, "roofTop", 0, "boxing");
    game.sceneGrp.boxingLose = false;
}

// Takes the condition of each fighter, 0 meaning fit, and needs at least one of them to be
// non-zero. The player speaks first; the result is settled when the queue's single entry runs
// after "continue".
void walkover(Game& game, int first, int second) {
    SceneGrp& scene = game.sceneGrp;
    updateClock(game, 1);
    // Fighter 1 wins unless he is missing. Both missing gives 0; the first missing alone gives 2.
    int result = 1;
    if (first && second) {
        // With both missing the line is the word for dead, whatever the two conditions really are.
        say(game, scene.mainChar, conditionWord(game, kDead), "red");
        result = 0;
    } else if (first) {
        say(game, scene.mainChar, fill(boxingText(game, 2), placeholder::kBoxerCondition, conditionWord(game, first)));
        result = 2;
    } else if (watching(game)) {
        say(game, scene.mainChar, fill(boxingText(game, 3), placeholder::kBoxerCondition, conditionWord(game, second)));
    } else {
        say(game, scene.mainChar, fill(boxingText(game, 4), placeholder::kBoxerCondition, conditionWord(game, second)),
            "blue");
    }
    // The result matters only to a bet. A player who fights reaches this point only when his
    // opponent is missing, so his branch needs no result.
    scene.conversationArray = std::vector{ConversationEntry::function([result](Game& g) {
        if (watching(g)) settleBet(g, result);
        else settleWalkoverWin(g);
    })};
    scene.conversationNum = 1;
    showActionButtons(game, ButtonRow{"continue"});
    startCheering(game, "cheer");
}

// A fighter's line before the fight: drugged, bribed or ready.
ConversationEntry fighterSays(const Game& game, const CharFigurePtr& boxer, int firstEntry) {
    // Three texts in a row belong to each fighter: firstEntry for drugged, the next for bribed,
    // the one after for ready. Fighter 1 starts at 13 and fighter 2 at 16. Drugged wins if both
    // apply. The cheat must be decided before this is called.
    const WeeklyReset& today = game.data.weeklyReset;
    const int number = boxer ? boxer->charNum : 0;
    if (contains(today.druggedCoffee, number)) return ConversationEntry::line(boxingText(game, firstEntry), boxer, "red");
    if (contains(today.boxingInfo.bribeBoxer, number))
        return ConversationEntry::line(boxingText(game, firstEntry + 1), boxer, "blue");
    return ConversationEntry::line(boxingText(game, firstEntry + 2), boxer, "red");
}

// Makes the opponent the selected figure, with marker and relation panel, just before the boxing
// button appears. Does nothing if he was not created.
void selectOpponent(Game& game) {
    SceneGrp& scene = game.sceneGrp;
    const CharFigurePtr opponent = scene.boxer2;
    if (!opponent) return;
    scene.currentSelectedChar = opponent;
    createSelectMarker(game, *opponent, "y");
    showTopRelationGrp(game, *opponent);
}

void prepareTheFight(Game& game) {
    SceneGrp& scene = game.sceneGrp;
    say(game, scene.mainChar, boxingText(game, 12), "blue");
    // The fighters' lines are fixed here, not when they play, so a later change to the drugged or
    // bribed lists would not alter them.
    std::vector<ConversationEntry> queue{fighterSays(game, scene.boxer1, 13), fighterSays(game, scene.boxer2, 16)};
    if (watching(game)) {
        const int backed = game.data.weeklyReset.boxingInfo.playerBetWho;
        const int number = fighterNumber(game, backed);
        std::string line = fill(boxingText(game, 19), placeholder::kWhichBoxer, backed);
        // An unfilled slot gives an empty name instead of a roster lookup with number 0.
        line = fill(std::move(line), placeholder::kBoxerName, number ? game.roster.prisoner(number).charStats.name : "");
        queue.push_back(ConversationEntry::line(line, scene.mainChar, "blue"));
    } else {
        // When the player fights, the last entry offers the boxing button in place of a line about
        // a bet.
        queue.push_back(ConversationEntry::function([](Game& g) {
            selectOpponent(g);
            showActionButtons(g, ButtonRow{"boxing"});
        }));
    }
    scene.conversationArray = std::move(queue);
    scene.conversationNum = 1;
    // Clears the selection made while the ring was built, so that the talk runs without one;
    // selectOpponent sets it again at the end.
    deselectChar(game);
    showActionButtons(game, ButtonRow{"continue"});
    startCheering(game, "cheer2");
}

CharFigurePtr placeFighter(Game& game, int number, double x, const char* facing) {
    return createChar(game, CharWho::inmate(number), {.x = x, .y = game.sceneGrp.bgY - kAboveCentre, .facing = facing});
}

void buildBoxingNight(Game& game, const std::shared_ptr<platform::Image>& front) {
    SceneGrp& scene = game.sceneGrp;
    changeMusic(game, "music_boxing");
    scene.barSettled = true;
    // A bet turns the night into a watched one. This has to come before the first call to watching
    // below, which decides who stands in the ring.
    if (game.data.weeklyReset.boxingInfo.playerBetWho > 0) scene.currentEvent = "watchBoxing";
    scene.allCharClickable = false;

    const double y = scene.bgY - kAboveCentre;
    if (watching(game)) {
        // The figure in slot 1 is an inmate on a watched night; otherwise the player takes that
        // corner himself.
        scene.boxer1 = placeFighter(game, fighterNumber(game, 1), kFighter1X, "left");
    } else {
        scene.boxer1 = placeMainChar(game, {.x = kFighter1X, .y = y, .facing = "left"});
    }
    scene.boxer2 = placeFighter(game, fighterNumber(game, 2), kFighter2X, "right");
    if (!watching(game)) scene.currentSelectedChar = scene.boxer2;

    // The crowd is drawn before the cheat is decided, and both use random numbers, so swapping the
    // two lines would change the sequence.
    const std::vector<int> crowd = drawCrowd(game);
    decideTheCheat(game);
    for (std::size_t i = 0; i < crowd.size(); ++i) createChar(game, CharWho::inmate(crowd[i]), {.x = kCrowdX[i], .y = y});
    // As a watcher the player stands apart from the crowd's places, which end at 60 on the left
    // and begin at 260 on the right.
    if (watching(game)) placeMainChar(game, {.x = kWatcherX, .y = y});
    game.dispatch.eventLock = true;

    for (const CharFigurePtr& boxer : {scene.boxer1, scene.boxer2})
        if (boxer) dressForTheRing(*boxer);
    // Collects those who may cheer: everyone placed except the two fighters, so a watching player
    // is among them. It must follow the placing and come before the talk or walkover, because
    // cheering stops at once on an empty list.
    scene.charTalkArray.clear();
    for (const CharFigurePtr& figure : scene.allCharArray)
        if (figure && figure != scene.boxer1 && figure != scene.boxer2) scene.charTalkArray.push_back(figure);

    // The player is not checked when he fights, so first stays 0 and a walkover then can only be
    // the opponent's.
    const int first = watching(game) ? cannotFight(game, fighterNumber(game, 1)) : 0;
    const int second = cannotFight(game, fighterNumber(game, 2));
    if (first || second) walkover(game, first, second);
    else prepareTheFight(game);
    // The front layer was inserted before the figures, so it has to be raised again once they all
    // stand.
    front->toFront();
}

std::string roofTopLine(const Game& game, int entry) { return game.texts.text("escapeD", "roofTop", entry); }

// The helicopter's rope hangs over the roof: the party walks in behind the
// front layer and the rope, and "continue" lets the player send them up.
void waitForTheHelicopter(Game& game, const std::shared_ptr<platform::Image>& front) {
    SceneGrp& scene = game.sceneGrp;
    scene.escapeAction = "helicopter";
    scene.skillButtonArrays = {"continue"};
    // The rope is hung before the party is created because scene.rope is handed over below as the
    // second object to keep in front.
    hangRope(game, kHelicopterRopeHeight, kRopeX, scene.bgY - kHelicopterRopeAboveCentre);
    scene.mainCharSkillArray = {"deselect", "helicopter"};
    scene.charSkillArray = {"deselect", "helicopter"};
    // The party arrives with events locked. This entry runs on "continue", lifts the lock, sets
    // the hint text and shows the location row with the helicopter skill.
    scene.conversationArray = std::vector{ConversationEntry::function([](Game& g) {
        SceneGrp& s = g.sceneGrp;
        s.skillButtonArrays_t = roofTopLine(g, 2);
        g.dispatch.eventLock = false;
        s.allCharClickable = true;
        showLocationRow(g);
    })};
    scene.conversationNum = 1;
    stageHooks(game).createEscaptist(game, {.x = kHelicopterStartX, .y = scene.bgY - kHelicopterStartAboveCentre,
                                      .delayTalk = arrivalLine("roofTop", 1),
                                      .toFront = front, .toFront2 = scene.rope});
}

// A rope down the outer wall: the party comes in rain coats to climb down.
void climbDownTheWall(Game& game) {
    // Unlike the helicopter, this way out queues no entry: the rope button is set directly, and
    // the party starts at the right, x 340, away from the rope at 150.
    SceneGrp& scene = game.sceneGrp;
    scene.escapeAction = "rope";
    scene.skillButtonArrays = {"rope"};
    game.table.changeCloth = "rainCoat";
    hangRope(game, kWallRopeHeight, kRopeX, scene.bgY + kWallRopeBelowCentre);
    stageHooks(game).createEscaptist(game, {.x = kWallStartX, .y = scene.bgY - kWallStartAboveCentre,
                                      .delayTalk = arrivalLine("roofTop", 3),
                                      .wearRainCoat = true});
}

// In an escape the next step's mission decides the way off the roof.
void buildEscapeVariant(Game& game, const std::shared_ptr<platform::Image>& front) {
    SceneGrp& scene = game.sceneGrp;
    game.dispatch.eventLock = true;
    scene.allCharClickable = true;
    scene.barSettled = true;
    // Another mission than the two below sets no action and no party; the front layer is still
    // raised.
    const std::string mission = escapeStepRequirement(game, 1, 1);
    if (mission == "helicopter") waitForTheHelicopter(game, front);
    // The else belongs to the rope test alone, so the helicopter case raises the front layer here
    // as well. With the rope it stays where it is.
    if (mission == "rope") climbDownTheWall(game);
    else front->toFront();
}

// The roof in two layers: the back picture and the front one over the figures.
void buildRoofTop(Game& game) {
    SceneGrp& scene = game.sceneGrp;
    setLocationName(game, "roofTop");
    putBackground(game, scene.whichScene + "2.png");
    auto front = std::make_shared<platform::Image>(scene.whichScene + "1.png", kContentWidth, kContentHeight);
    front->x = kContentWidth / 2;
    front->y = scene.bgY;
    // Inserted before any figure exists; the builders below get the pointer so they can raise it
    // afterwards.
    scene.layer->insert(front);
    // The button of a boxing night; both escape ways replace it with their own.
    scene.skillButtonArrays = {"boxing"};
    if (game.table.escapingNow) buildEscapeVariant(game, front);
    else buildBoxingNight(game, front);
}

}  // namespace

void registerRoofTop(LocationTable& table) { table.add(scenes::kRoofTop, buildRoofTop); }

}  // namespace game
