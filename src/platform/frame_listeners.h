#pragma once
// Per-frame listeners, called once a frame in the order added. Adding or
// removing one is allowed at any time; one added during a frame (by a touch,
// a timer, a completion or another listener) is first called in the next
// frame, one removed is not called again. A listener given an owner node
// ends when that node is removed or dies, like the owner's timers.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/clock.h"
#include "platform/handle.h"
#include "platform/node.h"

namespace platform {

struct FrameEvent {
    std::int64_t frame;
    double time;  // milliseconds on the virtual clock
};

class FrameListeners {
public:
    using Listener = std::function<void(const FrameEvent&)>;

    explicit FrameListeners(const Clock& clock) : clock_(clock) {}

    FrameListenerHandle add(Listener listener, const NodePtr& owner = nullptr);
    void remove(FrameListenerHandle handle);
    std::size_t count() const;
    void dispatch(const FrameEvent& event);

private:
    struct Entry {
        FrameListenerHandle handle;
        Listener listener;
        std::int64_t firstFrame;
        NodeWatch owner;
        bool removed = false;
    };
    const Clock& clock_;
    std::vector<Entry> entries_;
    std::uint64_t nextId_ = 1;
    bool dispatching_ = false;
};

}  // namespace platform
