#pragma once
// A scroll view: a clipped window on a content group that scrolls along one
// axis. A touch that begins on the view's own background drags the content;
// touches reach the rows first, and a row hands the rest of a moving touch
// to the view with takeFocus, after which the row gets no release. On
// release the content glides on, slowed by the friction each frame, and a
// view that bounces springs back from beyond its ends.
#include <functional>
#include <memory>
#include <optional>

#include "platform/color.h"
#include "platform/handle.h"
#include "platform/input.h"
#include "platform/node.h"

namespace platform {

class Runtime;
class Rect;

enum class ScrollAxis { vertical, horizontal };

inline constexpr double kListFriction = 0.972;

struct ScrollViewOptions {
    double left = 0;
    double top = 0;
    double width = 320;
    double height = 480;
    ScrollAxis axis = ScrollAxis::vertical;
    // The content's length along the axis; the content's own extent when longer.
    double scrollLength = 0;
    std::optional<Color> background;  // none: transparent, and still takes touches
    double friction = kListFriction;   // the part of the speed kept each frame
    bool bounce = true;
    // Told of every touch the view takes (begun on its background, or handed
    // to it), before it scrolls; the view handles the touch either way.
    std::function<void(const TouchEvent&)> listener;
};

class ScrollView : public Group {
public:
    static std::shared_ptr<ScrollView> create(Runtime& runtime, const ScrollViewOptions& options);

    // Rows and pictures go here; its origin is the top-left of the scrolled content.
    Group& content() { return *content_; }
    const std::shared_ptr<Group>& contentPtr() const { return content_; }
    const ScrollViewOptions& options() const { return options_; }

    // Sends the rest of the touch to the view, which drags from where the touch began.
    void takeFocus(const TouchEvent& event);
    // Moves the content to `offset` along the axis (0 shows its start; it is
    // clamped to the content) over `ms` milliseconds, or at once for 0.
    void scrollToPosition(double offset, double ms);

    // The content's position along the axis: 0 at its start, negative further on.
    double offset() const;
    // The most negative offset: the content's end at the view's end.
    double minOffset() const;
    bool isDragging() const { return dragging_; }
    // Dragged, gliding, springing back or animating.
    bool isMoving() const;

    ScrollView(Runtime& runtime, const ScrollViewOptions& options);

private:
    bool onTouch(TouchEvent& event);
    void beginDrag(const TouchEvent& event);
    void dragTo(const TouchEvent& event);
    void stopMotion();
    void setOffset(double offset);
    double along(double x, double y) const { return options_.axis == ScrollAxis::vertical ? y : x; }
    double viewLength() const;
    void startTicking();
    // One frame of gliding and springing back; false once at rest.
    bool tick();

    Runtime& runtime_;
    ScrollViewOptions options_;
    std::shared_ptr<Rect> touchArea_;
    std::shared_ptr<Group> content_;

    bool dragging_ = false;
    int dragTouch_ = 0;
    double dragStartPointer_ = 0;
    double dragStartOffset_ = 0;
    double velocity_ = 0;  // content units per millisecond
    double lastSampleOffset_ = 0;
    TransitionHandle animation_;
    FrameListenerHandle ticking_;
};

}  // namespace platform
