#pragma once
// The escape planner's singletons: the escape map with its node markers and
// route lines, and the mission popup over it.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/handle.h"
#include "platform/image.h"
#include "platform/line.h"
#include "platform/node.h"
#include "platform/scroll_view.h"

namespace game {

// A route node's pin: five pictures of which the refresh shows one.
class MapMarker : public platform::Group {
public:
    std::string dotName;  // the node's label
    std::array<std::shared_ptr<platform::Image>, 5> pictures;  // "map_markers1.png" .. 5
    bool pulsing = false;
};

// A route line and the dot that runs along it.
struct RouteLine {
    std::shared_ptr<platform::Line> line;
    std::shared_ptr<platform::Image> dot;
};

// The map's content: the three pictures, the lines and the markers.
class EscapeMapGrp : public platform::Group {
public:
    std::vector<std::shared_ptr<MapMarker>> dotArray;  // in the route graph's order
    std::vector<RouteLine> lineArray;                  // drawn by the last refresh
};

// One mission of the popup on its paper, with its choose, remove or escape button.
class MissionRow : public platform::Group {
public:
    int missionNum = 0;
    std::shared_ptr<platform::Group> myIconsGrp;
    std::shared_ptr<platform::Group> button;  // none, or hidden on a dimmed row
};

// The mission popup: one row per mission of the node shown.
class MissionGrp : public platform::Group {
public:
    std::vector<std::shared_ptr<MissionRow>> taskArray;
    std::string tempLocation;  // the node's label
    int tempNum = 1;           // its index in the plan when planned after the start, else 1
    std::shared_ptr<platform::Group> b_no;  // the close button
    std::shared_ptr<platform::Group> myTips;
    bool closing = false;
};

struct EscapeState {
    std::shared_ptr<platform::ScrollView> escapeMapScroll;  // the open map, or null
    std::shared_ptr<EscapeMapGrp> escapeMapGrp;
    std::shared_ptr<MissionGrp> missionGrp;  // the open popup, or null
};

}  // namespace game
