#pragma once
// The bottom bar and the not-enough banner that rises from behind it.
#include <memory>
#include <optional>
#include <vector>

#include "platform/handle.h"

namespace platform {
class Group;
class Image;
class Text;
}  // namespace platform

namespace game {

class CommandButton;
class CommandTable;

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
    std::vector<std::shared_ptr<CommandButton>> buttonGrp;  // the row shown, in slot order
    std::shared_ptr<platform::Text> descriptionText;        // the notice line
    std::shared_ptr<platform::Group> lunchDisplay;          // the lunch hall's counters
    std::shared_ptr<platform::Image> t_clickToContinue;     // shown while the escape map is open
    std::optional<NotEnoughGrp> notEnoughGrp;
};

struct ActionsState {
    BtmNavGrp btmNavGrp;
    std::shared_ptr<const CommandTable> commandTable;  // every command the dispatcher knows
};

}  // namespace game
