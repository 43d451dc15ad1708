// Every translated text table against the English one it was made from: the
// words that screens fill, the line breaks and edge spaces they rely on, and
// nothing left in English.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/game.h"
#include "game/interface/multi_line_text.h"
#include "game/interface/text_wrap.h"
#include "game/rules/tables/texts.h"
#include "support/content_files.h"
#include "game/shell/storage.h"
#include "platform/fonts.h"
#include "platform/rect.h"
#include "support/game_harness.h"

namespace game {
namespace {

using nlohmann::json;
using test::kContentDir;
using test::readJson;
using test::schema;
using Problems = std::vector<std::string>;
// Each text of a table by its path, such as "escapeD.fence.3" (lists count from 1).
using TextsByPath = std::map<std::string, std::string>;

// File names without their ending, which tableTexts() adds. They also decide how a table is read:
// titleInfo by identifier, the other two by path.
const std::vector<std::string> kTables = {"allText", "nameAndQuest", "titleInfo"};

// Texts that rightly stay as in English: words spelled alike, names, sounds.
// A text without a letter (such as "...") needs no entry.
const std::map<std::string, std::set<std::string>> kSameAsEnglish = {
    {"fr",
     {"Intelligence", "respect", "Origami", "Message", "Dessert", "Rat", "Gangs", "Total", "Quenlo",
      "Vinnie Valentine", "Doc Pollard", "Chef Pruitt", "Hmm.", "Zzz...", "Grrrr...", "GRRRRR...", "Gordon",
      "Tunnel"}},
};

// How a word-wrapping language sets a speech bubble: texts longer than
// `longBytes` get the wider, smaller setting.
struct BubbleSetting {
    // Compared with the size in bytes, so an accented letter in UTF-8 counts as two or more.
    std::size_t longBytes;
    double width, fontSize, longWidth, longFontSize;
};
// English never counts as long, since no text exceeds SIZE_MAX. A French text of 101 bytes is set
// at size 12 in a width of 165, one of 100 bytes at size 13 in 155. A new language that wraps by
// words needs an entry here, because bubbleLines() looks it up with at(), which throws when there
// is none.
const std::map<std::string, BubbleSetting> kBubbles = {
    {"en", {SIZE_MAX, 155, 13, 155, 13}},
    {"fr", {100, 155, 13, 165, 12}},
};
// A bubble squeezes a block of five lines or more; more than this no longer fits.
constexpr std::size_t kBubbleLines = 5;

// A table is a copy when more than this share of its texts is the English text.
constexpr double kCopyShare = 0.5;


std::vector<std::string> placeholderWords() {
    using namespace placeholder;
    // The order matters: the list is compared with the schema's as a vector, element by element.
    return {std::string(kNumber),        std::string(kGangName),    std::string(kLocationName),
            std::string(kCallWho),       std::string(kPhoneYour),   std::string(kPrisonerName),
            std::string(kPlayerName),    std::string(kWhichBoxer),  std::string(kBetAmount),
            std::string(kBetOdds),       std::string(kBoxerCondition), std::string(kBoxerName)};
}

// Other words that a screen replaces in one text (every "1" of myDialogue.workPay1).
std::map<std::string, std::vector<std::string>> extraWords() {
    std::map<std::string, std::vector<std::string>> words;
    // Kept in a named variable because items() only refers to the value it is called on; a
    // temporary would be gone before the loop body runs. The same goes for perText below.
    const json allText = schema().value("allText", json::object());
    for (const auto& [key, rule] : allText.items()) {
        const json perText = rule.value("extraWords", json::object());
        // Key and name are joined with a dot to give the same paths that collect() builds, so
        // checkTranslation() can look them up directly. The rule for workPay1 inside myDialogue
        // ends up under "myDialogue.workPay1".
        for (const auto& [name, list] : perText.items()) words[key + "." + name] = list.get<std::vector<std::string>>();
    }
    return words;
}

// Walks the table depth first and adds each string to out under its path. Numbers, booleans and
// nulls are passed over without a trace.
void collect(const json& node, const std::string& path, TextsByPath& out) {
    // The top level has no path yet, and a dot in front of the first step would make every path
    // differ from those of extraWords().
    auto child = [&](const std::string& step) { return path.empty() ? step : path + "." + step; };
    if (node.is_string()) {
        out[path] = node.get<std::string>();
    } else if (node.is_array()) {
        // Adding 1 makes the paths match the numbers used with Texts::text: the third text of the
        // list fence gets "escapeD.fence.3".
        for (std::size_t i = 0; i < node.size(); ++i) collect(node[i], child(std::to_string(i + 1)), out);
    } else if (node.is_object()) {
        for (const auto& [name, value] : node.items()) collect(value, child(name), out);
    }
}

// titleInfo is read by title identifier, every other table by path.
TextsByPath textsOf(const std::string& table, const json& content) {
    TextsByPath texts;
    if (table != "titleInfo") {
        collect(content, "", texts);
        return texts;
    }
    // Entries that lack an id or a description are left out, so they look like a missing text. A
    // description that is not a string becomes an empty text, and in the English table such a text
    // is not compared.
    for (const json& entry : content)
        if (entry.is_object() && entry.contains("id") && entry.contains("description"))
            texts[entry["id"].get<std::string>()] = entry["description"].is_string() ? entry["description"].get<std::string>() : "";
    return texts;
}

std::size_t occurrences(const std::string& text, const std::string& word) {
    std::size_t count = 0;
    // Goes on behind each match, so overlapping ones are not counted: "8888" holds 888 once. The
    // word must not be empty, as the search would then stay where it is for ever.
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + word.size())) ++count;
    return count;
}

