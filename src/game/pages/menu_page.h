#pragma once
// The in-game menu: the guide link, the music and sound toggles and the quit
// question, in the menuPage slot.
#include <string>

#include "platform/input.h"

namespace game {

class Game;

// Opens the menu, or the quit question with `quit`. Called without an event,
// or as a touch listener, which acts when the touch ends.
bool createMenuPage(Game& game, const platform::TouchEvent* event = nullptr, bool quit = false);

// Closes the menu popup and reopens it as flagged (the quit question or the
// plain menu). Returns true.
bool closeMenuPage_f(Game& game, const platform::TouchEvent* event);

// The outside guide page of a language.
const char* guideAddress(const std::string& language);

}  // namespace game
