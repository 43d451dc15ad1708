#pragma once
// The game table: constant rule tables, decks and unsaved escape state.
// Built once while the game scene loads; nothing here is saved. Only the
// decks with their cursors, `gambleHowMuch`, the boxing-quest toggles,
// `prisonerFind`, the gossip counters and the escape state change in a run.
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/deck.h"
#include "game/core/one_list.h"
#include "game/rules/tables/gang_tables.h"
#include "game/rules/tables/item_catalogue.h"
#include "game/rules/tables/jobs.h"
#include "game/rules/tables/outsiders.h"
#include "game/rules/tables/quest_decks.h"
#include "game/rules/tables/recipes.h"
#include "game/rules/tables/roll_tables.h"
#include "game/rules/tables/rule_types.h"
#include "game/rules/tables/skill_study.h"

namespace game {

class Random;
class Texts;

struct GameTable {
    // Gangs, tunnels, ranks and weapons.
    ByName<Tunnel> tunnelInfo;
    OneList<Gang> gangArray;
    OneList<int> gangRespectPromo;  // by gang rank
    ByName<int> weaponDmg;

    // Rolls.
    ByName<BonusList> bonus;
    ByName<std::vector<std::string>> spinStats;
    ByName<int> energyCost;

    // Skill study.
    std::vector<std::string> studySkillArray;
    ByName<SkillStudy> learnSkill_info;

    // Jobs and the outsiders on the phone.
    ByName<Job> jobInfo;
    ByName<Outsider> outsiderInfo;

    // Prices and single values.
    int paroleDay = 10;
    OneList<int> gamblePrice{10, 50, 100, 500};
    int gambleHowMuch = 0;  // the stake tier chosen last, 1 to 4
    int boxingEarning = 100;
    OneList<int> bettingPrice{10, 50, 100, 500};
    int bribeBoxerPrice = 50;
    int bribeGuardsPrice = 20;
    int boxingQuest = 1;   // which bribe-the-boxer quest comes next, 1 or 2
    int boxingQuest2 = 1;  // 2: the next fight of the player brings the lose-the-fight quest
    int minimumSleepEnergy = 40;

    // Decks of programmes (1 to 7) and dreams (1 to 5); the cursors are
    // `tvCount` and `sleepCount`.
    Deck<int> tvArray;
    Deck<int> sleepArray;

    // The quest decks of the day boards, the daily confrontations and their
    // places (all read then advanced), and the quest memory of the run.
    Deck<std::string> commonQuestList;
    Deck<std::string> gangQuestList;
    Deck<std::string> snitchList;
    Deck<std::string> randomEvent;
    Deck<std::string> randomEventLocation;  // cursor `randomEventLocationCount`
    QuestRecord questRecord;

    // The item catalogue.
    AllItems allItems;
    std::set<std::string, std::less<>> allItemsList;
    OneList<std::vector<std::string>> itemValue;
    ByName<Operation> madDoctor;
    Deck<std::string> idleEvents;  // cursor `idleCount`
    std::vector<Recipe> crafting;
    int getGossip = 1;   // 1 to 6, drawn at build
    int getGossip2 = 0;  // work hours towards a gossip find

    // The main menu's lists of roster numbers: the selection order and the special page.
    OneList<int> newPrisonerArray;
    OneList<int> specialArray;

    // A saved game was continued: the first arrival in the own cell greets
    // the player back and clears it.
    bool isLoadGame = false;

    // The escape under way (not saved).
    bool escapingNow = false;
    int escapeProgress = 0;   // index of the escape-plan step being played
    std::string changeCloth;  // the disguise worn: "rainCoat", "guard", "lawyer", "girl" or ""
    std::vector<std::string> possiblePlans;  // the nodes that may follow the plan's last, at the map's last refresh

    // The deck cursors by their game names.
    std::size_t tvCount() const { return tvArray.cursor(); }
    std::size_t sleepCount() const { return sleepArray.cursor(); }
    std::size_t idleCount() const { return idleEvents.cursor(); }
    std::size_t idleFindItemCount() const { return allItems.idleFind.cursor(); }
    std::size_t cockroachTradeCount() const { return allItems.cockroachTrade.cursor(); }
    std::size_t randomEventLocationCount() const { return randomEventLocation.cursor(); }

    // Look-ups.
    // The bonus list of a roll kind, or nullptr: then no bonus panel is made.
    const BonusList* bonusList(std::string_view key) const { return findIn(bonus, key); }
    // The list of `key` with the chosen weapon's row {weapon, damage, always} added.
    BonusList bonusWithWeapon(std::string_view key, const std::string& weapon) const;
    // The gang number of a gang name, 0 when it is none.
    int gangNumber(std::string_view gangName) const;
    bool isItem(std::string_view id) const { return allItemsList.contains(id); }
    // The position of a skill in `studySkillArray` (from 1), 0 when not studiable.
    int skillNumber(std::string_view skill) const;

    void clearEscape();
};

// The tables of gangs, tunnels, bonuses, jobs, outsiders, prices and decks,
// built before the roster, in this order; the decks are shuffled once.
void buildRuleTables(GameTable& table, const Texts& texts, Random& random);

// The item catalogue, energy costs, recipes and their decks, built after
// the roster and the title table.
void buildItemTables(GameTable& table, const Texts& texts, Random& random);

// Fills the fields taken from the texts of the current language: gang and
// job full names, the skills' study texts and the recipe descriptions.
void applyTexts(GameTable& table, const Texts& texts);

}  // namespace game
