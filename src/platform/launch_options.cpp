/*
 * Turns command-line words into a LaunchOptions value, and separately proves that a folder can be
 * written to. The parser walks the words once from left to right and reports a bad one by throwing
 * LaunchError, so a caller gets either a complete result or none. It leaves the disk alone: a
 * parsed documents path is only known to be non-empty until prepareDocumentsFolder is run on it.
 */
#include "platform/launch_options.h"

#include <charconv>
#include <cstdlib>
#include <system_error>

#include <unistd.h>

namespace platform {

const char* const kLaunchUsage =
    "Options:\n"
    "  --headless            no window and no audio device\n"
    "  --window WxH          window size in pixels\n"
    "  --documents DIR       where the game keeps its files\n"
    "  --data DIR            the game's own files (content/ and assets/), if not beside the binary\n"
    "  --seed N              seed of the game's random source\n"
    "  --script FILE         steps, one a line: frames N, ms N, tap X Y, drag X1 Y1 X2 Y2, key back, shot FILE.png\n"
    "  --verbose             log to standard error\n"
    "  --help                this text\n";

namespace {

constexpr int kLargestWindow = 16384;
// Counted in bytes of the path text: a path of 61 bytes is shown as its first 60 followed by three
// dots.
constexpr std::size_t kLongestQuotedPath = 60;

std::string quotedPath(const std::filesystem::path& path) {
    const std::string text = path.string();
    if (text.size() <= kLongestQuotedPath) return "\"" + text + "\"";
    return "\"" + text.substr(0, kLongestQuotedPath) + "...\"";
}

// Succeeds only when the whole text is the number. from_chars skips no leading blanks and takes no
// plus sign, and it reports empty or overflowing text through its error code.
template <class Number>
std::optional<Number> wholeNumber(std::string_view text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses trailing characters: "12px" parses as 12 but stops at the "p".
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Splits at the first "x", so "640x960" gives 640 and 960, while "640x960x2" leaves "960x2" for
// the height and is refused.
void parseWindowSize(const std::string& text, LaunchOptions& options) {
    const std::size_t x = text.find('x');
    const auto width = x == std::string::npos ? std::nullopt : wholeNumber<int>(std::string_view(text).substr(0, x));
    const auto height = x == std::string::npos ? std::nullopt : wholeNumber<int>(std::string_view(text).substr(x + 1));
    // The presence tests come first because the later ones dereference both numbers. The options
    // are set only after this, so width and height are either both set or both untouched.
    if (!width || !height || *width <= 0 || *height <= 0 || *width > kLargestWindow || *height > kLargestWindow)
        throw LaunchError("--window wants WIDTHxHEIGHT in pixels, e.g. 640x960, not \"" + text + "\"");
    options.windowWidth = width;
    options.windowHeight = height;
}

}  // namespace

// A repeated option overwrites its earlier value. The help option does not end the walk, so a bad
// word after it still throws.
LaunchOptions parseLaunchOptions(const std::vector<std::string>& arguments) {
    LaunchOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        // Moves the loop index on to the next word, so it must be called once per option. The word
        // is taken whatever it looks like: "--script --help" names a script file called "--help".
        const auto value = [&]() -> const std::string& {
            if (i + 1 >= arguments.size()) throw LaunchError(option + " needs a value");
            return arguments[++i];
        };
        if (option == "--headless") {
            options.headless = true;
        } else if (option == "--verbose") {
            options.verbose = true;
        } else if (option == "--help" || option == "-h") {
            options.help = true;
        } else if (option == "--window") {
            parseWindowSize(value(), options);
        } else if (option == "--documents") {
            options.documents = value();
            if (options.documents->empty()) throw LaunchError("--documents needs a folder");
        } else if (option == "--seed") {
            const std::string& text = value();
            // The unsigned type makes "-1" fail here, as does a number above 64 bits.
            options.seed = wholeNumber<std::uint64_t>(text);
            if (!options.seed) throw LaunchError("--seed wants a whole number from 0, not \"" + text + "\"");
        } else if (option == "--data") {
            options.data = value();
            if (options.data->empty()) throw LaunchError("--data needs a folder");
        } else if (option == "--script") {
            options.script = value();
            if (options.script->empty()) throw LaunchError("--script needs a file");
        } else {
            throw LaunchError("unknown option \"" + option + "\"");
        }
    }
    return options;
}

void prepareDocumentsFolder(const std::filesystem::path& folder) {
    const std::string start = "--documents " + quotedPath(folder) + ": ";
    std::error_code error;
    // Missing parent folders are made too, and a folder that already exists is no error.
    std::filesystem::create_directories(folder, error);
    if (error) throw LaunchError(start + "cannot be made a folder (" + error.message() + ")");
    if (!std::filesystem::is_directory(folder, error)) throw LaunchError(start + "is no folder");
    // mkstemp replaces the six X characters in place with a unique name, so no existing file is
    // touched and the same buffer then names the file to unlink.
    std::string trial = (folder / ".write-check-XXXXXX").string();
    const int fd = ::mkstemp(trial.data());
    if (fd < 0) throw LaunchError(start + "no file can be written there (" + std::generic_category().message(errno) + ")");
    ::close(fd);
    ::unlink(trial.c_str());
}

}  // namespace platform
