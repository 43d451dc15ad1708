#pragma once
// The bottom bar and the not-enough banner that rises from behind it.
#include <memory>
#include <optional>

#include "platform/handle.h"

namespace platform {
class Group;
class Image;
}  // namespace platform

namespace game {

// The banner while it shows: its group, its text picture and its two tweens.
struct NotEnoughGrp {
    std::shared_ptr<platform::Group> group;
    std::shared_ptr<platform::Image> myText;
    int blinkCount = 0;  // 0 steady, positive blinking
    platform::TransitionHandle tran1;
    platform::TransitionHandle tran2;
};

struct BtmNavGrp {
    std::shared_ptr<platform::Group> group;
    std::shared_ptr<platform::Image> btmNav;  // the bar's own picture
    std::optional<NotEnoughGrp> notEnoughGrp;
};

struct ActionsState {
    BtmNavGrp btmNavGrp;
};

}  // namespace game
