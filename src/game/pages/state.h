#pragma once
// The pages' singletons: the open full-screen page and, during a page turn,
// the outgoing one.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/pages/page_hooks.h"
#include "game/core/one_list.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/node.h"
#include "platform/rect.h"

namespace game {

class Game;

// A control of a page: its picture and its press handler, which the back key
// calls with no event.
class PageControl : public platform::Image {
public:
    using Image::Image;
    std::function<bool(const platform::TouchEvent*)> my_f;
};

// What a screen keeps for the whole visit and hands to each new page of a turn.
struct PageCarry {
    int whichChar = 0;            // the final page's prisoner
    OneList<int> deadList;        // the final page's victims, copied at the opening
    int VictimNum = 0;            // victim pages
    platform::NodeWatch myChar;   // the prisoner selection page's figure
};

// One full-screen page on its paper.
class PageGroup : public platform::Group {
public:
    std::shared_ptr<platform::Rect> blocker;  // the backdrop, on the stage behind the page
    std::shared_ptr<PageControl> b_no;
    std::shared_ptr<PageControl> b_right;
    std::shared_ptr<PageControl> b_left;
    std::shared_ptr<PageControl> b_select;
    int currentNum = 1;
    platform::NodeWatch popUp;     // a popup opened over the page
    bool toRecreateButton = false; // closing lays out the location's row again
    std::vector<platform::NodeWatch> barArray;  // stat bars that blink past their mark
    PageCarry carry;
};

struct PagesState {
    std::shared_ptr<PageGroup> skillPageGrp;
    std::shared_ptr<PageGroup> skillPageGrp2;  // the outgoing page while a turn runs
    PageHooks pageHooks;  // set by the scene's load
};

}  // namespace game
