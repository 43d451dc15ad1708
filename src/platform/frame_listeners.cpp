/*
 * Keeps listeners in the order added and calls those that are due. Removal during a dispatch only
 * marks an entry, and the sweep at its end erases it along with those whose owner is gone.
 */
#include "platform/frame_listeners.h"

#include <algorithm>

namespace platform {

FrameListenerHandle FrameListeners::add(Listener listener, const NodePtr& owner) {
    const FrameListenerHandle handle{nextId_++};
    entries_.push_back({handle, std::move(listener), clock_.frame() + 1, NodeWatch(owner)});
    return handle;
}

void FrameListeners::remove(FrameListenerHandle handle) {
    for (Entry& entry : entries_)
        if (entry.handle == handle) entry.removed = true;
    // Erasing during a dispatch would shift later entries under the running index and skip one.
    if (!dispatching_) std::erase_if(entries_, [](const Entry& e) { return e.removed; });
}

std::size_t FrameListeners::count() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.removed && !e.owner.gone(); }));
}

void FrameListeners::dispatch(const FrameEvent& event) {
    dispatching_ = true;
    // Indexing survives a reallocation by add, which would invalidate iterators.
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].owner.gone()) entries_[i].removed = true;
        if (entries_[i].removed || entries_[i].firstFrame > event.frame) continue;
        // A copy: the listener may add listeners, which can move the entries.
        const Listener listener = entries_[i].listener;
        listener(event);
    }
    dispatching_ = false;
    std::erase_if(entries_, [](const Entry& e) { return e.removed; });
}

}  // namespace platform
