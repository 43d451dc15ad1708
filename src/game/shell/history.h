#pragma once
// The hall of fame kept across games (the History file).
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "game/rules/one_list.h"

namespace game {

class Game;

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

// Adds to personalGoal and titles what the prisoner records hold and the lists
// lack, in record order; removes nothing.
void rebuildFromRecords(HistoryData& history);

// Reads the History file into game.history (the default record when there is
// none or it cannot be read), then rebuilds the lists from the records.
void loadHistory(Game& game);
// Writes game.history to the History file; false when it could not be written.
bool saveHistory(Game& game);

}  // namespace game
