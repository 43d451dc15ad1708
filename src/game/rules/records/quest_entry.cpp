/*
 * Converts requirement rows and reward relations between their structs and positional JSON arrays.
 * Both readers reset the target first, so no old value survives, and throw a type error for a
 * wrong shape.
 */
#include "game/rules/records/quest_entry.h"

#include "platform/json.h"

namespace game {

using platform::Json;
using platform::readValue;

void to_json(Json& j, const QuestRow& row) {
    j = Json::array({row.key, row.value});
    // A kind must stay in the fourth place, so a missing progress is written as 0: key "money",
    // value 50 and kind "money" give ["money", 50, 0, "money"], which reads back with progress 0.
    if (row.progress || row.kind) j.push_back(row.progress.value_or(0));
    if (row.kind) j.push_back(*row.kind);
}

void from_json(const Json& j, QuestRow& row) {
    if (!j.is_array() || j.size() < 2 || j.size() > 4)
        throw Json::type_error::create(302, "a requirement row is an array of 2 to 4 entries", &j);
    row = QuestRow{};
    readValue(j[0], row.key);
    readValue(j[1], row.value);
    if (j.size() >= 3) {
        // The optional needs a value before it can be dereferenced as the target of the read.
        row.progress = 0;
        readValue(j[2], *row.progress);
    }
    if (j.size() == 4) row.kind = j[3].get<std::string>();
}

void to_json(Json& j, const RewardRelation& relation) { j = Json::array({relation.whom, relation.amount}); }

void from_json(const Json& j, RewardRelation& relation) {
    relation = RewardRelation{};
    // An empty container counts as no relation and leaves the defaults.
    if (platform::json_detail::isEmptyContainer(j)) return;
    if (!j.is_array() || j.size() != 2)
        throw Json::type_error::create(302, "a reward relation is an array [whom, amount]", &j);
    readValue(j[0], relation.whom);
    readValue(j[1], relation.amount);
}

}  // namespace game
