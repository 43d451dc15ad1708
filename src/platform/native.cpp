/*
 * Keeps the open alerts, draws the newest one and passes outside requests to the hooks. A press on
 * the overlay and a direct call both end in answerAlert, which records the answer, closes the
 * alert, redraws and only then tells the listener. The alert list runs from oldest to newest, so
 * its last entry is the one on top, and whatever changes the list must call redraw afterwards.
 * Mail and rating choices go through openUrl and are therefore recorded there as well.
 */
#include "platform/native.h"

#include <algorithm>
#include <cstdio>

#include <SDL.h>

#include "platform/alert_overlay.h"

namespace platform {

namespace {
constexpr const char* kRatingTitle = "Rate this game";
constexpr const char* kRatingMessage = "Where did you get it?";
constexpr const char* kRatingCancel = "Not now";
}  // namespace

Native::Native(Hooks hooks, std::shared_ptr<Group> stage)
    : hooks_(std::move(hooks)), stage_(std::move(stage)), layer_(std::make_shared<Group>()) {}

AlertHandle Native::showAlert(std::string title, std::string message, std::vector<std::string> buttons,
                              AlertListener listener, const NodePtr& owner) {
    if (buttons.empty()) buttons.push_back("OK");
    if (buttons.size() > kMaxAlertButtons) buttons.resize(kMaxAlertButtons);
    return addAlert(std::move(title), std::move(message), std::move(buttons), std::move(listener), owner);
}

// Applies no button limit, which showRatingChoice relies on: its four stores and the cancel button
// make five, more than kMaxAlertButtons.
AlertHandle Native::addAlert(std::string title, std::string message, std::vector<std::string> buttons,
                             AlertListener listener, const NodePtr& owner) {
    const AlertHandle handle{nextId_++};
    // The record copies the texts, because the next statement moves them into the open alert.
    calls_.push_back({.kind = NativeCall::Kind::ShowAlert, .alert = handle, .title = title, .message = message,
                      .buttons = buttons});
    alerts_.push_back({{handle, std::move(title), std::move(message), std::move(buttons)},
                       std::move(listener),
                       owner ? NodeWatch(owner) : NodeWatch()});
    redraw();
    return handle;
}

void Native::cancelAlert(AlertHandle alert) {
    const auto found = findAlert(alert);
    // An unknown or closed handle returns before anything is recorded.
    if (found == alerts_.end()) return;
    calls_.push_back({.kind = NativeCall::Kind::CancelAlert, .alert = alert});
    alerts_.erase(found);
    redraw();
}

// Buttons count from 1: an alert with two buttons accepts 1 and 2, and any other number changes
// and records nothing.
bool Native::answerAlert(AlertHandle alert, int button) {
    const auto found = findAlert(alert);
    if (found == alerts_.end() || button < 1 || button > static_cast<int>(found->shown.buttons.size()))
        return false;
    calls_.push_back({.kind = NativeCall::Kind::AnswerAlert, .alert = alert, .button = button});
    // Closed before the listener runs, so that it may open another alert.
    const Alert answered = std::move(*found);
    // Erasing invalidates the iterator, so the lines below work from the moved-out alert.
    alerts_.erase(found);
    redraw();
    // When the owner is gone the listener is skipped, but the alert has still been closed and
    // recorded, and the result is true.
    if (answered.listener && !answered.owner.gone()) answered.listener(button);
    return true;
}

// The emptiness test must come first, since back() on an empty list is undefined.
bool Native::answerAlert(int button) { return !alerts_.empty() && answerAlert(alerts_.back().shown.handle, button); }

std::vector<Native::Alert>::iterator Native::findAlert(AlertHandle alert) {
    return std::find_if(alerts_.begin(), alerts_.end(), [alert](const Alert& open) { return open.shown.handle == alert; });
}

bool Native::isOpen(AlertHandle alert) const {
    return std::any_of(alerts_.begin(), alerts_.end(), [alert](const Alert& open) { return open.shown.handle == alert; });
}

std::vector<OpenAlert> Native::openAlerts() const {
    std::vector<OpenAlert> open;
    for (const Alert& alert : alerts_) open.push_back(alert.shown);
    return open;
}

// The request is recorded even when there is no hook; the result is then false.
bool Native::openUrl(const std::string& address) {
    calls_.push_back({.kind = NativeCall::Kind::OpenUrl, .url = address});
    return hooks_.openUrl && hooks_.openUrl(address);
}

bool Native::composeMail(const std::string& recipient, const std::string& subject, const std::string& body) {
    return openUrl(mailtoAddress(recipient, subject, body));
}

AlertHandle Native::showRatingChoice(const StoreAddresses& addresses) {
    std::vector<std::string> buttons(kRatingStores.begin(), kRatingStores.end());
    buttons.push_back(kRatingCancel);
    // The addresses are captured by copy, because the press comes after this method has returned
    // and the caller's map may be gone.
    auto choose = [this, addresses](int button) {
        // With four stores, button 5 is the cancel button and opens nothing; button 1 maps to
        // index 0, "google".
        if (button > static_cast<int>(kRatingStores.size())) return;
        const auto address = addresses.find(kRatingStores[static_cast<std::size_t>(button - 1)]);
        if (address != addresses.end() && !address->second.empty()) openUrl(address->second);
    };
    return addAlert(kRatingTitle, kRatingMessage, std::move(buttons), std::move(choose), nullptr);
}

void Native::quit() {
    calls_.push_back({.kind = NativeCall::Kind::Quit});
    if (hooks_.quit) hooks_.quit();
}

// Rebuilds the layer from scratch after each change, so an alert that was covered shows again when
// the one above it closes. With no alert left, the layer leaves the stage.
void Native::redraw() {
    layer_->removeChildren();
    if (alerts_.empty()) {
        if (layer_->parent()) layer_->removeSelf();
        return;
    }
    const AlertHandle top = alerts_.back().shown.handle;
    // The handle is captured so that a press answers the alert that was drawn, not whichever is on
    // top by then. The callback also holds a plain pointer to this object, which must therefore
    // outlive the overlay and stay at its address.
    layer_->insert(makeAlertOverlay(alerts_.back().shown, [this, top](int button) { answerAlert(top, button); }));
    raise();
}

void Native::raise() {
    if (stage_ && !alerts_.empty()) stage_->insert(layer_);
}

// SDL_OpenURL returns 0 on success.
bool openUrlWithSystem(const std::string& address) { return SDL_OpenURL(address.c_str()) == 0; }

std::string percentEncode(const std::string& text) {
    std::string encoded;
    // Unsigned bytes keep values above 127 positive, so each byte of a UTF-8 letter becomes
    // exactly two hex digits: "é" gives "%C3%A9".
    for (const unsigned char c : text) {
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                                c == '-' || c == '_' || c == '.' || c == '~';
        if (unreserved) {
            encoded += static_cast<char>(c);
        } else {
            // A percent sign, two digits and the terminating zero.
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", c);
            encoded += escaped;
        }
    }
    return encoded;
}

std::string mailtoAddress(const std::string& recipient, const std::string& subject, const std::string& body) {
    std::string address = "mailto:";
    // The recipient keeps its "@"; everything else that could start a new field is escaped.
    const auto at = recipient.rfind('@');
    address += at == std::string::npos ? percentEncode(recipient)
                                       : percentEncode(recipient.substr(0, at)) + "@" + percentEncode(recipient.substr(at + 1));
    address += "?subject=" + percentEncode(subject);
    if (!body.empty()) address += "&body=" + percentEncode(body);
    return address;
}

}  // namespace platform
