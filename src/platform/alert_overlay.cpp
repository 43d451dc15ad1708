/*
 * Turns an alert into a Group of rectangles and texts, stacked downwards inside a box whose height
 * is summed first from the measured texts and the buttons. The backdrop, the box and the buttons
 * forward their touches to one shared ButtonPresses, which recolours the buttons and calls
 * onPress. The touch listeners keep that object alive, so the caller only has to hold the Group.
 */
#include "platform/alert_overlay.h"

#include <algorithm>
#include <map>
#include <vector>

#include "platform/input.h"
#include "platform/rect.h"
#include "platform/text.h"

namespace platform {

namespace {

constexpr double kCentreX = 160;
constexpr double kCentreY = 240;
constexpr double kBoxWidth = 270;
constexpr double kInnerWidth = 240;
constexpr double kPadding = 16;
constexpr double kGap = 10;
constexpr double kButtonHeight = 36;
constexpr const char* kFont = "Bromine";
constexpr Color kBoxColor{0.96, 0.96, 0.94, 1};
constexpr Color kButtonColor{0.82, 0.84, 0.88, 1};
constexpr Color kPressedColor{0.62, 0.66, 0.74, 1};

struct Layout {
    double buttonWidth;
    double buttonsHeight;
    bool inRow;
};

// Two buttons share a row at (240 - 10) / 2 = 115 each; three are stacked at full width and take 3
// * 36 + 2 * 10 = 128 in height. An empty list counts as a row, so the box still keeps one
// button's height.
Layout buttonLayout(std::size_t count) {
    const bool inRow = count <= 2;
    const double n = static_cast<double>(count);
    if (inRow) return {(kInnerWidth - kGap * (n - 1)) / n, kButtonHeight, true};
    return {kInnerWidth, n * kButtonHeight + (n - 1) * kGap, false};
}

std::shared_ptr<Text> centredText(const std::string& content, double size, double y) {
    auto text = std::make_shared<Text>(content, kFont, size, kInnerWidth, TextAlign::center);
    // With the anchor at the top, y is the text's upper edge, so texts can be stacked by adding
    // heights.
    text->anchorY = 0;
    text->x = kCentreX;
    text->y = y;
    return text;
}

// Which button each touch began on and which it is over now (0: none). A
// button shows pressed while a touch that began on it is over it, and answers
// a touch that ends where it began.
class ButtonPresses {
public:
    explicit ButtonPresses(std::function<void(int)> onPress) : onPress_(std::move(onPress)) {}

    void addButton(const std::shared_ptr<Rect>& button) { buttons_.push_back(button); }

    // A touch over button `over` (0 for the backdrop or the box).
    void touch(const TouchEvent& event, int over) {
        if (event.phase == TouchPhase::began) pressed_[event.id] = {over, over};
        const auto found = pressed_.find(event.id);
        // A touch whose start was not seen here is ignored, such as a finger already down when the
        // overlay appears.
        if (found == pressed_.end()) return;
        found->second.over = over;
        // Copied out because the entry may be erased before the final comparison.
        const int began = found->second.began;
        const bool ends = event.phase == TouchPhase::ended || event.phase == TouchPhase::cancelled;
        // Erased before the repaint so that the button drops its pressed colour when the touch
        // ends.
        if (ends) pressed_.erase(found);
        showPressed();
        // Called last, once the touch is forgotten and the colours are updated. A cancelled touch
        // answers nothing, nor does one that slides from button 1 to button 2 or starts on the
        // backdrop.
        if (event.phase == TouchPhase::ended && began != 0 && began == over) onPress_(began);
    }

private:
    struct Press {
        int began;
        int over;
    };
    void showPressed() {
        for (std::size_t i = 0; i < buttons_.size(); ++i) {
            const int number = static_cast<int>(i) + 1;
            // With several fingers down, a button stays pressed as long as one of them qualifies.
            const bool held = std::any_of(pressed_.begin(), pressed_.end(), [number](const auto& entry) {
                return entry.second.began == number && entry.second.over == number;
            });
            if (const auto button = buttons_[i].lock()) button->fill = held ? kPressedColor : kButtonColor;
        }
    }

    std::function<void(int)> onPress_;
    // Weak, since each button's listener holds this object: owning pointers would form a cycle
    // that is never freed.
    std::vector<std::weak_ptr<Rect>> buttons_;
    std::map<int, Press> pressed_;  // by touch id
};

// Every part of the overlay takes the touch, so nothing beneath sees it.
void reportTouches(Node& part, const std::shared_ptr<ButtonPresses>& presses, int number) {
    part.addTouchListener([presses, number](TouchEvent& event) {
        presses->touch(event, number);
        return true;
    });
}

}  // namespace

std::shared_ptr<Group> makeAlertOverlay(const OpenAlert& alert, std::function<void(int)> onPress) {
    auto overlay = std::make_shared<Group>();
    auto presses = std::make_shared<ButtonPresses>(std::move(onPress));

    auto backdrop = overlay->insert(std::make_shared<Rect>(4000, 4000));
    backdrop->x = kCentreX;
    backdrop->y = kCentreY;
    backdrop->fill = {0, 0, 0, 1};
    backdrop->alpha = 0.45;
    reportTouches(*backdrop, presses, 0);

    auto title = centredText(alert.title, 18, 0);
    auto message = centredText(alert.message, 14, 0);
    const Layout layout = buttonLayout(alert.buttons.size());
    // An empty title takes neither height nor gap, so the message then starts where the title
    // would have.
    const double titleHeight = alert.title.empty() ? 0 : title->height() + kGap;
    // Must add up the same parts as the positions below. With a title of height 20, a message of
    // 30 and two buttons it is 16 + 30 + 30 + 15 + 36 + 16 = 143, which puts top at 168.5.
    const double boxHeight = kPadding + titleHeight + message->height() + kGap * 1.5 + layout.buttonsHeight + kPadding;
    const double top = kCentreY - boxHeight / 2;

    auto box = overlay->insert(std::make_shared<Rect>(kBoxWidth, boxHeight, 12));
    box->x = kCentreX;
    box->y = kCentreY;
    box->fill = kBoxColor;
    reportTouches(*box, presses, 0);

    title->y = top + kPadding;
    if (!alert.title.empty()) overlay->insert(title);
    message->y = title->y + titleHeight;
    overlay->insert(message);

    const double buttonsTop = message->y + message->height() + kGap * 1.5;
    for (std::size_t i = 0; i < alert.buttons.size(); ++i) {
        const double index = static_cast<double>(i);
        auto button = overlay->insert(std::make_shared<Rect>(layout.buttonWidth, kButtonHeight, 8));
        button->fill = kButtonColor;
        // Rectangles are placed by their centres. Two buttons of 115 land at 40 + 57.5 = 97.5 and
        // 40 + 172.5 + 10 = 222.5, filling the inner width from 40 to 280.
        button->x = layout.inRow ? kCentreX - kInnerWidth / 2 + layout.buttonWidth * (index + 0.5) + kGap * index
                                 : kCentreX;
        button->y = buttonsTop + kButtonHeight / 2 + (layout.inRow ? 0 : index * (kButtonHeight + kGap));
        auto label = overlay->insert(std::make_shared<Text>(alert.buttons[i], kFont, 15, layout.buttonWidth - 8,
                                                            TextAlign::center));
        label->x = button->x;
        label->y = button->y;
        // ButtonPresses derives a button's number from its place in this list, so buttons must be
        // added in the same order as the numbers passed to reportTouches.
        presses->addButton(button);
        reportTouches(*button, presses, static_cast<int>(i) + 1);
    }
    return overlay;
}

}  // namespace platform
