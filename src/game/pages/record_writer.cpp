/*
 * Carries an ended game's facts between the running game, the flat RecordFields and the record
 * kept in the history. Both conversions go through JSON, so the key names in RecordFields::fields
 * must match those of PrisonerRecord.
 */
#include "game/pages/record_writer.h"

#include <algorithm>

#include "game/game.h"

namespace game {

RecordFields prisonerRecord(const GameData& data) {
    return {.head = data.charInfos.head,
            .charStats = data.charStats,
            .skills = data.charInfos.skills,
            .titles = data.titles,
            .endResult = data.myRecord.endResult,
            .prisonSentence = data.myRecord.prisonSentence,
            .deathRow = data.charInfos.deathRow,
            .myDay = data.myDay,
            .deadList = data.deadList,
            .escapeTeam = data.escapeTeam,
            .abandoned = data.abandoned.value_or(OneList<int>{}),
            .loadGame = data.myRecord.loadGame};
}

PrisonerRecord storedRecord(const RecordFields& fields) {
    return platform::Json(fields).get<PrisonerRecord>();
}

RecordFields readRecord(const PrisonerRecord& record) {
    const platform::Json stored = record;
    RecordFields fields;
    RecordFields::fields(fields, [&stored](const char* key, auto& field) {
        // Each field is read under its own try, so one bad value does not cost the others.
        try {
            platform::readField(stored, key, field);
        } catch (const std::exception&) {
            // A read that fails halfway may leave part of a value behind, so the field is emptied
            // again.
            field = {};
        }
    });
    for (OneList<int>* inmates : {&fields.deadList, &fields.escapeTeam, &fields.abandoned})
        std::erase_if(inmates->vector(), [](int number) { return !isRosterPrisoner(number); });
    return fields;
}

bool saveRecord(Game& game) {
    auto& records = game.history.prisoner.vector();
    PrisonerRecord record = storedRecord(prisonerRecord(game.data));
    // The roster number is the key: a second game with the same prisoner overwrites his record and
    // keeps its position.
    const auto earlier = std::find_if(records.begin(), records.end(),
                                      [&](const PrisonerRecord& kept) { return kept.head == record.head; });
    if (earlier != records.end()) *earlier = std::move(record);
    else records.push_back(std::move(record));
    return saveHistory(game);
}

}  // namespace game
