/*
 * Implements the scene tree: placing nodes, measuring them, passing touches to their listeners,
 * drawing, and moving them between groups. A group owns its children through shared pointers while
 * a child points back with a plain pointer, so insertAt, detach and the group's destructor must
 * keep both sides in step. A group that anchors its children is shifted by their bounds, so
 * placing it can mean measuring its whole subtree; one BoundsCache is passed through a computation
 * to avoid repeating that work. Removal is both a flag and a count, and NodeWatch checks the two
 * together.
 */
#include "platform/node.h"

#include <algorithm>
#include <stdexcept>

#include "platform/input.h"
#include "platform/painter.h"

namespace platform {

void Node::removeSelf() {
    // The parent may hold the last reference: keep this node alive to the end.
    const NodePtr self = weak_from_this().lock();
    if (parent_) parent_->detach(*this);
    // Only this node gets the flag; its descendants count as removed because isRemoved walks up
    // through their parents.
    removed_ = true;
    markRemoved();
}

bool Node::isRemoved() const {
    for (const Node* n = this; n; n = n->parent_)
        if (n->removed_) return true;
    return false;
}

void Node::markRemoved() {
    // insertAt clears the removed flag but not this count, so a watch taken before a removal still
    // reports the node gone after it is inserted again.
    ++removals_;
    touchListeners_.clear();
}

void Node::toFront() {
    // The index counts this node itself, which insertAt takes out first and then clamps: with
    // three children, 3 becomes 2, the last place.
    if (parent_) parent_->insertAt(parent_->children_.size(), shared_from_this());
}

void Node::toBack() {
    if (parent_) parent_->insertAt(0, shared_from_this());
}

Transform Node::frameTransform() const {
    BoundsCache cache;
    return frameTransform(cache);
}

Transform Node::frameTransform(BoundsCache&) const {
    // The rightmost factor applies first: scale, then rotate, then move to x and y.
    return Transform::translation(x, y) * Transform::rotation(rotation) * Transform::scaling(xScale, yScale);
}

Transform Node::contentTransform() const {
    BoundsCache cache;
    Transform t = frameTransform(cache);
    for (const Group* p = parent_; p; p = p->parent_) t = p->frameTransform(cache) * t;
    return t;
}

Point Node::localToContent(double localX, double localY) const { return contentTransform().apply({localX, localY}); }

std::optional<Point> Node::contentToLocal(double contentX, double contentY) const {
    // There is no inverse when the node or an ancestor is scaled to zero, since many local points
    // then share one content point.
    const auto inverse = contentTransform().inverted();
    if (!inverse) return std::nullopt;
    return inverse->apply({contentX, contentY});
}

Bounds Node::contentBounds() const {
    std::optional<Bounds> bounds;
    Transform toParentContent;
    if (parent_) toParentContent = parent_->contentTransform();
    BoundsCache cache;
    collectBounds(toParentContent * frameTransform(cache), bounds, cache);
    // A node with nothing to measure gives a box of zero size at its own origin.
    if (bounds) return *bounds;
    const Point at = localToContent(0, 0);
    return {at.x, at.y, at.x, at.y};
}

void Node::collectBounds(const Transform& frameToTarget, std::optional<Bounds>& into, BoundsCache&) const {
    if (const auto box = localBounds()) unite(into, transformedBounds(frameToTarget, *box));
}

std::uint64_t Node::addTouchListener(TouchListener listener) {
    const std::uint64_t id = nextListenerId_++;
    touchListeners_.emplace_back(id, std::move(listener));
    return id;
}

void Node::removeTouchListener(std::uint64_t id) {
    std::erase_if(touchListeners_, [id](const auto& entry) { return entry.first == id; });
}

// Listeners run in the order they were added, and the first to return true ends the dispatch.
bool Node::dispatchTouch(TouchEvent& event) {
    // A copy: listeners may add or remove listeners, or remove the node; a removed listener is not called.
    const auto listeners = touchListeners_;
    // Keeps the node alive should a listener drop the last other reference to it.
    const NodePtr self = shared_from_this();
    for (const auto& [id, listener] : listeners) {
        const bool present = std::any_of(touchListeners_.begin(), touchListeners_.end(),
                                         [listenerId = id](const auto& entry) { return entry.first == listenerId; });
        if (!present) continue;
        event.target = self;
        if (listener(event)) return true;
    }
    return false;
}

// Alpha multiplies down the tree: 0.5 inside a group at 0.5 draws at 0.25. Zero or less skips the
// node with its whole subtree.
void Node::draw(DrawPass& pass, const Transform& parentToContent, double parentAlpha) const {
    const double effectiveAlpha = parentAlpha * alpha;
    if (!isVisible || effectiveAlpha <= 0) return;
    const Transform toContent = parentToContent * frameTransform(pass.bounds);
    // While a shown area is set, a node that has no bounds or lies outside the area is skipped,
    // along with its children.
    if (pass.shown) {
        std::optional<Bounds> bounds;
        collectBounds(toContent, bounds, pass.bounds);
        if (!bounds || !bounds->overlaps(*pass.shown)) return;
    }
    drawSelf(pass, toContent, std::min(effectiveAlpha, 1.0));
}

bool Node::hitsLocal(Point local) const {
    const auto box = localBounds();
    return box && box->contains(local);
}

// Children held elsewhere may outlive the group, so their plain parent pointers must be cleared.
// They are not marked removed and keep their listeners.
Group::~Group() {
    for (const NodePtr& child : children_) child->parent_ = nullptr;
}

NodePtr Group::child(std::size_t index) const { return index < children_.size() ? children_[index] : nullptr; }

std::optional<std::size_t> Group::indexOf(const Node& node) const {
    for (std::size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == &node) return i;
    return std::nullopt;
}

void Group::removeChildren() {
    // Removal of one child must not disturb the walk over the others.
    const auto children = children_;
    for (const NodePtr& child : children) child->removeSelf();
}

// The index applies to the list without the child: in A, B, C, inserting A at 2 gives B, C, A.
// Both checks throw before anything changes.
void Group::insertAt(std::size_t index, const NodePtr& child) {
    if (!child) throw std::invalid_argument("inserting a null node");
    // Finding the child among this group and its ancestors would mean a cycle, and the walks up
    // through the parents would never end.
    for (const Node* p = this; p; p = p->parent_)
        if (p == child.get()) throw std::invalid_argument("inserting a group into itself");
    if (child->parent_ == this) {
        const std::size_t from = *indexOf(*child);
        children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(from));
    } else if (child->parent_) {
        // Detaches without marking the child removed, so its listeners and watches survive a move
        // between groups.
        child->parent_->detach(*child);
    }
    index = std::min(index, children_.size());
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), child);
    child->parent_ = this;
    child->removed_ = false;
}

