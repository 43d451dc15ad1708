/*
 * Decides which pet gifts are due and puts them on the conversation queue, where they play later
 * as outcome panels. The decision and the flags are settled at queueing time; the skill and the
 * outcome cards wait until an entry plays. The last card of a panel carries the callback that
 * presses "continue", so closing one panel starts the next. The ladybug's target luck is worked
 * out apart, from the roster's starting value rather than the current one.
 */
#include "game/stage/locations/pet_gifts.h"

#include <functional>
#include <string>
#include <vector>

#include "game/bar/dispatcher.h"
#include "game/core/contains.h"
#include "game/game.h"
#include "game/stage/screen_effect.h"
#include "game/interface/outcome_panel.h"
#include "game/rules/logic/checks.h"
#include "game/rules/tables/game_table.h"
#include "game/rules/tables/roster.h"
#include "game/rules/tables/texts.h"

namespace game {

namespace {

constexpr int kCallsForTheCat = 30;
constexpr int kRoachTradesKept = 3;
constexpr int kLuckyBallLuck = 2;
constexpr int kLuckOperation = 3;
constexpr const char* kCatSkill = "stealth";

void playNextEntry(Game& game) { pressCommand(game, "continue"); }

// Safe to repeat: a player who has the skill keeps his progress untouched. Progress is set to 100
// only if the table's number for the skill has a place in the progress array.
void learnStealth(Game& game) {
    if (contains(game.data.charInfos.skills, std::string(kCatSkill))) return;
    game.data.charInfos.skills.push_back(kCatSkill);
    if (const int position = game.table.skillNumber(kCatSkill); game.data.skillProgressArray.has(position))
        game.data.skillProgressArray[position] = 100;
}

// One gift: its panel's cards are laid by `cards`, the last one finishing it.
void queueGift(Game& game, std::string icon, std::function<void(Game&)> cards, bool hearts) {
    // The queue must already hold a list. The entry copies icon, cards and hearts because it runs
    // after this call has returned.
    game.sceneGrp.conversationArray->push_back(ConversationEntry::function([icon, cards, hearts](Game& g) {
        createOutCome(g, icon);
        cards(g);
        if (hearts) startScreenEffect(g, "heart");
    }));
}

void finishWith(Game& game, const std::string& kind, double amount) { addOutCome(game, kind, amount, true, playNextEntry); }

void queueCatArrives(Game& game) {
    // The permission is read once, here, and captured, so the flag and the panel agree even if the
    // permission changes before the entry plays.
    const bool allowed = game.data.petsAllowed.value_or(false);
    if (allowed) game.data.petSkinnyCat = true;
    queueGift(game, "pets", [allowed](Game& g) {
        addOutComeText(g, g.texts.text("actions", "pets3") + "\n" + g.texts.text("actions", "petSkinnyCat1"), "blue");
        if (!allowed) {
            addOutComeText(g, g.texts.text("actions", "pets4"), "red");
            addOutComeText(g, fill(g.texts.text("actions", "petBunny"), placeholder::kNumber, 20), "red");
            finishWith(g, "petSkinnyCat", 1);
            return;
        }
        addOutCome(g, "petSkinnyCat", 1);
        learnStealth(g);
        addOutComeSkill(g, kCatSkill);
        finishWith(g, "agi", 2);
    }, allowed);
}

void queueCatGift(Game& game) {
    game.data.petSkinnyCat = true;
    queueGift(game, "petSkinnyCat", [](Game& g) {
        learnStealth(g);
        addOutComeSkill(g, kCatSkill);
        finishWith(g, "agi", 2);
    }, true);
}

void queueSimpleGift(Game& game, const std::string& pet, const std::string& kind, int amount) {
    queueGift(game, pet, [kind, amount](Game& g) { finishWith(g, kind, amount); }, false);
}

}  // namespace

int ladyBugTargetLuck(Game& game) {
    // Example: starting luck 5 with the ball and the operation gives 5 + 2 + 3 = 10.
    int target = game.roster.prisoner(game.data.charInfos.head).charStats.luck;
    if (checkInventory(game, "luckyBall", 1, true)) target += kLuckyBallLuck;
    if (game.data.madDoctor.luck) target += kLuckOperation;
    return target;
}

void queuePetGifts(Game& game) {
    GameData& data = game.data;
    if (data.petBonus.value_or(false)) return;
    data.petBonus = true;
    // Read once before either cat branch, so the arrival and the gift of an owned cat cannot both
    // be queued in one call.
    const bool catOwned = contains(data.pets, std::string("petSkinnyCat"));
    if (data.myRecord.phoneCall >= kCallsForTheCat && !catOwned) queueCatArrives(game);
    if (!data.petSkinnyCat.value_or(false) && catOwned && checkPets(game, "petSkinnyCat", true)) queueCatGift(game);
    // The first gift comes whatever the luck; later ones need luck below the target. The amount
    // stays 2, even when the gap is 1.
    if (checkPets(game, "petLadyBug", true) &&
        (!data.petLadyBug.value_or(false) || data.charStats.luck < ladyBugTargetLuck(game))) {
        data.petLadyBug = true;
        queueGift(game, "petLadyBug", [](Game& g) { finishWith(g, "luck", 2); }, true);
    }
    if (checkPets(game, "petBunny", true)) queueSimpleGift(game, "petBunny", "gossip", 2);
    // Tops the stock up to three: with 1 held the gift is 2, and with 3 or more there is none.
    if (const int held = checkInventoryCount(game, "roachTrade", 1, true);
        checkPets(game, "petRoachKing", true) && held < kRoachTradesKept)
        queueSimpleGift(game, "petRoachKing", "roachTrade", kRoachTradesKept - held);
    if (checkPets(game, "petMouse", true)) queueSimpleGift(game, "petMouse", "happiness", 18);
    if (checkPets(game, "petLizzard", true)) queueSimpleGift(game, "petLizzard", "health", 12);
}

}  // namespace game
