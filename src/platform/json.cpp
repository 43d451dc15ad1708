#include "platform/json.h"

namespace platform {

std::optional<Json> parseJson(std::string_view text, std::string* error) {
    try {
        return Json::parse(text);
    } catch (const JsonError& failure) {
        if (error) *error = failure.what();
    }
    return std::nullopt;
}

std::string dumpJson(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace platform
