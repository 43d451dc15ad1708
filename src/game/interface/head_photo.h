#pragma once
// A character's framed portrait, as the outcome cards, pages, list rows and
// roll panels show it.
#include <memory>
#include <string>

namespace platform { class Group; class Node; }

namespace game {

class Game;

// The placeholder face: a vacant gang leader, a quest target anyone may be.
inline constexpr const char* kAnyoneHead = "_who";

struct HeadPhoto {
    std::string head;      // the roster's head number, or kAnyoneHead
    bool isStaff = false;  // wins over big
    bool big = false;
};

// The portrait, at the origin of its group, not yet inserted.
std::shared_ptr<platform::Group> makeHeadPhoto(Game& game, const HeadPhoto& photo);

// The portrait inserted in the parent at (x, y).
std::shared_ptr<platform::Group> createHeadPhoto(Game& game, const HeadPhoto& photo, platform::Group& parent, double x,
                                                 double y);

// A character's head photo (roster head, staff or not), or none.
std::shared_ptr<platform::Node> createHeadPhoto(Game& game, int head, bool isStaff);

}  // namespace game