// Tells whether a text has anything to translate. Placeholder words are taken out first, since
// their letters stay the same in every language: "gangName!" leaves only "!" and has no letter.
bool hasLetter(const std::string& text) {
    std::string rest = text;
    for (const std::string& word : placeholderWords())
        for (std::size_t at = rest.find(word); at != std::string::npos; at = rest.find(word)) rest.erase(at, word.size());
    // The parameter is unsigned because isalpha is undefined for negative values, which the bytes
    // of accented letters can be where char is signed.
    return std::any_of(rest.begin(), rest.end(), [](unsigned char c) { return std::isalpha(c) != 0; });
}

bool isSpace(char c) { return c == ' ' || c == '\n'; }

// The faults of one translated table against its English original. Texts that the
// English table leaves empty, or that the translation lacks, are the schema's concern.
// Where words are spaced, texts that are joined to others keep their edge spaces.
Problems checkTranslation(const TextsByPath& english, const TextsByPath& translated,
                          const std::set<std::string>& sameAsEnglish,
                          const std::map<std::string, std::vector<std::string>>& extra, bool spacedWords) {
    Problems problems;
    // A first pass only counts. If the file is largely untranslated, one line says so, where the
    // second pass would report nearly every text on its own.
    std::size_t compared = 0;
    std::size_t same = 0;
    for (const auto& [path, original] : english) {
        auto found = translated.find(path);
        if (original.empty() || found == translated.end()) continue;
        ++compared;
        if (found->second == original) ++same;
    }
    // The share must be exceeded: 2 of 3 is a copy, since 2 > 1.5, but 1 of 2 is not. Texts on the
    // list of allowed ones count as unchanged here too.
    if (compared > 0 && static_cast<double>(same) > kCopyShare * static_cast<double>(compared))
        return {"is a copy of the English table (" + std::to_string(same) + " of " + std::to_string(compared) +
                " texts unchanged)"};

    for (const auto& [path, original] : english) {
        auto found = translated.find(path);
        if (original.empty() || found == translated.end()) continue;
        const std::string& text = found->second;
        std::vector<std::string> words = placeholderWords();
        // The extra words apply only to the one text they are listed for. A word such as "1" would
        // be far too common to be checked everywhere.
        if (auto more = extra.find(path); more != extra.end()) words.insert(words.end(), more->second.begin(), more->second.end());
        for (const std::string& word : words) {
            std::size_t want = occurrences(original, word);
            std::size_t have = occurrences(text, word);
            // Both directions are faults. A placeholder that is missing leaves a value unshown,
            // and one too many repeats it.
            if (want != have)
                problems.push_back(path + " holds \"" + word + "\" " + std::to_string(have) + " times, English " +
                                   std::to_string(want));
        }
        if (occurrences(original, "\n") != occurrences(text, "\n"))
            problems.push_back(path + " has " + std::to_string(occurrences(text, "\n")) + " line breaks, English " +
                               std::to_string(occurrences(original, "\n")));
        // The first character has to be the same one, so a space cannot take the place of a line
        // break. The original is known not to be empty at this point, but the translation may be,
        // hence the check before front().
        if (spacedWords && isSpace(original.front()) && (text.empty() || text.front() != original.front()))
            problems.push_back(path + " lost the leading space that joins it to the text before");
        if (spacedWords && isSpace(original.back()) && (text.empty() || text.back() != original.back()))
            problems.push_back(path + " lost the trailing space that joins it to the text after");
        // An unchanged text is accepted if it has no letters of its own or is listed as rightly
        // the same.
        if (text == original && hasLetter(text) && !sameAsEnglish.count(text))
            problems.push_back(path + " is left in English: \"" + text + "\"");
    }
    return problems;
}

