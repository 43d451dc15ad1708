/*
 * Answers the phone area's questions from constant tables and the records passed in, changing
 * nothing. Call allowances and purchases are found by scanning rows, contact lines by key. A
 * lookup that finds nothing does not fail but answers with a default, a null pointer or an empty
 * optional, which the caller has to expect.
 */
#include "game/rules/logic/phone_calls.h"

#include <limits>
#include <map>

#include "game/rules/records/game_data.h"

namespace game {

namespace {

constexpr int kFriendlyGuard = 100;
constexpr int kKindGuard = 60;
constexpr int kWarmAbove = 20;
// The smallest int is reached by any relation, so a row with it catches the rest of its day's
// count and must stand last there.
constexpr int kAnyRelation = std::numeric_limits<int>::min();

struct AllowanceRow {
    int callsToday;
    int minGuard;  // the row holds from this relation up
    CallAllowance answer;
};

// Tried in order; the first row of the day's count whose relation is reached answers.
const std::vector<AllowanceRow> kAllowance = {
    {0, kFriendlyGuard, {2, 4, "blue", true}},
    {0, kKindGuard, {2, 2, "blue", true}},
    {0, kAnyRelation, {1, std::nullopt, "", true}},
    {1, kFriendlyGuard, {3, 3, "blue", true}},
    {1, kKindGuard, {3, 1, "blue", true}},
    {1, kAnyRelation, {5, std::nullopt, "red", false}},
    {2, kFriendlyGuard, {3, 2, "blue", true}},
    {2, kAnyRelation, {4, std::nullopt, "red", false}},
    {3, kAnyRelation, {3, 1, "blue", true}},
};
const CallAllowance kNoMoreCalls{4, std::nullopt, "red", false};

// std::less<> lets find take a string_view without building a string. Fields left out keep their
// defaults, so each contact greets with entries 1 and 2.
const std::map<std::string, ContactLines, std::less<>> kContactLines = {
    {"gf", {.list = "pc_gf", .visitAgrees = 3, .visitGuardRefused = 4, .visitRefused = 5, .visitTips = "approved",
            .food = {6, 7, 8, 9}}},
    {"wife", {.list = "pc_wife", .visitAgrees = 3, .visitGuardRefused = 4, .visitRefused = 5, .visitTips = "approved",
              .food = {6, 7, 8, 9}, .money = {10, 11, 12, 13}}},
    {"kids", {.list = "pc_kids", .bribeAsk = 5, .bribeThanks = 3, .bribeCard = 4, .visitAgrees = 6,
              .visitGuardRefused = 8, .visitRefused = 9, .visitCard = 7, .visitTips = "approvedKid"}},
    {"grandma", {.list = "pc_grandma", .food = {8, 9, 10, 11}, .money = {12, 13, 14, 15}}},
    {"gangster", {.list = "pc_gangster", .money = {11, 12, 13, 14}}},
    {"lawyer", {.list = "pc_lawyer", .bribeAsk = 5, .bribeThanks = 3, .bribeCard = 4}},
    // Quenlo has one line per request; a refused visit has a line of its own.
    {"quenlo", {.list = "pc_quenlo", .visitAgrees = 2, .visitRefused = 6, .visitCard = 5, .visitTips = "approvedQuenlo",
                .food = {4, 4, 4, 4}, .money = {3, 3, 3, 3}, .plainAnswers = true}},
};

// The five numbers are offer, offerPanel, refusal, bought and boughtPanel. Car and helicopter are
// each sold by two contacts with their own lines, so command and contact together make the key.
const std::vector<PurchaseLines> kPurchases = {
    {"shirt", "lawyer", 13, 14, 19, 6, 7, nullptr},
    {"dress", "gf", 12, 13, 14, 10, 11, nullptr},
    {"car", "gangster", 7, 9, 10, 3, 4, &MyRecord::carGangster},
    {"car", "grandma", 5, 6, 7, 3, 4, &MyRecord::carGrandma},
    {"helicopter", "gangster", 7, 8, 10, 5, 6, &MyRecord::helicopterGangster},
    {"helicopter", "lawyer", 15, 16, 22, 8, 9, &MyRecord::helicopterLawyer},
    {"parole", "lawyer", 17, 18, 21, 10, 11, nullptr},
};

}  // namespace

// One call made and relation 75 miss the row for 100 and meet the one for 60: entry 3, 1 call
// left. A count of 4 or more matches no row.
CallAllowance callAllowance(int callsToday, int guardRelation) {
    for (const AllowanceRow& row : kAllowance)
        if (row.callsToday == callsToday && guardRelation >= row.minGuard) return row.answer;
    return kNoMoreCalls;
}

const ContactLines& contactLines(std::string_view contact) {
    // Static, so the returned reference stays valid for an unknown contact too.
    static const ContactLines kNone;
    const auto found = kContactLines.find(contact);
    return found == kContactLines.end() ? kNone : found->second;
}

int greetingEntry(std::string_view contact, int relation) {
    const ContactLines& lines = contactLines(contact);
    // Relation 20 still gets the cold greeting, 21 the warm one.
    return contact == "quenlo" || relation > kWarmAbove ? lines.warmGreeting : lines.coldGreeting;
}

int contactRelation(const GameData& data, const std::string& contact) {
    const auto found = data.outsider.find(contact);
    return found == data.outsider.end() ? 0 : found->second;
}

// The contact is checked first, so when both relations are too low the answer is contactRefuses.
// Meeting a minimum exactly is enough.
VisitAnswer visitAnswer(const Visit& visit, int contactRelation, int guardRelation) {
    if (contactRelation < visit.relationship) return VisitAnswer::contactRefuses;
    if (guardRelation < visit.guards) return VisitAnswer::guardRefuses;
    return VisitAnswer::granted;
}

const PurchaseLines* purchaseLines(std::string_view command, std::string_view contact) {
    for (const PurchaseLines& lines : kPurchases)
        if (lines.command == command && lines.contact == contact) return &lines;
    return nullptr;
}

// Empty both for an unknown command and for an item this contact has no offer for.
std::optional<Offer> offerOf(const Outsider& outsider, std::string_view command) {
    const std::pair<std::string_view, const std::optional<Offer>*> offers[] = {
        {"shirt", &outsider.shirt}, {"dress", &outsider.dress}, {"car", &outsider.car},
        {"helicopter", &outsider.helicopter}, {"parole", &outsider.parole}};
    for (const auto& [name, offer] : offers)
        if (name == command) return *offer;
    return std::nullopt;
}

// The order decides which reason is given. A paroleDay from 0 up counts as pending. A sentence
// equal to paroleDays is still too short: with paroleDays 30, a sentenceDay of 30 is turned down
// and 31 passes.
ParoleOffer paroleOffer(const GameData& data, int paroleDays) {
    if (data.paroleDay > -1) return ParoleOffer::pending;
    if (data.charInfos.deathRow) return ParoleOffer::deathRow;
    if (data.sentenceDay <= paroleDays) return ParoleOffer::sentenceTooShort;
    return ParoleOffer::offered;
}

}  // namespace game
