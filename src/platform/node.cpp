#include "platform/node.h"

#include <algorithm>
#include <stdexcept>

#include "platform/input.h"
#include "platform/painter.h"

namespace platform {

void Node::removeSelf() {
    if (parent_) parent_->detach(*this);
    removed_ = true;
    markRemoved();
}

bool Node::isRemoved() const {
    for (const Node* n = this; n; n = n->parent_)
        if (n->removed_) return true;
    return false;
}

void Node::markRemoved() {
    ++removals_;
    touchListeners_.clear();
}

void Node::toFront() {
    if (parent_) parent_->insertAt(parent_->children_.size(), shared_from_this());
}

void Node::toBack() {
    if (parent_) parent_->insertAt(0, shared_from_this());
}

Transform Node::frameTransform() const {
    return Transform::translation(x, y) * Transform::rotation(rotation) * Transform::scaling(xScale, yScale);
}

Transform Node::contentTransform() const {
    Transform t = frameTransform();
    for (const Group* p = parent_; p; p = p->parent_) t = p->frameTransform() * t;
    return t;
}

Point Node::localToContent(double localX, double localY) const { return contentTransform().apply({localX, localY}); }

std::optional<Point> Node::contentToLocal(double contentX, double contentY) const {
    const auto inverse = contentTransform().inverted();
    if (!inverse) return std::nullopt;
    return inverse->apply({contentX, contentY});
}

Bounds Node::contentBounds() const {
    std::optional<Bounds> bounds;
    Transform toParentContent;
    if (parent_) toParentContent = parent_->contentTransform();
    collectBounds(toParentContent * frameTransform(), bounds);
    if (bounds) return *bounds;
    const Point at = localToContent(0, 0);
    return {at.x, at.y, at.x, at.y};
}

void Node::collectBounds(const Transform& frameToTarget, std::optional<Bounds>& into) const {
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

bool Node::dispatchTouch(TouchEvent& event) {
    // A copy: listeners may add or remove listeners, or remove the node; a removed listener is not called.
    const auto listeners = touchListeners_;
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

void Node::draw(Painter& painter, const Transform& parentToContent, double parentAlpha) const {
    const double effectiveAlpha = parentAlpha * alpha;
    if (!isVisible || effectiveAlpha <= 0) return;
    drawSelf(painter, parentToContent * frameTransform(), std::min(effectiveAlpha, 1.0));
}

bool Node::hitsLocal(Point local) const {
    const auto box = localBounds();
    return box && box->contains(local);
}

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

void Group::insertAt(std::size_t index, const NodePtr& child) {
    if (!child) throw std::invalid_argument("inserting a null node");
    for (const Node* p = this; p; p = p->parent_)
        if (p == child.get()) throw std::invalid_argument("inserting a group into itself");
    if (child->parent_ == this) {
        const std::size_t from = *indexOf(*child);
        children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(from));
    } else if (child->parent_) {
        child->parent_->detach(*child);
    }
    index = std::min(index, children_.size());
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), child);
    child->parent_ = this;
    child->removed_ = false;
}

void Group::detach(Node& child) {
    if (const auto index = indexOf(child)) children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(*index));
    child.parent_ = nullptr;
}

std::optional<Bounds> Group::childrenBounds() const {
    std::optional<Bounds> bounds;
    for (const NodePtr& child : children_) child->collectBounds(child->frameTransform(), bounds);
    return bounds;
}

Transform Group::frameTransform() const {
    const Transform placed = Node::frameTransform();
    if (!anchorChildren) return placed;
    const auto bounds = childrenBounds();
    if (!bounds) return placed;
    return placed * Transform::translation(-(bounds->xMin + anchorX * bounds->width()),
                                           -(bounds->yMin + anchorY * bounds->height()));
}

std::optional<Bounds> Group::localBounds() const {
    std::optional<Bounds> bounds;
    collectBounds({}, bounds);
    return bounds;
}

void Group::collectBounds(const Transform& frameToTarget, std::optional<Bounds>& into) const {
    std::optional<Bounds> mine;
    for (const NodePtr& child : children_) child->collectBounds(frameToTarget * child->frameTransform(), mine);
    if (!mine) return;
    if (clip) mine = mine->intersected(transformedBounds(frameToTarget, *clip));
    unite(into, *mine);
}

void Group::drawSelf(Painter& painter, const Transform& toContent, double alpha) const {
    if (clip) painter.pushClip(toContent, *clip);
    for (const NodePtr& child : children_) child->draw(painter, toContent, alpha);
    if (clip) painter.popClip();
}

void Group::markRemoved() {
    Node::markRemoved();
    for (const NodePtr& child : children_) child->markRemoved();
}

NodePtr NodeWatch::get() const {
    NodePtr node = node_.lock();
    if (!node || node->removals() != removals_ || node->isRemoved()) return nullptr;
    return node;
}

}  // namespace platform
