/*
 * Runs two paid pastimes, each bound to its own cell block scene. Both work by repeated presses:
 * the first opens a panel and a later one, finding it open, checks the money and goes ahead.
 * Television draws a programme from a deck and applies its list of changes through the outcome
 * panel, which then brings the price panel back. The gambling side goes from the hosts' greeting
 * to a stake row, then to a roll panel, and remembers the chosen tier in the game table between
 * presses.
 */
#include "game/actions/commands/pastimes.h"

#include <string_view>
#include <vector>

#include "game/bar/action_bar.h"
#include "game/bar/command_table.h"
#include "game/core/scene_ids.h"
#include "game/rules/tables/game_table.h"
#include "game/stage/scene_lines.h"
#include "game/core/shuffle.h"
#include "game/game.h"
#include "game/interface/multi_line_text.h"
#include "game/interface/outcome_panel.h"
#include "game/roll/description_panel.h"
#include "game/roll/roll_close.h"
#include "game/roll/roll_panel.h"
#include "game/roll/roll_start.h"
#include "game/rules/logic/checks.h"
#include "game/rules/logic/quest_progress.h"
#include "game/rules/tables/texts.h"
#include "game/stage/location_helpers.h"
#include "game/stage/clock.h"

namespace game {

namespace {

constexpr double kTvPrice = 10;
constexpr int kGambleTiers = 4;
constexpr int kTableClosed = 2;  // wins today that close the table

// One result of watching: the icon that heads the outcome panel and the stat changes it lists.
struct Programme {
    const char* icon;
    std::vector<std::pair<const char*, double>> changes;  // in order; the last finishes the panel
};

// The television deck's entries 1 to 7.
const std::vector<Programme>& programmes() {
    static const std::vector<Programme> table = {
        {"comedy", {{"happiness", 15}, {"money", -10}, {"jokes", 1}}},
        {"discovery", {{"happiness", 10}, {"money", -10}}},
        {"sports", {{"happiness", 30}, {"energy", -10}, {"money", -10}}},
        {"action", {{"happiness", 15}, {"energy", 10}, {"money", -10}}},
        {"soapOpera", {{"happiness", 10}, {"money", -10}}},
        {"news", {{"happiness", 5}, {"money", -10}, {"weather", 1}}},
        {"spoiltTV", {{"energy", -10}}},
    };
    return table;
}
// The deck number of the last row above, so it has to move with that row if programmes are added
// or reordered.
constexpr int kSpoiltTv = 7;

const ButtonRow kTvRow{"back", "watchTV"};

void showTvPrice(Game& game) {
    const std::string text = game.texts.text("myDialogue", "watchTV") + "\n" + game.texts.text("stats", "cost") + " $" +
                             numberText(kTvPrice);
    game.descriptionGrp = createDescriptionGrp(
        game, {.titlePicture = game.texts.picture("t_description.png"), .position = kPanelMid, .text = text});
    if (game.descriptionGrp->descriptionText) multiTextColor(*game.descriptionGrp->descriptionText, 0, 0.5, 0, true);
    showActionButtons(game, kTvRow);
    game.sceneGrp.allCharClickable = false;
}

void playProgramme(Game& game) {
    MyRecord& record = game.data.myRecord;
    updateQuestItems(game, "watchTV", ++record.tvCount, true);
    const int entry = game.table.tvArray.draw(game.random);
    // Deck entries count from 1 and the table from 0: a draw of 3 gives row 2, sports, with
    // happiness +30, energy -10 and money -10. An entry outside 1 to 7 makes at() throw.
    const Programme& programme = programmes().at(static_cast<std::size_t>(entry - 1));
    // Hidden, not removed: watchTV() takes an existing panel as the sign that the price was
    // already shown, so the next press can play at once.
    game.descriptionGrp->isVisible = false;
    createOutCome(game, programme.icon, "tv");
    if (entry == kSpoiltTv) addOutComeText(game, game.texts.text("myDialogue", "fightTV"));
    for (std::size_t i = 0; i < programme.changes.size(); ++i) {
        const bool last = i + 1 == programme.changes.size();
        // The clock and the row wait for the last change. In a one-entry programme such as
        // spoiltTV the only change is also the last; it holds no money change, so that draw costs
        // energy but no money.
        addOutCome(game, programme.changes[i].first, programme.changes[i].second, last,
                   last ? Continuation([](Game& g) {
                       updateClock(g, 1);
                       if (g.descriptionGrp) g.descriptionGrp->isVisible = true;
                       showActionButtons(g, kTvRow);
                   })
                        : Continuation{});
    }
    updateGangQuestItems(game, "", 0, "watchTV");
}

void watchTV(Game& game, Press&) {
    if (!game.descriptionGrp) {
        showTvPrice(game);
        return;
    }
    if (checkMoney(game, kTvPrice)) playProgramme(game);
}

ButtonRow stakeRow() {
    ButtonRow row{"back"};
    for (int tier = 1; tier <= kGambleTiers; ++tier) row.push_back("price" + std::to_string(tier));
    return row;
}

// A roll panel that is only a list does not count as open for a stake.
bool rollPanelOpen(const Game& game) { return game.rollDiceGrp && !game.rollDiceGrp->isList; }

void openStakes(Game& game, Press&) {
    const std::vector<CharFigurePtr> table = gangFiguresOnStage(game, "goldCoin");  // the hosts
    if (table.empty()) return;
    if (game.data.weeklyReset.gambleWin >= kTableClosed) {
        say(game, pick(game.random, table), game.texts.text("gamble", 1), "red");
        showActionButtons(game, ButtonRow{"back"});
        return;
    }
    game.sceneGrp.allCharClickable = false;
    // Coming back from an open roll panel, the stake row arrives with the closing and the hosts do
    // not speak again.
    if (rollPanelOpen(game)) {
        closeRollDiceGrp(game, {.nextRow = stakeRow(), .noRestore = true});
        return;
    }
    showActionButtons(game, stakeRow());
    say(game, pick(game.random, table), game.texts.text("gamble", 2));
}

// Which roll the stake is for: the last "gamble" or "cheat" pressed.
std::string gambleKind(const Game& game) {
    const auto& previous = game.dispatch.prevButton;
    return previous == "cheat" ? "cheat" : "gamble";
}

void stake(Game& game, Press& press) {
    // The tier is the last character: price3 gives '3' - '0' = 3. This holds for single digits
    // only, so kGambleTiers must stay below 10.
    const int tier = press.command.back() - '0';
    if (!rollPanelOpen(game)) {
        game.table.gambleHowMuch = tier;
        createRollDiceGrp(game, gambleKind(game));
        game.sceneGrp.allCharClickable = false;
        return;
    }
    // The tier stored by the press that opened the panel is the one checked. An unlisted tier or
    // too little money stops here, before the clock moves or the roll starts.
    const OneList<int>& prices = game.table.gamblePrice;
    const int chosen = game.table.gambleHowMuch;
    if (!prices.has(chosen) || !checkMoney(game, prices[chosen])) return;
    updateClock(game, 1);
    startRoll(game, true);
    clearActionButtons(game);
}

}  // namespace

void registerPastimeCommands(CommandTable& table) {
    table.addLocation(scenes::kCell1, "watchTV", watchTV);
    table.addLocation(scenes::kCell3, "gamble", openStakes);
    table.addLocation(scenes::kCell3, "cheat", openStakes);
    for (int tier = 1; tier <= kGambleTiers; ++tier) table.addLocation(scenes::kCell3, "price" + std::to_string(tier), stake);
}

}  // namespace game
