/*
 * Fills a GameTable in two passes, buildRuleTables first and buildItemTables second, and answers
 * look-ups against the result. Both passes take their rows from the make functions, call
 * applyTexts for the localised names, and draw from the one Random they are given, so moving a
 * shuffle or a draw changes what the later ones get. Numbers in the look-ups count from 1, which
 * leaves 0 for "not found".
 */
#include "game/rules/tables/game_table.h"

#include <algorithm>

#include "game/core/random.h"
#include "game/rules/tables/texts.h"

namespace game {

// Works on a copy, so the shared list in `bonus` stays as built. An unknown key starts from an
// empty list and an unknown weapon adds no row; "dagger" appends {"dagger", 8, true}.
BonusList GameTable::bonusWithWeapon(std::string_view key, const std::string& weapon) const {
    BonusList list;
    if (const BonusList* base = bonusList(key)) list = *base;
    if (const int* damage = findIn(weaponDmg, weapon)) list.push_back({weapon, *damage, true});
    return list;
}

int GameTable::gangNumber(std::string_view gangName) const {
    for (int gang = 1; gang <= gangArray.size(); ++gang)
        if (gangArray[gang].gangName == gangName) return gang;
    return 0;
}

int GameTable::skillNumber(std::string_view skill) const {
    auto found = std::find(studySkillArray.begin(), studySkillArray.end(), skill);
    return found == studySkillArray.end() ? 0 : static_cast<int>(found - studySkillArray.begin()) + 1;
}

void GameTable::clearEscape() {
    escapingNow = false;
    escapeProgress = 0;
    changeCloth.clear();
    possiblePlans.clear();
}

void buildRuleTables(GameTable& table, const Texts& texts, Random& random) {
    table.tunnelInfo = makeTunnelInfo();
    table.gangArray = makeGangArray();
    table.gangRespectPromo = makeGangRespectPromo();
    table.weaponDmg = makeWeaponDmg();
    // makeBonus reads the weapon damage, so weaponDmg has to be filled first.
    table.bonus = makeBonus(table.weaponDmg);
    table.studySkillArray = makeStudySkillArray();
    table.learnSkill_info = makeLearnSkillInfo();
    table.spinStats = makeSpinStats();
    table.jobInfo = makeJobInfo();
    table.outsiderInfo = makeOutsiderInfo();
    applyTexts(table, texts);

    table.boxingQuest = random.random(1, 2);
    table.boxingQuest2 = random.random(1, 2);

    // Repeated numbers are weights: programmes 2 and 5 hold two of the nine cards each, the others
    // one.
    table.tvArray = Deck<int>({1, 2, 2, 3, 4, 5, 5, 6, 7});
    table.tvArray.shuffle(random);
    table.sleepArray = Deck<int>({1, 1, 2, 2, 3, 3, 4, 4, 5, 5});
    table.sleepArray.shuffle(random);

    // The list's elements are const, so each pair is taken by value; that copy is what lets the
    // rules be moved into the deck.
    for (auto [deck, rules] : {std::pair{&table.commonQuestList, makeCommonQuestList()},
                               std::pair{&table.gangQuestList, makeGangQuestList()},
                               std::pair{&table.snitchList, makeSnitchList()},
                               std::pair{&table.randomEvent, makeRandomEvent()},
                               std::pair{&table.randomEventLocation, makeRandomEventLocation()}}) {
        *deck = Deck<std::string>(std::move(rules), DeckCursor::readThenAdvance);
        deck->shuffle(random);
    }
    table.questRecord = {};
}

// Replaces allItems as a whole, which also empties prisonerFind, so any daily deal has to come
// after this call.
void buildItemTables(GameTable& table, const Texts& texts, Random& random) {
    table.energyCost = makeEnergyCost();
    table.allItems = makeAllItems();
    table.allItemsList = makeAllItemsList(table.allItems);
    table.itemValue = makeItemValue();
    table.madDoctor = makeMadDoctor();
    // makeAllItems has no Random and leaves its two decks in written order; they are shuffled
    // here.
    table.allItems.idleFind.shuffle(random);
    table.idleEvents = Deck<std::string>(makeIdleEvents(), DeckCursor::readThenAdvance);
    table.idleEvents.shuffle(random);
    table.allItems.cockroachTrade.shuffle(random);
    table.crafting = makeCrafting();
    // The second run is needed for the recipes, which did not exist yet when buildRuleTables
    // applied the texts.
    applyTexts(table, texts);
    table.getGossip = random.random(1, 6);
    table.getGossip2 = 0;
}

// Overwrites text fields and leaves the keys alone, so it can be repeated with other texts. A
// recipe without a description key keeps its description.
void applyTexts(GameTable& table, const Texts& texts) {
    for (int gang = 1; gang <= table.gangArray.size(); ++gang)
        table.gangArray[gang].gangFullName = texts.text("gangFullName", gangFullNameKey(gang));
    for (auto& [job, info] : table.jobInfo) info.fullName = texts.text("locationName", job);
    for (auto& [skill, study] : table.learnSkill_info) study.requirement = texts.text("skillInfo", skill);
    for (auto& recipe : table.crafting)
        if (!recipe.descriptionKey.empty()) recipe.description = texts.text("items", recipe.descriptionKey);
}

}  // namespace game
