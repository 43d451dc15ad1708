/*
 * Reads a language's three JSON tables, checks their shape and answers look-ups in them.
 * Texts::load settles the language code, then reads each table with its own shape check, falling
 * back to English file by file. The constructor turns the names and titles into structs but keeps
 * allText as JSON, which find walks step by step; the text, has, size and randomText overloads
 * rest on that walk. The free functions put values into the texts found.
 */
#include "game/rules/tables/texts.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <iterator>
#include <optional>

#include "game/core/random.h"
#include "platform/content_file.h"
#include "platform/json.h"

namespace game {

namespace {

using nlohmann::json;

// A table nested deeper than any the game has counts as malformed.
std::optional<json> readJson(const std::filesystem::path& file) {
    const std::optional<std::string> text = platform::readContentFile(file);
    if (!text) return std::nullopt;
    return platform::parseJson(*text);
}

// An absent key is accepted as an empty list, but a value that is no array, or an entry that is no
// string, fails the table. After a failure the list may hold the entries read so far.
bool readStringList(const json& table, const char* key, OneList<std::string>& list) {
    list.clear();
    if (!table.contains(key)) return true;
    const json& value = table.at(key);
    if (!value.is_array()) return false;
    for (const json& entry : value) {
        if (!entry.is_string()) return false;
        list.push_back(entry.get<std::string>());
    }
    return true;
}

bool readNameAndQuest(const json& table, NameAndQuest& out) {
    if (!table.is_object()) return false;
    // Filled on the side and moved out only when all four lists are good, so a malformed table
    // leaves the caller's lists as they were.
    NameAndQuest read;
    if (!readStringList(table, "guardNames", read.guardNames) ||
        !readStringList(table, "prisonerNames", read.prisonerNames) ||
        !readStringList(table, "guardSays", read.guardSays) || !readStringList(table, "quests", read.quests))
        return false;
    out = std::move(read);
    return true;
}

// titleInfo: [{"id": "titles_...", "description": "..."}, ...]
bool readTitles(const json& table, std::vector<TitleInfo>& out) {
    if (!table.is_array()) return false;
    std::vector<TitleInfo> read;
    for (const json& entry : table) {
        // One bad entry rejects the whole table, and `out` then keeps its old content.
        if (!entry.is_object() || !entry.contains("id") || !entry.contains("description") ||
            !entry["id"].is_string() || !entry["description"].is_string())
            return false;
        read.push_back({entry["id"].get<std::string>(), entry["description"].get<std::string>()});
    }
    out = std::move(read);
    return true;
}

// An unreadable file and a table of the wrong shape both come back as nothing, so loadTable has a
// single failure case to handle.
std::optional<json> readTable(const std::filesystem::path& file, const std::function<bool(const json&)>& wellFormed) {
    std::optional<json> table = readJson(file);
    if (table && !wellFormed(*table)) table.reset();
    return table;
}

// The table of `fileName` in the language's folder, else the English one,
// which must be sound.
json loadTable(const std::filesystem::path& contentDir, const std::string& language, const char* fileName,
               const std::function<bool(const json&)>& wellFormed) {
    const std::filesystem::path english = contentDir / kDefaultLanguage / fileName;
    // English is read first even when another language is wanted, so a broken English table stops
    // the load in any language. The fallback swaps whole files: a key absent from a well-formed
    // French table is not looked up in English.
    std::optional<json> table = readTable(english, wellFormed);
    if (!table) throw ContentError("the game's text table " + english.string() + " is missing or broken");
    if (language == kDefaultLanguage) return std::move(*table);
    return readTable(contentDir / language / fileName, wellFormed).value_or(std::move(*table));
}

}  // namespace

std::string languageOrDefault(std::string_view code) {
    bool known = std::find(kLanguages.begin(), kLanguages.end(), code) != kLanguages.end();
    return std::string(known ? code : kDefaultLanguage);
}

std::string fill(std::string text, std::string_view word, std::string_view value) {
    // An empty word would match at every position and the loop would never end.
    if (word.empty()) return text;
    // The search resumes after the inserted value, so a value that contains the word is not filled
    // again: replacing 888 by 1888 in "888 of 888" gives "1888 of 1888" and stops.
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + value.size()))
        text.replace(at, word.size(), value);
    return text;
}

std::string numberText(double number) {
    // Below 1e15 a whole double converts to long long exactly, so 3.0 gives "3". Fractions, larger
    // numbers and non-finite values go on to the general format, where 2.5 gives "2.5" and 1e15
    // gives "1e+15".
    if (std::isfinite(number) && number == std::trunc(number) && std::fabs(number) < 1e15)
        return std::to_string(static_cast<long long>(number));
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.15g", number);
    return buffer;
}

std::string fill(std::string text, std::string_view word, double number) {
    return fill(std::move(text), word, numberText(number));
}

std::string daysText(const Texts& texts, int days) {
    // Only 1 takes the singular; 0 takes the plural.
    return std::to_string(days) + " " + texts.text("stats", days == 1 ? "day" : "days");
}

