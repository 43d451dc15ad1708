/*
 * Reads, replaces and renames small text files in one directory, keeping each replacement all or
 * nothing. Queued batches pass from queued_ through the writer thread to finished_, where they
 * wait until deliverWrites calls back on the caller's thread; a web build writes them at once and
 * joins at finished_. One mutex guards both lists and stopping_, and changed_ wakes the writer as
 * well as callers waiting for the queue to drain. Public file calls wait for that first, so they
 * see what was queued before them.
 */
#include "platform/storage.h"

#include <SDL.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "platform/log.h"
#ifdef __EMSCRIPTEN__
#include "platform/web/browser.h"
#endif

namespace platform {

namespace {

constexpr std::string_view kTemporaryMark = ".partial-";
constexpr std::size_t kTemporaryTail = 6;  // the characters mkstemp fills in
constexpr int kAsideNameTries = 1000;

// Reads errno, so it must be called before another call can overwrite it.
std::string reason() { return std::strerror(errno); }

void logFailure(std::string_view what, std::string_view name, std::string_view why) {
    logVerbose("storage: cannot " + std::string(what) + " " + std::string(name) + ": " + std::string(why));
}

// Writes all of `text` to `fd` and flushes it to the disk.
bool writeAll(int fd, std::string_view text) {
    const char* data = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        // write may accept only part of the data: if it takes 4 of 10 bytes, the loop goes on with
        // the other 6. EINTR means that nothing was written, and the same bytes are tried again.
        const ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    // Without this flush the later rename could reach the disk before the content does.
    return ::fsync(fd) == 0;
}

// Flushes the directory's entries, so that a rename survives a power cut.
// A file system that cannot flush a directory says EINVAL: nothing to do.
// In a web page the folder is handed to the browser's persistent storage.
bool syncDirectory(const std::filesystem::path& dir) {
#ifdef __EMSCRIPTEN__
    return persistDocuments(dir);
#else
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0 || errno == EINVAL;
    // close may change errno, and the caller still reports the reason of the failed flush.
    const int error = errno;
    ::close(fd);
    errno = error;
    return synced;
#endif
}

bool isRegular(int fd) {
    struct stat info {};
    return ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
}

// The rest of the open file, or nothing with errno set (EFBIG past the size limit).
std::optional<std::string> readAll(int fd) {
    std::string content;
    char buffer[8192];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got == 0) return content;
        if (got < 0 && errno != EINTR) return std::nullopt;
        if (got > 0) content.append(buffer, static_cast<std::size_t>(got));
        // Checked while reading too, since the file can grow after its size was looked up.
        if (content.size() > kStoredFileLimit) {
            errno = EFBIG;
            return std::nullopt;
        }
    }
}

// The whole content of a regular file, or nothing with the reason in `why`.
std::optional<std::string> readRegularFile(const std::filesystem::path& path, std::string& why) {
    // Without O_NONBLOCK, opening a named pipe that has no writer would hang. The type and size
    // are then asked of the open descriptor, so they belong to the very file that is read.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        why = reason();
        return std::nullopt;
    }
    std::optional<std::string> content;
    struct stat info {};
    if (::fstat(fd, &info) != 0) why = reason();
    else if (!S_ISREG(info.st_mode)) why = "not a regular file";
    else if (static_cast<std::uintmax_t>(info.st_size) > kStoredFileLimit) why = "larger than any file of the game";
    else if (!(content = readAll(fd))) why = reason();
    ::close(fd);
    return content;
}

}  // namespace

std::filesystem::path documentsDirectory(const std::string& gameName, const std::optional<std::filesystem::path>& override) {
    if (override) {
        std::error_code ignored;
        // A failure here is ignored and the path returned all the same; it shows up later, when a
        // write fails and is logged.
        std::filesystem::create_directories(*override, ignored);
        return *override;
    }
    char* pref = SDL_GetPrefPath(gameName.c_str(), gameName.c_str());
    if (!pref) return {};
    std::filesystem::path dir(pref);
    // SDL allocated the string, so SDL must free it, after the path has copied it.
    SDL_free(pref);
    return dir;
}

