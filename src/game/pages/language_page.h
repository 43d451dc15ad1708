#pragma once
// The language page: the languages offered, and the confirmation of one,
// which saves it and asks for a restart.
#include <optional>
#include <string>

#include "platform/input.h"

namespace game {

class Game;

// The languages the page offers, in order.
inline constexpr const char* kOfferedLanguages[] = {"en", "fr", "cnt"};

// Opens the list, or the confirmation of `language`. Called without an event,
// or as a touch listener, which acts when the touch ends.
bool createLanguagePage(Game& game, const platform::TouchEvent* event = nullptr,
                        std::optional<std::string> language = std::nullopt);

// Closes the page and reopens it as flagged (a confirmation or the list).
bool closeLanguagePage(Game& game, const platform::TouchEvent* event);

}  // namespace game
