#pragma once
// Reading the bottom bar and the scene's speech bubble as a player sees them.
#include <string>
#include <vector>

#include "game/game.h"
#include "game/interface/command_button.h"
#include "support/game_harness.h"
#include "platform/text.h"

namespace game::test {

// The commands of the bar's buttons, in slot order.
inline std::vector<std::string> barCommands(const Game& game) {
    std::vector<std::string> shown;
    for (const auto& button : game.btmNavGrp.buttonGrp) shown.push_back(button->whichButton);
    return shown;
}

// Taps the bar's own button of the command, not an icon of the same id above
// it (an items panel shows one); false when the bar has none.
inline bool tapBarButton(GameHarness& harness, const Game& game, const std::string& command) {
    for (const auto& button : game.btmNavGrp.buttonGrp) {
        if (button->whichButton != command) continue;
        const auto at = button->localToContent(0, 0);
        harness.tap(at.x, at.y);
        return true;
    }
    return false;
}

inline std::string barNotice(const Game& game) {
    return game.btmNavGrp.descriptionText ? game.btmNavGrp.descriptionText->text : "";
}

// The scene's bubble's text, its lines joined again; "" when none is open.
inline std::string bubbleLine(const Game& game) {
    const auto& bubble = game.speech.dialogueGrp;
    if (!bubble || !bubble->dialogue_t) return "";
    if (const auto text = std::dynamic_pointer_cast<platform::Text>(bubble->dialogue_t)) return text->text;
    std::string joined;
    for (const auto& line : std::static_pointer_cast<platform::Group>(bubble->dialogue_t)->children())
        if (const auto text = std::dynamic_pointer_cast<platform::Text>(line)) joined += text->text;
    while (!joined.empty() && joined.back() == ' ') joined.pop_back();
    return joined;
}

// The colour of the scene's bubble's text (its first line); black when none is open.
inline platform::Color bubbleColour(const Game& game) {
    const auto& bubble = game.speech.dialogueGrp;
    if (!bubble || !bubble->dialogue_t) return {0, 0, 0, 1};
    if (const auto group = std::dynamic_pointer_cast<platform::Group>(bubble->dialogue_t); group && group->numChildren() > 0)
        return group->children().front()->fill;
    return bubble->dialogue_t->fill;
}

// The scene's bubble's speaker; null when none is open.
inline platform::NodePtr bubbleSpeaker(const Game& game) {
    return game.speech.dialogueGrp ? game.speech.dialogueGrp->whichChar.get() : nullptr;
}

}  // namespace game::test