bool isBareFileName(std::string_view name) {
    // Refuses ".." anywhere, so "a..b" is refused as well. A NUL is refused because system calls
    // would end the name there and open a different file.
    return !name.empty() && name != "." && name.find('/') == std::string_view::npos &&
           name.find('\\') == std::string_view::npos && name.find("..") == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

bool isTemporaryFileName(std::string_view name) {
    const std::size_t suffix = kTemporaryMark.size() + kTemporaryTail;
    // The tail is 9 + 6 = 15 characters, so with the leading dot and at least one character of the
    // target's name a match has 17 or more: in ".a.partial-Xy12Zq" the mark starts at 17 - 15 = 2.
    return name.size() > suffix + 1 && name.starts_with('.') &&
           name.substr(name.size() - suffix, kTemporaryMark.size()) == kTemporaryMark;
}

Storage::Storage(std::filesystem::path documentsDir) : dir_(std::move(documentsDir)) {
    ::signal(SIGXFSZ, SIG_IGN);
    // Done before a writer thread can exist, as it would also delete the temporary file of a write
    // in progress.
    removeTemporaryFiles();
}

Storage::~Storage() {
    {
        const std::lock_guard lock(mutex_);
        // Set under the lock, so that the writer cannot miss it between testing its condition and
        // going to sleep.
        stopping_ = true;
    }
    changed_.notify_all();
    if (writer_.joinable()) writer_.join();
}

void Storage::writeInOrder(std::vector<FileText> files, std::function<void(std::size_t)> done) {
#ifdef __EMSCRIPTEN__
    // The browser build has no threads: the batch is written at once, and reported by
    // deliverWrites all the same.
    Batch batch{std::move(files), std::move(done)};
    writeBatch(batch);
    const std::lock_guard lock(mutex_);
    finished_.push_back(std::move(batch));
#else
    {
        const std::lock_guard lock(mutex_);
        queued_.push_back({std::move(files), std::move(done)});
        // The thread starts with the first batch; its first act is to wait for the lock held here.
        if (!writer_.joinable()) writer_ = std::thread([this] { writeQueued(); });
    }
    changed_.notify_all();
#endif
}

void Storage::writeBatch(Batch& batch) {
    batch.written = 0;
    for (const FileText& file : batch.files) {
        // Calls writeFile, not write(): that one waits for an empty queue, and this batch stays at
        // its front until written, so the writer would wait for itself. If the second of three
        // files fails, written stays 1.
        if (!writeFile(file.name, file.text)) break;
        ++batch.written;
    }
}

void Storage::writeQueued() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return stopping_ || !queued_.empty(); });
        // Tests the queue and not stopping_, so that batches still queued at destruction are
        // written before the thread ends.
        if (queued_.empty()) return;
        // Only this thread takes batches off the queue, so the front stays put while unlocked.
        Batch& batch = queued_.front();
        // Unlocked during the disk work, so that queueing and delivering need not wait for it.
        // Batches pushed meanwhile leave the reference valid, as push_back on a deque does not
        // move its elements.
        lock.unlock();
        writeBatch(batch);
        lock.lock();
        // Both steps happen under one lock, so whoever sees the queue empty finds the batch in
        // finished_; settleWrites relies on that to drop its callback.
        finished_.push_back(std::move(batch));
        queued_.pop_front();
        changed_.notify_all();
    }
}

void Storage::deliverWrites() {
    std::vector<Batch> finished;
    {
        const std::lock_guard lock(mutex_);
        // Takes the list out and calls back without the lock, because a callback may queue further
        // writes, which needs the mutex.
        finished.swap(finished_);
    }
    for (Batch& batch : finished)
        if (batch.done) batch.done(batch.written);
}

void Storage::waitForWrites() const {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return queued_.empty(); });
}

bool Storage::writing() const {
    const std::lock_guard lock(mutex_);
    return !queued_.empty();
}

