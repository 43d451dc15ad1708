/*
 * Converts the hall of fame to and from JSON, and loads and saves it as game.history. Fields the
 * structs do not know are kept in otherFields on reading and written back on saving, so they
 * survive a round trip. After a load, the lists of goals and titles are completed from the
 * prisoner records.
 */
#include "game/shell/history.h"

#include "game/core/contains.h"
#include "game/game.h"
#include "game/shell/storage.h"
#include "platform/json.h"
#include "platform/log.h"

namespace game {

namespace {

// The object's fields other than the known ones, each copied once.
nlohmann::json otherFieldsOf(const nlohmann::json& object, std::initializer_list<std::string_view> known) {
    nlohmann::json other = nlohmann::json::object();
    for (auto field = object.begin(); field != object.end(); ++field)
        if (!contains(known, field.key())) other.emplace(field.key(), field.value());
    return other;
}

}  // namespace

void to_json(nlohmann::json& j, const PrisonerRecord& record) {
    // The unknown fields go in first because this assignment replaces the whole of j; the known
    // fields are then set on top.
    j = record.otherFields;
    j["head"] = record.head;
    j["titles"] = record.titles;
}

void from_json(const nlohmann::json& j, PrisonerRecord& record) {
    record = PrisonerRecord{};
    platform::readField(j, "head", record.head);
    platform::readField(j, "titles", record.titles);
    record.otherFields = otherFieldsOf(j, {"head", "titles"});
}

void to_json(nlohmann::json& j, const HistoryData& history) {
    j = history.otherFields;
    j["personalGoal"] = history.personalGoal;
    j["titles"] = history.titles;
    j["prisoner"] = history.prisoner;
    j["version"] = history.version;
    // Written only when set, so an unset reminder stays absent from the file.
    if (history.rateItReminder) j["rateItReminder"] = *history.rateItReminder;
}

void from_json(const nlohmann::json& j, HistoryData& history) {
    // Starting from a fresh value keeps nothing of the old history when a field is absent from j.
    history = HistoryData{};
    platform::readField(j, "personalGoal", history.personalGoal);
    platform::readField(j, "titles", history.titles);
    platform::readField(j, "prisoner", history.prisoner);
    platform::readField(j, "version", history.version);
    platform::readField(j, "rateItReminder", history.rateItReminder);
    // A new field must be named here as well as read above, or it would also be carried along in
    // otherFields.
    history.otherFields = otherFieldsOf(j, {"personalGoal", "titles", "prisoner", "version", "rateItReminder"});
}

void rebuildFromRecords(HistoryData& history) {
    for (const PrisonerRecord& record : history.prisoner) {
        // Only adds what is absent, so running it again changes nothing: two records with head 12
        // and the personal goal title put 12 into the list once.
        if (contains(record.titles, std::string(kPersonalGoalTitle)) && !contains(history.personalGoal, record.head))
            history.personalGoal.push_back(record.head);
        for (const std::string& title : record.titles)
            if (!contains(history.titles, title)) history.titles.push_back(title);
    }
}

void loadHistory(Game& game) {
    // Without a readable file the game starts with an empty history.
    game.history = loadJsonFile<HistoryData>(game, kHistoryFile).value_or(HistoryData{});
    rebuildFromRecords(game.history);
}

bool saveHistory(Game& game) {
    const bool written = saveJsonFile(game, kHistoryFile, game.history);
    if (!written) platform::logVerbose("The History file could not be written; the hall of fame is kept for the next write.");
    return written;
}

}  // namespace game
