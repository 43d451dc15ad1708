#pragma once
// The bar's state: the bottom bar, the not-enough banner that rises from
// behind it, and the dispatcher's memory of the presses.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/core/button_row.h"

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

// What the dispatcher remembers between presses.
struct DispatchMemory {
    std::optional<ButtonRow> eventButtonArray;  // the event's row, shown instead of the location's
    bool eventLock = false;
    std::optional<std::string> prevButton;     // the last press remembered
    std::optional<std::string> currentAction;  // the action of the roll under way
    std::optional<std::string> nextbutton;     // the press that follows the roll's result
};

struct BarState {
    BtmNavGrp btmNavGrp;
    std::shared_ptr<const CommandTable> commandTable;  // every command the dispatcher knows
    DispatchMemory dispatch;
};

}  // namespace game