// Each problem starts on a new line, so the result can follow directly after a file name and is
// empty when there are none.
std::string joined(const Problems& problems) {
    std::string text;
    for (const std::string& problem : problems) text += "\n  " + problem;
    return text;
}

// Gives nothing when the table cannot be read, and leaves it to the caller whether that fails the
// test or only skips the table.
std::optional<TextsByPath> tableTexts(const std::string& language, const std::string& table) {
    std::optional<json> content = readJson(kContentDir / language / (table + ".json"));
    if (!content) return std::nullopt;
    return textsOf(table, *content);
}

// Asks an otherwise empty Texts, so that the rule for which codes are Chinese is kept in one
// place.
bool chinese(const std::string& language) { return Texts(language, {}, {}, json::array()).chinese(); }

std::vector<std::string> translatedLanguages() {
    std::vector<std::string> languages;
    for (const std::string& code : kLanguages)
        if (code != kDefaultLanguage) languages.push_back(code);
    return languages;
}

TEST(Translation, PlaceholderWordsAreThoseOfTheSchema) {
    // Has to stop the test here, because the lines below index the schema by this key.
    ASSERT_TRUE(schema().contains("placeholderWords")) << "content/schema.json is missing or does not parse";
    EXPECT_EQ(schema()["placeholderWords"].get<std::vector<std::string>>(), placeholderWords());
    // One known entry shows that the nested schema rules were really read; an empty result would
    // quietly switch off the checks for extra words.
    EXPECT_EQ(extraWords()["myDialogue.workPay1"], std::vector<std::string>{"1"});
}

// The checks themselves, on small tables with one fault of each kind.
TEST(Translation, ReportsEachKindOfFault) {
    // Eight of these twelve texts are to be reported. The other four show what is let through: an
    // allowed word, a text without letters, one that is empty in English and one that is not
    // translated.
    const TextsByPath english = {
        {"price", "Costs $888."},
        {"twice", "888 days, 888 nights"},
        {"gang", "Welcome to gangName!"},
        {"joke", "Why?\nBecause."},
        {"tail", "Steal it from the "},
        {"head", " or the "},
        {"hours", "Work 1 hr in the locationName"},
        {"word", "Total"},
        {"stray", "Easy money!"},
        {"dots", "..."},
        {"empty", ""},
        {"lost", "Not translated at all."},
    };
    // Only three of the ten texts that can be compared are unchanged (word, stray and dots), which
    // keeps the table below the copy limit and lets the single faults be seen.
    const TextsByPath translated = {
        {"price", "Coûte quelques dollars."},
        {"twice", "888 jours et nuits"},
        {"gang", "Bienvenue chez gangName, gangName !"},
        {"joke", "Pourquoi ? Parce que."},
        {"tail", "Vole-le ici :"},
        {"head", "ou "},
        {"hours", "Travail de 1 h ici, 1 fois : locationName"},
        {"word", "Total"},
        {"stray", "Easy money!"},
        {"dots", "..."},
        {"empty", "rien"},
    };
    Problems problems = checkTranslation(english, translated, {"Total"}, {{"hours", {"1"}}}, true);
    const std::set<std::string> expected = {
        "price holds \"888\" 0 times, English 1",
        "twice holds \"888\" 1 times, English 2",
        "gang holds \"gangName\" 2 times, English 1",
        "joke has 0 line breaks, English 1",
        "tail lost the trailing space that joins it to the text after",
        "head lost the leading space that joins it to the text before",
        "hours holds \"1\" 2 times, English 1",
        "stray is left in English: \"Easy money!\"",
    };
    // Compared as sets, so the order in which the checks report does not matter.
    EXPECT_EQ(std::set<std::string>(problems.begin(), problems.end()), expected) << joined(problems);

    const TextsByPath copied = {{"a", "One."}, {"b", "Two."}, {"c", "Trois."}};
    EXPECT_EQ(checkTranslation({{"a", "One."}, {"b", "Two."}, {"c", "Three."}}, copied, {}, {}, true),
              Problems{"is a copy of the English table (2 of 3 texts unchanged)"});
    // Chinese joins texts without spaces.
    EXPECT_TRUE(checkTranslation({{"tail", "Steal it from the "}}, {{"tail", "从"}}, {}, {}, false).empty());
}

