/*
 * Short helpers that change the bar, the conversation queue and the selection together, so that
 * callers do not leave one of them behind. They keep nothing themselves; the state lives in
 * game.sceneGrp, game.btmNavGrp and game.dispatch.
 */
#include "game/actions/service_kit.h"

#include "game/bar/action_bar.h"
#include "game/stage/figure_kit.h"
#include "game/figure/char_figure.h"
#include "game/stage/scene_lines.h"
#include "game/game.h"
#include "game/interface/command_button.h"
#include "game/stage/char_leave.h"

namespace game {

bool selectedStaff(const Game& game, int slot) {
    const CharFigurePtr& selected = game.sceneGrp.currentSelectedChar;
    return selected && selected->gang == "guards" && selected->charNum == slot;
}

void showRowRetargeted(Game& game, const ButtonRow& row, int slot, const std::string& command) {
    showActionButtons(game, row);
    auto& buttons = game.btmNavGrp.buttonGrp;
    // The test against 1 comes before the cast, which would turn a negative slot into a huge
    // index. A slot outside the row changes nothing.
    if (slot >= 1 && static_cast<std::size_t>(slot) <= buttons.size())
        buttons[static_cast<std::size_t>(slot - 1)]->whichButton = command;
}

void startQueue(Game& game, std::vector<ConversationEntry> entries) {
    game.sceneGrp.conversationArray = std::move(entries);
    game.sceneGrp.conversationNum = 1;
}

void playerSays(Game& game, const std::string& text, const std::string& colour) {
    say(game, game.sceneGrp.mainChar, text, colour);
}

void walkOff(Game& game, bool makeTappable) {
    SceneGrp& scene = game.sceneGrp;
    // Holds its own pointer, since scene.bullyChar is cleared below. Without an attacker the event
    // still ends and the bar still changes.
    const CharFigurePtr attacker = scene.bullyChar;
    if (attacker) {
        charLeave(game, *attacker);
        attacker->lockChar = false;
    }
    if (makeTappable) scene.allCharClickable = true;
    if (attacker && scene.currentSelectedChar == attacker) deselectChar(game);
    scene.bullyChar.reset();
    scene.currentEvent.reset();
    game.dispatch.eventButtonArray.reset();
    showActionButtons(game, ButtonRow{"continue"});
    emote(game, scene.mainChar, "happy");
    game.dispatch.eventLock = false;
}

void endService(Game& game) {
    game.sceneGrp.allCharClickable = true;
    deselectChar(game);
    showLocationRow(game);
}

}  // namespace game
