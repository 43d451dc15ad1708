/*
 * Converts quests, their requirement rows and their rewards to and from JSON. Each reader first
 * resets its target to a default value, so nothing from before survives where the JSON has no
 * field. The writers of objects leave out absent optional fields, which keeps absent distinct from
 * false or 0. Nested values such as rewards and relation go through the overload for their own
 * type.
 */
#include "game/rules/quest_entry.h"

#include "platform/json.h"

namespace game {

using platform::Json;
using platform::readField;
using platform::readValue;

void to_json(Json& j, const QuestRow& row) {
    j = Json::array({row.key, row.value});
    // The kind is recognised by its fourth place, so a missing progress is written as 0 to hold
    // the third: key, value and kind alone become [key, value, 0, kind], and reading that back
    // gives a progress of 0.
    if (row.progress || row.kind) j.push_back(row.progress.value_or(0));
    if (row.kind) j.push_back(*row.kind);
}

void from_json(const Json& j, QuestRow& row) {
    // The size is checked before j[0] and j[1] are read, as indexing a constant array past its end
    // is undefined.
    if (!j.is_array() || j.size() < 2 || j.size() > 4)
        throw Json::type_error::create(302, "a requirement row is an array of 2 to 4 entries", &j);
    row = QuestRow{};
    readValue(j[0], row.key);
    readValue(j[1], row.value);
    if (j.size() >= 3) {
        // The optional must hold a value before it can be dereferenced for reading.
        row.progress = 0;
        readValue(j[2], *row.progress);
    }
    if (j.size() == 4) row.kind = j[3].get<std::string>();
}

void to_json(Json& j, const RewardRelation& relation) { j = Json::array({relation.whom, relation.amount}); }

void from_json(const Json& j, RewardRelation& relation) {
    relation = RewardRelation{};
    // An empty container stands for no relation details and leaves the defaults, where the size
    // check below would throw.
    if (platform::json_detail::isEmptyContainer(j)) return;
    if (!j.is_array() || j.size() != 2)
        throw Json::type_error::create(302, "a reward relation is an array [whom, amount]", &j);
    readValue(j[0], relation.whom);
    readValue(j[1], relation.amount);
}

void to_json(Json& j, const QuestRewards& rewards) {
    j = Json{{"fame", rewards.fame}, {"gangRespect", rewards.gangRespect}, {"money", rewards.money},
             {"items", rewards.items}};
    if (rewards.snitch) j["snitch"] = *rewards.snitch;
    if (rewards.relation) j["relation"] = *rewards.relation;
    if (rewards.checked) j["checked"] = *rewards.checked;
}

void from_json(const Json& j, QuestRewards& rewards) {
    rewards = QuestRewards{};
    if (platform::json_detail::isEmptyContainer(j)) return;
    readField(j, "fame", rewards.fame);
    readField(j, "gangRespect", rewards.gangRespect);
    readField(j, "money", rewards.money);
    readField(j, "snitch", rewards.snitch);
    readField(j, "relation", rewards.relation);
    readField(j, "items", rewards.items);
    readField(j, "checked", rewards.checked);
}

void to_json(Json& j, const QuestEntry& quest) {
    j = Json{{"category", quest.category}, {"items", quest.items}, {"description", quest.description}};
    if (quest.whichQuest) j["whichQuest"] = *quest.whichQuest;
    if (quest.questType) j["questType"] = *quest.questType;
    if (quest.locationOnly) j["locationOnly"] = *quest.locationOnly;
    if (quest.rewards) j["rewards"] = *quest.rewards;
    if (quest.cannotCancel) j["cannotCancel"] = *quest.cannotCancel;
    if (quest.isComplete) j["isComplete"] = *quest.isComplete;
}

void from_json(const Json& j, QuestEntry& quest) {
    quest = QuestEntry{};
    readField(j, "whichQuest", quest.whichQuest);
    readField(j, "category", quest.category);
    readField(j, "questType", quest.questType);
    readField(j, "locationOnly", quest.locationOnly);
    readField(j, "items", quest.items);
    readField(j, "description", quest.description);
    readField(j, "rewards", quest.rewards);
    readField(j, "cannotCancel", quest.cannotCancel);
    readField(j, "isComplete", quest.isComplete);
}

}  // namespace game
