/*
 * Checks the text splitting, character splitting, line wrapping and shuffling helpers against
 * exact expected results. Line widths come from tenPerCharacter, which counts with splitUtf8Chars,
 * so a fault in that splitter also shows up in the wrapping cases. Those cases are rows of one
 * table run through a single parameterized body. Shuffling runs from fixed seeds, first for its
 * contents and repeatability, then for an even spread over many draws.
 */
#include <gtest/gtest.h>

#include <map>
#include <numeric>

#include "game/core/shuffle.h"
#include "game/interface/text_split.h"
#include "game/interface/text_wrap.h"

namespace game {
namespace {

using Pieces = std::vector<std::string>;

// A text with n separators gives n + 1 pieces, so the empty text gives one empty piece and "a  b"
// gives an empty piece between its two spaces.
TEST(Split, KeepsEmptyPiecesAndWholeTexts) {
    EXPECT_EQ(split("", " "), Pieces{""});
    EXPECT_EQ(split("ab", " "), Pieces{"ab"});
    EXPECT_EQ(split("a  b", " "), (Pieces{"a", "", "b"}));
    EXPECT_EQ(split(" a ", " "), (Pieces{"", "a", ""}));
    EXPECT_EQ(split("1,,22,333", ","), (Pieces{"1", "", "22", "333"}));
    EXPECT_EQ(split("a--b", "--"), (Pieces{"a", "b"}));
    EXPECT_EQ(split("中 文", " "), (Pieces{"中", "文"}));
}

// Unlike split, the empty text gives no pieces at all here, which makes its measured width 0.
TEST(SplitUtf8Chars, KeepsMultiByteCharactersWhole) {
    EXPECT_EQ(splitUtf8Chars(""), Pieces{});
    EXPECT_EQ(splitUtf8Chars("ab c"), (Pieces{"a", "b", " ", "c"}));
    EXPECT_EQ(splitUtf8Chars("a\xC3\xA9中\n\xF0\x9F\x98\x80z"),
              (Pieces{"a", "\xC3\xA9", "中", "\n", "\xF0\x9F\x98\x80", "z"}));
    // A multi-byte character cut short at the end is still kept.
    EXPECT_EQ(splitUtf8Chars("a\xE4\xB8"), (Pieces{"a", "\xE4\xB8"}));
}

// Every character is 10 units wide.
double tenPerCharacter(const std::string& text) { return 10.0 * static_cast<double>(splitUtf8Chars(text).size()); }

// One row of the wrapping table; an empty width means that only line breaks in the text end a
// line.
struct WrapCase {
    const char* name;
    std::string text;
    std::optional<double> width;
    WrapMode mode;
    Pieces lines;
};

// GoogleTest finds this overload by its name and argument type and prints the short case name for
// a failing parameter.
void PrintTo(const WrapCase& c, std::ostream* out) { *out << c.name; }

class WrapLines : public testing::TestWithParam<WrapCase> {};

TEST_P(WrapLines, BreaksAsTheRuleSays) {
    const WrapCase& c = GetParam();
    EXPECT_EQ(wrapLines(c.text, c.width, c.mode, tenPerCharacter), c.lines);
}

const std::string kTwentyHan = "一二三四五六七八九十一二三四五六七八九十";

// In words mode each word carries a trailing space that counts in the width: "aaaa bbbb " is 10
// characters, so 100 units, which fits in 100 but not in 95. A first word that is too wide leaves
// an empty line before it. In characters mode no space is added and the limit is nine tenths of
// the width: at 200 a line holds 180 units, so 18 of the 20 characters.
INSTANTIATE_TEST_SUITE_P(
    Cases, WrapLines,
    testing::Values(
        WrapCase{"NoWidthNeverWraps", "aaaa bbbb cccc dddd", std::nullopt, WrapMode::words, {"aaaa bbbb cccc dddd "}},
        WrapCase{"FitsOnOneLine", "ab cd", 100, WrapMode::words, {"ab cd "}},
        WrapCase{"BreaksBetweenWords", "aa bbbbbbbbbb cc", 120, WrapMode::words, {"aa ", "bbbbbbbbbb ", "cc "}},
        WrapCase{"TextWithoutSpacesIsOnePiece", "abcdefghijklmnop", 50, WrapMode::words, {"", "abcdefghijklmnop "}},
        WrapCase{"WideWordStartingALineLeavesItEmpty", "bbbbbbbbbb cc", 50, WrapMode::words,
                 {"", "bbbbbbbbbb ", "cc "}},
        WrapCase{"TrailingSpaceCountsInTheWidthTest", "aaaa bbbb", 95, WrapMode::words, {"aaaa ", "bbbb "}},
        WrapCase{"ExactWidthStillFits", "aaaa bbbb", 100, WrapMode::words, {"aaaa bbbb "}},
        WrapCase{"DoubleSpaceAddsOneSpace", "a  b", 100, WrapMode::words, {"a  b "}},
        WrapCase{"LineBreakStartsANewLine", "a\nb", std::nullopt, WrapMode::words, {"a ", "b "}},
        WrapCase{"LineBreakInsideWrappedText", "aa bb\ncc dd", 50, WrapMode::words, {"aa ", "bb ", "cc ", "dd "}},
        WrapCase{"CharactersWrapAtNineTenthsOfTheWidth", kTwentyHan, 200, WrapMode::characters,
                 {"一二三四五六七八九十一二三四五六七八", "九十"}},
        WrapCase{"CharactersAddNoSpaceAndKeepSpaces", "a b", 100, WrapMode::characters, {"a b"}},
        WrapCase{"CharactersBreakAtLineBreaks", "中\n文", std::nullopt, WrapMode::characters, {"中", "文"}}),
    [](const testing::TestParamInfo<WrapCase>& info) { return std::string(info.param.name); });

TEST(ShuffleArray, ReturnsAPermutedCopyAndLeavesTheListAlone) {
    Random random(11);
    EXPECT_TRUE(shuffleArray(random, std::vector<int>{}).empty());
    EXPECT_EQ(shuffleArray(random, std::vector<int>{7}), std::vector<int>{7});

    const std::vector<int> list{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    std::vector<int> shuffled = shuffleArray(random, list);
    EXPECT_EQ(list, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    // Sorting undoes the order, so equality proves that no element was lost or doubled.
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, list);

    // Two generators with the same seed must give the same order, which keeps seeded runs
    // repeatable.
    Random again(11), same(11);
    EXPECT_EQ(shuffleArray(again, list), shuffleArray(same, list));
}

TEST(ShuffleArray, PutsEveryElementFirstEquallyOften) {
    Random random(5);
    const std::vector<int> list{1, 2, 3, 4};
    std::map<int, int> first;
    const int draws = 8000;
    for (int i = 0; i < draws; ++i) ++first[shuffleArray(random, list).front()];
    for (int value : list) {
        // With 4 values and 8000 draws each is expected first 2000 times, and counts from 1701 to
        // 2299 pass. The fixed seed keeps the outcome the same from run to run.
        EXPECT_GT(first[value], draws / 4 - 300) << value;
        EXPECT_LT(first[value], draws / 4 + 300) << value;
    }
}

}  // namespace
}  // namespace game
