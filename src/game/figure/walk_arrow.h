#pragma once
// A walk arrow: a pulsing picture that moves the player to the previous or
// next area (the yard, the cell blocks) or turns the main menu's pages.
#include <functional>
#include <string>

#include "platform/image.h"

namespace game {

class Game;

class WalkArrow : public platform::Image {
public:
    WalkArrow() : platform::Image("b_walk.png", 50, 35) {}

    bool clicked = false;    // pressed once already
    std::string whichDir;    // "left" or "right"
    std::function<void(Game&, WalkArrow&)> my_f;  // the main menu's handler, for the back key too
};

}  // namespace game
