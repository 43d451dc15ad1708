#pragma once
// Emotes: a small balloon with a face ("happy", "cry", "dead", ...) over a
// figure, one per figure, pulsing and following it every frame.
#include <memory>
#include <string>

#include "platform/node.h"

namespace game {

class DialogueFace;
class Game;

// Shows the face over the figure after the delay, replacing the figure's
// earlier face. `dead`: the figure lies dead, and the face stands beside it.
std::shared_ptr<DialogueFace> createDialogueFace(Game& game, const platform::NodePtr& figure, const std::string& face,
                                                 double delayMs = 0, bool dead = false);

void removeAllFaces(Game& game);

// The per-frame duty: faces keep their place by their figures and pulse; a
// face whose figure is gone is removed.
void updateDialogueFaces(Game& game);

}  // namespace game
