/*
 * Collects the names of missing files in one process-wide object and appends them to a log when
 * that object is destroyed at normal exit. Reports and queries both go through the same lazily
 * made instance, whose mutex guards the sets.
 */
#include "platform/placeholder_census.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <mutex>
#include <utility>

namespace platform {

namespace {

// Indexed by the value of MissingKind, so the order must match the enum; a new kind also needs a
// larger missing_ array.
constexpr std::array<std::string_view, 3> kKindNames = {"picture", "sound", "music"};

class Census {
public:
    // Read once, when the census is first used. A string cannot be built from the null that getenv
    // gives for an unset variable, hence the test.
    Census() : logFile_(std::getenv("QUARNEL_PLACEHOLDER_LOG") ? std::getenv("QUARNEL_PLACEHOLDER_LOG") : "") {}
    ~Census() { writeLog(); }
    Census(const Census&) = delete;
    Census& operator=(const Census&) = delete;

    void add(MissingKind kind, const std::string& folder, std::string_view name) {
        const std::lock_guard lock(mutex_);
        // A set, so a picture missed in frame after frame is kept once for its folder.
        missing_[static_cast<std::size_t>(kind)].emplace(folder, name);
    }
    std::set<std::string> names(MissingKind kind) {
        const std::lock_guard lock(mutex_);
        std::set<std::string> names;
        // Drops the folder: a name missed in two folders is one entry here but two lines in the
        // log.
        for (const auto& [folder, name] : missing_[static_cast<std::size_t>(kind)]) names.insert(name);
        return names;
    }
    bool logged() const { return !logFile_.empty(); }

private:
    // One write in append mode, so processes that end at once do not mix their lines.
    void writeLog() const {
        if (logFile_.empty()) return;
        std::string text;
        for (std::size_t kind = 0; kind < missing_.size(); ++kind)
            for (const auto& [folder, name] : missing_[kind])
                text.append(kKindNames[kind]).append("\t").append(folder).append("\t").append(name).append("\n");
        if (text.empty()) return;
        const int fd = ::open(logFile_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
        if (fd < 0) return;
        [[maybe_unused]] const auto written = ::write(fd, text.data(), text.size());
        ::close(fd);
    }

    std::string logFile_;
    std::mutex mutex_;
    std::array<std::set<std::pair<std::string, std::string>>, 3> missing_;  // (folder, name)
};

Census& census() {
    // Made on the first call; the language makes this initialisation happen once even when threads
    // race to it.
    static Census instance;
    return instance;
}

}  // namespace

void countMissing(MissingKind kind, const std::string& folder, std::string_view name) {
    census().add(kind, folder, name);
}

std::set<std::string> missingNames(MissingKind kind) { return census().names(kind); }

bool censusLogged() { return census().logged(); }

}  // namespace platform
