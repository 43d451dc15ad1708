#pragma once
// Native services: alerts drawn by the runtime as a modal overlay, outside
// addresses (web pages, mail, the rating stores) and quitting. Every call is
// recorded, so a headless run can be read and its alerts answered by tests.
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/handle.h"
#include "platform/node.h"

namespace platform {

using AlertHandle = Handle<struct AlertTag>;

// Told the 1-based index of the button pressed.
using AlertListener = std::function<void(int button)>;

inline constexpr std::array<const char*, 4> kRatingStores = {"google", "samsung", "amazon", "nook"};
inline constexpr int kMaxAlertButtons = 3;

// A store's rating address by store name.
using StoreAddresses = std::map<std::string, std::string>;

struct NativeCall {
    enum class Kind { ShowAlert, AnswerAlert, CancelAlert, OpenUrl, Quit };
    Kind kind = Kind::ShowAlert;
    AlertHandle alert{};
    std::string title{};
    std::string message{};
    std::vector<std::string> buttons{};
    int button = 0;      // AnswerAlert
    std::string url{};   // OpenUrl
};

struct OpenAlert {
    AlertHandle handle;
    std::string title;
    std::string message;
    std::vector<std::string> buttons;
};

class Native {
public:
    struct Hooks {
        std::function<bool(const std::string&)> openUrl;  // none: nothing leaves the process
        std::function<void()> quit;
    };
    // Alerts are drawn on `stage` while one is open; none: not drawn.
    explicit Native(Hooks hooks, std::shared_ptr<Group> stage = nullptr);

    // One to three buttons (none gives "OK"; past three are dropped). With an
    // owner, the listener is not told once the owner is gone or removed.
    AlertHandle showAlert(std::string title, std::string message, std::vector<std::string> buttons,
                          AlertListener listener, const NodePtr& owner = nullptr);
    // Closes the alert without telling its listener; a closed handle is ignored.
    void cancelAlert(AlertHandle alert);
    // Presses button `button` (1-based) of the alert, as a tap would; false
    // when the alert is closed or has no such button.
    bool answerAlert(AlertHandle alert, int button);
    // The same for the topmost alert.
    bool answerAlert(int button);
    bool isOpen(AlertHandle alert) const;
    // Open alerts, the topmost last.
    std::vector<OpenAlert> openAlerts() const;

    bool openUrl(const std::string& address);
    // A mailto: address with the recipient, subject and body.
    bool composeMail(const std::string& recipient, const std::string& subject, const std::string& body = "");
    // Offers the stores of kRatingStores; the chosen one's address is opened.
    AlertHandle showRatingChoice(const StoreAddresses& addresses);

    void quit();

    const std::vector<NativeCall>& calls() const { return calls_; }
    void clearCalls() { calls_.clear(); }

    // The group the topmost alert is drawn in, on the stage while an alert is open.
    const std::shared_ptr<Group>& layer() const { return layer_; }
    // Brings an open alert above everything; the runtime calls it before each drawing.
    void raise();

private:
    struct Alert {
        OpenAlert shown;
        AlertListener listener;
        NodeWatch owner;
    };
    AlertHandle addAlert(std::string title, std::string message, std::vector<std::string> buttons,
                         AlertListener listener, const NodePtr& owner);
    std::vector<Alert>::iterator findAlert(AlertHandle alert);
    void redraw();

    Hooks hooks_;
    std::shared_ptr<Group> stage_;
    std::vector<Alert> alerts_;
    std::vector<NativeCall> calls_;
    std::shared_ptr<Group> layer_;
    std::uint64_t nextId_ = 1;
};

// The system's handler for an address (the browser, the mail program).
bool openUrlWithSystem(const std::string& address);

// Percent-encoding of everything but unreserved characters.
std::string percentEncode(const std::string& text);
std::string mailtoAddress(const std::string& recipient, const std::string& subject, const std::string& body);

}  // namespace platform
