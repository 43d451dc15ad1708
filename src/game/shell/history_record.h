#pragma once
// The hall of fame's record and its JSON form.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "game/core/one_list.h"

namespace game {

inline constexpr const char* kPersonalGoalTitle = "titles_personalGoal";

// One finished life of a prisoner. The hall of fame reads `head` and `titles`;
// every other field of the stored record is kept as it was read.
struct PrisonerRecord {
    int head = 0;
    OneList<std::string> titles;
    nlohmann::json otherFields = nlohmann::json::object();

    bool operator==(const PrisonerRecord&) const = default;
};

struct HistoryData {
    OneList<int> personalGoal;    // prisoners whose personal goal was completed
    OneList<std::string> titles;  // every title ever earned, in order of first gain
    OneList<PrisonerRecord> prisoner;
    std::string version;
    std::optional<int> rateItReminder;
    // The file's other top-level keys, written back as they were read.
    nlohmann::json otherFields = nlohmann::json::object();

    bool operator==(const HistoryData&) const = default;
};

void to_json(nlohmann::json& j, const PrisonerRecord& record);
void from_json(const nlohmann::json& j, PrisonerRecord& record);
void to_json(nlohmann::json& j, const HistoryData& history);
void from_json(const nlohmann::json& j, HistoryData& history);

}  // namespace game
