#include "game/actions/commands/gang_rank.h"

#include <array>

#include "game/bar/action_bar.h"
#include "game/bar/command_table.h"
#include "game/interface/emote_faces.h"
#include "game/stage/screen_effect.h"
#include "game/rules/tables/game_table.h"
#include "game/stage/scene_lines.h"
#include "game/actions/service_kit.h"
#include "game/core/identifiers.h"
#include "game/game.h"
#include "game/interface/outcome_panel.h"
#include "game/rules/logic/checks.h"
#include "game/rules/tables/texts.h"
#include "game/pages/char_page.h"

namespace game {

namespace {

constexpr int kRankOfficer = 3;
constexpr int kLeader = 1;
constexpr int kCaptain = 2;
constexpr int kMember = 4;
constexpr int kHappinessPerRank = 12;

// One promotion, from the rank it starts at; entries of `upGangRank`.
struct Promotion {
    int rank;
    int relationNeeded;
    int price;
    int talkLine;
    int requestLine;
    int offerLine;
    int outcomeLine;
};

constexpr std::array<Promotion, 3> kPromotions = {{
    {4, 20, 50, 5, 8, 16, 19},
    {3, 50, 150, 6, 9, 17, 20},
    {2, 100, 600, 7, 10, 18, 21},
}};

const Promotion* promotionFrom(int rank) {
    for (const Promotion& promotion : kPromotions)
        if (promotion.rank == rank) return &promotion;
    return nullptr;
}

std::string line(const Game& game, int entry) { return game.texts.text("upGangRank", entry); }

std::string gangFullName(const Game& game) {
    const int gang = game.table.gangNumber(game.data.charInfos.gang);
    return game.table.gangArray.has(gang) ? game.table.gangArray[gang].gangFullName : "";
}

std::string withGang(const Game& game, const std::string& text) {
    return fill(text, placeholder::kGangName, gangFullName(game));
}

int respectNeeded(const Game& game, int rank) {
    const OneList<int>& promo = game.table.gangRespectPromo;
    return promo.has(rank) ? promo[rank] : 0;
}

std::string rankButton(const Game& game) { return "gangRank" + game.data.charInfos.gang; }

void officerSays(Game& game, const std::string& text, const std::string& colour = "") {
    say(game, game.sceneGrp.currentSelectedChar, text, colour);
}

// Shows "back" and the rank button, the button carrying `command`.
void rankRow(Game& game, const std::string& command) {
    showRowRetargeted(game, ButtonRow{"back", rankButton(game)}, 2, command);
}

void talk(Game& game, Press&) {
    const CharFigurePtr officer = game.sceneGrp.currentSelectedChar;
    const GameData& data = game.data;
    officerSays(game, line(game, 1));
    std::vector<ConversationEntry> queue{ConversationEntry::line(line(game, 2), officer)};
    if (data.charInfos.gang.empty() || data.gangRank == 0) {
        queue.push_back(ConversationEntry::line(line(game, 3), officer, "blue"));
    } else if (data.gangRank == kLeader) {
        queue.push_back(ConversationEntry::line(withGang(game, line(game, 4)), officer, "blue"));
    } else if (const Promotion* promotion = promotionFrom(data.gangRank)) {
        queue.push_back(ConversationEntry::line(withGang(game, line(game, promotion->talkLine)), officer));
        queue.push_back(ConversationEntry::function([requestLine = promotion->requestLine](Game& game) {
            officerSays(game, line(game, requestLine));
            rankRow(game, "gangRankRequest");
        }));
    }
    startQueue(game, std::move(queue));
    showActionButtons(game, ButtonRow{"continue"});
}

void refuse(Game& game, const std::string& said, ConversationEntry next) {
    officerSays(game, said, "red");
    startQueue(game, {std::move(next)});
    showActionButtons(game, ButtonRow{"continue"});
}

bool gangHasLeader(const Game& game) {
    const auto found = game.data.gangleader.find(game.data.charInfos.gang);
    return found != game.data.gangleader.end() && found->second > -1;
}

void request(Game& game, Press&) {
    const Promotion* promotion = promotionFrom(game.data.gangRank);
    if (!promotion) return;
    const CharFigurePtr officer = game.sceneGrp.currentSelectedChar;
    const int respect = respectNeeded(game, promotion->rank);
    const OneList<int>& relations = game.data.relationGuards;
    const int relation = relations.has(kRankOfficer) ? relations[kRankOfficer] : 0;
    if (game.data.gangRespect < respect) {
        refuse(game, line(game, 11), ConversationEntry::line(fill(line(game, 12), placeholder::kNumber, respect), officer, "red"));
    } else if (relation < promotion->relationNeeded) {
        refuse(game, line(game, 13),
               ConversationEntry::line(fill(game.texts.text("changeJob", 2), placeholder::kNumber, promotion->relationNeeded),
                                       officer, "red"));
    } else if (promotion->rank == kCaptain && gangHasLeader(game)) {
        officerSays(game, line(game, 14));
        startQueue(game, {ConversationEntry::line(line(game, 15), officer, "red")});
        showActionButtons(game, ButtonRow{"continue"});
    } else {
        officerSays(game, fill(line(game, promotion->offerLine), placeholder::kNumber, promotion->price));
        rankRow(game, "gangRankPromotion");
    }
}

// The gang board's promotion errand ends with the promotion.
void completeRankQuest(GameData& data) {
    for (QuestEntry& quest : data.gangQuest) {
        if (quest.items.has(1) && quest.items[1].value == kRankOfficer && quest.isComplete == false) {
            quest.isComplete = true;
            return;
        }
    }
}

void promote(Game& game, Press&) {
    GameData& data = game.data;
    const Promotion* promotion = promotionFrom(data.gangRank);
    if (!promotion || !checkMoney(game, promotion->price)) return;
    completeRankQuest(data);
    const std::string text =
        withGang(game, fill(line(game, promotion->outcomeLine), placeholder::kNumber, promotion->price));
    createOutCome(game, rankButton(game));
    addOutComeText(game, text, "blue");
    if (promotion->rank == kCaptain) data.gangleader[data.charInfos.gang] = data.charInfos.head;
    addOutCome(game, "money", -promotion->price);
    data.gangRespect -= respectNeeded(game, promotion->rank);
    data.gangRank -= 1;
    const CharFigurePtr officer = game.sceneGrp.currentSelectedChar;
    addOutCome(game, "happiness", kHappinessPerRank * (kMember - data.gangRank), true, [officer](Game& game) {
        game.data.weeklyReset.randomEventNow = false;
        emote(game, officer, "happy");
        endService(game);
        createCharPage(game, kGangPage, "");
    });
    startScreenEffect(game, "heart");
}

void registerAtOfficer(CommandTable& table, std::string command, CommandHandler handler) {
    table.addSelectedChar(
        std::move(command),
        [handler = std::move(handler)](Game& game, Press& press) {
            removeAllFaces(game);
            handler(game, press);
        },
        [](const Game& game, const Press&) { return selectedStaff(game, kRankOfficer); });
}

}  // namespace

void registerGangRankCommands(CommandTable& table) {
    registerAtOfficer(table, "gangRank", talk);
    for (const std::string_view gang : kGangKeys) registerAtOfficer(table, "gangRank" + std::string(gang), talk);
    registerAtOfficer(table, "gangRankRequest", request);
    registerAtOfficer(table, "gangRankPromotion", promote);
}

}  // namespace game
