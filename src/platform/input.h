#pragma once
// Touches and keys. Touches are hit-tested from the topmost node down: a
// visible node takes a touch when its alpha (multiplied down the tree) is
// above 0 or it (or a group holding it) is hit-testable; a group is hit when one of its children is,
// after them; the stage gets every touch last. Each hit node's listeners run
// in the order added until one returns true. A focused touch goes to its
// focused node only, until it ends. Keys go to the key listeners in the order
// added until one returns true.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/handle.h"
#include "platform/node.h"

namespace platform {

enum class TouchPhase { began, moved, ended, cancelled };

struct TouchEvent {
    TouchPhase phase = TouchPhase::began;
    double x = 0;
    double y = 0;
    double xStart = 0;
    double yStart = 0;
    NodePtr target;  // the node whose listener is called; null in a made-up event
    int id = 0;
};

enum class KeyPhase { down, up };

// Escape, Backspace and the Android back key.
inline constexpr const char* kBackKey = "back";

struct KeyEvent {
    std::string keyName;  // kBackKey for Escape, Backspace and the Android back key
    KeyPhase phase = KeyPhase::down;
};

using KeyListener = std::function<bool(const KeyEvent&)>;

class Input {
public:
    explicit Input(std::shared_ptr<Group> stage) : stage_(std::move(stage)) {}

    // Queued events are dispatched in the input step of the next frame.
    void queueTouch(TouchPhase phase, double x, double y, int id = 0);
    void queueKey(std::string keyName, KeyPhase phase);
    void dispatchQueued();

    // Sends the rest of a touch to `node` (null clears): the touch being dispatched,
    // or every touch that is down when called outside a dispatch; `touchId` names one.
    void setFocus(const NodePtr& node, std::optional<int> touchId = std::nullopt);
    NodePtr focus(int touchId) const;
    // Ends every touch that is down with a cancelled event (e.g. the window lost focus).
    void cancelTouches();
    std::size_t touchesDown() const { return touches_.size(); }

    // A listener given an owner node ends when that node is removed or dies.
    KeyListenerHandle addKeyListener(KeyListener listener, const NodePtr& owner = nullptr);
    void removeKeyListener(KeyListenerHandle handle);

    // Nodes under a content point, topmost first, the stage last.
    std::vector<NodePtr> hitTest(Point content) const;

private:
    struct Queued {
        bool isTouch;
        TouchPhase phase;
        double x;
        double y;
        int id;
        KeyEvent key;
    };
    struct Touch {
        double xStart;
        double yStart;
        double x;
        double y;
        NodeWatch focus;
    };
    void dispatchTouch(const Queued& queued);
    void dispatchKey(const KeyEvent& event);

    std::shared_ptr<Group> stage_;
    std::vector<Queued> queue_;
    std::map<int, Touch> touches_;
    std::optional<int> dispatchingTouch_;
    struct KeyEntry {
        KeyListenerHandle handle;
        KeyListener listener;
        NodeWatch owner;
    };
    std::vector<KeyEntry> keyListeners_;
    std::uint64_t nextKeyId_ = 1;
};

}  // namespace platform
