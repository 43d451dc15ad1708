/*
 * Opens the roll panel for one action and puts up what belongs to it: reels, title and status
 * lines, target bar, portrait, description, required tools and bonus list. createRollDiceGrp first
 * stores the new panel in game.rollDiceGrp with its action and argument, and panelSituation then
 * derives the turn and contested action that the texts, target and side panels use. The panel
 * starts above the top bar and slides down; the action bar stays cleared until the slide
 * completes. A two-sided roll uses two panels in turn, "spin" for the opponent and then the
 * contested action with item "spin" for the player.
 */
#include "game/roll/roll_panel.h"

#include <algorithm>

#include "game/bar/action_bar.h"
#include "game/core/scene_ids.h"
#include "game/game.h"
#include "game/roll/roll_hooks.h"
#include "game/interface/bars.h"
#include "game/interface/blockers.h"
#include "game/interface/command_button.h"
#include "game/interface/multi_line_text.h"
#include "game/rules/logic/checks.h"
#include "game/rules/logic/roll_bonus.h"
#include "game/rules/logic/roll_target.h"
#include "game/rules/tables/game_table.h"
#include "game/rules/tables/texts.h"
#include "game/roll/description_panel.h"
#include "game/roll/panel_situation.h"
#include "game/roll/roll_panel_texts.h"
#include "game/roll/spin_box.h"
#include "game/shell/sounds.h"
#include "game/interface/head_photo.h"
#include "game/figure/char_figure.h"
#include "platform/input.h"
#include "platform/runtime.h"

