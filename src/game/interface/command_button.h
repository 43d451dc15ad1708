#pragma once
// The command button: every button that carries a command (the bottom bar's
// row, list rows, item and skill icons) is this one node type, made by
// createCommandButton. A touch that begins on it and ends on it without
// moving more than its slop is a press, which calls its handler with the
// command and the button's fields; inside a scroll view a move beyond the
// slop hands the touch to the view.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game/core/pulsing.h"
#include "platform/node.h"

namespace platform { class Image; }

namespace game {

class Game;

// What a handler receives of the pressed button besides its command.
struct ButtonFields {
    std::string tempWho;          // whose page shows the button
    bool isPlayer = false;        // the page is the player's own
    bool alwaysCanClick = false;  // a tap acts even while the bar is empty
    // What a list row carries besides its command.
    std::string whichItem;
    int howMuch = 0;
    int whichJob = 0;
    std::string learnSkill;  // a best friend's skill on the learn row
};

using ButtonHandler = std::function<void(Game&, const std::string& command, const ButtonFields& fields)>;

// How far (in either axis) a touch may move from where it began and still press.
inline constexpr double kPressSlop = 10;

class CommandButton : public platform::Group, public Pulsing {
public:
    std::string whichButton;  // the command; re-targeting overwrites it, the picture stays
    bool isClicked = false;   // a touch that began here may still become a press
    ButtonHandler handler;    // what a press does; none: touches are only claimed
    ButtonFields fields;
    double pressSlop = kPressSlop;
    // False: the slop holds only inside a scroll view, and a move anywhere
    // else keeps the press.
    bool slopEverywhere = true;
    // Sees every touch before the press rule (the press pulse); its result is ignored.
    platform::TouchListener beforePress;

    // The pictures, when the maker adds them.
    std::shared_ptr<platform::Image> b_glow;
    std::shared_ptr<platform::Image> b_btm;
    std::shared_ptr<platform::Image> icon;
};

using CommandButtonPtr = std::shared_ptr<CommandButton>;

// The one maker of command buttons: an empty group at (0, 0) carrying the
// command and the handler, with the press listener added. Pictures and
// the pulse (beforePress) are the caller's. Every phase is claimed.
CommandButtonPtr createCommandButton(Game& game, std::string command, ButtonHandler handler = {});

// A made-up press of the button: what a tap ending on it does.
void pressCommandButton(Game& game, CommandButton& button);

}  // namespace game
