/*
 * Turns a text of steps into checked records and plays them against a Runtime. Loading pulls the
 * file into memory and passes it to the parser, which drops blank and comment lines and matches
 * the first word of the others against one table of forms. That table decides how many numbers or
 * words must follow and in what range, so playing a script can index the numbers without checking
 * them. Since playing takes a finished Script, a malformed line is reported before any step has
 * run.
 */
#include "platform/script.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iomanip>
#include <optional>
#include <sstream>

#include "platform/input.h"
#include "platform/runtime.h"

namespace platform {

namespace {

// The largest values a step takes: an hour of frames or of time, and
// coordinates far beyond any window.
constexpr double kMostFrames = 30 * 60 * 60;
constexpr double kMostMs = 60 * 60 * 1000;
constexpr double kFarthest = 100000;
constexpr std::size_t kLongestQuote = 40;  // characters of a line quoted in a message
constexpr std::array<std::string_view, 1> kKeys = {kBackKey};

struct StepForm {
    std::string_view word;
    ScriptStep::Kind kind;
    std::size_t numbers;  // how many numbers follow
    bool takesWord;
    std::string_view usage;
    double low = 0;  // the range of every number
    double high = 0;
    bool whole = false;
};

// A step's syntax lives in its row here, but a new step also needs a case in runScript and a place
// in the list that parseLine's message spells out.
constexpr std::array kForms = {
    StepForm{"frames", ScriptStep::Kind::frames, 1, false, "frames N", 0, kMostFrames, true},
    StepForm{"ms", ScriptStep::Kind::ms, 1, false, "ms N", 0, kMostMs},
    StepForm{"tap", ScriptStep::Kind::tap, 2, false, "tap X Y", -kFarthest, kFarthest},
    StepForm{"drag", ScriptStep::Kind::drag, 4, false, "drag X1 Y1 X2 Y2", -kFarthest, kFarthest},
    StepForm{"key", ScriptStep::Kind::key, 0, true, "key NAME"},
    StepForm{"shot", ScriptStep::Kind::shot, 0, true, "shot FILE.png"},
};

// Fifteen digits keep the limits readable: 3600000 is written out, where a stream's default six
// digits would give 3.6e+06.
std::string written(double number) {
    std::ostringstream text;
    text << std::setprecision(15) << number;
    return text.str();
}

// The text, cut after its first characters when it is long.
std::string cut(std::string_view text) {
    if (text.size() <= kLongestQuote) return std::string(text);
    return std::string(text.substr(0, kLongestQuote)) + "...";
}

std::string inQuotes(std::string_view text) { return "\"" + cut(text) + "\""; }

// Being noreturn, it lets parseLine use the form and the value after their checks without another
// branch.
[[noreturn]] void fail(const std::string& name, int line, const std::string& message) {
    throw ScriptError(name + ":" + std::to_string(line) + ": " + message);
}

// A decimal number written plainly, as "12", "-3.5" or "1e3": no sign "+", no hexadecimal.
// Checked by hand and read with strtod: the web build's library has no from_chars for doubles.
std::optional<double> decimal(std::string_view text) {
    // `at` walks the text and must end exactly at its size. For "-3.5" it starts at 1, passes the
    // 3, the point and the 5, and stops at 4 with two digits counted.
    std::size_t at = text.starts_with('-') ? 1 : 0;
    const auto digits = [&] {
        const std::size_t from = at;
        while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) ++at;
        return at - from;
    };
    std::size_t count = digits();
    if (at < text.size() && text[at] == '.') {
        ++at;
        count += digits();
    }
    // One digit on either side of the point is enough: "5." and ".5" pass, "." and "-" do not.
    if (count == 0) return std::nullopt;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        if (at < text.size() && (text[at] == '-' || text[at] == '+')) ++at;
        if (digits() == 0) return std::nullopt;
    }
    // Trailing characters are refused here, as in "12px"; strtod would stop at them without
    // complaint.
    if (at != text.size()) return std::nullopt;
    // strtod needs a terminating null, which a string_view does not promise, hence the copy.
    const double value = std::strtod(std::string(text).c_str(), nullptr);
    // Well-formed text can still overflow: "1e999" becomes infinity and is refused.
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

ScriptStep parseLine(const std::string& text, const std::string& name, int line) {
    std::istringstream words(text);
    std::string word;
    words >> word;
    const StepForm* form = nullptr;
    for (const StepForm& f : kForms)
        if (f.word == word) form = &f;
    if (!form) fail(name, line, "unknown step " + inQuotes(word) + " (frames, ms, tap, drag, key, shot)");
    ScriptStep step{form->kind, {}, {}, line};
    std::vector<std::string> rest;
    // Words split at white space and there is no quoting, so a file name with a space counts as
    // two words and fails the count below.
    for (std::string part; words >> part;) rest.push_back(part);
    const std::size_t expected = form->numbers + (form->takesWord ? 1 : 0);
    if (rest.size() != expected) fail(name, line, inQuotes(text) + " should read \"" + std::string(form->usage) + "\"");
    for (std::size_t i = 0; i < form->numbers; ++i) {
        const std::optional<double> value = decimal(rest[i]);
        if (!value) fail(name, line, inQuotes(rest[i]) + " is not a number");
        // The range also protects the cast to int in runScript. For whole numbers, 2.5 is refused
        // because its floor is 2.
        if (*value < form->low || *value > form->high || (form->whole && *value != std::floor(*value)))
            fail(name, line, std::string(form->word) + " wants " + (form->whole ? "a whole number" : "numbers") +
                                 " from " + written(form->low) + " to " + written(form->high) + ", not " + cut(rest[i]));
        step.numbers.push_back(*value);
    }
    if (form->takesWord) step.word = rest.back();
    if (step.kind == ScriptStep::Kind::key && std::find(kKeys.begin(), kKeys.end(), step.word) == kKeys.end())
        fail(name, line, "unknown key " + inQuotes(step.word) + " (back)");
    // The comparison is case-sensitive: "a.png" passes and "a.PNG" does not.
    if (step.kind == ScriptStep::Kind::shot && std::filesystem::path(step.word).extension() != ".png")
        fail(name, line, "a shot is saved as a .png file");
    return step;
}

}  // namespace

