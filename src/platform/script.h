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

Script parseScript(std::istream& in, const std::string& name);
Script loadScript(const std::filesystem::path& file);
// Throws ScriptError when a step fails (a shot that cannot be written).
void runScript(Runtime& runtime, const Script& script);

}  // namespace platform
