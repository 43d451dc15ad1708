/*
 * Lets an officer change the player's job or cell for money. One set of functions serves both
 * services, told apart by a MoveService record. The path has three presses: the officer's offer
 * lists the moves, a move is then judged and priced, and a further press on it pays. Which step a
 * move's press means is read from dispatch.prevButton.
 */
#include "game/actions/commands/moves.h"

#include <string>

#include "game/bar/action_bar.h"
#include "game/bar/command_table.h"
#include "game/interface/emote_faces.h"
#include "game/stage/scene_lines.h"
#include "game/actions/service_kit.h"
#include "game/game.h"
#include "game/interface/outcome_panel.h"
#include "game/rules/logic/cell_mates.h"
#include "game/rules/logic/checks.h"
#include "game/rules/tables/moves.h"
#include "game/rules/tables/texts.h"
#include "game/stage/clock.h"

namespace game {

namespace {

// The differences between the two officers' services.
struct MoveService {
    int officer;
    const char* offer;  // the offer's command, also the key of the officer's lines
    // Returns a reference to the list; the handlers keep references to its moves, so the list must
    // outlive the command table.
    const std::vector<Move>& (*moves)();
    // A pointer to member, so the same code reads and writes either field as
    // game.data.*service.held.
    std::string GameData::*held;  // the player's job or cell type
    int paidLine;                 // the outcome card's text
};

const MoveService kJobService{1, "changeJob", jobMoves, &GameData::job, 10};
const MoveService kCellService{4, "changeCell", cellMoves, &GameData::myCellType, 9};

// Compares addresses, so a service must be passed by reference; a copy of kJobService would count
// as the cell service.
bool isJobService(const MoveService& service) { return &service == &kJobService; }

std::string line(const Game& game, const MoveService& service, int entry) { return game.texts.text(service.offer, entry); }

std::string placeName(const Game& game, std::string_view id) { return game.texts.text("locationName", id); }

void officerSays(Game& game, const std::string& text, const std::string& colour = "") {
    say(game, game.sceneGrp.currentSelectedChar, text, colour);
}

// Any one of the listed skills is enough.
bool mayWorkInTheWardensOffice(Game& game) {
    for (const std::string_view skill : kWardenOfficeSkills)
        if (checkSkill(game, skill, true)) return true;
    return false;
}

void offer(Game& game, const MoveService& service) {
    const std::string& held = game.data.*service.held;
    ButtonRow row{"back"};
    // The held job is left out of the list, but the held cell stays in, because choosing it again
    // can bring new cell mates.
    for (const Move& move : service.moves())
        if (!isJobService(service) || move.command != held) row.push_back(std::string(move.command));
    std::string text = line(game, service, 1);
    if (isJobService(service)) text = fill(text, placeholder::kLocationName, placeName(game, held));
    officerSays(game, text);
    showActionButtons(game, row);
}

// The reason the officer refuses the move, or "" when he does not.
std::string refusal(Game& game, const MoveService& service, const Move& move) {
    // The skill check comes before the relation check, so a player lacking both hears about the
    // skills.
    if (isJobService(service) && move.command == kWardenOffice && !mayWorkInTheWardensOffice(game))
        return line(game, service, 3);
    const OneList<int>& relations = game.data.relationGuards;
    // An officer without a recorded relation counts as 0. Reaching the needed value is enough:
    // with 20 needed, 19 is refused and 20 accepted.
    const int relation = relations.has(service.officer) ? relations[service.officer] : 0;
    if (relation < move.relationNeeded) return fill(line(game, service, 2), placeholder::kNumber, move.relationNeeded);
    return "";
}

// The alternative line is for a warden's office job without the architect skill, or for the cell
// the player already lives in.
int chosenLine(Game& game, const MoveService& service, const Move& move) {
    if (isJobService(service)) {
        const bool alternative = move.command == kWardenOffice && !checkSkill(game, "architect", true);
        return alternative ? move.altChosenLine : move.chosenLine;
    }
    return move.command == game.data.*service.held ? move.altChosenLine : move.chosenLine;
}

void choose(Game& game, Press& press, const MoveService& service, const Move& move) {
    if (const std::string refused = refusal(game, service, move); !refused.empty()) {
        officerSays(game, refused, "red");
        // A refused press must not become the previous button, since a press on a move that does
        // not follow the offer goes to pay.
        press.rememberPress = false;
        return;
    }
    officerSays(game, fill(line(game, service, chosenLine(game, service, move)), placeholder::kNumber, move.price));
    // A private cell has no mates to change, so a player who already has one gets only "back".
    const bool noPayment = move.command == kPrivateCell && game.data.*service.held == kPrivateCell;
    ButtonRow row{"back"};
    if (!noPayment) row.push_back(std::string(move.command));
    showRowRetargeted(game, row, 1, service.offer);
}

void pay(Game& game, const MoveService& service, const Move& move) {
    // Comes first, so that without the money neither the clock nor the job or cell changes.
    if (!checkMoney(game, move.price)) return;
    GameData& data = game.data;
    const std::string chosen(move.command);
    updateClock(game, 1);
    createOutCome(game, chosen);
    addOutComeText(game, fill(fill(line(game, service, service.paidLine), placeholder::kNumber, move.price),
                              placeholder::kLocationName, placeName(game, chosen)));
    // The callback keeps its own pointer to the officer, so the right figure smiles even if the
    // selection has changed by then.
    const CharFigurePtr officer = game.sceneGrp.currentSelectedChar;
    addOutCome(game, "money", -move.price, true, [officer](Game& game) {
        game.sceneGrp.allCharClickable = true;
        emote(game, officer, "happy");
        endService(game);
    });
    // Must run before the field is overwritten below, or every cell move would look like a choice
    // of the same cell. Staying in "cell1" redraws the mates of kind 1, in "cell2" of kind 2, and
    // other cells redraw none.
    if (!isJobService(service) && chosen == data.*service.held) {
        if (const int kind = chosen == "cell1" ? 1 : chosen == "cell2" ? 2 : 0; kind != 0)
            redrawCellMates(data, game.random, kind);
    }
    data.*service.held = chosen;
}

void registerService(CommandTable& table, const MoveService& service) {
    // The reference stays valid because both services are constants at namespace scope.
    const auto atOfficer = [&service](const Game& game, const Press&) { return selectedStaff(game, service.officer); };
    table.addSelectedChar(
        service.offer,
        [&service](Game& game, Press&) {
            removeAllFaces(game);
            offer(game, service);
        },
        atOfficer);
    for (const Move& move : service.moves()) {
        table.addSelectedChar(
            std::string(move.command),
            [&service, &move](Game& game, Press& press) {
                removeAllFaces(game);
                // Straight after the offer the press asks for the price; otherwise it is taken as
                // the confirmation and pays.
                if (game.dispatch.prevButton == service.offer) choose(game, press, service, move);
                else pay(game, service, move);
            },
            atOfficer);
    }
}

}  // namespace

void registerMoveCommands(CommandTable& table) {
    registerService(table, kJobService);
    registerService(table, kCellService);
}

}  // namespace game