Script parseScript(std::istream& in, const std::string& name) {
    Script script{name, {}};
    std::string text;
    // The count advances for skipped lines too, so a message gives the line's place in the file.
    for (int line = 1; std::getline(in, text); ++line) {
        // getline removes only the line feed, so a file with CRLF endings leaves a carriage return
        // that would stay in quoted messages.
        if (!text.empty() && text.back() == '\r') text.pop_back();
        const std::size_t first = text.find_first_not_of(" \t");
        if (first == std::string::npos || text[first] == '#') continue;
        script.steps.push_back(parseLine(text.substr(first), name, line));
    }
    return script;
}

Script loadScript(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw ScriptError("cannot read the script " + file.string());
    // One byte more than the limit is asked for: a file of exactly the limit leaves that byte
    // unread, and a larger one fills it and is refused.
    std::string text(kLargestScript + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // Reaching the end early sets the fail and end bits, which is normal for a short file; only
    // the bad bit means a read error.
    if (in.bad()) throw ScriptError("cannot read the script " + file.string());
    if (static_cast<std::size_t>(in.gcount()) > kLargestScript)
        throw ScriptError("the script " + file.string() + " is larger than " + std::to_string(kLargestScript) + " bytes");
    text.resize(static_cast<std::size_t>(in.gcount()));
    std::istringstream lines(text);
    return parseScript(lines, file.string());
}

void runScript(Runtime& runtime, const Script& script) {
    for (const ScriptStep& step : script.steps) {
        const std::vector<double>& n = step.numbers;
        switch (step.kind) {
            case ScriptStep::Kind::frames: runtime.runFrames(static_cast<int>(n[0])); break;
            case ScriptStep::Kind::ms: runtime.advance(n[0]); break;
            case ScriptStep::Kind::tap: runtime.tap(n[0], n[1]); break;
            case ScriptStep::Kind::drag: runtime.drag(n[0], n[1], n[2], n[3]); break;
            case ScriptStep::Kind::key: runtime.pressKey(step.word); break;
            case ScriptStep::Kind::shot:
                if (!runtime.saveFrame(step.word)) fail(script.name, step.line, "cannot save the shot " + step.word);
                break;
        }
        // A quit ends the run quietly: the remaining steps, shots included, are dropped without an
        // error.
        if (runtime.quitRequested()) return;
    }
}

}  // namespace platform
