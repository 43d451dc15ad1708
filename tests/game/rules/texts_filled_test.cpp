// English texts read well once their name placeholders are filled: a full name
// that begins with an article ("The Mobsters") must not follow the same article.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/rules/tables/texts.h"

namespace game {
namespace {

using nlohmann::json;

const std::filesystem::path kContentDir = std::filesystem::path(QUARNEL_DATA_DIR) / "content";

std::string lower(std::string text) {
    // The cast matters: std::tolower is undefined for negative values, which bytes of non-ASCII
    // text can be where char is signed.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Without a blank, find returns npos and substr gives the whole text.
std::string firstWord(const std::string& text) { return text.substr(0, text.find(' ')); }

// The word that ends right before `at`, skipping one run of blanks.
std::string wordBefore(const std::string& text, std::size_t at) {
    // In "join the gangName" the placeholder is at 9: end steps back over the blank to 8, begin to
    // 5, and the result is "the".
    std::size_t end = at;
    while (end > 0 && text[end - 1] == ' ') --end;
    if (end == at) return "";  // glued to the word before: no separate word
    // Only letters belong to the word, so a comma or full stop before the blank yields an empty
    // string, which the caller takes as no repetition.
    std::size_t begin = end;
    while (begin > 0 && std::isalpha(static_cast<unsigned char>(text[begin - 1]))) --begin;
    return text.substr(begin, end - begin);
}

// Appends a path and text for each string in the tree, depth first. List positions count from 1,
// so index 3 of selectPrisoner becomes "selectPrisoner.4". Numbers, booleans and nulls are passed
// over.
void collectTexts(const json& node, const std::string& path, std::vector<std::pair<std::string, std::string>>& out) {
    if (node.is_string()) {
        out.emplace_back(path, node.get<std::string>());
    } else if (node.is_array()) {
        for (std::size_t i = 0; i < node.size(); ++i) collectTexts(node[i], path + "." + std::to_string(i + 1), out);
    } else if (node.is_object()) {
        for (const auto& [key, value] : node.items()) collectTexts(value, path.empty() ? key : path + "." + key, out);
    }
}

std::vector<std::string> valuesOf(const json& record) {
    std::vector<std::string> values;
    for (const auto& [key, value] : record.items())
        if (value.is_string()) values.push_back(value.get<std::string>());
    return values;
}

TEST(EnglishTexts, NameDoesNotRepeatTheWordBeforeIt) {
    std::ifstream in(kContentDir / "en" / "allText.json");
    // With exceptions off, a missing or broken file gives a discarded value, which the assertion
    // below reports.
    json allText = json::parse(in, nullptr, false);
    ASSERT_TRUE(allText.is_object());
    // Pairs each placeholder with the names that can fill it. A table absent from allText gives an
    // empty list, and its placeholder is then not checked.
    const std::vector<std::pair<std::string_view, std::vector<std::string>>> names = {
        {placeholder::kGangName, valuesOf(allText.value("gangFullName", json::object()))},
        {placeholder::kLocationName, valuesOf(allText.value("locationName", json::object()))},
    };
    std::vector<std::pair<std::string, std::string>> texts;
    collectTexts(allText, "", texts);
    for (const auto& [path, text] : texts)
        for (const auto& [word, values] : names)
            for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
                // For "the gangName" and "The Mobsters" both sides become "the", which fails.
                // Lower case on both sides makes the match independent of capitals.
                const std::string before = lower(wordBefore(text, at));
                for (const std::string& value : values)
                    EXPECT_TRUE(before.empty() || before != lower(firstWord(value)))
                        << path << ": \"" << fill(text, word, value) << "\"";
            }
}

// The locked prisoner pages name the personal goals still needed, often one.
TEST(EnglishTexts, TheGoalsNeededReadWellForOne) {
    std::ifstream in(kContentDir / "en" / "allText.json");
    json allText = json::parse(in, nullptr, false);
    ASSERT_TRUE(allText.is_object());
    const std::vector<std::string> lines = {allText["notice"].value("needGoal", ""),
                                            allText["selectPrisoner"].at(3).get<std::string>(),
                                            allText["selectPrisoner"].at(4).get<std::string>()};
    for (const std::string& line : lines) {
        // Without the placeholder, the search for the plural below would pass without testing
        // anything.
        ASSERT_NE(line.find(placeholder::kNumber), std::string::npos) << line;
        const std::string one = fill(line, placeholder::kNumber, 1);
        EXPECT_EQ(one.find("1 personal goals"), std::string::npos) << one;
    }
}

}  // namespace
}  // namespace game
