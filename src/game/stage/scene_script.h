#pragma once
// A scripted scene's opening: a line, the queue that "continue" plays on, and
// the bar settled on "continue".
#include <string>
#include <vector>

#include "game/figure/figure_ptrs.h"
#include "game/stage/conversation_entry.h"

namespace game {

class Game;

// The figure says the line (nothing is said without a figure); the queue
// replaces the scene's from its first entry; the bar shows "continue".
void startScript(Game& game, const CharFigurePtr& speaker, const std::string& text, const std::string& colour,
                 std::vector<ConversationEntry> queue = {});

}  // namespace game
