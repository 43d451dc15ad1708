#pragma once
// The repository's text tables and their schema, read as plain JSON for tests.
#include <filesystem>
#include <fstream>
#include <optional>

#include <nlohmann/json.hpp>

namespace game::test {

inline const std::filesystem::path kContentDir = std::filesystem::path(QUARNEL_DATA_DIR) / "content";

// The JSON of a file; none when it is missing or does not parse.
inline std::optional<nlohmann::json> readJson(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) return std::nullopt;
    nlohmann::json parsed = nlohmann::json::parse(in, nullptr, false);
    if (parsed.is_discarded()) return std::nullopt;
    return parsed;
}

// content/schema.json, read once.
inline const nlohmann::json& schema() {
    static const nlohmann::json loaded = readJson(kContentDir / "schema.json").value_or(nlohmann::json::object());
    return loaded;
}

}  // namespace game::test
