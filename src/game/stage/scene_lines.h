#include "game/figure/figure_ptrs.h"
#pragma once
// What the figures of a scene say and show while a fight plays out.
#include <string>


namespace game {

class Game;

// A line in a speech bubble by the figure ("red", "blue" or "" for black); nothing without a figure.
void say(Game& game, const CharFigurePtr& figure, const std::string& text, const std::string& colour = "");
// An emote ("cry", "happy", ...) over the figure; nothing without a figure.
void emote(Game& game, const CharFigurePtr& figure, const std::string& face);

}  // namespace game
