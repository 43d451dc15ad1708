/*
 * Chooses the words of a roll panel by looking the situation's action up in two tables, one for
 * solo rolls and one for two-sided rolls. A row holds text keys and a function that builds the
 * description, and the words are fetched from the game's text tables when the panel asks for them.
 * Solo rows may name a second line, while contest rows leave it unset because turnLine supplies
 * it. An action without a row falls back to its raw name as the title.
 */
#include "game/roll/roll_panel_texts.h"

#include <functional>
#include <map>
#include <utility>

#include "game/core/scene_ids.h"
#include "game/game.h"
#include "game/rules/logic/roll_target.h"
#include "game/rules/tables/texts.h"

namespace game {

namespace {

using Describe = std::function<std::optional<PanelDescription>(const Game&, const RollSituation&)>;

// Rows hold keys rather than finished texts, because the table outlives the call that builds it
// and the words and costs depend on the Game passed in later. An unset `second` leaves the panel's
// second line unset.
struct SoloRow {
    const char* title;                  // of `actions`
    std::optional<const char*> second;  // of `actions`
    Describe describe;
};

std::string actionsText(const Game& game, const char* key) { return game.texts.text("actions", key); }

// For actions with a title but no description: the empty optional goes straight into PanelTexts.
Describe none() {
    return [](const Game&, const RollSituation&) { return std::optional<PanelDescription>(); };
}

// The key is captured as a bare pointer, so it must outlive the table. The rows pass string
// literals, which do.
Describe fixed(const char* key, LineColours colours = LineColours::black) {
    return [key, colours](const Game& game, const RollSituation&) {
        return std::optional<PanelDescription>(PanelDescription{actionsText(game, key), colours});
    };
}

// steal1, the title's key, also opens the description, and steal4 is added only while nothing is
// selected. The cost has to stay last, because costLine says that the text ends with it.
std::optional<PanelDescription> stealDescription(const Game& game, const RollSituation& situation) {
    std::string text = actionsText(game, "steal1");
    if (!situation.selected) text += "\n" + actionsText(game, "steal4");
    return PanelDescription{text + "\n" + costText(game, "steal"), LineColours::black, true};
}

std::optional<PanelDescription> ropeDescription(const Game& game, const RollSituation& situation) {
    return PanelDescription{actionsText(game, situation.whichScene == scenes::kRoofTop ? "climbRope2" : "climbRope3")};
}

// The order of the checks decides ties: an escape by bus wins over the scene, and the scene wins
// over a tunnel. In kOutdoor6 with escapeAction "digTunnel" the result is stealth4, not stealth5.
// With no match there is no description.
std::optional<PanelDescription> stealthDescription(const Game& game, const RollSituation& situation) {
    if (situation.escapeAction == "bus") return PanelDescription{actionsText(game, "stealth3")};
    if (situation.whichScene == scenes::kOutdoor6) return PanelDescription{actionsText(game, "stealth4")};
    if (situation.escapeAction == "digTunnel") return PanelDescription{actionsText(game, "stealth5")};
    return {};
}

// Built on the first call and kept, so the iterators panelTexts takes from separate calls belong
// to the same map. Rows may share a title key: kidnap and kidnap2 differ only in the description.
const std::map<std::string, SoloRow, std::less<>>& soloRows() {
    static const std::map<std::string, SoloRow, std::less<>> rows = {
        {"shower", {"shower1", "shower2", none()}},
        {"pickUpSoap", {"shower3", "shower4", none()}},
        {"gamble", {"gamble1", "gamble2", none()}},
        {"cheat", {"gamble3", "gamble4", fixed("gamble5", LineColours::allRed)}},
        {"steal", {"steal1", "steal2", stealDescription}},
        {"blame", {"blame1", "blame2", fixed("blame3")}},
        {"rope", {"climbRope1", std::nullopt, ropeDescription}},
        {"stealth", {"stealth1", "stealth2", stealthDescription}},
        {"kidnap", {"kidnap1", std::nullopt, fixed("kidnap2")}},
        {"kidnap2", {"kidnap1", std::nullopt, fixed("kidnap3")}},
        {"donuts", {"donuts1", std::nullopt, fixed("donuts2")}},
        {"idCard", {"idCard1", std::nullopt, fixed("idCard2")}},
        {"druggedCoffee", {"druggedCoffee1", std::nullopt, fixed("druggedCoffee2")}},
        {"druggedMeat", {"druggedMeat1", std::nullopt, fixed("druggedMeat2")}},
        {"wireCutter", {"wireCutter1", std::nullopt, fixed("wireCutter2")}},
        {"meat", {"meat1", std::nullopt, fixed("meat2")}},
        {"disguise", {"disguise1", std::nullopt, none()}},
        {"lockPick", {"lockPick1", std::nullopt, none()}},
        {"knife", {"lockPick1", std::nullopt, fixed("lockPick2")}},
        {"cable", {"cable1", std::nullopt, fixed("cable2")}},
        {"busTiming", {"busTiming1", std::nullopt, fixed("busTiming2")}},
    };
    return rows;
}

// A tunnel's two ends, as `locationName` keys, in the order shown.
const std::map<std::string, std::pair<const char*, const char*>, std::less<>> kTunnelRoutes = {
    {"solitaryToStoreRoom", {"solitary", "storeRoom"}},     {"toiletToStoreRoom", {"toilet", "storeRoom"}},
    {"toiletToBreakroom", {"toilet", "breakroom"}},         {"breakroomToGuardTower", {"guardTower", "breakroom"}},
    {"kitchenToStoreRoom", {"kitchen", "storeRoom"}},       {"kitchenToBus", {"kitchen", "bus"}},
    {"cell1ToStoreRoom", {"cell1", "storeRoom"}},           {"cell2ToToiletRoof", {"cell2", "toiletTop"}},
    {"cell3ToRoofTop", {"cell3", "roofTop"}},               {"executionRoomToSickBay", {"sickBay", "executionRoom"}},
};

// The ends appear in the table's order, not the name's: breakroomToGuardTower puts the guard tower
// first. A tunnel without a row gets no route text.
std::string tunnelRoute(const Game& game, const std::string& tunnel) {
    const auto route = kTunnelRoutes.find(tunnel);
    if (route == kTunnelRoutes.end()) return "";
    return game.texts.text("locationName", route->second.first) + " <---> " +
           game.texts.text("locationName", route->second.second);
}

// Puts the cost on a line of its own at the end and sets costLine, so the two can't drift apart.
// `action` selects the cost only, not the text.
PanelDescription withCost(const Game& game, std::string text, const std::string& action,
                          LineColours colours = LineColours::black) {
    return {std::move(text) + "\n" + costText(game, action), colours, true};
}

// The bet text of a watched match: the match, the boxer bet on, and whether
// the boxer now rolling is he.
PanelDescription betText(const Game& game, const RollSituation& situation) {
    // Boxer 1 rolls on the opponent's turn, boxer 2 otherwise. With a bet on 2, the opponent's
    // turn compares 2 with 1 and gives text 21 in red; the other turn compares 2 with 2 and gives
    // text 22 in blue. turnLine has to number the boxers the same way.
    const int betOn = game.data.weeklyReset.boxingInfo.playerBetWho;
    const int rolling = situation.turn == RollTurn::opponent ? 1 : 2;
    const bool rollsForPlayer = betOn == rolling;
    const std::string text = "~~~ " + game.texts.text("boxing", "match") + " ~~~\n" +
                             fill(game.texts.text("bet", 1), placeholder::kNumber, betOn) + "\n" +
                             game.texts.text("boxing", rollsForPlayer ? 22 : 21);
    return {text, rollsForPlayer ? LineColours::allButFirstBlue : LineColours::allButFirstRed};
}

// Having nobody selected counts as not facing a guard, and the test comes first so that isGuard is
// read only when there is a selection.
bool againstGuard(const RollSituation& situation) { return situation.selected && situation.selected->isGuard; }

// Unlike a solo row, this one names the title's text table too, since contest titles come from
// several. The description is not optional here.
struct ContestRow {
    const char* titleTable;
    const char* titleKey;
    std::function<PanelDescription(const Game&, const RollSituation&)> describe;
};

// The shower is tested before the events, so it wins when both apply. The two event texts carry no
// cost line; the shower and public fights do.
PanelDescription beatUpDescription(const Game& game, const RollSituation& s) {
    auto text = [&](const char* key) { return game.texts.text("beatUp", key); };
    if (s.showerTime) return withCost(game, text("shower"), "beatUp");
    if (s.eventIs("gangTable")) return {text("lunch"), LineColours::firstLineRed};
    if (s.eventIs("beatUp")) return {text("hateYou"), LineColours::firstLineRed};
    return withCost(game, text("fightPublic"), "beatUp");
}

// A guard faced during an escape takes precedence over the kill events. The public text is the
// only one with a cost, and the first line is red in every case.
PanelDescription killDescription(const Game& game, const RollSituation& s) {
    auto text = [&](const char* key) { return game.texts.text("murder", key); };
    if (s.escapingNow && againstGuard(s)) return {text("guards"), LineColours::firstLineRed};
    if (s.eventIs("kill") || s.eventIs("gangKill") || s.eventIs("cheatKill"))
        return {text("killYou"), LineColours::firstLineRed};
    return withCost(game, text("killPublic"), "kill", LineColours::firstLineRed);
}

PanelDescription assassinateDescription(const Game& game, const RollSituation& s) {
    if (s.eventIs("assassinate")) return {game.texts.text("murder", "assassinateYou"), LineColours::firstLineRed};
    return withCost(game, game.texts.text("murder", "assassinateShower"), "assassinate");
}

PanelDescription boxingDescription(const Game& game, const RollSituation& s) {
    if (s.eventIs("watchBoxing")) return betText(game, s);
    return {"~~~ " + game.texts.text("actions", "boxing1") + " ~~~\n" + game.texts.text("actions", "boxing2")};
}

// Only the button pressed before tells the two texts apart; anything but "recruit" gets persuade3.
PanelDescription persuadeDescription(const Game& game, const RollSituation& s) {
    return {game.texts.text("actions", s.prevButton == "recruit" ? "persuade2" : "persuade3")};
}

PanelDescription bullyDescription(const Game& game, const RollSituation& s) {
    if (s.eventIs("bully")) return {game.texts.text("actions", "bully2"), LineColours::firstLineRed};
    return withCost(game, game.texts.text("actions", "bully3"), "bully");
}

PanelDescription extortDescription(const Game& game, const RollSituation& s) {
    if (s.eventIs("extort")) return {game.texts.text("actions", "extort2"), LineColours::firstLineRed};
    return withCost(game, game.texts.text("actions", "bully3"), "extort");
}

std::function<PanelDescription(const Game&, const RollSituation&)> fixedContest(const char* key) {
    return [key](const Game& game, const RollSituation&) { return PanelDescription{game.texts.text("actions", key)}; };
}

// panelTexts calls this twice, for find() and for end(). That comparison is valid only because
// both calls return the same static map.
const std::map<std::string, ContestRow, std::less<>>& contestRows() {
    static const std::map<std::string, ContestRow, std::less<>> rows = {
        {"beatUp", {"beatUp", "beatUp", beatUpDescription}},
        {"kill", {"murder", "kill", killDescription}},
        {"assassinate", {"murder", "assassinate", assassinateDescription}},
        {"boxing", {"actions", "boxing1", boxingDescription}},
        {"persuade", {"actions", "persuade1", persuadeDescription}},
        {"bully", {"actions", "bully1", bullyDescription}},
        {"extort", {"actions", "extort1", extortDescription}},
        {"takeFood", {"actions", "takeFood1", fixedContest("takeFood2")}},
        {"takeDesert", {"actions", "takeDesert1", fixedContest("takeDesert2")}},
    };
    return rows;
}

// The row's description is used on the opponent's turn, and on both turns of a watched match. On
// the player's own turn the roll instruction replaces it, marked as tips so that the panel can
// show it differently.
PanelTexts contestTexts(const Game& game, const RollSituation& situation, const ContestRow& row) {
    PanelTexts texts{game.texts.text(row.titleTable, row.titleKey), std::nullopt, std::nullopt};
    if (situation.turn == RollTurn::opponent || situation.eventIs("watchBoxing")) {
        texts.description = row.describe(game, situation);
    } else {
        texts.description = PanelDescription{game.texts.text("rollDice", "instruction"), LineColours::black, false, true};
    }
    return texts;
}

}  // namespace

std::string costText(const Game& game, const std::string& action) {
    return game.texts.text("stats", "cost") + ": " + numberText(energyCostOf(game, action)) + " " +
           game.texts.text("stats", "energy");
}

// Anything but a solo turn goes to the contest table, so an action found only in soloRows shows
// its raw name on a two-sided roll.
PanelTexts panelTexts(const Game& game, const RollSituation& situation) {
    if (situation.turn != RollTurn::solo) {
        const auto contest = contestRows().find(situation.action);
        if (contest != contestRows().end()) return contestTexts(game, situation, contest->second);
        return {situation.action, std::nullopt, std::nullopt};
    }
    // Handled ahead of the table because its title comes from `tunnelDone` and its second line is
    // worked out from the tunnel, neither of which a SoloRow can express.
    if (situation.action == "digTunnel")
        return {game.texts.text("tunnelDone", "dig"), tunnelRoute(game, situation.tunnel.value_or("")), std::nullopt};
    const auto solo = soloRows().find(situation.action);
    if (solo == soloRows().end()) return {situation.action, std::nullopt, std::nullopt};
    const SoloRow& row = solo->second;
    PanelTexts texts{actionsText(game, row.title), std::nullopt, row.describe(game, situation)};
    if (row.second) texts.second = actionsText(game, *row.second);
    return texts;
}

// While a match is watched the sides are boxers, not the player and an opponent: the opponent's
// turn is boxer 1 and the other is boxer 2, as betText assumes.
std::string turnLine(const Game& game, const RollSituation& situation) {
    const bool watching = situation.eventIs("watchBoxing");
    if (situation.turn == RollTurn::opponent) return game.texts.text("rollDice", watching ? "boxer1" : "oppTurn");
    if (watching) return game.texts.text("boxing", "boxer") + " 2";
    return game.texts.text("rollDice", "playerTurn");
}

}  // namespace game
