#pragma once
// Typed handles to timers, transitions and listeners; 0 is no handle.
#include <cstdint>

namespace platform {

template <class Tag>
struct Handle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const Handle&) const = default;
};

using TimerHandle = Handle<struct TimerTag>;
using TransitionHandle = Handle<struct TransitionTag>;
using FrameListenerHandle = Handle<struct FrameListenerTag>;
using KeyListenerHandle = Handle<struct KeyListenerTag>;

}  // namespace platform
