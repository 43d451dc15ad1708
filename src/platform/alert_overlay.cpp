#include "platform/alert_overlay.h"

#include <algorithm>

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

Layout buttonLayout(std::size_t count) {
    const bool inRow = count <= 2;
    const double n = static_cast<double>(count);
    if (inRow) return {(kInnerWidth - kGap * (n - 1)) / n, kButtonHeight, true};
    return {kInnerWidth, n * kButtonHeight + (n - 1) * kGap, false};
}

std::shared_ptr<Text> centredText(const std::string& content, double size, double y) {
    auto text = std::make_shared<Text>(content, kFont, size, kInnerWidth, TextAlign::center);
    text->anchorY = 0;
    text->x = kCentreX;
    text->y = y;
    return text;
}

}  // namespace

std::shared_ptr<Group> makeAlertOverlay(const OpenAlert& alert, std::function<void(int)> onPress) {
    auto overlay = std::make_shared<Group>();
    // The button a touch began on; 0 when it began elsewhere.
    auto pressed = std::make_shared<int>(0);

    auto backdrop = overlay->insert(std::make_shared<Rect>(4000, 4000));
    backdrop->x = kCentreX;
    backdrop->y = kCentreY;
    backdrop->fill = {0, 0, 0, 1};
    backdrop->alpha = 0.45;
    backdrop->addTouchListener([pressed](TouchEvent& event) {
        if (event.phase == TouchPhase::began) *pressed = 0;
        return true;
    });

    auto title = centredText(alert.title, 18, 0);
    auto message = centredText(alert.message, 14, 0);
    const Layout layout = buttonLayout(alert.buttons.size());
    const double titleHeight = alert.title.empty() ? 0 : title->height() + kGap;
    const double boxHeight = kPadding + titleHeight + message->height() + kGap * 1.5 + layout.buttonsHeight + kPadding;
    const double top = kCentreY - boxHeight / 2;

    auto box = overlay->insert(std::make_shared<Rect>(kBoxWidth, boxHeight, 12));
    box->x = kCentreX;
    box->y = kCentreY;
    box->fill = kBoxColor;
    box->addTouchListener([](TouchEvent&) { return true; });

    title->y = top + kPadding;
    if (!alert.title.empty()) overlay->insert(title);
    message->y = title->y + titleHeight;
    overlay->insert(message);

    const double buttonsTop = message->y + message->height() + kGap * 1.5;
    for (std::size_t i = 0; i < alert.buttons.size(); ++i) {
        const int number = static_cast<int>(i) + 1;
        const double index = static_cast<double>(i);
        auto button = overlay->insert(std::make_shared<Rect>(layout.buttonWidth, kButtonHeight, 8));
        button->fill = kButtonColor;
        button->x = layout.inRow ? kCentreX - kInnerWidth / 2 + layout.buttonWidth * (index + 0.5) + kGap * index
                                 : kCentreX;
        button->y = buttonsTop + kButtonHeight / 2 + (layout.inRow ? 0 : index * (kButtonHeight + kGap));
        auto label = overlay->insert(std::make_shared<Text>(alert.buttons[i], kFont, 15, layout.buttonWidth - 8,
                                                            TextAlign::center));
        label->x = button->x;
        label->y = button->y;

        std::weak_ptr<Rect> weakButton = button;
        button->addTouchListener([pressed, number, weakButton, onPress](TouchEvent& event) {
            const auto self = weakButton.lock();
            if (event.phase == TouchPhase::began) *pressed = number;
            if (self) self->fill = event.phase == TouchPhase::began ? kPressedColor : kButtonColor;
            if (event.phase == TouchPhase::ended && *pressed == number) {
                *pressed = 0;
                onPress(number);
            }
            return true;
        });
    }
    return overlay;
}

}  // namespace platform
