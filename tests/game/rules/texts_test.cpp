/*
 * Checks how game texts are looked up, filled and loaded. The lookup tests build a Texts straight
 * from JSON held in memory through sampleTexts(), so they touch no disk, while the TextsLoad tests
 * write small tables into a scratch folder and go through Texts::load. In both groups a lookup
 * that fails is expected to show its own dotted key in brackets, so a gap is visible on screen and
 * nothing stops. Loading is stricter: a bad translated file gives way to its English counterpart,
 * but a bad English file throws ContentError. The Fill tests work on plain strings and need no
 * tables.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "game/core/random.h"
#include "game/rules/tables/texts.h"
#include "support/storage_temp_dir.h"

namespace game {
namespace {

using nlohmann::json;

// One entry for each shape a text can have: string, list, object with numbered and named keys,
// nested object, empty list and record. In nlohmann's brace syntax a list whose elements are all
// pairs starting with a string becomes an object, so beatUp is an object, while the three plain
// strings of stealFailed stay an array. The empty list has to be spelled json::array(), as empty
// braces would give null.
const json kAllText = {
    {"loadgame", "Welcome back."},
    {"stealFailed", {"first", "second", "Costs 888 bucks, 888 total."}},
    {"beatUp", {{"1", "Down he goes."}, {"2", "Ouch."}, {"lunch", "Over the trays."}}},
    {"escapeD", {{"ready", "Go!"}, {"fence", {"Climb.", "Higher."}}}},
    {"phoneCall", {{"gf", "Sweetie"}, {"your", {{"gf", "your"}, {"kids", "their"}}}}},
    {"myDialogue", {{"ghost", {"Boo."}}}},
    {"gossips", json::array()},
    {"stats", {{"str", "STR"}}},
};

// The third table is left empty because no test that uses this helper reads names or quests. Two
// title entries share one id on purpose, so that a test can tell which of them a lookup returns.
Texts sampleTexts(std::string_view language = "en") {
    return Texts(language, kAllText, json::object(),
                 json::array({{{"id", "titles_thief"}, {"description", "Takes things."}},
                              {{"id", "titles_thief"}, {"description", "Second entry."}}}));
}

// Numbers count from 1, so index 3 is the last of three texts. On the object beatUp the number 2
// gives the entry whose key is "2".
TEST(Texts, LooksUpByKeyIndexNameAndNestedName) {
    Texts texts = sampleTexts();
    EXPECT_EQ(texts.text("loadgame"), "Welcome back.");
    EXPECT_EQ(texts.text("stealFailed", 1), "first");
    EXPECT_EQ(texts.text("stealFailed", 3), "Costs 888 bucks, 888 total.");
    EXPECT_EQ(texts.text("beatUp", 2), "Ouch.");
    EXPECT_EQ(texts.text("beatUp", "lunch"), "Over the trays.");
    EXPECT_EQ(texts.text("escapeD", "ready"), "Go!");
    EXPECT_EQ(texts.text("escapeD", "fence", 2), "Higher.");
    EXPECT_EQ(texts.text("phoneCall", "your", "kids"), "their");
    EXPECT_TRUE(texts.has("beatUp", "lunch"));
    EXPECT_FALSE(texts.has("beatUp", "shower"));
}

TEST(Texts, MissingOrMisshapenTextShowsItsKeyInBrackets) {
    Texts texts = sampleTexts();
    // The bracketed key repeats every step as it was asked for, joined by dots. Lists start at 1,
    // so 0 and -1 miss just as 4 does on a list of three. A path that ends on a list or record,
    // such as escapeD.fence, is a miss too, because there is no single text to show.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {texts.text("nowhere"), "[nowhere]"},
        {texts.text("stealFailed", 0), "[stealFailed.0]"},
        {texts.text("stealFailed", 4), "[stealFailed.4]"},
        {texts.text("stealFailed", -1), "[stealFailed.-1]"},
        {texts.text("beatUp", 7), "[beatUp.7]"},
        {texts.text("stats"), "[stats]"},                       // a record, not a text
        {texts.text("loadgame", 1), "[loadgame.1]"},            // a text, not a list
        {texts.text("escapeD", "fence", 9), "[escapeD.fence.9]"},
        {texts.text("phoneCall", "your", "wife"), "[phoneCall.your.wife]"},
        {texts.text("escapeD", "fence"), "[escapeD.fence]"},
    };
    for (const auto& [shown, expected] : cases) EXPECT_EQ(shown, expected);
    // A default-constructed Texts has no tables at all and must still answer with the key.
    EXPECT_EQ(Texts().text("stats", "str"), "[stats.str]");
}

TEST(Texts, ListSizesCountArraysAndNumberedEntries) {
    Texts texts = sampleTexts();
    EXPECT_EQ(texts.size("stealFailed"), 3);
    // beatUp has three entries, but "lunch" is a name and not a number, so only "1" and "2" count.
    // The same number is the upper end for drawing a numbered entry, which must never land on a
    // named one.
    EXPECT_EQ(texts.size("beatUp"), 2);
    EXPECT_EQ(texts.size("escapeD", "fence"), 2);
    // An empty list, a plain string and an unknown key all have size 0, so a caller cannot tell
    // them apart by size.
    EXPECT_EQ(texts.size("gossips"), 0);
    EXPECT_EQ(texts.size("loadgame"), 0);
    EXPECT_EQ(texts.size("nowhere"), 0);
}

TEST(Texts, RandomEntryIsDrawnFromOneToTheLength) {
    Texts texts = sampleTexts();
    Random random(3);
    // Taken as 1 + floor(3 x draw), the scripted values give 1, 2 and 3 for the three texts: 0.5 x
    // 3 = 1.5 lands on the second, and 0.999 x 3 = 2.997 still stays inside the list.
    random.script({0.0, 0.5, 0.999});
    EXPECT_EQ(texts.randomText(random, "stealFailed"), "first");
    EXPECT_EQ(texts.randomText(random, "stealFailed"), "second");
    EXPECT_EQ(texts.randomText(random, "stealFailed"), "Costs 888 bucks, 888 total.");
    // With a single entry the index must be 1 whatever is drawn; a result of 0 or 2 would show up
    // here as a bracketed key.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(texts.randomText(random, "myDialogue", "ghost"), "Boo.");
    // With nothing to draw from, the key is shown without an index, unlike a miss on a numbered
    // lookup.
    EXPECT_EQ(texts.randomText(random, "gossips"), "[gossips]");
    EXPECT_EQ(texts.randomText(random, "myDialogue", "nobody"), "[myDialogue.nobody]");
}

TEST(Fill, ReplacesEveryOccurrenceAsPlainText) {
    EXPECT_EQ(fill("Costs 888 bucks, 888 total.", placeholder::kNumber, 12), "Costs 12 bucks, 12 total.");
    EXPECT_EQ(fill("No word here.", placeholder::kGangName, "Mobsters"), "No word here.");
    // The search has to go on behind the inserted value. Starting again at its beginning would
    // find 888 inside 8888 and replace it over and over.
    EXPECT_EQ(fill("888", placeholder::kNumber, "8888"), "8888");  // the value may hold the word
    // The dot stands for itself; read as a pattern it would match every character and leave
    // nothing. An empty value simply removes the word.
    EXPECT_EQ(fill("a.b.a", ".", ""), "aba");
    EXPECT_EQ(fill("Join gangName now.", placeholder::kGangName, "Gold Coin"), "Join Gold Coin now.");
    // Several placeholders, filled in the key's order.
    std::string bet = "Boxer WhichBoxer, BetAmount at betOdds";
    // The innermost call runs first, so WhichBoxer is filled before BetAmount and betOdds. A value
    // put in by an inner call is searched again by the outer ones, so it must not contain a later
    // placeholder.
    bet = fill(fill(fill(bet, placeholder::kWhichBoxer, 2), placeholder::kBetAmount, 50), placeholder::kBetOdds, 1.5);
    EXPECT_EQ(bet, "Boxer 2, 50 at 1.5");
}

TEST(Fill, NumbersAreDigitsAndWholeNumbersHaveNoFraction) {
    // The values rule out the usual shortcuts: std::to_string would give 2.500000 for 2.5, and a
    // stream with default settings would give 1e+06 for a million.
    const std::map<double, std::string> cases = {{0, "0"}, {7, "7"}, {-3, "-3"}, {2.5, "2.5"}, {0.25, "0.25"},
                                                 {1e6, "1000000"}};
    for (const auto& [number, text] : cases) EXPECT_EQ(numberText(number), text);
    // Half of each boxing bet tier.
    std::string line = "You get BetAmount back.";
    // The division by 2.0 makes each amount a double, so 10 becomes 5.0 and must still read "5",
    // without a fraction.
    const std::map<int, std::string> halves = {{10, "5"}, {50, "25"}, {100, "50"}, {500, "250"}};
    for (const auto& [tier, half] : halves)
        EXPECT_EQ(fill(line, placeholder::kBetAmount, tier / 2.0), "You get " + half + " back.");
}

TEST(Texts, LanguageCodeOutsideTheFourIsEnglish) {
    // The match is exact, including case: "EN" and "../en" are both unknown codes and become "en".
    const std::map<std::string, std::string> cases = {{"en", "en"}, {"fr", "fr"}, {"cn", "cn"}, {"cnt", "cnt"},
                                                      {"de", "en"}, {"", "en"}, {"../en", "en"}, {"EN", "en"}};
    for (const auto& [code, expected] : cases) EXPECT_EQ(languageOrDefault(code), expected);
    // The accepted code becomes the first folder of a picture path, so an unknown one has to be
    // replaced before the path is built and not only when tables are read.
    EXPECT_EQ(sampleTexts("../../etc").picture("t_tips.png"), "en/t_tips.png");
    EXPECT_EQ(sampleTexts("cnt").picture("t_tapAnywhere.png"), "cnt/t_tapAnywhere.png");
    EXPECT_TRUE(sampleTexts("cn").chinese());
    EXPECT_TRUE(sampleTexts("cnt").chinese());
    EXPECT_FALSE(sampleTexts("fr").chinese());
}

TEST(Texts, TitleDescriptionIsTheFirstEntryOfThatTitle) {
    Texts texts = sampleTexts();
    // Both entries with the same id are kept in the list; it is the lookup by id that stops at the
    // first. The lookup for an unknown id puts titleInfo in front of it in the bracketed key.
    ASSERT_EQ(texts.titles().size(), 2u);
    EXPECT_EQ(texts.titleDescription("titles_thief"), "Takes things.");
    EXPECT_EQ(texts.titleDescription("titles_none"), "[titleInfo.titles_none]");
}

// Each test starts from a scratch folder with a complete English set and then adds or damages
// single files, so whatever it expects to fail comes from its own writes.
class TextsLoad : public ::testing::Test {
protected:
    // Sound English tables, written over what is there.
    void SetUp() override {
        write("en/allText.json", R"({"loadgame": "Welcome back."})");
        // The first guard name is empty and the lists count from 1, so "Bob" is guardNames[2].
        // French lists in the tests are shorter, which makes it plain which file a name came from.
        write("en/nameAndQuest.json", R"({"guardNames": ["", "Bob"], "quests": ["Get out."]})");
        write("en/titleInfo.json", R"([{"id": "titles_thief", "description": "Takes things."}])");
    }
    void write(const std::string& file, const std::string& content) {
        // An ofstream does not create folders, so the language folder has to exist before the file
        // is opened.
        std::filesystem::create_directories((dir_ / file).parent_path());
        // Opening truncates, so a second write replaces the first. The temporary stream closes at
        // the end of the statement, which puts the content on disk before a following load reads
        // it.
        std::ofstream(dir_ / file) << content;
    }

    const platform::test::TempDir scratch_;
    // Refers to the path held by scratch_, so scratch_ has to stay declared first: members are
    // initialised in that order.
    const std::filesystem::path& dir_ = scratch_.path();
};

TEST_F(TextsLoad, ReadsTheLanguagesThreeTables) {
    write("fr/allText.json", R"({"loadgame": "Bon retour."})");
    write("fr/nameAndQuest.json", R"({"guardNames": ["Jean"], "prisonerNames": ["", "Luc"]})");
    write("fr/titleInfo.json", R"([{"id": "titles_thief", "description": "Voleur."}])");
    Texts texts = Texts::load(dir_, "fr");
    EXPECT_EQ(texts.language(), "fr");
    EXPECT_EQ(texts.text("loadgame"), "Bon retour.");
    EXPECT_EQ(texts.nameAndQuest().guardNames[1], "Jean");
    EXPECT_EQ(texts.nameAndQuest().prisonerNames[2], "Luc");
    // A list that the French file leaves out loads as empty; it is not filled from the English
    // quests, because the file as a whole is sound.
    EXPECT_TRUE(texts.nameAndQuest().quests.empty());
    EXPECT_EQ(texts.titleDescription("titles_thief"), "Voleur.");
}

TEST_F(TextsLoad, MissingOrMalformedFileFallsBackToEnglishForThatFileOnly) {
    write("fr/allText.json", R"({"loadgame": "Bon retour.")");                  // does not parse
    write("fr/nameAndQuest.json", R"({"guardNames": "Jean"})");                 // wrong shape
    write("fr/titleInfo.json", R"([{"id": "titles_thief", "description": "Voleur."}])");
    Texts texts = Texts::load(dir_, "fr");
    // The language stays French although two of its three files were replaced, and the title table
    // is still the French one.
    EXPECT_EQ(texts.language(), "fr");
    EXPECT_EQ(texts.text("loadgame"), "Welcome back.");
    EXPECT_EQ(texts.nameAndQuest().guardNames[2], "Bob");
    EXPECT_EQ(texts.titleDescription("titles_thief"), "Voleur.");

    Texts chinese = Texts::load(dir_, "cn");  // no folder at all
    EXPECT_EQ(chinese.language(), "cn");
    EXPECT_EQ(chinese.text("loadgame"), "Welcome back.");
    EXPECT_EQ(chinese.picture("t_tips.png"), "cn/t_tips.png");
}

TEST_F(TextsLoad, ATableNestedDeeperThanAnyTheGameHasFallsBackToEnglish) {
    // The brackets are balanced, so this is well-formed JSON and only its depth can be the reason
    // for refusing it. In the names and titles the deep value sits beside good fields, yet the
    // whole file is given up.
    const std::string deep = std::string(20000, '[') + std::string(20000, ']');
    write("fr/allText.json", R"({"loadgame": )" + deep + "}");
    write("fr/nameAndQuest.json", R"({"guardNames": ["Jean"], "quests": )" + deep + "}");
    write("fr/titleInfo.json", R"([{"id": "titles_thief", "description": "Voleur.", "more": )" + deep + "}]");
    Texts texts = Texts::load(dir_, "fr");
    EXPECT_EQ(texts.text("loadgame"), "Welcome back.");
    EXPECT_EQ(texts.nameAndQuest().guardNames[2], "Bob");
    EXPECT_EQ(texts.titleDescription("titles_thief"), "Takes things.");
}

TEST_F(TextsLoad, UnknownCodeLoadsEnglish) {
    Texts texts = Texts::load(dir_, "xx");
    EXPECT_EQ(texts.language(), "en");
    EXPECT_EQ(texts.text("loadgame"), "Welcome back.");
}

// Without a sound English table the game cannot run: the error names the file,
// whatever the language, and a sound French table does not stand in.
TEST_F(TextsLoad, AMissingOrBrokenEnglishTableIsAnErrorNamingIt) {
    struct Case {
        const char* table;
        const char* content;  // nullptr: the file is missing
    };
    // Four ways to be unusable: wrong type at the top, text that breaks off, an entry without its
    // description, and no file at all.
    const Case cases[] = {{"allText.json", "[1, 2]"}, {"allText.json", R"({"loadgame": )"},
                          {"titleInfo.json", R"([{"id": "titles_thief"}])"}, {"nameAndQuest.json", nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.table) + (c.content ? c.content : " missing"));
        // Writes the three English files again, since the case before left one broken. Without
        // this the error could name the earlier file and not the one under test.
        SetUp();
        write("fr/allText.json", R"({"loadgame": "Bon retour."})");
        write("fr/nameAndQuest.json", R"({"guardNames": ["Jean"]})");
        write("fr/titleInfo.json", R"([{"id": "titles_thief", "description": "Voleur."}])");
        if (c.content) write("en/" + std::string(c.table), c.content);
        else std::filesystem::remove(dir_ / "en" / c.table);
        // French is tried as well because its complete tables must not hide the English fault.
        for (const char* language : {"en", "fr"}) {
            try {
                Texts::load(dir_, language);
                // Reached only when load returns normally. ADD_FAILURE records it and lets the
                // remaining languages and cases run.
                ADD_FAILURE() << "loaded " << language;
            } catch (const ContentError& error) {
                EXPECT_NE(std::string(error.what()).find((dir_ / "en" / c.table).string()), std::string::npos) << error.what();
            }
        }
    }
    EXPECT_THROW(Texts::load(dir_ / "missing", "fr"), ContentError);
}

}  // namespace
}  // namespace game