Texts::Texts(std::string_view language, json allText, json nameAndQuest, json titleInfo)
    : language_(languageOrDefault(language)) {
    // A table of the wrong shape is dropped without an error here, and the member keeps its
    // default.
    if (allText.is_object()) allText_ = std::move(allText);
    readNameAndQuest(nameAndQuest, nameAndQuest_);
    readTitles(titleInfo, titles_);
}

Texts Texts::load(const std::filesystem::path& contentDir, std::string_view language) {
    const std::string code = languageOrDefault(language);
    auto isObject = [](const json& table) { return table.is_object(); };
    // The checks for names and titles run the same readers as the constructor, so a table accepted
    // here is not dropped there.
    auto isNameAndQuest = [](const json& table) {
        NameAndQuest unused;
        return readNameAndQuest(table, unused);
    };
    auto isTitleInfo = [](const json& table) {
        std::vector<TitleInfo> unused;
        return readTitles(table, unused);
    };
    return Texts(code, loadTable(contentDir, code, "allText.json", isObject),
                 loadTable(contentDir, code, "nameAndQuest.json", isNameAndQuest),
                 loadTable(contentDir, code, "titleInfo.json", isTitleInfo));
}

// Starts at the root and gives null as soon as a step does not fit the node it has reached. The
// pointer leads into allText_, so it must not outlive this object.
const json* Texts::find(std::initializer_list<Step> path) const {
    const json* node = &allText_;
    for (const Step& step : path) {
        if (!step.name.empty()) {
            if (!node->is_object()) return nullptr;
            auto it = node->find(step.name);
            if (it == node->end()) return nullptr;
            node = &*it;
        } else if (node->is_array()) {
            // Indexes count from 1 while JSON arrays count from 0: index 1 reads element 0, and
            // index 0 or one past the length finds nothing.
            if (step.index < 1 || static_cast<std::size_t>(step.index) > node->size()) return nullptr;
            node = &(*node)[static_cast<std::size_t>(step.index - 1)];
        } else if (node->is_object()) {
            // A numbered list may also be an object with the numbers as its keys, so index 20
            // looks up "20".
            auto it = node->find(std::to_string(step.index));
            if (it == node->end()) return nullptr;
            node = &*it;
        } else {
            return nullptr;
        }
    }
    return node;
}

std::string Texts::textAt(std::initializer_list<Step> path) const {
    // A node that exists but is no string, such as a whole list, counts as missing here, although
    // has reports it as present.
    if (const json* node = find(path); node && node->is_string()) return node->get<std::string>();
    std::string missing = "[";
    for (const Step& step : path) {
        if (missing.size() > 1) missing += ".";
        missing += step.name.empty() ? std::to_string(step.index) : std::string(step.name);
    }
    return missing + "]";
}

std::string Texts::text(std::string_view key) const { return textAt({{key}}); }
// The empty name marks the second step as an index.
std::string Texts::text(std::string_view key, int index) const { return textAt({{key}, {{}, index}}); }
std::string Texts::text(std::string_view key, std::string_view name) const { return textAt({{key}, {name}}); }
std::string Texts::text(std::string_view key, std::string_view name, int index) const {
    return textAt({{key}, {name}, {{}, index}});
}
std::string Texts::text(std::string_view key, std::string_view name, std::string_view inner) const {
    return textAt({{key}, {name}, {inner}});
}

bool Texts::has(std::string_view key) const { return find({{key}}) != nullptr; }
bool Texts::has(std::string_view key, std::string_view name) const { return find({{key}, {name}}) != nullptr; }

namespace {
// An object is counted from key "1" up to the first gap: keys 1, 2 and 4 give 2. A random draw
// from 1 to this size therefore never lands on an absent entry.
int listSize(const json* node) {
    if (!node) return 0;
    if (node->is_array()) return static_cast<int>(node->size());
    if (!node->is_object()) return 0;
    int count = 0;
    while (node->contains(std::to_string(count + 1))) ++count;
    return count;
}
}  // namespace

int Texts::size(std::string_view key) const { return listSize(find({{key}})); }
int Texts::size(std::string_view key, std::string_view name) const { return listSize(find({{key}, {name}})); }

std::string Texts::randomText(Random& random, std::string_view key) const {
    int count = size(key);
    // With no entries there is no range to draw from. A key that holds a single string also has
    // size 0, and textAt then returns that string.
    if (count == 0) return textAt({{key}});
    return text(key, random.random(1, count));
}

std::string Texts::randomText(Random& random, std::string_view key, std::string_view name) const {
    int count = size(key, name);
    if (count == 0) return textAt({{key}, {name}});
    return text(key, name, random.random(1, count));
}

std::string Texts::titleDescription(std::string_view title) const {
    for (const TitleInfo& info : titles_)
        if (info.id == title) return info.description;
    return "[titleInfo." + std::string(title) + "]";
}

std::string Texts::picture(std::string_view fileName) const { return language_ + "/" + std::string(fileName); }

}  // namespace game
