/*
 * Feeds a plan's cards to the outcome panel in order and makes sure that exactly one card closes
 * it and carries the continuation.
 */
#include "game/actions/outcome_plan_panel.h"

#include <type_traits>
#include <variant>

namespace game {

void showOutcomePlan(Game& game, const OutcomePlan& plan, Continuation continuation) {
    createOutCome(game, plan.headline);
    const bool closesOnChange = !plan.cards.empty() && std::holds_alternative<StatChange>(plan.cards.back());
    for (std::size_t i = 0; i < plan.cards.size(); ++i) {
        const bool closing = closesOnChange && i + 1 == plan.cards.size();
        std::visit(
            [&](const auto& card) {
                using Card = std::decay_t<decltype(card)>;
                if constexpr (std::is_same_v<Card, OutcomeText>) addOutComeText(game, card.text, card.colour);
                else if constexpr (std::is_same_v<Card, RelationChange>) addOutComeRelation(game, card);
                else if constexpr (std::is_same_v<Card, TitleAward>) addOutComeTitle(game, card.title);
                else addOutCome(game, card.kind, card.amount, closing, closing ? continuation : Continuation{});
            },
            plan.cards[i]);
    }
    // Only addOutCome takes a continuation. A plan that is empty, or that ends in a text, relation
    // or title card, therefore gets an extra "nothing" card of amount 0 to close the panel.
    if (!closesOnChange) addOutCome(game, "nothing", 0, true, std::move(continuation));
}

}  // namespace game
