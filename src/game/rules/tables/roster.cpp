/*
 * Combines the built-in roster with the texts of the current language and converts a character's
 * details to and from JSON. The Roster constructor starts from the built-in people and lays names,
 * sayings and quest descriptions over them by slot number, so the text lists must be numbered like
 * the roster. loadRoster reads the texts held by the game, which therefore have to be loaded
 * first. The JSON pair must agree on its keys and on the two forms of bodySize.
 */
#include "game/rules/tables/roster.h"

#include <charconv>
#include <stdexcept>

#include "game/game.h"
#include "game/rules/tables/texts.h"
#include "platform/json.h"

namespace game {

namespace {

// Entry `index` of a name list, or "" past its end.
const std::string& entryOrEmpty(const OneList<std::string>& list, int index) {
    // The result is a reference, so the empty string has to outlive the call; hence the static.
    static const std::string kEmpty;
    return list.has(index) ? list[index] : kEmpty;
}

bool chineseLanguage(std::string_view language) { return language == "cn" || language == "cnt"; }

}  // namespace

// Returns a reference so that callers can change a stat by name. "int" maps to intel because int
// is a C++ keyword. An unknown name throws, so a misspelt stat does not pass unnoticed.
int& CharStats::stat(std::string_view statName) {
    if (statName == "str") return str;
    if (statName == "agi") return agi;
    if (statName == "int") return intel;
    if (statName == "cha") return cha;
    if (statName == "luck") return luck;
    throw std::invalid_argument("no stat named " + std::string(statName));
}

// The cast lets both versions share one name lookup; nothing is modified, and the value is
// returned as a copy.
int CharStats::stat(std::string_view statName) const { return const_cast<CharStats&>(*this).stat(statName); }

Roster::Roster(const NameAndQuest& table, std::string_view language)
    : allPrisoners(rosterPrisoners()), allGuards(rosterStaff()) {
    const bool chinese = chineseLanguage(language);
    for (int slot = 1; slot <= allGuards.size(); ++slot) {
        CharTemplate& person = allGuards[slot];
        if (person.isEmpty()) continue;
        // Guards 1-6 keep the roster's own names except in Chinese; every other
        // staff member is named by the table. An empty entry names nobody.
        const std::string& tableName = entryOrEmpty(table.guardNames, slot);
        // In English, slot 1 keeps its built-in name while the doctor's slot takes the table's.
        if (!tableName.empty() && (chinese || slot >= staff::kDoctor)) person.charStats.name = tableName;
        // Unlike a name, a missing saying overwrites the built-in one with an empty text.
        person.myDialogue = entryOrEmpty(table.guardSays, slot);
    }
    for (int number = 1; number <= allPrisoners.size(); ++number) {
        CharTemplate& prisoner = allPrisoners[number];
        const std::string& tableName = entryOrEmpty(table.prisonerNames, number);
        if (!tableName.empty()) prisoner.charStats.name = tableName;
        // The description is looked up by the prisoner's number, not by a quest id.
        if (prisoner.personalQuest) prisoner.personalQuest->description = entryOrEmpty(table.quests, number);
    }
}

std::string Roster::guardHead(int slot) const {
    // While the warden is led away, a fixed picture name replaces the head number.
    if (slot == kWardenSlot && wardenLedAway_) return "11_kidnap";
    return std::to_string(allGuards[slot].charInfos.head);
}

// Replaces the whole roster, so changes made to the previous one are lost.
void loadRoster(Game& game) { game.roster = Roster(game.texts.nameAndQuest(), game.texts.language()); }

using platform::Json;
using platform::readField;

namespace {

// bodySize is a number for prisoners and the cook, a word for other staff; a
// text that is no number that fits an int is written as the text.
Json bodySizeJson(const std::string& bodySize) {
    int number = 0;
    const char* end = bodySize.data() + bodySize.size();
    const auto [stop, error] = std::from_chars(bodySize.data(), end, number);
    // from_chars accepts a minus sign and stops quietly at the first odd character, so both are
    // checked: "12" becomes a number, while "-3", "12a" and an empty string stay text.
    const bool whole = !bodySize.empty() && bodySize.front() != '-' && error == std::errc{} && stop == end;
    return whole ? Json(number) : Json(bodySize);
}

}  // namespace

void to_json(Json& j, const CharInfos& infos) {
    j = Json{{"head", infos.head},
             {"bodySize", bodySizeJson(infos.bodySize)},
             {"myColor", infos.myColor},
             {"gang", infos.gang},
             {"leader", infos.leader},
             {"needPersuadeToRecruit", infos.needPersuadeToRecruit},
             {"daysToRelease", infos.daysToRelease},
             {"deathRow", infos.deathRow},
             {"skills", infos.skills}};
}

void from_json(const Json& j, CharInfos& infos) {
    // Starts from the defaults so that nothing from the object's earlier contents remains.
    infos = CharInfos{};
    readField(j, "head", infos.head);
    // Accepts both forms that bodySizeJson writes: the number 12 comes back as the text "12".
    if (const auto body = j.find("bodySize"); body != j.end() && body->is_number()) {
        int number = 0;
        platform::readValue(*body, number);
        infos.bodySize = std::to_string(number);
    } else {
        readField(j, "bodySize", infos.bodySize);
    }
    readField(j, "myColor", infos.myColor);
    readField(j, "gang", infos.gang);
    readField(j, "leader", infos.leader);
    readField(j, "needPersuadeToRecruit", infos.needPersuadeToRecruit);
    readField(j, "daysToRelease", infos.daysToRelease);
    readField(j, "deathRow", infos.deathRow);
    readField(j, "skills", infos.skills);
}

}  // namespace game
