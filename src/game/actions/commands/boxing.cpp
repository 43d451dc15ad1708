/*
 * Runs the boxing bet page in the cell: opening it, signing up as a fighter, backing one of two
 * fighters and paying a stake. The handlers share the BoxingInfo in game.data.weeklyReset, where
 * playerBetWho is the backed fighter (0 for none) and howMuch the price tier paid. A bet goes from
 * a fighter button to a price button, and what "back" does depends on how far those two fields
 * have got.
 */
#include "game/actions/commands/boxing.h"

#include "game/bar/action_bar.h"
#include "game/bar/command_table.h"
#include "game/bar/dispatcher.h"
#include "game/core/scene_ids.h"
#include "game/game.h"
#include "game/interface/outcome_panel.h"
#include "game/pages/boxing_bet_page.h"
#include "game/roll/roll_close.h"
#include "game/rules/logic/checks.h"
#include "game/rules/logic/quest_progress.h"
#include "game/rules/tables/game_table.h"
#include "game/rules/tables/quest_catalogue.h"
#include "game/stage/clock.h"
#include "game/rules/tables/texts.h"

namespace game {

namespace {

constexpr int kBetTiers = 4;

BoxingInfo& boxing(Game& game) { return game.data.weeklyReset.boxingInfo; }

bool boxingQuestComplete(Game& game) {
    // The list counts from 1, so the last index is size() itself; the category test comes first,
    // so other quests are not checked for completion.
    for (int index = 1; index <= game.data.gangQuest.size(); ++index)
        if (game.data.gangQuest[index].category == "boxing" && checkIfGangQuestComplete(game, index)) return true;
    return false;
}

void bet(Game& game, Press&) {
    // A finished boxing quest takes precedence: the press goes on to "myJobs" and the bet page
    // stays shut.
    if (boxingQuestComplete(game)) {
        pressCommand(game, "myJobs");
        return;
    }
    createBoxingBet_f(game);
    game.sceneGrp.allCharClickable = false;
}

void apply(Game& game, Press&) {
    closeRollDiceGrp(game, {.noRestore = true});  // the page opens again after the panel
    BoxingInfo& info = boxing(game);
    // Makes sure slot 1 exists before it is written; slots added here start at 0.
    info.fighters.resize(2, 0);
    info.fighters[1] = game.data.charInfos.head;
    createOutCome(game, "apply");
    addOutComeText(game, game.texts.text("boxing", "joinBoxing"));
    addOutCome(game, "nothing", 0, true, [](Game& g) {
        updateClock(g, 1);
        // createGangQuest may give nothing, and then the quest list stays as it is.
        if (auto quest = createGangQuest(g, "boxing", "applyBoxing")) g.data.gangQuest.push_back(std::move(*quest));
        createBoxingBet_f(g);
    });
    updateGangQuestItems(game, "boxing", 0, "apply");
}

void chooseFighter(Game& game, Press& press) {
    // The last character is the number, so "fighter2" gives 2; placeBet reads "price3" as 3 the
    // same way, which holds for single digits only.
    const int slot = press.command.back() - '0';
    glowFighterCard(game, slot);
    boxing(game).playerBetWho = slot;
    updateBetLines(game);
    ButtonRow row{"back"};
    for (int tier = 1; tier <= kBetTiers; ++tier) row.push_back("price" + std::to_string(tier));
    showActionButtons(game, row);
}

void placeBet(Game& game, Press& press) {
    const int tier = press.command.back() - '0';
    BoxingInfo& info = boxing(game);
    const OneList<int>& prices = game.table.bettingPrice;
    if (!prices.has(tier)) return;
    const double placed = prices.has(info.howMuch) ? prices[info.howMuch] : 0;
    // Only the difference from the stake already paid is due: if tier 1 cost 10 and tier 3 cost
    // 50, going from 1 to 3 would charge 40. With no earlier stake, placed is 0 and the full price
    // is due.
    const double charge = prices[tier] - placed;
    // A failed money check leaves before howMuch changes, so the earlier stake stands.
    if (!checkMoney(game, charge)) return;
    info.howMuch = tier;
    updateBetLines(game);
    createOutCome(game, "bet");
    addOutCome(game, "money", -charge, true, [](Game& g) {
        updateClock(g, 1);
        showActionButtons(g, ButtonRow{"back"});
    });
}

// With a fighter backed and no stake yet, "back" undoes the choice; else the page closes.
void back(Game& game, Press& press) {
    BoxingInfo& info = boxing(game);
    if (info.playerBetWho == 0 || info.howMuch > 0) {
        closeRollDiceGrp(game);
        return;
    }
    info.playerBetWho = 0;
    updateBetLines(game);
    glowFighterCard(game, 0);
    showActionButtons(game, ButtonRow{"back", "fighter1", "fighter2"});
    // Set only when a choice was undone and the page stays open; the closing path above leaves it
    // alone.
    press.backHandled = true;
}

bool pageOpen(const Game& game, const Press&) { return game.rollDiceGrp != nullptr; }

}  // namespace

void registerBoxingCommands(CommandTable& table) {
    table.addLocation(scenes::kCell2, "bet", bet);
    table.addLocation(scenes::kCell2, "apply", apply);
    table.addLocation(scenes::kCell2, "fighter1", chooseFighter);
    table.addLocation(scenes::kCell2, "fighter2", chooseFighter);
    for (int tier = 1; tier <= kBetTiers; ++tier)
        table.addLocation(scenes::kCell2, "price" + std::to_string(tier), placeBet);
    // The pageOpen condition ties this "back" to an open roll group, as the handler works on that
    // page.
    table.addLocation(scenes::kCell2, "back", back, pageOpen);
}

}  // namespace game
