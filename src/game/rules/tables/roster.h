#pragma once
// The roster: the game's fixed cast of 102 prisoners (allPrisoners) and 14
// staff slots (allGuards), built once at start-up from the code's own data
// and the language's nameAndQuest table. Read-only but for the warden's head.
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "game/core/identifiers.h"
#include "game/core/json_fields.h"
#include "game/core/one_list.h"
#include "game/rules/records/char_record.h"
#include "game/rules/records/quest_entry.h"

namespace game {

class Game;
struct NameAndQuest;

// The sentences (days to release, or to execution on death row) that the
// new-game menu lists, in the order in which it lists them.
inline const std::vector<int> kSentenceOrder = {20, 40, 70, 100, 200, 300, 50, 400, 45, 600, 36135, 7};
inline constexpr int kLifeSentence = 36135;

// A start relation with one prisoner (by roster number) or staff slot.
struct StartRelation {
    int who = 0;
    int value = 0;
    bool operator==(const StartRelation&) const = default;
};

struct CharTemplate {
    CharStats charStats;
    CharInfos charInfos;
    OneList<std::string> traits;  // a pet identifier here is a pet owned from the start
    OneList<std::string> phoneCall;  // contacts a new game starts with
    std::string job;
    std::optional<QuestEntry> personalQuest;
    OneList<StartRelation> relation;
    OneList<StartRelation> relationGuards;
    std::map<std::string, int> relationOutsider;
    std::string myDialogue;  // staff greeting; prisoners may have a line of their own

    // Staff slots 7-9 hold nobody.
    bool isEmpty() const { return charInfos.head == 0; }
    bool operator==(const CharTemplate&) const = default;
};

class Roster {
public:
    Roster() = default;
    // The roster's own data with names, greetings and goal texts from `table`:
    // in "cn" and "cnt" every name comes from the table, elsewhere only the
    // prisoner names that the table sets.
    Roster(const NameAndQuest& table, std::string_view language);

    OneList<CharTemplate> allPrisoners;  // 1..102
    OneList<CharTemplate> allGuards;  // 1..14

    const CharTemplate& prisoner(int number) const { return allPrisoners[number]; }
    const CharTemplate& guard(int slot) const { return allGuards[slot]; }

    // The warden is drawn with head "11_kidnap" while he is led away at the
    // main gate; the main menu brings his ordinary head back.
    void setWardenLedAway(bool ledAway) { wardenLedAway_ = ledAway; }
    // The head picture number of a staff slot, as text.
    std::string guardHead(int slot) const;

private:
    bool wardenLedAway_ = false;
};

// Builds game.roster from the loaded text tables (game.texts).
void loadRoster(Game& game);

// The code's own templates, before any text table is applied.
OneList<CharTemplate> rosterPrisoners();
OneList<CharTemplate> rosterStaff();

}  // namespace game
