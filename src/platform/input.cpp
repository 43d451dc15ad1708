/*
 * Collects touches and keys in one queue and delivers them in order when dispatchQueued runs. A
 * touch has an entry from its began event until it ends or is cancelled, holding its start, its
 * last position and its focus. Without a focus, each event is hit-tested afresh through the tree,
 * multiplying alpha and transforms on the way down. Listeners may change focus or key listeners
 * while they are being called, so the loops work on copies.
 */
#include "platform/input.h"

#include <algorithm>

namespace platform {

namespace {

// A group marked hit-testable makes what it holds hit-testable too.
void collectHits(const NodePtr& node, const Transform& parentToContent, double parentAlpha, bool parentHitTestable,
                 Point content, std::vector<NodePtr>& hits, BoundsCache& cache) {
    if (!node->isVisible) return;
    const double alpha = parentAlpha * node->alpha;
    const bool hitTestable = parentHitTestable || node->isHitTestable;
    const Transform toContent = parentToContent * node->frameTransform(cache);
    const auto toLocal = toContent.inverted();
    // A node scaled to 0 covers no area, and its whole subtree is skipped with it.
    if (!toLocal) return;
    const Point local = toLocal->apply(content);
    if (const auto* group = dynamic_cast<const Group*>(node.get())) {
        // The clip is in the group's own coordinates. A touch outside it misses the children too,
        // even where they extend beyond it.
        if (group->clip && !group->clip->contains(local)) return;
        const std::size_t before = hits.size();
        const auto& children = group->children();
        // Later children lie above earlier ones, so the reverse order puts the topmost hit first.
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            collectHits(*it, toContent, alpha, hitTestable, content, hits, cache);
        // Growth of the list shows that something inside was hit; the group then follows its
        // children.
        if (hits.size() > before) hits.push_back(node);
        return;
    }
    if ((alpha > 0 || hitTestable) && node->hitsLocal(local)) hits.push_back(node);
}

}  // namespace

void Input::queueTouch(TouchPhase phase, double x, double y, int id) { queue_.push_back({true, phase, x, y, id, {}}); }

void Input::queueKey(std::string keyName, KeyPhase phase) {
    queue_.push_back({false, TouchPhase::began, 0, 0, 0, {std::move(keyName), phase}});
}

void Input::dispatchQueued() {
    // Taking the queue first means that events queued by a listener wait for the next call and
    // cannot disturb this loop.
    const auto queued = std::move(queue_);
    queue_.clear();
    for (const Queued& q : queued) {
        if (q.isTouch) dispatchTouch(q);
        else dispatchKey(q.key);
    }
}

std::vector<NodePtr> Input::hitTest(Point content) const {
    std::vector<NodePtr> hits;
    BoundsCache cache;
    collectHits(stage_, {}, 1, false, content, hits, cache);
    // The stage is already last when one of its children was hit.
    if (hits.empty() || hits.back() != stage_) hits.push_back(stage_);
    return hits;
}

void Input::dispatchTouch(const Queued& q) {
    // A second began with the same id starts the touch over and drops its focus.
    if (q.phase == TouchPhase::began) touches_[q.id] = {q.x, q.y, q.x, q.y, {}};
    const auto found = touches_.find(q.id);
    if (found == touches_.end()) return;  // moves and ends of a touch that never began
    found->second.x = q.x;
    found->second.y = q.y;
    TouchEvent event{q.phase, q.x, q.y, found->second.xStart, found->second.yStart, nullptr, q.id};
    // A copy, because a listener may set a new focus; that takes effect from the next event of
    // this touch.
    const NodeWatch focus = found->second.focus;
    dispatchingTouch_ = q.id;
    if (focus.watching()) {
        // When the focused node no longer exists, the event is dropped and not offered to the
        // nodes under the point.
        if (const NodePtr node = focus.get()) node->dispatchTouch(event);
    } else {
        for (const NodePtr& node : hitTest({q.x, q.y}))
            if (node->dispatchTouch(event)) break;
    }
    dispatchingTouch_.reset();
    // Erased only after delivery, so that listeners of the final event can still ask for the
    // focus.
    if (q.phase == TouchPhase::ended || q.phase == TouchPhase::cancelled) touches_.erase(q.id);
}

void Input::setFocus(const NodePtr& node, std::optional<int> touchId) {
    // An explicit id wins, then the touch being dispatched; with neither, the loop changes every
    // touch that is down.
    if (!touchId) touchId = dispatchingTouch_;
    for (auto& [id, touch] : touches_)
        if (!touchId || id == *touchId) touch.focus = node ? NodeWatch(node) : NodeWatch();
}

NodePtr Input::focus(int touchId) const {
    const auto it = touches_.find(touchId);
    return it == touches_.end() ? nullptr : it->second.focus.get();
}

void Input::cancelTouches() {
    // Listed beforehand because dispatchTouch erases from touches_, which would break a loop over
    // the map.
    std::vector<std::pair<int, Point>> down;
    for (const auto& [id, touch] : touches_) down.push_back({id, {touch.x, touch.y}});
    for (const auto& [id, at] : down) dispatchTouch({true, TouchPhase::cancelled, at.x, at.y, id, {}});
}

KeyListenerHandle Input::addKeyListener(KeyListener listener, const NodePtr& owner) {
    const KeyListenerHandle handle{nextKeyId_++};
    keyListeners_.push_back({handle, std::move(listener), NodeWatch(owner)});
    return handle;
}

void Input::removeKeyListener(KeyListenerHandle handle) {
    // Can erase at once even during a key dispatch, which loops over its own copy.
    std::erase_if(keyListeners_, [&](const KeyEntry& entry) { return entry.handle == handle; });
}

void Input::dispatchKey(const KeyEvent& event) {
    // A copy: listeners may add or remove listeners; a removed one is not called.
    std::erase_if(keyListeners_, [](const KeyEntry& entry) { return entry.owner.gone(); });
    const auto listeners = keyListeners_;
    for (const KeyEntry& entry : listeners) {
        // Looks in the current list before each call, since an earlier listener may have removed
        // this one or ended its owner.
        const bool present = std::any_of(keyListeners_.begin(), keyListeners_.end(), [&](const KeyEntry& other) {
            return other.handle == entry.handle && !other.owner.gone();
        });
        if (present && entry.listener(event)) return;
    }
}

}  // namespace platform
