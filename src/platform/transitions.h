#pragma once
// Transitions of a node's x, y, alpha, xScale, yScale and rotation over a
// time, after a delay, with an easing. Start values are taken when the delay
// has passed. A transition with no property is a plain clock; one whose node
// was removed ends without its completion. In a frame every transition steps
// first, then the completions of those that ended run in start order.
#include <functional>
#include <optional>
#include <vector>

#include "platform/clock.h"
#include "platform/handle.h"
#include "platform/node.h"

namespace platform {

enum class Easing { linear, inQuad, outQuad };

// Eased progress for t in [0, 1].
double ease(Easing easing, double t);

struct Tween {
    std::optional<double> x;
    std::optional<double> y;
    std::optional<double> alpha;
    std::optional<double> xScale;
    std::optional<double> yScale;
    std::optional<double> rotation;
    double time = 500;  // milliseconds
    double delay = 0;
    Easing easing = Easing::linear;
    std::function<void(const NodePtr&)> onComplete;  // gets the node (null for a plain clock)
};

class Transitions {
public:
    explicit Transitions(const Clock& clock) : clock_(clock) {}

    // `node` may be null for a plain clock.
    TransitionHandle to(const NodePtr& node, Tween tween);
    // Safe for a finished, cancelled or empty handle, also from a completion.
    void cancel(TransitionHandle handle);
    void cancelAll(const Node& node);
    bool isActive(TransitionHandle handle) const;
    std::size_t count() const;
    // Steps every running transition to the clock's current frame, then completes those that ended.
    void step();

private:
    struct Property {
        double Node::*field;
        double target;
        double start = 0;
    };
    struct Entry {
        TransitionHandle handle;
        NodeWatch node;
        std::vector<Property> properties;
        Tween tween;
        double startTime;
        bool started = false;
        bool finished = false;
    };
    bool live(const Entry& entry) const { return !entry.finished && !entry.node.gone(); }
    // Entries are kept in the order of their handles (each new one is the
    // greatest, the sweep keeps the order), so a handle is found by halving.
    template <class Entries>
    static auto* find(Entries& entries, TransitionHandle handle);

    const Clock& clock_;
    std::vector<Entry> entries_;
    std::uint64_t nextId_ = 1;
};

}  // namespace platform
