/*
 * Builds the two modes of the in-game menu on the shared popup: the plain menu and the quit
 * question. Moving between them goes through closeAs, which notes on the open popup what should
 * follow and starts its closing; when the slide ends, reopen reads those notes and calls
 * createMenuPage again. The sound toggles act in place and leave the popup open.
 */
#include "game/pages/menu_page.h"

#include "game/game.h"
#include "game/pages/pages_hooks.h"
#include "game/pages/back_key.h"
#include "game/pages/menu_popup.h"
#include "game/rules/tables/texts.h"
#include "game/shell/settings.h"
#include "game/shell/sounds.h"
#include "platform/runtime.h"

namespace game {

namespace {

constexpr double kCentreX = kContentWidth / 2;
constexpr double kCentreY = kContentHeight / 2;
constexpr double kToggleY = 255;
constexpr double kMusicX = kCentreX - 40;
constexpr double kSoundX = kMusicX + 75;
constexpr double kAnswerY = kCentreY + 40;
constexpr int kRefusal = 14;
constexpr int kQuitQuestion = 15;

// The guide pages: one for the Chinese texts, one for every other language.
constexpr const char* kGuideChinese = "https://github.com/quarnel/quarnel/wiki/zh";
constexpr const char* kGuide = "https://github.com/quarnel/quarnel/wiki";

// isQuit wins when both flags are set; with neither set, nothing opens again.
void reopen(Game& game, const MenuPopup& closed) {
    if (closed.isQuit) createMenuPage(game, nullptr, true);
    else if (closed.isRemake) createMenuPage(game);
}

void closeAs(Game& game, bool quit, bool remake) {
    if (!game.menuPage) return;
    game.menuPage->isQuit = quit;
    game.menuPage->isRemake = remake;
    closeMenuPage_f(game, nullptr);
}

// The new value stays in force even when saving it fails; the player then gets an alert.
void toggle(Game& game, int position, double value) {
    game.musicSetting[position] = value;
    applySoundSettings(game);
    if (!saveMusicSetting(game)) showSaveFailedAlert(game);
}

void fillMenu(Game& game, MenuPopup& popup) {
    addMenuPicture(game, popup, "b_brennow", game.texts.picture("b_brennow.png"), 175, 65, kCentreX, 190,
                   [](Game& game) { game.runtime.native().openUrl(guideAddress(game.language)); });
    const auto watch = [](const CommandButtonPtr& button) { return platform::NodeWatch(button); };
    // Both icons of a pair stand on one spot, and a tap writes the opposite of the icon's name:
    // musicOn writes 0, musicOff writes 1.
    game.soundToggles = {
        .musicOn = watch(addMenuIcon(game, popup, "musicOn", kMusicX, kToggleY, [](Game& g) { toggle(g, kMusicOn, 0); })),
        .musicOff = watch(addMenuIcon(game, popup, "musicOff", kMusicX, kToggleY, [](Game& g) { toggle(g, kMusicOn, 1); })),
        .soundOn = watch(addMenuIcon(game, popup, "soundOn", kSoundX, kToggleY, [](Game& g) { toggle(g, kSoundOn, 0); })),
        .soundOff = watch(addMenuIcon(game, popup, "soundOff", kSoundX, kToggleY, [](Game& g) { toggle(g, kSoundOn, 1); })),
    };
    addMenuIcon(game, popup, "quitGame", kMusicX, kToggleY + 75, [](Game& g) {
        playSound(g, "pageFlip");
        closeAs(g, true, false);
    });
    applySoundSettings(game);
}

void backToMenu(Game& game) { closeAs(game, false, true); }

// With neither flag set the popup closes for good. The return to the main menu starts at once,
// without waiting for the slide.
void quitToMainMenu(Game& game) {
    closeAs(game, false, false);
    pagesHooks(game).returnToMainMenu(game);
}

void fillQuitQuestion(Game& game, MenuPopup& popup) {
    const auto backToMenuControl = [&game](const platform::TouchEvent* event) {
        if (!event || event->phase == platform::TouchPhase::ended) backToMenu(game);
        return true;
    };
    // Changes what the back key does, not the tap: the control's touch listener keeps its own copy
    // of the close given to openMenuPopup.
    popup.b_no->my_f = backToMenuControl;
    // While rollDiceGrp is set or the escape map is open, quitting is refused and the lone answer
    // leads back to the menu.
    if (game.rollDiceGrp || pagesHooks(game).escapeMapOpen(game)) {
        addMenuQuestion(game, popup, game.texts.text("menuPage", kRefusal));
        addMenuIcon(game, popup, "no", kCentreX, kAnswerY, backToMenu);
        return;
    }
    addMenuQuestion(game, popup, game.texts.text("menuPage", kQuitQuestion));
    addMenuIcon(game, popup, "yes", kCentreX - 40, kAnswerY, quitToMainMenu);
    addMenuIcon(game, popup, "no", kCentreX + 40, kAnswerY, backToMenu);
}

}  // namespace

const char* guideAddress(const std::string& language) {
    return language == "cn" || language == "cnt" ? kGuideChinese : kGuide;
}

bool createMenuPage(Game& game, const platform::TouchEvent* event, bool quit) {
    if (event && event->phase != platform::TouchPhase::ended) return true;
    // The plain menu gets a taller paper, 250 * 1.15 = 287.5 against 212.5 for the question, and
    // its close control sits 35 higher.
    const MenuPopupLayout layout = quit ? MenuPopupLayout{} : MenuPopupLayout{.paperYScale = 1.15, .closeY = 135};
    openMenuPopup(game, layout, [&game](const platform::TouchEvent* touch) { return closeMenuPage_f(game, touch); },
                  [&game, quit](MenuPopup& popup) { quit ? fillQuitQuestion(game, popup) : fillMenu(game, popup); });
    return true;
}

bool closeMenuPage_f(Game& game, const platform::TouchEvent* event) { return closeMenuPopup(game, event, reopen); }

}  // namespace game