namespace game {

namespace {

constexpr double kPaperWidth = kContentWidth;
constexpr double kPaperHeight = 100;
// As much as the paper's height, so the panel starts one full height above its resting place.
constexpr double kAboveTopBar = -100;
constexpr double kTitleY = -38;
constexpr double kSecondY = -21;
constexpr double kStatusY = -5;
constexpr double kBarY = 14;
constexpr double kPortraitX = 118;
constexpr double kPortraitY = -12;
constexpr double kPortraitScale = 0.8;
constexpr double kTwoSidedShift = -28;
constexpr double kWidestSecondLine = 320;
constexpr double kSqueezedSecondLine = 310;
constexpr double kSlideMs = 500;
constexpr double kRelationLiftMs = 300;
constexpr double kDelayAfterLiftMs = 200;
constexpr double kDelayMs = 100;
constexpr int kLastFightTutorialStep = 3;
const platform::Color kRed{1, 0, 0, 1};

double topBarY(const Game& game) { return game.topNavGrp.group ? game.topNavGrp.group->y : 0; }

std::shared_ptr<platform::Text> addLine(RollDiceGrp& panel, const std::string& text, const char* font, double size,
                                        double y) {
    auto line = panel.insert(std::make_shared<platform::Text>(text, font, size));
    line->y = y;
    return line;
}

// Takes the contested action, not "spin". An action without an entry in the table gives an empty
// list.
std::vector<std::string> reelStats(const Game& game, const std::string& action) {
    if (action == "digTunnel") return {"str"};
    const auto* stats = findIn(game.table.spinStats, action);
    return stats ? *stats : std::vector<std::string>{};
}

// Decided by the panel's own action, so the opponent's turn shows its label whatever is contested.
// The target appears only in the last case.
std::string statusLine(const Game& game, const RollDiceGrp& panel, int target) {
    if (panel.currentAction == "spin") return game.texts.text("rollDice", "rollNum");
    if (panel.currentAction == "digTunnel") return game.texts.text("commonWord", "progress") + ":";
    return fill(game.texts.text("rollDice", "rollAbove"), placeholder::kNumber, target);
}

// The person whose portrait stands on a two-sided panel, and whose page a tap opens.
struct Roller {
    CharFigurePtr figure;  // none: the player
    bool tapOpensPage = false;
};

// In a watched boxing match the opponent's turn shows boxer1 and the player's turn boxer2, both
// with a page. Otherwise the player's turn has no figure, which addPortrait takes to mean the
// player's own head.
Roller twoSidedRoller(const Game& game, const RollSituation& situation) {
    const SceneGrp& scene = game.sceneGrp;
    const bool watching = situation.eventIs("watchBoxing");
    if (situation.turn == RollTurn::opponent) {
        if (watching) return {scene.boxer1, true};
        if (situation.eventIs("gangTable")) return {scene.gangTableChar, true};
        return {scene.currentSelectedChar, true};
    }
    if (watching) return {scene.boxer2, true};
    return {nullptr, false};
}

// Opens the page of the figure whose roll the panel shows (a boxer, the
// table's prisoner or the opponent), not always the selected one.
bool onPanelTouch(Game& game, const platform::TouchEvent& event, const std::weak_ptr<CharFigure>& roller) {
    // The page opens only when a character is selected, no blocker is up and the bottom bar has
    // buttons, which also rules out taps during the slide-in while the bar is cleared. The touch
    // is answered with true in every case.
    if (event.phase == platform::TouchPhase::ended && game.sceneGrp.currentSelectedChar && !anyBlocker(game) &&
        !game.btmNavGrp.buttonGrp.empty()) {
        const auto figure = roller.lock();
        // The figure may have been destroyed or taken off the scene while the panel was open.
        if (!figure || figure->isRemoved()) return true;
        playSound(game, "mouseUp");
        rollHooks(game).createPrisonerInfoPage(game, *figure);
    }
    return true;
}

void addPortrait(Game& game, RollDiceGrp& panel, const Roller& roller) {
    const HeadPhoto who = roller.figure ? HeadPhoto{.head = std::to_string(roller.figure->charNum), .isStaff = roller.figure->isGuard}
                                        : HeadPhoto{.head = std::to_string(game.data.charInfos.head)};
    const auto photo = panel.insert(makeHeadPhoto(game, who));
    photo->x = kPortraitX;
    photo->y = kPortraitY;
    photo->xScale = photo->yScale = kPortraitScale;
    if (roller.tapOpensPage)
        panel.addTouchListener([&game, figure = std::weak_ptr<CharFigure>(roller.figure)](platform::TouchEvent& event) {
            return onPanelTouch(game, event, figure);
        });
}

// Colours the wrapped lines, not sentences of the source text, so "first line" depends on where
// the text was broken. An empty block is left alone, since front() needs a line.
void tintDescription(platform::Group& text, const PanelDescription& description) {
    const auto& lines = text.children();
    if (lines.empty()) return;
    auto tint = [](const platform::NodePtr& line, platform::Color colour) { line->fill = colour; };
    switch (description.colours) {
    case LineColours::black: break;
    case LineColours::allRed: multiTextColor(text, 1, 0, 0); break;
    case LineColours::firstLineRed: tint(lines.front(), kRed); break;
    case LineColours::allButFirstBlue:
        // The whole block is tinted first and its first line then set back to black; the reverse
        // order would lose the black.
        multiTextColor(text, 0, 0, 1);
        tint(lines.front(), {0, 0, 0, 1});
        break;
    case LineColours::allButFirstRed:
        multiTextColor(text, 1, 0, 0);
        tint(lines.front(), {0, 0, 0, 1});
        break;
    }
    // Comes after the switch, so blue replaces the earlier colour on the lines this call tints.
    if (description.costLine) multiTextColor(text, 0, 0, 1, true);
}

// The request carries a text and no data, which makes it a text panel and guarantees the
// descriptionText dereferenced below.
void addDescription(Game& game, const PanelDescription& description) {
    removeSidePanel(game.descriptionGrp);
    game.descriptionGrp = createDescriptionGrp(
        game, {.titlePicture = game.texts.picture(description.tips ? "t_tips.png" : "t_description.png"),
               .position = kPanelTop,
               .text = description.text});
    tintDescription(*game.descriptionGrp->descriptionText, description);
}

// The lock pick's tools, by the door.
ItemsData lockPickTools(const Game& game) {
    // Two tools at the execution room's door, one in the sick bay, and two long nails elsewhere.
    // No second part is given, so the panel shows no cost line.
    const std::string& scene = game.sceneGrp.whichScene;
    if (scene == scenes::kExecutionRoomDoor) return {{{"nailCutter", 1}, {"chemical", 2}}};
    if (scene == scenes::kSickBay) return {{{"nailCutter", 1}}};
    return {{{"longNail", 2}}};
}

// The turn selects the rule that chooses the list, while the choice's holder selects the slot.
// When there is no choice, or the table has no list for its key, neither slot is touched.
void addBonusPanel(Game& game, const RollSituation& situation) {
    const auto choice = situation.turn == RollTurn::opponent ? opponentBonusChoice(game, situation)
                                                             : playerBonusChoice(game, situation);
    if (!choice) return;
    const BonusList* list = findIn(game.table.bonus, choice->key);
    if (!list) return;
    auto& slot = choice->holder == BonusHolder::opponent ? game.opponentBonusGrp : game.playerBonusGrp;
    removeSidePanel(slot);
    slot = createDescriptionGrp(
        game, {.titlePicture = game.texts.picture(choice->titlePicture + ".png"), .data = *list, .position = kPanelBtm});
}

bool hasKillSkill(Game& game) { return checkSkill(game, "killer", true) || checkSkill(game, "shaolinKungfu", true); }

// The row the bar shows when the panel has slid in, with the commands re-targeted by position.
struct PanelRow {
    // Retarget positions count from 1, in the order of the row.
    ButtonRow row;
    std::vector<std::pair<int, std::string>> retarget;
};

// Picks the row from action and item. It is not a pure lookup: for a kill or an assassination on
// the player's turn it also clears the selected weapon.
PanelRow panelRow(Game& game, const RollDiceGrp& panel) {
    SceneGrp& scene = game.sceneGrp;
    const std::string& action = panel.currentAction;
    if (panel.currentItem == "spin") {
        // When the action is itself the current event, it is offered directly, without choosing a
        // weapon.
        const bool answersEvent = scene.currentEvent == action;
        if ((action == "kill" || action == "assassinate") && !answersEvent) {
            scene.selectedWeapon.reset();
            // An escape needs no weapon: the kill can go on without one.
            if (hasKillSkill(game) || scene.currentEvent || game.table.escapingNow)
                return {{"selectWeapon", action}, {}};
            return {{"selectWeapon"}, {}};
        }
        return {{action}, {}};
    }
    if (action == "kidnap" || action == "kidnap2") return {{"selectWeapon"}, {}};
    if (action == "spin") {
        const std::string contested = panel.nextAction.value_or("");
        // For contested "boxing" the buttons are built as "back" and "boxing", then carry the
        // commands "boxing1" and "spin". The look comes from the row and the command from the
        // retargeting.
        PanelRow row{{"back", contested}, {{2, "spin"}}};
        if (contested == "boxing") row.retarget.emplace_back(1, "boxing1");
        else if (scene.currentEvent == "gangTable") row.retarget.emplace_back(1, "gangTable");
        return row;
    }
    // A stake of 50 builds the button "price50", while the first button carries the action as its
    // command.
    if (action == "gamble" || action == "cheat")
        return {{"back", "price" + std::to_string(game.table.gambleHowMuch)}, {{1, action}}};
    if (action == "steal") return {{"cancel", panel.currentItem.value_or("")}, {}};
    if (action == "digTunnel") return {{"back", "digTunnel", "petCreeper"}, {{1, "digTunnel"}, {2, "digTunnel2"}}};
    return {{"back", action}, {}};
}

void showPanelRow(Game& game, const RollDiceGrp& panel) {
    const PanelRow row = panelRow(game, panel);
    showActionButtons(game, row.row);
    // showActionButtons must have built the buttons before their commands are replaced. A position
    // beyond the built row is skipped.
    auto& buttons = game.btmNavGrp.buttonGrp;
    for (const auto& [position, command] : row.retarget)
        if (position >= 1 && static_cast<std::size_t>(position) <= buttons.size())
            buttons[static_cast<std::size_t>(position - 1)]->whichButton = command;
}

// A visible relation panel is lifted away first. Its lift takes 300 ms and the roll panel starts
// after 200, so the two overlap briefly; without it the wait is 100 ms.
void slideIn(Game& game, const std::shared_ptr<RollDiceGrp>& panel) {
    auto& transitions = game.runtime.transitions();
    TopRelationGrp& top = game.topRelationGrp;
    double delay = kDelayMs;
    if (top.group && top.group->isVisible) {
        transitions.cancel(top.tran1);
        top.tranSpd = kRelationLiftMs;
        top.tran1 = transitions.to(top.group, {.y = topBarY(game) + kAboveTopBar, .time = kRelationLiftMs,
                                               .easing = platform::Easing::outQuad});
        delay = kDelayAfterLiftMs;
    }
    panel->tran1 = transitions.to(panel, {.y = topBarY(game),
                                          .time = panel->tranSpd,
                                          .delay = delay,
                                          .easing = platform::Easing::outQuad,
                                          .onComplete = [&game](const platform::NodePtr& slid) {
                                              // If the panel was closed or replaced during the
                                              // slide, its row must not appear over the newer one.
                                              if (game.rollDiceGrp == slid) showPanelRow(game, *game.rollDiceGrp);
                                          }});
}

// Recognises the turn by comparing the shown line with the texts. The opponent's line clears a
// step from 1 to 3 and leaves other values; the player's line calls the tutorial only at step 3.
// An unset step does neither.
void fightTutorialHooks(Game& game, const std::string& turn) {
    std::optional<int>& step = game.data.tutorialRoll2;
    if (turn == game.texts.text("rollDice", "oppTurn") && step && *step >= 1 && *step <= kLastFightTutorialStep)
        step.reset();
    else if (turn == game.texts.text("rollDice", "playerTurn") && step == kLastFightTutorialStep)
        rollHooks(game).createTutorialRoll_f2(game);
}

}  // namespace

// The meaning of argument depends on action. ("spin", "boxing") stores "boxing" as nextAction,
// "digTunnel" stores it as the tunnel, and other actions store it as currentItem, where "spin"
// marks the player's turn and another value is the item used.
void createRollDiceGrp(Game& game, const std::string& action, std::optional<std::string> argument, bool editBack) {
    game.sceneGrp.allCharClickable = false;
    clearActionButtons(game);
    const bool opponentsTurn = action == "spin";
    auto panel = game.runtime.stage().insert(std::make_shared<RollDiceGrp>());
    game.rollDiceGrp = panel;
    panel->tranSpd = kSlideMs;
    panel->topNav = panel->insert(std::make_shared<platform::Image>(
        opponentsTurn ? "topNavPaper4.png" : "topNavPaper2.png", kPaperWidth, kPaperHeight));
    panel->x = kContentWidth / 2;
    panel->y = topBarY(game) + kAboveTopBar;
    panel->editBackButton = editBack;
    panel->currentAction = action;
    if (opponentsTurn) panel->nextAction = argument;
    else if (action == "digTunnel") panel->digTunnel = argument;
    else panel->currentItem = argument;

    // Reads the panel back through game.rollDiceGrp, so the slot, the action and the argument must
    // all be set before this call.
    const RollSituation situation = panelSituation(game);
    const bool twoSided = situation.turn != RollTurn::solo;
    if (situation.turn == RollTurn::player && (action == "persuade" || action == "takeFood" || action == "takeDesert"))
        panel->editBackButton = true;
    // On the opponent's turn the panel notes that persuading was reached from "recruit"; when the
    // turn passes, finish copies the note to the player's panel.
    if (opponentsTurn && situation.action == "persuade" && game.dispatch.prevButton == "recruit")
        panel->persuadFor = "recruit";

    createSpinBoxGrp(game, reelStats(game, situation.action));
    const PanelTexts texts = panelTexts(game, situation);
    const int target = rollTarget(game, situation);
    panel->myDescription = addLine(*panel, texts.title, kMyFont2, 16, kTitleY);
    // A two-sided roll shows whose turn it is here, in place of the second line from the texts.
    const std::optional<std::string> second = twoSided ? std::optional(turnLine(game, situation)) : texts.second;
    if (second) {
        panel->myDescription2 = addLine(*panel, *second, kMyFont, 13, kSecondY);
        const double width = panel->myDescription2->width();
        // Lines up to 320 wide keep their size; a wider one is squeezed to 310, so a width of 400
        // gets an xScale of 0.775.
        if (width > kWidestSecondLine) panel->myDescription2->xScale = kSqueezedSecondLine / width;
        if (twoSided) panel->toBlink = panel->myDescription2;
    }
    panel->barStatus_t = addLine(*panel, statusLine(game, *panel, target), kMyFont2, 12, kStatusY);
    panel->barStatus_t->fill = kRed;
    panel->rollBar = createStatBar(*panel, "bar_yellow.png", 0, kBarY, target, 0, true);
    panel->rollBar->showZero = opponentsTurn;
    if (panel->digTunnel) {
        // A tunnel without recorded progress starts at 0. The bar is updated after this so that it
        // shows the stored value.
        const int* progress = findIn(game.data.digTunnel, *panel->digTunnel);
        panel->myRollNum = progress ? *progress : 0;
    }
    updateStatBar(game, *panel->rollBar, panel->myRollNum, true);
    if (twoSided) {
        // Makes room for the portrait on the right. The lines and the bar are moved one by one so
        // that the paper, also a child of the panel, stays in place.
        for (const platform::NodePtr& line : {platform::NodePtr(panel->myDescription), platform::NodePtr(panel->myDescription2),
                                             platform::NodePtr(panel->barStatus_t), platform::NodePtr(panel->rollBar)})
            if (line) line->x += kTwoSidedShift;
        addPortrait(game, *panel, twoSidedRoller(game, situation));
    }

    if (texts.description) addDescription(game, *texts.description);
    if (action == "lockPick") {
        // The previous tools panel is removed before its slot is overwritten, or its node would
        // stay in the scene.
        removeSidePanel(game.itemRequiredGrp);
        game.itemRequiredGrp = createDescriptionGrp(
            game, {.titlePicture = game.texts.picture("t_itemsRequired.png"), .data = lockPickTools(game), .position = kPanelTop});
    }
    addBonusPanel(game, situation);

    slideIn(game, panel);
    showSpinBoxGrp(game);
    // Set only for a two-sided roll. startBlinking receives just the game, so the line to blink,
    // the count and the flag are put on the panel first.
    if (panel->toBlink) {
        panel->blinkCount = 1;
        panel->toCancel = true;
        startBlinking(game);
    }
    if (second && twoSided) fightTutorialHooks(game, *second);
}

}  // namespace game
