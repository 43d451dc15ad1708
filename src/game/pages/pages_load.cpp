/*
 * Wires the pages into the game at load: the list kinds, the stats page hook and the entries of
 * the back key. An entry pairs a test of whether its case is on screen with the action the key
 * then takes, and there is one chain for the running game and one for the main menu. Most actions
 * do not close things themselves but press the close button or send the touch a player would, so
 * the key and the finger run the same code. attachBackKey then lets key events reach those chains
 * until detachBackKey.
 */
#include "game/pages/pages_load.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "game/figure/walk_arrow.h"
#include "game/game.h"
#include "game/interface/blockers.h"
#include "game/interface/command_button.h"
#include "game/interface/outcome_panel.h"
#include "game/pages/back_key.h"
#include "game/pages/inventory_lists.h"
#include "game/pages/job_boards.h"
#include "game/pages/list_page.h"
#include "game/pages/menu_page.h"
#include "game/pages/parole_page.h"
#include "game/pages/player_pages.h"
#include "game/pages/shop_lists.h"
#include "game/pages/stats_page.h"
#include "game/roll/roll_hooks.h"
#include "game/rules/tables/texts.h"
#include "platform/runtime.h"

namespace game {

namespace {

// The bar's commands that the back key presses, in the order tried.
constexpr std::array<std::string_view, 5> kBackCommands = {"deselect", "back", "deselect2", "continue", "back2"};
constexpr int kLeaveQuestion = 16;
constexpr int kLeaveAnswer = 17;
constexpr int kStayAnswer = 18;

// A handle alone is not enough: the native side is asked too, so an alert that has already gone
// does not take the key.
bool alertOpen(Game& game) { return game.alertPop && game.runtime.native().isOpen(game.alertPop); }

void cancelAlert(Game& game) {
    game.runtime.native().cancelAlert(game.alertPop);
    // The handle is cleared so that later presses see no alert.
    game.alertPop = {};
}

// A popup of the item page's slot closes by a tap on its backdrop.
void closeItemPopup(Game& game) {
    const auto backdrop = game.itemPageGrp.blocker;
    // A popup without a backdrop stays open, and the key press has no effect on it.
    if (!backdrop) return;
    // Only the end of a touch is sent, with the backdrop as its target, so the popup closes
    // through the backdrop's own touch handler.
    platform::TouchEvent ended{.phase = platform::TouchPhase::ended, .target = backdrop};
    backdrop->dispatchTouch(ended);
}

// Taps the open outcome panel away once it is ready for it.
void closeOutcomePanel(Game& game) {
    const auto blocker = blockerIn(game);
    // Until the blocker accepts clicks the press is dropped, so the key cannot skip the panel
    // sooner than a tap could.
    if (!blocker || !blocker->canClick) return;
    platform::TouchEvent ended{.phase = platform::TouchPhase::ended, .target = blocker};
    closeOutCome_f(game, ended);
}

// Returns the first button in the bar's order whose command is in kBackCommands, or null. The
// button still belongs to the bar, so the pointer must not be kept after the bar is rebuilt.
CommandButton* barBackButton(Game& game) {
    for (const auto& button : game.btmNavGrp.buttonGrp)
        if (std::find(kBackCommands.begin(), kBackCommands.end(), button->whichButton) != kBackCommands.end())
            return button.get();
    return nullptr;
}

void pressBarBackButton(Game& game) {
    CommandButton* button = barBackButton(game);
    if (!button) return;
    // Marks the button as clicked before its command runs, since the command may rebuild the bar
    // and leave the pointer dangling.
    button->isClicked = true;
    pressCommandButton(game, *button);
}

void askToLeave(Game& game) {
    const Texts& texts = game.texts;
    // Button 1 is the leave answer, the first label in the list. Any other result leaves the game
    // running.
    showAlertPop(game, "Vellstone", texts.text("menuPage", kLeaveQuestion),
                 {texts.text("menuPage", kLeaveAnswer), texts.text("menuPage", kStayAnswer)}, [&game](int button) {
                     if (button == 1) game.runtime.native().quit();
                 });
}

void openMenu(Game& game) { createMenuPage(game); }

// The cases both chains have.
const BackKeyEntry kAlert{.name = "alert", .applies = alertOpen, .press = cancelAlert, .waitsForBlockers = false};
// Shared by both chains, as the in-game menu and the main menu's popups use the same menuPage
// slot.
const BackKeyEntry kMenuPopup{.name = "menuPopup", .applies = [](Game& g) { return g.menuPage != nullptr; },
                              .press = [](Game& g) { pressClose(g.menuPage->b_no); }};
const BackKeyEntry kItemPopup{.name = "itemPopup", .applies = [](Game& g) { return g.itemPageGrp.group != nullptr; },
                              .press = closeItemPopup};
const BackKeyEntry kFullScreenPage{.name = "fullScreenPage",
                                   .applies = [](Game& g) { return g.skillPageGrp != nullptr; },
                                   .press = [](Game& g) { pressClose(g.skillPageGrp->b_no); }};

bool always(Game&) { return true; }

// Each case goes into its own InGameBack slot. The parole page's slot is filled separately by
// registerParolePageBackKey.
void registerInGame(Game& game) {
    registerBackKey(game, InGameBack::alert, kAlert);
    registerBackKey(game, InGameBack::outcomePanel,
                    {.name = "outcomePanel", .applies = [](Game& g) { return g.outComeGrp.group != nullptr; },
                     .press = closeOutcomePanel, .waitsForBlockers = false});
    // The back key does nothing while a coach mark lights a panel.
    registerBackKey(game, InGameBack::tutorialOverlay,
                    {.name = "tutorialOverlay",
                     .applies = [](Game& g) { return g.tutorialGrp != nullptr || g.tutorialGrp2 != nullptr; },
                     .waitsForBlockers = false});
    registerBackKey(game, InGameBack::menuPopup, kMenuPopup);
    registerBackKey(game, InGameBack::itemPopup, kItemPopup);
    registerBackKey(game, InGameBack::fullScreenPage, kFullScreenPage);
    // The test and the press each look the button up, so the press works on the bar as it is at
    // that moment.
    registerBackKey(game, InGameBack::actionBar,
                    {.name = "actionBar", .applies = [](Game& g) { return barBackButton(g) != nullptr; },
                     .press = pressBarBackButton, .waitsForBlockers = false});
    // This case applies at all times, so a press that no other case takes opens the menu.
    registerBackKey(game, InGameBack::otherwise,
                    {.name = "menu", .applies = always, .press = openMenu, .waitsForBlockers = false});
}

void registerMainMenu(Game& game) {
    registerBackKey(game, MainMenuBack::menuPopup, kMenuPopup);
    registerBackKey(game, MainMenuBack::popupOverPage, kItemPopup);
    registerBackKey(game, MainMenuBack::fullScreenPage, kFullScreenPage);
    registerBackKey(game, MainMenuBack::alert, kAlert);
    registerBackKey(game, MainMenuBack::walkArrow,
                    {.name = "walkArrow",
                     .applies = [](Game& g) { return g.sceneGrp.b_walk_left && !g.sceneGrp.b_walk_left->isRemoved(); },
                     .press = [](Game& g) {
                         const auto arrow = g.sceneGrp.b_walk_left;
                         // An arrow without a handler makes the press do nothing.
                         if (const auto press = arrow->my_f) press(g, *arrow);
                     }});
    // The main menu's last resort asks before quitting instead of opening a menu.
    registerBackKey(game, MainMenuBack::otherwise,
                    {.name = "leaveQuestion", .applies = always, .press = askToLeave, .waitsForBlockers = false});
}

}  // namespace

void loadPages(Game& game) {
    registerHallOfFameList(game);
    registerShopLists(game);
    registerInventoryLists(game);
    registerJobBoards(game);
    registerInGame(game);
    registerParolePageBackKey(game);
    registerMainMenu(game);
    loadPlayerPages(game);
    // The roll code opens the stats page through this hook, so it need not include the pages.
    rollHooks(game).createStatsPage.install(createStatsPage);
}

// The handle kept in backKeys is the only way to remove the listener, so each attach needs its
// detach before the next one. The listener holds the game by reference and must be taken off
// before the game is destroyed.
void attachBackKey(Game& game) {
    game.backKeys.listener =
        game.runtime.input().addKeyListener([&game](const platform::KeyEvent& event) { return onBackKey(game, event); });
}

void detachBackKey(Game& game) { game.runtime.input().removeKeyListener(game.backKeys.listener); }

}  // namespace game
