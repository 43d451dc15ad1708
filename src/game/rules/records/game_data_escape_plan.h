#pragma once
// The escape plan as the running-game record keeps it: a list of steps, each
// [route-node label, mission number] or [label, mission, requirements].
#include <optional>
#include <string>
#include <string_view>

#include "game/core/json_fields.h"
#include "game/core/one_list.h"

namespace game {

// [id, count] or [id, count, extra]. The count is a number, or a text for the
// "info" and "note" markers and a tunnel id in a stored tunnel mission. The
// extra is true for "per person" or a number, the amount held.
struct EscapeRequirement {
    std::string id;
    NumberOrText count = 0;
    std::optional<FlagOrNumber> extra;

    static void positions(auto& self, auto&& visit) {
        visit(self.id);
        visit(self.count);
        visit(self.extra);
    }
    bool operator==(const EscapeRequirement&) const = default;
};

struct EscapePlanStep {
    std::string label;
    int mission = 1;
    std::optional<OneList<EscapeRequirement>> requirements;

    static void positions(auto& self, auto&& visit) {
        visit(self.label);
        visit(self.mission);
        visit(self.requirements);
    }
    bool operator==(const EscapePlanStep&) const = default;
};

// The route-node label of the player's cell kind, the start of every plan.
inline std::string_view escapeStartLabel(std::string_view cellType) {
    if (cellType == "cell2") return "2 MEN CELL";
    if (cellType == "cell3") return "PRIVATE CELL";
    return "4 MEN CELL";
}

}  // namespace game
