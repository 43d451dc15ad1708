/*
 * Keeps timers in start order and, on each firing pass, runs those whose due time has come.
 * Cancelling only marks an entry; marked entries are erased at the end of the pass, so a callback
 * can cancel timers without shifting the positions the loop walks.
 */
#include "platform/timers.h"

#include <algorithm>

namespace platform {

TimerHandle Timers::after(double ms, std::function<void()> fn, int iterations, const NodePtr& owner) {
    const TimerHandle handle{nextId_++};
    const double delay = std::max(ms, 0.0);
    entries_.push_back({handle, std::move(fn), delay, clock_.now() + delay, std::max(iterations, 0), NodeWatch(owner)});
    return handle;
}

void Timers::cancel(TimerHandle handle) {
    for (Entry& entry : entries_)
        if (entry.handle == handle) entry.cancelled = true;
}

const Timers::Entry* Timers::find(TimerHandle handle) const {
    const auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.handle == handle; });
    return it == entries_.end() ? nullptr : &*it;
}

bool Timers::isActive(TimerHandle handle) const {
    const Entry* entry = find(handle);
    return entry && !entry->cancelled && !entry->owner.gone();
}

std::size_t Timers::count() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.cancelled && !e.owner.gone(); }));
}

void Timers::fireDue() {
    const double now = clock_.now();
    // Timers started by a timer wait for the next frame.
    const std::size_t present = entries_.size();
    for (std::size_t i = 0; i < present; ++i) {
        Entry& entry = entries_[i];
        if (entry.cancelled) continue;
        if (entry.owner.gone()) {
            entry.cancelled = true;
            continue;
        }
        if (entry.due > now + kTimeTolerance) continue;
        // The next time counts from the last due time, not from now, so lateness does not add up:
        // due at 100 with a delay of 50 and fired at 110, it is next due at 150.
        entry.due += std::max(entry.delay, kTimeTolerance);
        // Counted down before the call, so a timer on its last run is already inactive inside its
        // own function.
        if (entry.iterationsLeft > 0 && --entry.iterationsLeft == 0) entry.cancelled = true;
        // A copy: the timer may start timers, which can move the entries.
        const std::function<void()> fn = entry.fn;
        fn();
    }
    std::erase_if(entries_, [](const Entry& e) { return e.cancelled; });
}

}  // namespace platform
