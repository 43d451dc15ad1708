#pragma once
// A character's record: the stats and the infos that the roster's templates
// and the running game (game.data) both hold.
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "game/core/one_list.h"

namespace game {

struct CharStats {
    std::string name;
    int str = 0;
    int agi = 0;
    int intel = 0;  // "int"
    int cha = 0;
    int luck = 0;

    // The stat by its game name: "str", "agi", "int", "cha" or "luck".
    int stat(std::string_view statName) const;
    int& stat(std::string_view statName);

    static void fields(auto& self, auto&& visit) {
        visit("name", self.name);
        visit("str", self.str);
        visit("agi", self.agi);
        visit("int", self.intel);
        visit("cha", self.cha);
        visit("luck", self.luck);
    }
    bool operator==(const CharStats&) const = default;
};

struct CharInfos {
    int head = 0;  // roster number (prisoners) or slot (staff); 0 for an empty slot
    std::string bodySize;  // "1", "2", "g", "doctor", "warden" or "lawyer"
    std::string myColor;  // colour suffix of body and hand pictures
    std::string gang;  // "" for none, a gang name, or "guards" for staff
    bool leader = false;
    bool needPersuadeToRecruit = false;
    int daysToRelease = 0;  // days to execution on death row
    bool deathRow = false;
    OneList<std::string> skills;
    bool operator==(const CharInfos&) const = default;
};

void to_json(nlohmann::json& j, const CharInfos& infos);
void from_json(const nlohmann::json& j, CharInfos& infos);

}  // namespace game
