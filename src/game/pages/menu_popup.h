#pragma once
// The small popups of the menuPage slot (the in-game menu, its quit question,
// the language page): one at a time on a paper over a dark backdrop, sliding
// up from below, with a close control that the back key presses. Reopening
// as another mode always runs a full close and a fresh open.
#include <functional>
#include <memory>
#include <string>

#include "game/interface/command_button.h"
#include "game/pages/state.h"

namespace game {

class Game;

struct MenuPopupLayout {
    double paperXScale = 0.85;
    double paperYScale = 0.85;
    double closeX = 220;
    double closeY = 170;
};

// Opens the popup; `close` is what a tap on its close control does, and the
// control's my_f until a mode sets another; `fill` adds the mode's controls.
// A popup still in the slot is removed first.
MenuPopup& openMenuPopup(Game& game, const MenuPopupLayout& layout,
                         std::function<bool(const platform::TouchEvent*)> close,
                         const std::function<void(MenuPopup&)>& fill);

// Closes the open popup (called with no event, or on a touch's end, while it
// takes taps); when its slide ends, `reopen` gets the popup's isQuit,
// isRemake and myLan as they were noted.
// How long a closing takes: the slide down and the backdrop's fade.
struct PopupCloseTimes {
    double slideMs = 500;
    double fadeMs = 400;
};

bool closeMenuPopup(Game& game, const platform::TouchEvent* event, std::function<void(Game&, const MenuPopup&)> reopen,
                    PopupCloseTimes times = {});

// A control of the popup: an icon of the kit ("yes", "no", "musicOn", ...)
// carrying its id as its command. With an action it pulses when touched and
// on its press plays the click, then acts.
CommandButtonPtr addMenuIcon(Game& game, MenuPopup& popup, const std::string& id, double x, double y,
                             std::function<void(Game&)> action);

// A picture as a control (a language, the guide link), carrying `command`.
CommandButtonPtr addMenuPicture(Game& game, MenuPopup& popup, const std::string& command, const std::string& picture,
                                double width, double height, double x, double y, std::function<void(Game&)> action);

// The popup's red question text, centred 20 above the centre.
void addMenuQuestion(Game& game, MenuPopup& popup, const std::string& text);

}  // namespace game
