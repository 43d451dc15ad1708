#include "platform/script.h"

#include <array>
#include <cmath>
#include <fstream>
#include <iomanip>
#include <sstream>

#include "platform/runtime.h"

namespace platform {

namespace {

// The largest values a step takes: an hour of frames or of time, and
// coordinates far beyond any window.
constexpr double kMostFrames = 30 * 60 * 60;
constexpr double kMostMs = 60 * 60 * 1000;
constexpr double kFarthest = 100000;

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

constexpr std::array kForms = {
    StepForm{"frames", ScriptStep::Kind::frames, 1, false, "frames N", 0, kMostFrames, true},
    StepForm{"ms", ScriptStep::Kind::ms, 1, false, "ms N", 0, kMostMs},
    StepForm{"tap", ScriptStep::Kind::tap, 2, false, "tap X Y", -kFarthest, kFarthest},
    StepForm{"drag", ScriptStep::Kind::drag, 4, false, "drag X1 Y1 X2 Y2", -kFarthest, kFarthest},
    StepForm{"key", ScriptStep::Kind::key, 0, true, "key NAME"},
    StepForm{"shot", ScriptStep::Kind::shot, 0, true, "shot FILE.png"},
};

std::string written(double number) {
    std::ostringstream text;
    text << std::setprecision(15) << number;
    return text.str();
}

[[noreturn]] void fail(const std::string& name, int line, const std::string& message) {
    throw ScriptError(name + ":" + std::to_string(line) + ": " + message);
}

ScriptStep parseLine(const std::string& text, const std::string& name, int line) {
    std::istringstream words(text);
    std::string word;
    words >> word;
    const StepForm* form = nullptr;
    for (const StepForm& f : kForms)
        if (f.word == word) form = &f;
    if (!form) fail(name, line, "unknown step \"" + word + "\" (frames, ms, tap, drag, key, shot)");
    ScriptStep step{form->kind, {}, {}, line};
    std::vector<std::string> rest;
    for (std::string part; words >> part;) rest.push_back(part);
    const std::size_t expected = form->numbers + (form->takesWord ? 1 : 0);
    if (rest.size() != expected) fail(name, line, "\"" + text + "\" should read \"" + std::string(form->usage) + "\"");
    for (std::size_t i = 0; i < form->numbers; ++i) {
        std::size_t used = 0;
        double value = 0;
        try {
            value = std::stod(rest[i], &used);
        } catch (const std::exception&) {
            used = 0;
        }
        if (used != rest[i].size() || !std::isfinite(value)) fail(name, line, "\"" + rest[i] + "\" is not a number");
        if (value < form->low || value > form->high || (form->whole && value != std::floor(value)))
            fail(name, line, std::string(form->word) + " wants " + (form->whole ? "a whole number" : "numbers") +
                                 " from " + written(form->low) + " to " + written(form->high) + ", not " + rest[i]);
        step.numbers.push_back(value);
    }
    if (form->takesWord) step.word = rest.back();
    if (step.kind == ScriptStep::Kind::shot && std::filesystem::path(step.word).extension() != ".png")
        fail(name, line, "a shot is saved as a .png file");
    return step;
}

}  // namespace

Script parseScript(std::istream& in, const std::string& name) {
    Script script{name, {}};
    std::string text;
    for (int line = 1; std::getline(in, text); ++line) {
        if (!text.empty() && text.back() == '\r') text.pop_back();
        const std::size_t first = text.find_first_not_of(" \t");
        if (first == std::string::npos || text[first] == '#') continue;
        script.steps.push_back(parseLine(text.substr(first), name, line));
    }
    return script;
}

Script loadScript(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw ScriptError("cannot read the script " + file.string());
    Script script = parseScript(in, file.string());
    if (in.bad()) throw ScriptError("cannot read the script " + file.string());
    return script;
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
        if (runtime.quitRequested()) return;
    }
}

}  // namespace platform
