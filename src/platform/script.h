#pragma once
// Scripted runs: a text file of steps, one a line, in content units:
//   frames N | ms N | tap X Y | drag X1 Y1 X2 Y2 | key NAME | shot FILE.png
// Empty lines and lines starting with '#' are skipped.
#include <filesystem>
#include <istream>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform {

class Runtime;

struct ScriptStep {
    enum class Kind { frames, ms, tap, drag, key, shot };
    Kind kind;
    std::vector<double> numbers;
    std::string word;  // a key name or a file
    int line;
};

struct Script {
    std::string name;  // for messages
    std::vector<ScriptStep> steps;
};

// The message names the script and the line: "run.txt:3: ...".
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Far more steps than a run needs; a larger file is refused unread.
inline constexpr std::size_t kLargestScript = 1024 * 1024;

// Numbers are plain decimals ("12", "-3.5", "1e3"); the one key is "back".
// A message quotes at most the first 40 characters of what it refuses.
Script parseScript(std::istream& in, const std::string& name);
// Reads at most kLargestScript bytes of the file.
Script loadScript(const std::filesystem::path& file);
// Throws ScriptError when a step fails (a shot that cannot be written).
void runScript(Runtime& runtime, const Script& script);

}  // namespace platform