void Group::detach(Node& child) {
    // Erasing may destroy the child: unlink it first.
    const auto index = indexOf(child);
    child.parent_ = nullptr;
    if (index) children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(*index));
}

// Results are keyed by group address and never refreshed, so a cache must not be kept across a
// change to the tree. An empty result is stored too.
const std::optional<Bounds>& BoundsCache::childrenBounds(const Group& group) {
    if (const auto known = known_.find(&group); known != known_.end()) return known->second;
    std::optional<Bounds> bounds = group.measureChildren(*this);
    // Elements keep their address when the map grows.
    return known_.emplace(&group, bounds).first->second;
}

std::optional<Bounds> Group::measureChildren(BoundsCache& cache) const {
    std::optional<Bounds> bounds;
    for (const NodePtr& child : children_) child->collectBounds(child->frameTransform(cache), bounds, cache);
    return bounds;
}

Transform Group::frameTransform(BoundsCache& cache) const {
    const Transform placed = Node::frameTransform(cache);
    if (!anchorChildren) return placed;
    const auto& bounds = cache.childrenBounds(*this);
    if (!bounds) return placed;
    // Brings the anchor point of the children's box to the group's position: for children from x
    // 10 to 30 and anchorX 0.5, the shift is -(10 + 0.5 * 20) = -20, which centres them.
    return placed * Transform::translation(-(bounds->xMin + anchorX * bounds->width()),
                                           -(bounds->yMin + anchorY * bounds->height()));
}

std::optional<Bounds> Group::localBounds() const {
    std::optional<Bounds> bounds;
    BoundsCache cache;
    collectBounds({}, bounds, cache);
    return bounds;
}

void Group::collectBounds(const Transform& frameToTarget, std::optional<Bounds>& into, BoundsCache& cache) const {
    std::optional<Bounds> mine;
    if (frameToTarget.isAxisAligned()) {
        // A box maps exactly to a box: the children's bounds, measured once, serve every target.
        if (const auto& children = cache.childrenBounds(*this)) mine = transformedBounds(frameToTarget, *children);
    } else {
        // Under a rotation, the box around an already boxed group would come out too large, so
        // each child is mapped to the target separately.
        for (const NodePtr& child : children_)
            child->collectBounds(frameToTarget * child->frameTransform(cache), mine, cache);
    }
    if (!mine) return;
    // The clip is given in the group's own frame and must be mapped to the target before the two
    // boxes are compared.
    if (clip) mine = mine->intersected(transformedBounds(frameToTarget, *clip));
    unite(into, *mine);
}

void Group::drawSelf(DrawPass& pass, const Transform& toContent, double alpha) const {
    // Saved so that the narrowed area applies to this group's children only; it is restored below
    // for the siblings drawn next.
    const std::optional<Bounds> around = pass.shown;
    if (clip) {
        pass.painter.pushClip(toContent, *clip);
        const Bounds box = transformedBounds(toContent, *clip);
        pass.shown = around ? around->intersected(box) : box;
    }
    for (const NodePtr& child : children_) child->draw(pass, toContent, alpha);
    if (clip) pass.painter.popClip();
    pass.shown = around;
}

// Reaches the whole subtree, so descendants of a removed group also lose their listeners and end
// their watches.
void Group::markRemoved() {
    Node::markRemoved();
    for (const NodePtr& child : children_) child->markRemoved();
}

NodePtr NodeWatch::get() const {
    NodePtr node = node_.lock();
    // The count catches a node that was removed and put back; isRemoved catches one that is still
    // out of the tree, by itself or through an ancestor.
    if (!node || node->removals() != removals_ || node->isRemoved()) return nullptr;
    return node;
}

}  // namespace platform
