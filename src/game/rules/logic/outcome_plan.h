#pragma once
// An outcome panel as data: the headline and the cards in order. Each card
// is applied when the panel shows it (rules/logic/outcome_changes); the last card
// closes the panel.
#include <string>
#include <variant>
#include <vector>

#include "game/rules/logic/outcome_changes.h"

namespace game {

struct OutcomeText {
    std::string text;
    std::string colour;  // "red", "blue" or "" for none
    bool operator==(const OutcomeText&) const = default;
};

using OutcomeCard = std::variant<OutcomeText, StatChange, RelationChange, TitleAward>;

struct OutcomePlan {
    std::string headline;  // the headline icon id
    std::vector<OutcomeCard> cards;
};

}  // namespace game
