#pragma once
// Whole-file text in the documents directory, by bare file name. A write
// goes to a temporary file beside the target, is flushed and renamed over
// it, and the directory is flushed after the rename, so a failed write leaves
// the old file whole and a power cut cannot bring an older file back. Every
// failure is logged with its reason under --verbose. Writes queued with
// writeInOrder run on the storage's writer thread, off the frame.
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace platform {

// The directory given (created when missing), else the user's preference
// directory of the game named `gameName`; empty when neither is available.
std::filesystem::path documentsDirectory(const std::string& gameName,
                                         const std::optional<std::filesystem::path>& override = std::nullopt);

// No file of the game's comes near this size: a larger one is not read.
inline constexpr std::size_t kStoredFileLimit = 16 * 1024 * 1024;

// A plain file name: not empty, no path separator, no "..".
bool isBareFileName(std::string_view name);

// Whether `name` is a temporary file that a write of this storage makes (and
// removes again unless the process ends during the write).
bool isTemporaryFileName(std::string_view name);

struct FileText {
    std::string name;
    std::string text;
};

class Storage {
public:
    // Removes the temporary files that interrupted writes left in the
    // directory, and makes a write past the file-size limit fail like any
    // other instead of ending the process (SIGXFSZ is ignored).
    explicit Storage(std::filesystem::path documentsDir);
    // Waits for the queued writes.
    ~Storage();
    Storage(const Storage&) = delete;
    Storage& operator=(const Storage&) = delete;

    const std::filesystem::path& documentsDir() const { return dir_; }

    // False when the name is refused or the file cannot be written whole.
    // Like every call below, it first waits for the queued writes.
    bool write(std::string_view name, std::string_view text) const;
    // Writes the files one after the other on the writer thread, each as
    // write() does, and stops at the first that fails (the rest are left as
    // they are). Batches are written one at a time in the order queued, never
    // interleaved. `done` gets how many of the files were written (all of them
    // only when every one is durable), and is called by deliverWrites.
    void writeInOrder(std::vector<FileText> files, std::function<void(std::size_t written)> done);
    // Calls `done` of every batch written since the last call (the runtime
    // does so in every frame, on its own thread).
    void deliverWrites();
    // Blocks until every queued batch is written.
    void waitForWrites() const;
    // Whether a batch is queued or being written.
    bool writing() const;
    // Waits for the queued writes and forgets their `done` (the end of a session).
    void settleWrites();
    // The whole content; "" when the file is missing, unreadable, refused or
    // larger than kStoredFileLimit. `failure` gets the reason when something
    // of that name is there but cannot be read (a directory, for one).
    std::string read(std::string_view name, std::string* failure = nullptr) const;
    // Whether the file can be opened for reading.
    bool exists(std::string_view name) const;
    // Whether an entry of that name is in the directory, readable or not (a
    // link that leads nowhere, or a directory, too).
    bool present(std::string_view name) const;
    // Renames the file to `newName`, or to "<newName>-2", "-3", ... when that
    // name is taken: nothing is ever replaced. Needs no read access. The name
    // it now has, or nothing when it could not be moved.
    std::optional<std::string> moveAside(std::string_view name, std::string_view newName) const;

private:
    struct Batch {
        std::vector<FileText> files;
        std::function<void(std::size_t)> done;
        std::size_t written = 0;
    };

    std::optional<std::filesystem::path> pathOf(std::string_view name) const;
    void removeTemporaryFiles() const;
    bool writeFile(std::string_view name, std::string_view text) const;
    void writeQueued();
    void writeBatch(Batch& batch);

    std::filesystem::path dir_;
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    std::deque<Batch> queued_;  // the front one is being written
    std::vector<Batch> finished_;
    bool stopping_ = false;
    std::thread writer_;  // started by the first writeInOrder
};

}  // namespace platform
