#include "platform/json.h"

#include <algorithm>

namespace platform {

namespace {

// How deep lists and objects nest in a JSON text (0 for a plain value);
// brackets inside strings do not count. Stops counting past `limit`.
int jsonDepth(std::string_view text, int limit) {
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size() && deepest <= limit; ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

}  // namespace

std::optional<Json> parseJson(std::string_view text, std::string* error) {
    if (jsonDepth(text, kMaxJsonDepth) > kMaxJsonDepth) {
        if (error) *error = "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels";
        return std::nullopt;
    }
    try {
        return Json::parse(text);
    } catch (const JsonError& failure) {
        if (error) *error = failure.what();
    }
    return std::nullopt;
}

std::string dumpJson(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace platform
