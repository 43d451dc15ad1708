#pragma once
// Whole-file text in the documents directory, by bare file name. A write
// goes to a temporary file beside the target, is flushed and renamed over
// it, so a failed write leaves the old file whole.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

inline constexpr const char* kOrganisationName = "Quarnel";
inline constexpr const char* kGameName = "Quarnel";

// The directory given (created when missing), else the user's preference
// directory for this game; empty when neither is available.
std::filesystem::path documentsDirectory(const std::optional<std::filesystem::path>& override = std::nullopt);

// A plain file name: not empty, no path separator, no "..".
bool isBareFileName(std::string_view name);

class Storage {
public:
    explicit Storage(std::filesystem::path documentsDir);

    const std::filesystem::path& documentsDir() const { return dir_; }

    // False when the name is refused or the file cannot be written whole.
    bool write(std::string_view name, std::string_view text) const;
    // The whole content; "" when the file is missing, unreadable or refused.
    std::string read(std::string_view name) const;
    // Whether the file can be opened for reading.
    bool exists(std::string_view name) const;

private:
    std::optional<std::filesystem::path> pathOf(std::string_view name) const;

    std::filesystem::path dir_;
};

}  // namespace platform
