#pragma once
// A word that rises over a figure at a slant and goes: the idle sighs and the
// boxing crowd's cheers.
#include <string>

#include "platform/color.h"

namespace game {

class Game;

struct FloatingText {
    std::string text;
    const char* font = nullptr;
    double x = 0;  // the figure's feet
    double y = 0;
    platform::Color colour{0, 0, 0, 1};
    double riseMs = 700;
};

// Shows the text 70 units over the point in the scene's layer, turned by a
// random angle of -24 to 25 degrees; it rises 20 units and is removed.
void floatText(Game& game, const FloatingText& floating);

}  // namespace game
