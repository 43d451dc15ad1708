#pragma once
// The game binary's options.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform {

struct LaunchOptions {
    bool headless = false;
    std::optional<int> windowWidth;  // pixels
    std::optional<int> windowHeight;
    std::optional<std::filesystem::path> documents;  // where the game keeps its files
    std::optional<std::filesystem::path> data;       // the game's own files (texts, pictures)
    std::optional<std::uint64_t> seed;               // of the game's random source
    std::optional<std::filesystem::path> script;
    bool verbose = false;
    bool help = false;
};

class LaunchError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Throws LaunchError naming the option at fault.
LaunchOptions parseLaunchOptions(const std::vector<std::string>& arguments);

// Makes the --documents folder when it is missing and tries a file in it;
// throws LaunchError when it is no folder or the game cannot write there.
void prepareDocumentsFolder(const std::filesystem::path& folder);

extern const char* const kLaunchUsage;

}  // namespace platform
