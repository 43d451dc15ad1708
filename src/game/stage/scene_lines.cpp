/*
 * Passes a figure's line or emote on to the speech bubble and face calls, and skips the call for
 * an empty pointer so that callers need no check.
 */
#include "game/stage/scene_lines.h"

#include "game/game.h"
#include "game/interface/speech_bubble.h"
#include "game/figure/figure_speaker.h"
#include "game/stage/figure_kit.h"

namespace game {

void say(Game& game, const CharFigurePtr& figure, const std::string& text, const std::string& colour) {
    if (figure) createDialogue(game, text, figureSpeaker(*figure), {.colour = colour});
}

void emote(Game& game, const CharFigurePtr& figure, const std::string& face) {
    if (figure) createDialogueFace(game, *figure, face);
}

}  // namespace game
