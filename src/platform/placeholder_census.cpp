#include "platform/placeholder_census.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <mutex>

namespace platform {

namespace {

constexpr std::array<std::string_view, 3> kKindNames = {"picture", "sound", "music"};

class Census {
public:
    Census() : logFile_(std::getenv("QUARNEL_PLACEHOLDER_LOG") ? std::getenv("QUARNEL_PLACEHOLDER_LOG") : "") {}
    ~Census() { writeLog(); }
    Census(const Census&) = delete;
    Census& operator=(const Census&) = delete;

    void add(MissingKind kind, std::string_view name) {
        const std::lock_guard lock(mutex_);
        names_[static_cast<std::size_t>(kind)].emplace(name);
    }
    std::set<std::string> names(MissingKind kind) {
        const std::lock_guard lock(mutex_);
        return names_[static_cast<std::size_t>(kind)];
    }
    bool logged() const { return !logFile_.empty(); }

private:
    // One write in append mode, so processes that end at once do not mix their lines.
    void writeLog() const {
        if (logFile_.empty()) return;
        std::string text;
        for (std::size_t kind = 0; kind < names_.size(); ++kind)
            for (const std::string& name : names_[kind])
                text.append(kKindNames[kind]).append("\t").append(name).append("\n");
        if (text.empty()) return;
        const int fd = ::open(logFile_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
        if (fd < 0) return;
        [[maybe_unused]] const auto written = ::write(fd, text.data(), text.size());
        ::close(fd);
    }

    std::string logFile_;
    std::mutex mutex_;
    std::array<std::set<std::string>, 3> names_;
};

Census& census() {
    static Census instance;
    return instance;
}

}  // namespace

void countMissing(MissingKind kind, std::string_view name) { census().add(kind, name); }

std::set<std::string> missingNames(MissingKind kind) { return census().names(kind); }

bool censusLogged() { return census().logged(); }

}  // namespace platform
