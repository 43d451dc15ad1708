#pragma once
// The kit's singletons: the touch blockers (the game's modal state), the
// line-breaking mode of wrapped text and the top bar.
#include <array>
#include <memory>

#include "game/core/one_list.h"
#include "game/interface/wrap_mode.h"
#include "game/interface/kit_state.h"
#include "platform/input.h"
#include "platform/rect.h"

namespace platform {
class Group;
class Image;
class Text;
}  // namespace platform

namespace game {

class StatBar;

class Blocker : public platform::Rect {
public:
    Blocker();
    bool canClick = false;  // the outcome panel's blocker, ready to be tapped away
    // Told of every touch the blocker swallows (the outcome panel's close); none by default.
    platform::TouchListener onTouch;
};

struct Blockers {
    std::array<std::shared_ptr<Blocker>, 5> slots;  // main, 2, 3, 4, 5
    std::shared_ptr<Blocker> invisible;
};

struct TopNavGrp {
    std::shared_ptr<platform::Group> group;
    std::shared_ptr<platform::Image> topNav;
    OneList<std::shared_ptr<StatBar>> myBarGrpArray;  // happiness, energy, health
    OneList<std::shared_ptr<platform::Image>> textArray;
    std::shared_ptr<platform::Image> gangSign;  // none without a gang
    std::shared_ptr<platform::Text> timer_t;
    std::shared_ptr<platform::Text> week_t;
    std::shared_ptr<platform::Text> money_t;
    // The touch areas over the bar: the character page, the in-game menu.
    std::shared_ptr<platform::Rect> createCharPage_area;
    std::shared_ptr<platform::Rect> menu_area;
    std::shared_ptr<platform::Image> tutorial_topNav;  // the help picture while it is shown
};

struct InterfaceState {
    WrapMode textMode = WrapMode::words;  // chosen by the language at load, kept for the run
    Blockers blockers;
    TopNavGrp topNavGrp;
    ItemPageGrp itemPageGrp;
    SpeechState speech;
    OutComeGrp outComeGrp;
    TopRelationGrp topRelationGrp;
};

}  // namespace game
