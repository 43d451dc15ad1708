#pragma once
// Timers on the virtual clock: a function after a delay, for a number of
// iterations (0: forever). A timer fires at most once a frame, in the first
// frame at or after its time. A timer owned by a node ends silently once the
// node is removed.
#include <functional>
#include <vector>

#include "platform/clock.h"
#include "platform/handle.h"
#include "platform/node.h"

namespace platform {

class Timers {
public:
    explicit Timers(const Clock& clock) : clock_(clock) {}

    TimerHandle after(double ms, std::function<void()> fn, int iterations = 1, const NodePtr& owner = nullptr);
    // Safe for a finished, cancelled or empty handle, also from inside the timer.
    void cancel(TimerHandle handle);
    bool isActive(TimerHandle handle) const;
    std::size_t count() const;
    // Fires the timers due at the clock's current frame.
    void fireDue();

private:
    struct Entry {
        TimerHandle handle;
        std::function<void()> fn;
        double delay;
        double due;
        int iterationsLeft;  // 0: forever
        NodeWatch owner;
        bool cancelled = false;
    };
    const Entry* find(TimerHandle handle) const;

    const Clock& clock_;
    std::vector<Entry> entries_;
    std::uint64_t nextId_ = 1;
};

}  // namespace platform
