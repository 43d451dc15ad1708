#pragma once
// The kit's singletons: the touch blockers (the game's modal state) and the
// line-breaking mode of wrapped text.
#include <array>
#include <memory>

#include "game/interface/wrap_mode.h"
#include "platform/rect.h"

namespace game {

class Blocker : public platform::Rect {
public:
    Blocker();
    bool canClick = false;  // the outcome panel's blocker, ready to be tapped away
};

struct Blockers {
    std::array<std::shared_ptr<Blocker>, 5> slots;  // main, 2, 3, 4, 5
    std::shared_ptr<Blocker> invisible;
};

struct InterfaceState {
    WrapMode textMode = WrapMode::words;  // chosen by the language at load, kept for the run
    Blockers blockers;
};

}  // namespace game