// The parameter is a language code, and each test below runs once for each code other than the
// default.
class TranslatedLanguage : public ::testing::TestWithParam<std::string> {};

TEST_P(TranslatedLanguage, EveryTextMatchesItsEnglishOriginal) {
    const std::string& language = GetParam();
    auto allowed = kSameAsEnglish.find(language);
    // A language without a list gets an empty set, so any unchanged text with letters is then a
    // fault.
    const std::set<std::string> sameAsEnglish = allowed == kSameAsEnglish.end() ? std::set<std::string>{} : allowed->second;
    for (const std::string& table : kTables) {
        std::optional<TextsByPath> english = tableTexts("en", table);
        std::optional<TextsByPath> translated = tableTexts(language, table);
        // Ends the test for this language, since both tables are dereferenced in the next line.
        ASSERT_TRUE(english && translated) << table << " of en or " << language << " is missing or does not parse";
        // Edge spaces are required only where words are spaced, so they are not asked of the
        // Chinese tables.
        Problems problems = checkTranslation(*english, *translated, sameAsEnglish, extraWords(), !chinese(language));
        EXPECT_TRUE(problems.empty()) << language << "/" << table << ".json:" << joined(problems);
    }
}

// Every entry of the language's list is a text that its tables really share with English.
TEST_P(TranslatedLanguage, SameAsEnglishListsOnlySharedTexts) {
    const std::string& language = GetParam();
    auto allowed = kSameAsEnglish.find(language);
    if (allowed == kSameAsEnglish.end()) return;
    // Collected over all the tables first, because an entry of the list does not say which table
    // it belongs to and need occur in only one of them.
    std::set<std::string> shared;
    for (const std::string& table : kTables) {
        std::optional<TextsByPath> english = tableTexts("en", table);
        std::optional<TextsByPath> translated = tableTexts(language, table);
        // A table that cannot be read is already a failure in the test above; here it only adds
        // nothing.
        if (!english || !translated) continue;
        for (const auto& [path, text] : *translated)
            if (auto original = english->find(path); original != english->end() && original->second == text) shared.insert(text);
    }
    // Fails for an entry that has since been translated or reworded, as it would otherwise excuse
    // the same text if it came back in English.
    for (const std::string& text : allowed->second) EXPECT_TRUE(shared.count(text)) << language << ": \"" << text << "\"";
}

// Counts the lines a text takes when wrapped by words at the width and font size of its language,
// using the measured width of each line.
std::size_t bubbleLines(const std::string& language, const std::string& text) {
    const BubbleSetting& setting = kBubbles.at(language);
    const bool isLong = text.size() > setting.longBytes;
    const double size = isLong ? setting.longFontSize : setting.fontSize;
    return wrapLines(text, isLong ? setting.longWidth : setting.width, WrapMode::words, [&](const std::string& line) {
               return platform::measureTextWidth("Bromine", size, line);
           }).size();
}

// Any text may stand in a speech bubble: a translation takes no more lines there
// than its English original, or than a bubble holds.
TEST_P(TranslatedLanguage, FitsASpeechBubbleLikeTheEnglish) {
    const std::string& language = GetParam();
    // Must come before any call of bubbleLines(), as kBubbles has no setting for these languages.
    if (chinese(language)) GTEST_SKIP() << language << " is set in one self-wrapping text, not by words";
    std::optional<TextsByPath> english = tableTexts("en", "allText");
    std::optional<TextsByPath> translated = tableTexts(language, "allText");
    ASSERT_TRUE(english && translated);
    Problems problems;
    for (const auto& [path, original] : *english) {
        auto found = translated->find(path);
        if (original.empty() || found == translated->end()) continue;
        // The English length is taken at the English setting and may raise the limit but not lower
        // it: with 3 English lines a translation may take 5, with 7 it may take 7.
        const std::size_t budget = std::max(kBubbleLines, bubbleLines("en", original));
        const std::size_t lines = bubbleLines(language, found->second);
        if (lines > budget)
            problems.push_back(path + " takes " + std::to_string(lines) + " lines, at most " + std::to_string(budget));
    }
    EXPECT_TRUE(problems.empty()) << language << "/allText.json:" << joined(problems);
}

