/*
 * Keeps both back key chains sorted by place and runs at most one entry for each press. The
 * scene's name picks the chain, and a copy of it is walked, so entries can change the stored chain
 * while the loop runs. The helpers at the end press a page's close control and track the open
 * native alert.
 */
#include "game/pages/back_key.h"

#include <algorithm>

#include "game/game.h"
#include "game/interface/blockers.h"
#include "game/rules/tables/texts.h"
#include "platform/runtime.h"

namespace game {

namespace {

template <class Place>
void registerAt(std::vector<std::pair<Place, BackKeyEntry>>& chain, Place place, BackKeyEntry entry) {
    // The old entry is dropped wherever it stood, so a name can also move to another place. With
    // places 1, 2, 2, 3 a new 2 goes in before the 3.
    std::erase_if(chain, [&](const auto& held) { return held.second.name == entry.name; });
    const auto after = std::find_if(chain.begin(), chain.end(), [place](const auto& held) { return held.first > place; });
    chain.insert(after, {place, std::move(entry)});
}

template <class Place>
void runChain(Game& game, const std::vector<std::pair<Place, BackKeyEntry>>& chain) {
    for (const auto& [place, entry] : chain) {
        if (!entry.applies || !entry.applies(game)) continue;
        // Ends the walk instead of skipping the entry, so a blocker never lets the key fall
        // through to a later one.
        if (entry.waitsForBlockers && anyBlocker(game)) return;
        // A copy: the press may register or replace entries.
        if (const auto press = entry.press) press(game);
        return;
    }
}

}  // namespace

void registerBackKey(Game& game, InGameBack place, BackKeyEntry entry) {
    registerAt(game.backKeys.inGame, place, std::move(entry));
}

void registerBackKey(Game& game, MainMenuBack place, BackKeyEntry entry) {
    registerAt(game.backKeys.mainMenu, place, std::move(entry));
}

bool onBackKey(Game& game, const platform::KeyEvent& event) {
    if (event.keyName != platform::kBackKey) return false;
    if (event.phase == platform::KeyPhase::up) pressBackKey(game);
    return true;
}

void pressBackKey(Game& game) {
    if (game.sceneGrp.whichScene == "mainMenu") {
        const auto chain = game.backKeys.mainMenu;
        runChain(game, chain);
    } else {
        const auto chain = game.backKeys.inGame;
        runChain(game, chain);
    }
}

void pressClose(const std::shared_ptr<PageControl>& control) {
    if (!control || !control->my_f) return;
    platform::TouchEvent ended{.phase = platform::TouchPhase::ended, .target = control};
    const auto action = control->my_f;
    action(&ended);
}

void showAlertPop(Game& game, std::string title, std::string message, std::vector<std::string> buttons,
                  platform::AlertListener listener) {
    game.alertPop = game.runtime.native().showAlert(
        std::move(title), std::move(message), std::move(buttons),
        [&game, listener = std::move(listener)](int button) {
            // Cleared before the listener runs, so an alert opened by the listener keeps its own
            // handle; a handle that is still open stays.
            if (!game.runtime.native().isOpen(game.alertPop)) game.alertPop = {};
            if (listener) listener(button);
        },
        game.root);
}

void showSaveFailedAlert(Game& game) { showAlertPop(game, "Vellstone", game.texts.text("saveFailed"), {"OK"}, {}); }

}  // namespace game
