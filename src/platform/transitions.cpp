/*
 * Moves numeric fields of nodes from their current values to targets as the clock advances.
 * Starting a transition records which fields it changes; each step writes their eased values, then
 * runs completions, then erases finished entries. Cancelling only marks an entry, so the positions
 * noted during a step stay valid while completions run.
 */
#include "platform/transitions.h"

#include <algorithm>

namespace platform {

double ease(Easing easing, double t) {
    t = std::clamp(t, 0.0, 1.0);
    switch (easing) {
        case Easing::inQuad: return t * t;
        // Fast at first, then slowing: t = 0.5 gives 0.75, where inQuad gives 0.25.
        case Easing::outQuad: return t * (2 - t);
        case Easing::linear: break;
    }
    return t;
}

TransitionHandle Transitions::to(const NodePtr& node, Tween tween) {
    const TransitionHandle handle{nextId_++};
    std::vector<Property> properties;
    const std::pair<const std::optional<double>&, double Node::*> fields[] = {
        {tween.x, &Node::x},           {tween.y, &Node::y},           {tween.alpha, &Node::alpha},
        {tween.xScale, &Node::xScale}, {tween.yScale, &Node::yScale}, {tween.rotation, &Node::rotation},
    };
    if (node)
        for (const auto& [value, field] : fields)
            if (value) properties.push_back({field, *value});
    const double startTime = clock_.now() + std::max(tween.delay, 0.0);
    entries_.push_back({handle, NodeWatch(node), std::move(properties), std::move(tween), startTime});
    return handle;
}

template <class Entries>
auto* Transitions::find(Entries& entries, TransitionHandle handle) {
    // This gives the first id not below the one sought, which is a later entry when the sought one
    // was swept: among 1, 3 and 4, a search for 2 lands on 3. Hence the handle is compared as
    // well.
    const auto at = std::lower_bound(entries.begin(), entries.end(), handle.id,
                                     [](const Entry& e, std::uint64_t id) { return e.handle.id < id; });
    return at != entries.end() && at->handle == handle ? &*at : nullptr;
}

void Transitions::cancel(TransitionHandle handle) {
    if (Entry* entry = find(entries_, handle)) entry->finished = true;
}

void Transitions::cancelAll(const Node& node) {
    for (Entry& entry : entries_)
        if (entry.node.get().get() == &node) entry.finished = true;
}

bool Transitions::isActive(TransitionHandle handle) const {
    const Entry* entry = find(entries_, handle);
    return entry && live(*entry);
}

std::size_t Transitions::count() const {
    return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(), [this](const Entry& e) { return live(e); }));
}

void Transitions::step() {
    const double now = clock_.now();
    // Entries stay in place until the sweep at the end (completions only append), so positions hold.
    std::vector<std::size_t> ended;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        Entry& entry = entries_[i];
        if (!live(entry)) {
            entry.finished = true;
            continue;
        }
        if (now + kTimeTolerance < entry.startTime) continue;
        const NodePtr node = entry.node.get();
        if (!entry.started) {
            entry.started = true;
            // A null node was given no properties, so neither this loop nor the one below
            // dereferences it.
            for (Property& p : entry.properties) p.start = (*node).*(p.field);
        }
        const double duration = std::max(entry.tween.time, 0.0);
        const double t = duration > 0 ? (now - entry.startTime) / duration : 1;
        // The tolerance is taken as a share of the duration, so a frame that lands a rounding
        // error short of the end still finishes, with progress exactly 1.
        const bool done = t >= 1 - kTimeTolerance / std::max(duration, 1.0);
        const double progress = done ? 1 : ease(entry.tween.easing, t);
        for (const Property& p : entry.properties) (*node).*(p.field) = p.start + (p.target - p.start) * progress;
        if (done) ended.push_back(i);
    }
    // Completions may start, cancel or remove anything; each ended entry is checked afresh.
    for (const std::size_t i : ended) {
        Entry& entry = entries_[i];
        if (!live(entry)) continue;
        entry.finished = true;
        const NodePtr node = entry.node.get();
        // Moved out before the call: the callback may start transitions, and the growing vector
        // could then move this entry while its function runs.
        const auto onComplete = std::move(entry.tween.onComplete);
        if (onComplete) onComplete(node);
    }
    std::erase_if(entries_, [](const Entry& e) { return e.finished; });
}

}  // namespace platform
