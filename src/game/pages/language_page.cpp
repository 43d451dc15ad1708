/*
 * Lets the player pick a language in two steps, a list and a confirmation, both shown in the
 * shared menu popup. The steps never open each other directly: closeAs writes flags on the open
 * popup and closes it, and reopen reads them from the closed popup to choose what comes next. The
 * choice is stored only on "yes", and the game then quits from an alert.
 */
#include "game/pages/language_page.h"

#include "game/game.h"
#include "game/pages/back_key.h"
#include "game/pages/menu_popup.h"
#include "game/shell/storage.h"
#include "platform/runtime.h"

namespace game {

namespace {

constexpr double kCentreX = kContentWidth / 2;
constexpr double kCentreY = kContentHeight / 2;
constexpr double kFirstY = 170;
constexpr double kPitch = 55;
constexpr double kPictureScale = 1.2;
constexpr const char* kAlertTitle = "Vellstone";
constexpr const char* kAlertMessage = "Language changed.\nPlease restart game. Thank you.";

// The current French picture is "b_language_fr1.png"; when it is not current,
// "b_language_fr2.png".
std::string languagePicture(const std::string& code, bool current) {
    return "b_language_" + code + (current ? "1.png" : "2.png");
}

// isQuit leads to the confirmation of myLan and isRemake back to the list. With neither set, as
// after a tap on the corner, the page stays closed.
void reopen(Game& game, const MenuPopup& closed) {
    if (closed.isQuit) createLanguagePage(game, nullptr, closed.myLan);
    else if (closed.isRemake) createLanguagePage(game);
}

// The flags have to be written before the close, since they are all that reopen has to go by.
void closeAs(Game& game, bool quit, bool remake, const std::string& code = "") {
    if (!game.menuPage) return;
    game.menuPage->isQuit = quit;
    game.menuPage->isRemake = remake;
    game.menuPage->myLan = code;
    closeLanguagePage(game, nullptr);
}

void scale(const CommandButtonPtr& button) { button->xScale = button->yScale = kPictureScale; }

void fillList(Game& game, MenuPopup& popup) {
    double y = kFirstY;
    for (const std::string code : kOfferedLanguages) {
        const bool current = code == game.language;
        std::function<void(Game&)> choose;
        // The current language keeps an empty action, so choosing it leads to no confirmation.
        if (!current) choose = [code](Game& g) { closeAs(g, true, false, code); };
        scale(addMenuPicture(game, popup, "language_" + code, languagePicture(code, current), 100, 50, kCentreX, y,
                             std::move(choose)));
        // The three languages land at y 170, 225 and 280.
        y += kPitch;
    }
}

// The language takes effect at the next start, so only a written file counts.
void confirm(Game& game, const std::string& code) {
    // On failure game.language keeps its old value and the confirmation stays open.
    if (!saveJsonFile(game, kLanguageFile, code)) {
        showSaveFailedAlert(game);
        return;
    }
    game.language = code;
    showAlertPop(game, kAlertTitle, kAlertMessage, {"OK"}, [&game](int) { game.runtime.native().quit(); });
}

void backToList(Game& game) { closeAs(game, false, true); }

void fillConfirmation(Game& game, MenuPopup& popup, const std::string& code) {
    popup.myLan = code;
    scale(addMenuPicture(game, popup, "language_" + code, languagePicture(code, true), 100, 50, kCentreX,
                         kCentreY - 20, {}));
    addMenuIcon(game, popup, "yes", kCentreX - 40, kCentreY + 40, [code](Game& g) { confirm(g, code); });
    addMenuIcon(game, popup, "no", kCentreX + 40, kCentreY + 40, backToList);
    // The back key returns to the list; a tap on the corner still closes the page.
    popup.b_no->my_f = [&game](const platform::TouchEvent* event) {
        // The back key's call has no event and acts at once; a touch acts only when it ends, so
        // one tap does not go back twice.
        if (!event || event->phase == platform::TouchPhase::ended) backToList(game);
        return true;
    };
}

}  // namespace

bool createLanguagePage(Game& game, const platform::TouchEvent* event, std::optional<std::string> language) {
    if (event && event->phase != platform::TouchPhase::ended) return true;
    // The list gets a taller paper and its own corner position; the confirmation uses the default
    // layout.
    const MenuPopupLayout layout =
        language ? MenuPopupLayout{} : MenuPopupLayout{.paperYScale = 1.105, .closeX = 230, .closeY = 130};
    // The corner closes without setting flags, so nothing is reopened.
    openMenuPopup(game, layout, [&game](const platform::TouchEvent* touch) { return closeLanguagePage(game, touch); },
                  [&game, language](MenuPopup& popup) {
                      language ? fillConfirmation(game, popup, *language) : fillList(game, popup);
                  });
    return true;
}

bool closeLanguagePage(Game& game, const platform::TouchEvent* event) { return closeMenuPopup(game, event, reopen); }

}  // namespace game
