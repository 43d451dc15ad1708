#pragma once
// Whole-file text in the documents directory, by bare file name. A write
// goes to a temporary file beside the target, is flushed and renamed over
// it, and the directory is flushed after the rename, so a failed write leaves
// the old file whole and a power cut cannot bring an older file back. Every
// failure is logged with its reason under --verbose.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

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

class Storage {
public:
    // Removes the temporary files that interrupted writes left in the
    // directory, and makes a write past the file-size limit fail like any
    // other instead of ending the process (SIGXFSZ is ignored).
    explicit Storage(std::filesystem::path documentsDir);

    const std::filesystem::path& documentsDir() const { return dir_; }

    // False when the name is refused or the file cannot be written whole.
    bool write(std::string_view name, std::string_view text) const;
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
    std::optional<std::filesystem::path> pathOf(std::string_view name) const;
    void removeTemporaryFiles() const;

    std::filesystem::path dir_;
};

}  // namespace platform
