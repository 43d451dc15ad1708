#pragma once
// The display list: every node has a position, anchors, scale, rotation,
// alpha, visibility and a fill colour (the tint of a picture, the colour of a
// text). Groups own their children through shared pointers; removing a node
// detaches it and ends its transitions, timers and touch focus, while every
// handle to it stays valid.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/color.h"
#include "platform/geometry.h"

namespace platform {

class Group;
class Node;
class Painter;
struct TouchEvent;

using NodePtr = std::shared_ptr<Node>;
// Returns true when the touch is handled: later listeners and nodes below do not see it.
using TouchListener = std::function<bool(TouchEvent&)>;

class Node : public std::enable_shared_from_this<Node> {
public:
    Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node() = default;

    double x = 0;
    double y = 0;
    double anchorX = 0.5;
    double anchorY = 0.5;
    double xScale = 1;  // negative mirrors
    double yScale = 1;
    double rotation = 0;  // degrees, clockwise
    double alpha = 1;     // multiplied down the tree
    bool isVisible = true;
    bool isHitTestable = false;  // takes touches even at alpha 0 (never when hidden); a group's children too
    Color fill;

    Group* parent() const { return parent_; }
    // Detaches the node for good: its transitions, owned timers, touch focus and
    // touch listeners end, also for its children. (To move a node, insert it elsewhere.)
    void removeSelf();
    void toFront();
    void toBack();

    // The node's frame: a leaf's origin is its anchor point; a group's frame is
    // the one its children are placed in.
    virtual Transform frameTransform() const;  // node's frame -> parent's frame
    Transform contentTransform() const;        // node's frame -> content
    Point localToContent(double localX, double localY) const;
    // None while the node or an ancestor has a scale of 0.
    std::optional<Point> contentToLocal(double contentX, double contentY) const;
    // Axis-aligned bounds in content units (a group's empty box sits at its position).
    Bounds contentBounds() const;
    // Own geometry in the node's frame; none for an empty group.
    virtual std::optional<Bounds> localBounds() const = 0;
    // Grows `into` by the node's geometry mapped by `frameToTarget`.
    virtual void collectBounds(const Transform& frameToTarget, std::optional<Bounds>& into) const;

    std::uint64_t addTouchListener(TouchListener listener);
    void removeTouchListener(std::uint64_t id);
    bool hasTouchListeners() const { return !touchListeners_.empty(); }
    // Calls the listeners in the order added, with the event's target set to this
    // node; true when one of them handled the touch.
    bool dispatchTouch(TouchEvent& event);

    // Changes each time the node (or an ancestor) is removed.
    std::uint64_t removals() const { return removals_; }
    // The node or an ancestor was removed (and not inserted again).
    bool isRemoved() const;

    // Drawing and hit testing, called by the runtime.
    void draw(Painter& painter, const Transform& parentToContent, double parentAlpha) const;
    virtual bool hitsLocal(Point local) const;

protected:
    virtual void drawSelf(Painter& painter, const Transform& toContent, double alpha) const = 0;
    virtual void markRemoved();

private:
    friend class Group;
    Group* parent_ = nullptr;
    bool removed_ = false;
    std::uint64_t removals_ = 0;
    std::uint64_t nextListenerId_ = 1;
    std::vector<std::pair<std::uint64_t, TouchListener>> touchListeners_;
};

class Group : public Node {
public:
    Group() = default;
    ~Group() override;

    // Sits at its origin unless this is set: then its anchors refer to the bounds of its children.
    bool anchorChildren = false;
    // Children are drawn and hit only inside this box of the group's frame.
    std::optional<Bounds> clip;

    // Appends (or moves to the top); returns the child for chaining.
    template <class T>
    std::shared_ptr<T> insert(std::shared_ptr<T> child) {
        insertAt(children_.size(), child);
        return child;
    }
    // Inserts at a 0-based index (clamped), moving the child if it is already here.
    template <class T>
    std::shared_ptr<T> insert(std::size_t index, std::shared_ptr<T> child) {
        insertAt(index, child);
        return child;
    }
    std::size_t numChildren() const { return children_.size(); }
    // 0-based; null past the end.
    NodePtr child(std::size_t index) const;
    std::optional<std::size_t> indexOf(const Node& node) const;
    const std::vector<NodePtr>& children() const { return children_; }
    void removeChildren();

    Transform frameTransform() const override;
    std::optional<Bounds> localBounds() const override;
    void collectBounds(const Transform& frameToTarget, std::optional<Bounds>& into) const override;
    bool hitsLocal(Point) const override { return false; }

protected:
    void drawSelf(Painter& painter, const Transform& toContent, double alpha) const override;
    void markRemoved() override;

private:
    friend class Node;
    void insertAt(std::size_t index, const NodePtr& child);
    void detach(Node& child);
    std::optional<Bounds> childrenBounds() const;

    std::vector<NodePtr> children_;
};

// The box of a w x h leaf in its frame, whose origin is its anchor point.
inline Bounds anchoredBox(double width, double height, double anchorX, double anchorY) {
    return {-anchorX * width, -anchorY * height, (1 - anchorX) * width, (1 - anchorY) * height};
}

// Follows a node while it lives and is not removed.
class NodeWatch {
public:
    NodeWatch() = default;
    explicit NodeWatch(const NodePtr& node) : node_(node), removals_(node ? node->removals() : 0), watching_(node != nullptr) {}
    bool watching() const { return watching_; }
    // The node, or null when it died or was removed since watching began.
    NodePtr get() const;
    bool gone() const { return watching_ && !get(); }

private:
    std::weak_ptr<Node> node_;
    std::uint64_t removals_ = 0;
    bool watching_ = false;
};

}  // namespace platform
