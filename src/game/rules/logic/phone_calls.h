#pragma once
// The phone area's rules: the daily allowance the phone guard grants, what
// each contact says and when, and whether a visit, a parcel, a purchase or
// parole is granted. Pure: records in, answers out.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/rules/records/game_data_my_record.h"
#include "game/rules/tables/outsiders.h"

namespace game {

struct GameData;

// The phone guard's answer to "phone": entry of `pc_slave`, the calls left
// it names, its colour and whether a call is granted.
struct CallAllowance {
    int entry = 1;
    std::optional<int> callsLeft;
    std::string colour;
    bool granted = false;
};

// By the calls made today and the phone guard's relation: 4 calls a day at
// relation 100, 2 from 60, 1 below; the fourth is granted whatever the
// relation has become since.
CallAllowance callAllowance(int callsToday, int guardRelation);

// The contact's lines, by entry of its text list (0: it has none).
struct ContactLines {
    std::string list;  // "pc_gf", ...
    int warmGreeting = 1;
    int coldGreeting = 2;
    int bribeAsk = 0, bribeThanks = 0, bribeCard = 0;
    int visitAgrees = 0, visitGuardRefused = 0, visitRefused = 0, visitCard = 0;
    std::string visitTips;  // the `phoneCall` tips of a granted visit
    // By the reward's index 1, 2, 3 and, last, the refusal.
    std::array<int, 4> food{};
    std::array<int, 4> money{};
    bool plainAnswers = false;  // no red refusal and no relation card for a parcel
};

const ContactLines& contactLines(std::string_view contact);

// The greeting's entry: the warm one above relation 20 (quenlo always).
int greetingEntry(std::string_view contact, int relation);

// A contact's relation; 0 for one the player does not have.
int contactRelation(const GameData& data, const std::string& contact);

enum class VisitAnswer { granted, guardRefuses, contactRefuses };

VisitAnswer visitAnswer(const Visit& visit, int contactRelation, int guardRelation);

// A food or money row the relation reaches, with its index from 1; index 0 when none.
template <typename T>
struct IndexedReward {
    const RelationRow<T>* row = nullptr;
    int index = 0;
};

template <typename T>
IndexedReward<T> findOutsiderReward(int relation, const std::vector<RelationRow<T>>& rows) {
    const RelationRow<T>* row = rewardFor(rows, relation);
    return {row, row ? static_cast<int>(row - rows.data()) + 1 : 0};
}

// What the outside world sells: the lines of the offer, the refusal and the purchase.
struct PurchaseLines {
    std::string command;  // "shirt", "dress", "car", "helicopter", "parole"
    std::string contact;
    int offer = 0, offerPanel = 0, refusal = 0, bought = 0, boughtPanel = 0;
    bool MyRecord::*flag = nullptr;  // the purchase flag the escape's titles read
};

// Nullptr when the contact does not sell it.
const PurchaseLines* purchaseLines(std::string_view command, std::string_view contact);
// The contact's price and relation change for the item; none when it does not sell it.
std::optional<Offer> offerOf(const Outsider& outsider, std::string_view command);

// The relation from which the contacts sell.
inline constexpr int kOfferRelation = 100;

// Why the lawyer will not book a hearing, or that he offers one.
enum class ParoleOffer { pending, deathRow, sentenceTooShort, offered };

ParoleOffer paroleOffer(const GameData& data, int paroleDays);

}  // namespace game
