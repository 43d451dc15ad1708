/*
 * Starts a scripted conversation by speaking its first line, then replaces the scene's queue and
 * sets the entry number back to 1 before "continue" is offered.
 */
#include "game/stage/scene_script.h"

#include "game/bar/action_bar.h"
#include "game/game.h"
#include "game/stage/figure_kit.h"

namespace game {

void startScript(Game& game, const CharFigurePtr& speaker, const std::string& text, const std::string& colour,
                 std::vector<ConversationEntry> queue) {
    SceneGrp& scene = game.sceneGrp;
    if (speaker) sayLine(game, text, *speaker, {.colour = colour});
    scene.conversationArray = std::move(queue);
    scene.conversationNum = 1;
    showActionButtons(game, ButtonRow{"continue"});
    scene.barSettled = true;
}

}  // namespace game