void Storage::settleWrites() {
    waitForWrites();
    const std::lock_guard lock(mutex_);
    finished_.clear();
}

void Storage::removeTemporaryFiles() const {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(dir_, error)) {
        const std::string name = entry.path().filename().string();
        if (isTemporaryFileName(name) && ::unlink(entry.path().c_str()) != 0) logFailure("remove", name, reason());
    }
}

std::optional<std::filesystem::path> Storage::pathOf(std::string_view name) const {
    if (dir_.empty() || !isBareFileName(name)) return std::nullopt;
    return dir_ / std::string(name);
}

bool Storage::write(std::string_view name, std::string_view text) const {
    waitForWrites();
    return writeFile(name, text);
}

bool Storage::writeFile(std::string_view name, std::string_view text) const {
    const auto target = pathOf(name);
    if (!target) {
        logFailure("write", name, dir_.empty() ? "no documents directory" : "not a bare file name");
        return false;
    }
    // The temporary file lies in the same directory because rename cannot cross file systems.
    // mkstemp replaces the six X in the string itself, so temp then holds the real name.
    std::string temp = (dir_ / ("." + std::string(name) + std::string(kTemporaryMark) + "XXXXXX")).string();
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        logFailure("write", name, reason());
        return false;
    }
    const bool written = writeAll(fd, text);
    std::string failure = written ? "" : reason();
    // close can report a write error that came late. An earlier failure keeps its own reason.
    if (::close(fd) != 0 && written) failure = reason();
    if (failure.empty() && ::rename(temp.c_str(), target->c_str()) == 0) {
        if (syncDirectory(dir_)) return true;
        logFailure("flush the directory after writing", name, reason());
        // The new content is already in place here; false says only that it may not survive a
        // power cut.
        return false;
    }
    if (failure.empty()) failure = "rename: " + reason();
    logFailure("write", name, failure);
    ::unlink(temp.c_str());
    return false;
}

std::string Storage::read(std::string_view name, std::string* failure) const {
    waitForWrites();
    const auto path = pathOf(name);
    // A missing file is an ordinary case: it gives "" without a log line and leaves `failure`
    // untouched.
    if (!path || !present(name)) return "";
    std::string why;
    auto content = readRegularFile(*path, why);
    if (!content) {
        logFailure("read", name, why);
        if (failure) *failure = why;
        return "";
    }
    return std::move(*content);
}

bool Storage::exists(std::string_view name) const {
    waitForWrites();
    const auto path = pathOf(name);
    if (!path) return false;
    const int fd = ::open(path->c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return false;
    const bool regular = isRegular(fd);
    ::close(fd);
    return regular;
}

bool Storage::present(std::string_view name) const {
    waitForWrites();
    const auto path = pathOf(name);
    // lstat looks at the entry itself, so a link counts even when its target is gone.
    struct stat info {};
    return path && ::lstat(path->c_str(), &info) == 0;
}

std::optional<std::string> Storage::moveAside(std::string_view name, std::string_view newName) const {
    waitForWrites();
    const auto from = pathOf(name);
    if (!from || !isBareFileName(newName)) {
        logFailure("move aside", name, "not a bare file name");
        return std::nullopt;
    }
    for (int n = 1; n <= kAsideNameTries; ++n) {
        const std::string candidate = std::string(newName) + (n == 1 ? "" : "-" + std::to_string(n));
        struct stat taken {};
        // Needed because rename silently replaces an existing file. A dangling link counts as
        // taken too.
        if (::lstat((dir_ / candidate).c_str(), &taken) == 0) continue;
        if (::rename(from->c_str(), (dir_ / candidate).c_str()) != 0) {
            logFailure("move aside", name, reason());
            return std::nullopt;
        }
        // Only logged, since the file already has its new name and the caller needs to know it.
        if (!syncDirectory(dir_)) logFailure("flush the directory after moving aside", name, reason());
        return candidate;
    }
    logFailure("move aside", name, "every name is taken");
    return std::nullopt;
}

}  // namespace platform
