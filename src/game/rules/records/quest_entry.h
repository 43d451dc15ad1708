#pragma once
// One record shape for every quest: board jobs, special quests and the
// prisoners' personal goals. Saved inside the running game.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "game/core/json_fields.h"
#include "game/core/one_list.h"

namespace game {

// A requirement row, written as a JSON array of two to four entries:
//   target row   [kind, id]                  ("prisoner", 12)
//   collect row  [item, count]               ("gossip", 3)
//   progress row [action, target, progress]  ("extort", 3, 0)
//   goal row     [name, value, progress, kind] (personal goals only)
struct QuestRow {
    std::string key;  // entry 1
    int value = 0;  // entry 2
    std::optional<int> progress;  // entry 3
    std::optional<std::string> kind;  // entry 4

    int size() const { return 2 + (progress ? 1 : 0) + (kind ? 1 : 0); }
    bool operator==(const QuestRow&) const = default;
};

// The goal-row kinds that the completion test knows; a goal row of any other
// kind passes without testing anything.
inline const std::vector<std::string> kGoalRowKinds = {
    "skill",        "pet",          "petsAllowed",  "skillAmt", "title",      "loadGame",
    "relation",     "money",        "gambleWinAmt", "cellType", "items",      "escapeTeam",
    "countDown",    "escapeWith",   "betrayed",
};

// Who loses relation when a snitch job is paid: ["all" | "gang" | "prisoner" | "guards", amount].
struct RewardRelation {
    std::string whom;
    int amount = 0;
    bool operator==(const RewardRelation&) const = default;
};

struct QuestRewards {
    int fame = 0;
    int gangRespect = 0;
    int money = 0;
    std::optional<int> snitch;
    std::optional<RewardRelation> relation;
    OneList<std::string> items;
    std::optional<int> checked;

    static void fields(auto& self, auto&& visit) {
        visit("fame", self.fame);
        visit("gangRespect", self.gangRespect);
        visit("money", self.money);
        visit("snitch", self.snitch);
        visit("relation", self.relation);
        visit("items", self.items);
        visit("checked", self.checked);
    }
    bool operator==(const QuestRewards&) const = default;
};

struct QuestEntry {
    std::optional<std::string> whichQuest;  // personal goals have none
    std::string category;  // "gangJobs", ..., "personal"
    std::optional<std::string> questType;  // "collectItem", "boxing", ...
    std::optional<OneList<std::string>> locationOnly;
    OneList<QuestRow> items;  // requirement rows, in order
    std::string description;
    std::optional<QuestRewards> rewards;  // personal goals have none
    std::optional<bool> cannotCancel;
    std::optional<bool> isComplete;

    static void fields(auto& self, auto&& visit) {
        visit("whichQuest", self.whichQuest);
        visit("category", self.category);
        visit("questType", self.questType);
        visit("locationOnly", self.locationOnly);
        visit("items", self.items);
        visit("description", self.description);
        visit("rewards", self.rewards);
        visit("cannotCancel", self.cannotCancel);
        visit("isComplete", self.isComplete);
    }
    bool operator==(const QuestEntry&) const = default;
};

void to_json(nlohmann::json& j, const QuestRow& row);
void from_json(const nlohmann::json& j, QuestRow& row);
void to_json(nlohmann::json& j, const RewardRelation& relation);
void from_json(const nlohmann::json& j, RewardRelation& relation);

}  // namespace game
