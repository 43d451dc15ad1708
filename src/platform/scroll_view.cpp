/*
 * Scrolls a content group inside a clipped view by changing its x or y, which is also the only
 * record of the scroll position. While a finger drags, touches set the position and a frame
 * listener samples the speed; after release the same listener carries the glide and the spring
 * back. A timed scroll is left to the runtime's transitions, and the listener keeps its hands off
 * the position while one is active. A new drag or a requested scroll first stops whatever motion
 * is under way.
 */
#include "platform/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "platform/clock.h"
#include "platform/rect.h"
#include "platform/runtime.h"

namespace platform {

namespace {
// Beyond an end, a drag moves the content this part of the finger's way.
constexpr double kOverDragResistance = 0.5;
// While beyond an end, the part of the speed kept and of the distance back closed each frame.
constexpr double kOverEndDamping = 0.5;
constexpr double kSpringBack = 0.3;
// Slower than this (units per millisecond) the glide ends.
constexpr double kRestSpeed = 0.02;
constexpr double kRestDistance = 0.5;
}  // namespace

// The touch listener is added here and not in the constructor, because no weak pointer to the view
// can be had until make_shared has returned. Being weak, it does not keep the view alive.
std::shared_ptr<ScrollView> ScrollView::create(Runtime& runtime, const ScrollViewOptions& options) {
    auto view = std::make_shared<ScrollView>(runtime, options);
    std::weak_ptr<ScrollView> weak = view;
    view->addTouchListener([weak](TouchEvent& event) {
        const auto self = weak.lock();
        return self && self->onTouch(event);
    });
    return view;
}

ScrollView::ScrollView(Runtime& runtime, const ScrollViewOptions& options) : runtime_(runtime), options_(options) {
    x = options_.left;
    y = options_.top;
    clip = Bounds{0, 0, options_.width, options_.height};
    touchArea_ = insert(std::make_shared<Rect>(options_.width, options_.height));
    touchArea_->anchorX = 0;
    touchArea_->anchorY = 0;
    // Clear without a background: it takes touches while the view is shown.
    touchArea_->fill = options_.background.value_or(Color{0, 0, 0, 0});
    content_ = insert(std::make_shared<Group>());
}

double ScrollView::viewLength() const {
    return options_.axis == ScrollAxis::vertical ? options_.height : options_.width;
}

double ScrollView::offset() const { return along(content_->x, content_->y); }

// Measured anew on each call, so rows added later extend the range. A view of 480 with 1200 of
// content gives -720; with 300 of content it gives 0 and nothing scrolls. The result is never
// positive, which the clamps to 0 elsewhere rely on.
double ScrollView::minOffset() const {
    double extent = options_.scrollLength;
    if (const auto bounds = content_->localBounds()) extent = std::max(extent, along(bounds->xMax, bounds->yMax));
    return std::min(0.0, viewLength() - extent);
}

bool ScrollView::isMoving() const {
    return dragging_ || velocity_ != 0 || runtime_.transitions().isActive(animation_) || offset() > 0 ||
           offset() < minOffset();
}

void ScrollView::setOffset(double offset) {
    if (options_.axis == ScrollAxis::vertical)
        content_->y = offset;
    else
        content_->x = offset;
}

bool ScrollView::onTouch(TouchEvent& event) {
    if (options_.listener) options_.listener(event);
    switch (event.phase) {
        case TouchPhase::began:
            // tick ends a drag whose touch is not focused on this view, so the focus has to be
            // held for as long as the drag lasts.
            runtime_.input().setFocus(shared_from_this(), event.id);
            beginDrag(event);
            break;
        case TouchPhase::moved:
            if (dragging_ && event.id == dragTouch_) dragTo(event);
            break;
        case TouchPhase::ended:
        case TouchPhase::cancelled:
            if (dragging_ && event.id == dragTouch_) {
                dragTo(event);
                dragging_ = false;
                runtime_.input().setFocus(nullptr, event.id);
            }
            break;
    }
    return true;
}

void ScrollView::takeFocus(const TouchEvent& event) {
    if (!parent()) return;
    runtime_.input().setFocus(shared_from_this(), event.id);
    beginDrag(event);
    // The drag is measured from the touch's start, so this applies the way already covered: a
    // touch that went from 300 to 280 moves the content by -20 at once.
    dragTo(event);
}

void ScrollView::beginDrag(const TouchEvent& event) {
    stopMotion();
    dragging_ = true;
    dragTouch_ = event.id;
    dragStartPointer_ = along(event.xStart, event.yStart);
    dragStartOffset_ = offset();
    lastSampleOffset_ = offset();
    startTicking();
}

void ScrollView::dragTo(const TouchEvent& event) {
    // With a lower end of -720, a wanted offset of 60 becomes 30 and one of -760 becomes -740 when
    // the view bounces; otherwise they stop at 0 and -720.
    double wanted = dragStartOffset_ + along(event.x, event.y) - dragStartPointer_;
    const double low = minOffset();
    if (options_.bounce) {
        if (wanted > 0) wanted *= kOverDragResistance;
        if (wanted < low) wanted = low + (wanted - low) * kOverDragResistance;
    } else {
        wanted = std::clamp(wanted, low, 0.0);
    }
    setOffset(wanted);
}

void ScrollView::stopMotion() {
    runtime_.transitions().cancel(animation_);
    animation_ = {};
    velocity_ = 0;
}

void ScrollView::scrollToPosition(double offset, double ms) {
    stopMotion();
    dragging_ = false;
    const double target = std::clamp(offset, minOffset(), 0.0);
    if (ms <= 0) {
        setOffset(target);
        return;
    }
    Tween tween;
    (options_.axis == ScrollAxis::vertical ? tween.y : tween.x) = target;
    tween.time = ms;
    tween.easing = Easing::outQuad;
    animation_ = runtime_.transitions().to(content_, std::move(tween));
}

void ScrollView::startTicking() {
    if (ticking_) return;
    FrameListeners& listeners = runtime_.frameListeners();
    std::weak_ptr<ScrollView> weak = std::static_pointer_cast<ScrollView>(shared_from_this());
    const NodeWatch watch(shared_from_this());
    // The listener must know its own handle to remove itself, but the handle exists only once add
    // has returned; the shared slot is filled in afterwards.
    auto handle = std::make_shared<FrameListenerHandle>();
    *handle = listeners.add([weak, watch, handle, &listeners](const FrameEvent&) {
        const auto self = weak.lock();
        // A view that was removed or dropped stops where it is.
        if (self && !watch.gone() && self->tick()) return;
        // Clearing the handle lets the next drag register a listener again.
        if (self) self->ticking_ = {};
        listeners.remove(*handle);
    });
    ticking_ = *handle;
}

bool ScrollView::tick() {
    const double now = offset();
    // A drag whose touch ended or went elsewhere unseen stops here.
    if (dragging_ && runtime_.input().focus(dragTouch_).get() != this) {
        dragging_ = false;
        velocity_ = 0;
    }
    if (dragging_) {
        const double frameSpeed = (now - lastSampleOffset_) / kFrameMs;
        // Averaging with the previous value smooths the speed and lets it fade: a finger held
        // still halves it each frame, so a pause before release leaves little or no glide.
        velocity_ = (velocity_ + frameSpeed) / 2;
        lastSampleOffset_ = now;
        return true;
    }
    if (runtime_.transitions().isActive(animation_)) return true;
    animation_ = {};

    const double low = minOffset();
    double next = now + velocity_ * kFrameMs;
    const double end = std::clamp(next, low, 0.0);
    // Equal means the step stayed within the range. Otherwise `end` is the nearer end: a step to
    // 20 beyond the start is pulled back to 14, and the speed is halved.
    if (next == end) {
        velocity_ *= options_.friction;
    } else if (!options_.bounce) {
        next = end;
        velocity_ = 0;
    } else {
        velocity_ *= kOverEndDamping;
        next += (end - next) * kSpringBack;
    }
    if (std::abs(velocity_) < kRestSpeed) {
        velocity_ = 0;
        // The spring closes only a part of the distance each frame and would never quite arrive,
        // so the last half unit is jumped.
        if (std::abs(end - next) < kRestDistance) next = end;
    }
    setOffset(next);
    return velocity_ != 0 || next != end;
}

}  // namespace platform
