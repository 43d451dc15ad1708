#pragma once
// Square icons of identifiers (items, skills, traits, jobs, actions, pets):
// the bar's buttons and the item buttons that open an identifier's page.
#include <optional>
#include <string>

#include "game/interface/command_button.h"

namespace platform { class Group; }

namespace game {

class Game;

// Frame choices of createItemButton besides a frame number.
inline constexpr int kNoFrame = 0;    // no frame
inline constexpr int kAutoFrame = 1;  // by kind: an item's, a studiable skill's, else none

// The icon of `id` on a frame (none: "b_btm.png", 1: no frame, n: "b_btm<n>.png"),
// with a pulsing glow behind it when asked; it carries `id` as its command and
// has no handler. Inserted into the parent when one is given; a button put on
// the bottom bar joins the bar's buttonGrp.
CommandButtonPtr createIconButton(Game& game, const std::string& id, double x, double y,
                                  platform::Group* parent = nullptr, std::optional<int> frame = std::nullopt,
                                  bool glow = false);

// The icon of `id` on a frame (none: "b_btm.png", kNoFrame, kAutoFrame, or
// "b_btm<n>.png", frame 6 drawn larger). Unless touchable is false it pulses
// when pressed and a tap opens the identifier's page, while the bar takes
// taps or always.
CommandButtonPtr createItemButton(Game& game, const std::string& id, double x, double y,
                                  platform::Group* parent = nullptr, std::optional<int> frame = std::nullopt,
                                  bool touchable = true, bool alwaysCanClick = false);

// The frame picture that createItemButton puts behind `id`, "" for none.
std::string itemButtonFrame(const Game& game, const std::string& id, std::optional<int> frame);

}  // namespace game
