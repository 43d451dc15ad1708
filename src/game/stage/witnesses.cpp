/*
 * Tests whether a figure on stage counts as a witness and, if one does, has the main figure speak
 * and queues a second line for the continue button.
 */
#include "game/stage/witnesses.h"

#include <algorithm>

#include "game/core/scene_ids.h"
#include "game/figure/char_figure.h"
#include "game/game.h"
#include "game/bar/action_bar.h"
#include "game/rules/tables/texts.h"
#include "game/stage/figure_kit.h"

namespace game {

namespace {

bool unseen(const CharFigure& figure) { return figure.isPlayer || figure.escapeTeam || figure.isGuard || figure.phantom; }

}  // namespace

bool checkNoWitnesses(Game& game) {
    SceneGrp& scene = game.sceneGrp;
    if (scene.whichScene == scenes::kSickBay) return true;
    const auto& figures = scene.allCharArray;
    // An empty stage passes as well, since all_of is true for an empty range.
    if (std::all_of(figures.begin(), figures.end(), [](const CharFigurePtr& f) { return unseen(*f); })) return true;
    if (scene.mainChar) {
        sayLine(game, game.texts.text("myDialogue", "noEscape1"), *scene.mainChar);
        scene.conversationArray =
            std::vector{ConversationEntry::line(game.texts.text("myDialogue", "noEscape2"), scene.mainChar)};
        scene.conversationNum = 1;
    }
    // Shown even without a mainChar, when nothing has been said or queued.
    showActionButtons(game, {"continue"});
    return false;
}

}  // namespace game
