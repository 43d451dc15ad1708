#pragma once
// Per-frame listeners, called once a frame in the order added. Adding or
// removing one is allowed at any time; one added during a frame is first
// called in the next frame, one removed is not called again.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/handle.h"

namespace platform {

struct FrameEvent {
    std::int64_t frame;
    double time;  // milliseconds on the virtual clock
};

class FrameListeners {
public:
    using Listener = std::function<void(const FrameEvent&)>;

    FrameListenerHandle add(Listener listener);
    void remove(FrameListenerHandle handle);
    std::size_t count() const;
    void dispatch(const FrameEvent& event);

private:
    struct Entry {
        FrameListenerHandle handle;
        Listener listener;
        bool removed = false;
    };
    std::vector<Entry> entries_;
    std::uint64_t nextId_ = 1;
    bool dispatching_ = false;
};

}  // namespace platform