// A few long texts wrapped in a 280-wide box on the game's stage, saved as
// build/screenshots/translation_<code>.png for a look.
TEST_P(TranslatedLanguage, LongTextsWrapInsideABox) {
    constexpr double kBoxWidth = 280;
    constexpr double kFontSize = 13;
    const std::string& language = GetParam();
    test::HarnessOptions options;
    options.documents[kLanguageFile] = "\"" + language + "\"";  // the file holds a JSON text
    test::GameHarness harness(options);
    Game& game = harness.game();
    // If the game had fallen back to English, everything below would pass without looking at the
    // translation.
    ASSERT_EQ(game.texts.language(), language);

    // Shapes are placed by their centre, so (160, 240) makes the 320 by 480 rectangle cover the
    // whole stage.
    auto backdrop = game.root->insert(std::make_shared<platform::Rect>(320, 480));
    backdrop->x = 160;
    backdrop->y = 240;
    backdrop->fill = {0.55, 0.6, 0.65, 1};
    const std::vector<std::string> texts = {
        game.texts.text("pc_lawyer", 18),      game.texts.text("tutorial10", 1), game.texts.text("lameJokes", 7),
        game.texts.text("unhappy", 5),         game.texts.text("escapeD", "architect", 1),
        game.texts.titleDescription("titles_personalGoal"),
    };
    double top = 8;
    for (const std::string& text : texts) {
        // A lookup that fails gives its key in brackets, which would wrap without trouble and hide
        // the gap.
        ASSERT_FALSE(text.empty() || text.front() == '[') << text;
        // Made with no height, because that is known only once the text has been wrapped; it is
        // set a few lines further down.
        auto box = game.root->insert(std::make_shared<platform::Rect>(kBoxWidth + 10, 0, 4));
        auto block = createMultiLineText(game, {.text = text, .font = "Bromine", .fontSize = kFontSize,
                                                .width = kBoxWidth, .x = 160, .textColor = platform::Color{0, 0, 0, 1},
                                                .displayGrp = game.root.get()});
        // Each child of the block is taken as one line of font size plus 2, so three lines give 3
        // x 15 = 45.
        const double height = static_cast<double>(block->numChildren()) * (kFontSize + 2);
        // The block is centred with 4 above and below it inside the box. For the first text at
        // height 45, the centre is 8 + 4 + 22.5 = 34.5 and the box of 53 reaches from 8 to 61. The
        // next one starts at 8 + 45 + 16 = 69, which leaves a gap of 8.
        block->y = top + 4 + height / 2;
        box->height = height + 8;
        box->x = 160;
        box->y = block->y;
        const platform::Bounds bounds = block->contentBounds();
        EXPECT_LE(bounds.width(), kBoxWidth) << text;
        // The box's text area starts at 160 - 140 = 20. The width alone would not notice a block
        // that is narrow enough but has moved to the left.
        EXPECT_GE(bounds.xMin, 160 - kBoxWidth / 2) << text;
        top += height + 16;
    }
    EXPECT_LE(top, game.layout.layoutHeight) << "the texts run off the screen";
    // Runs a frame with the new objects in place before the picture is taken.
    harness.frames(1);
    const std::filesystem::path shots = std::filesystem::path(QUARNEL_TEST_OUTPUT) / "screenshots";
    std::filesystem::create_directories(shots);
    const std::filesystem::path shot = shots / ("translation_" + language + ".png");
    ASSERT_TRUE(harness.screenshot(shot));
    EXPECT_GT(std::filesystem::file_size(shot), 0u);
}

// The code itself becomes the test's suffix, which makes a failure name its language. GoogleTest
// accepts only letters, digits and underscores there, so a code with a hyphen would need
// converting.
INSTANTIATE_TEST_SUITE_P(EveryTranslation, TranslatedLanguage, ::testing::ValuesIn(translatedLanguages()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace game
