/*
 * Checks text measuring, the choice of font file, line wrapping and UTF-8 decoding with the game's
 * real font files. Expected widths are mostly derived from other measurements instead of fixed
 * numbers, so the tests state relations such as "twice the size, about twice the width". The fonts
 * folder and verbose logging are process-wide settings, and the tests that change them set them
 * back for those that follow.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "platform/fonts.h"
#include "platform/log.h"
#include "platform/text.h"
#include "platform/utf8.h"

namespace platform {
namespace {

TEST(TextTest, MeasuresWidthsOfStrings) {
    const double one = measureTextWidth("Bromine", 20, "Prison");
    EXPECT_GT(one, 30);
    EXPECT_LT(one, 120);
    EXPECT_NEAR(measureTextWidth("Bromine", 40, "Prison"), 2 * one, 2);
    EXPECT_GT(measureTextWidth("Bromine", 20, "Prison yard"), one);
    EXPECT_EQ(measureTextWidth("Bromine", 20, ""), 0);
    EXPECT_NE(measureTextWidth("Komika Jam", 20, "Prison"), one) << "the two game fonts are different files";
}

TEST(TextTest, ChineseTextUsesAFontWithChineseGlyphs) {
    // The font name and size are the same in both calls; only the characters of the text lead to a
    // different file.
    const TextFace latin = textFace("Komika Jam", 16, "Hello");
    const TextFace chinese = textFace("Komika Jam", 16, "你好，监狱");
    EXPECT_NE(latin.file, chinese.file);
    EXPECT_NE(chinese.file.find("assets/fonts/WenQuanYiMicroHei"), std::string::npos);
    EXPECT_GT(measureTextWidth("Komika Jam", 16, "你好"), 25) << "two full-width glyphs";
}

TEST(TextTest, UnknownFontFallsBackToAnInstalledOneAndSaysSoWhenVerbose) {
    setVerbose(true);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(textFace("No Such Font", 12, "x").file.empty());
    EXPECT_GT(measureTextWidth("No Such Font", 12, "abc"), 0);
    const std::string said = testing::internal::GetCapturedStderr();
    setVerbose(false);
    EXPECT_NE(said.find("font \"No Such Font\" is unknown; using assets/fonts/"), std::string::npos) << said;
}

TEST(TextTest, FontsComeFromTheGameFolderOnly) {
    EXPECT_TRUE(missingFontFiles().empty());
    EXPECT_EQ(textFace("Bromine", 12, "x").file, "assets/fonts/DejaVuSans.ttf");

    // The process id keeps test runs going on at the same time from sharing, and removing, one
    // folder.
    const auto empty = std::filesystem::temp_directory_path() / ("fonts_" + std::to_string(::getpid()));
    std::filesystem::create_directories(empty);
    setFontsFolder(empty);
    EXPECT_EQ(missingFontFiles().size(), 3u);
    EXPECT_TRUE(textFace("Bromine", 12, "x").file.empty()) << "no system font stands in";
    EXPECT_EQ(measureTextWidth("Bromine", 12, "abc"), 0);
    // Later tests measure with these fonts, so the folder must be set back. The last check shows
    // that the faces load again after having been missing.
    setFontsFolder("assets/fonts");
    std::filesystem::remove_all(empty);
    EXPECT_EQ(textFace("Bromine", 12, "x").file, "assets/fonts/DejaVuSans.ttf");
}

TEST(TextTest, LineBreaksAndBoxWrapping) {
    Text text("one\ntwo three", "Bromine", 16);
    EXPECT_EQ(text.layout().lines, (std::vector<std::string>{"one", "two three"}));
    EXPECT_NEAR(text.height(), 2 * textLineHeight("Bromine", 16), 1e-9);
    EXPECT_NEAR(text.width(), measureTextWidth("Bromine", 16, "two three"), 1e-9);

    // Wide enough for "two" but not for "two three", so the second line breaks at its space, while
    // the explicit line break stays.
    const double box = measureTextWidth("Bromine", 16, "two thr");
    text.boxWidth = box;
    EXPECT_EQ(text.layout().lines, (std::vector<std::string>{"one", "two", "three"}));
    // With a box set, the width is that of the box and not of the longest line.
    EXPECT_DOUBLE_EQ(text.width(), box);

    text.text = "abcdefghijklmnop";  // one word wider than the box goes by characters
    // Sixteen letters without a space in a box of about five: the word has to be cut, and every
    // piece must still fit.
    text.boxWidth = measureTextWidth("Bromine", 16, "abcde");
    for (const std::string& line : text.layout().lines) EXPECT_LE(measureTextWidth("Bromine", 16, line), text.boxWidth);
    EXPECT_GE(text.layout().lines.size(), 3u);
}

TEST(TextTest, ChineseWrapsBetweenCharacters) {
    const std::string sentence = "今天我们在院子里散步";
    // Room for four characters, with 1 to spare against rounding. The ten characters then split 4
    // + 4 + 2 without any space between them.
    const double box = measureTextWidth("Bromine", 14, "今天我们") + 1;
    const TextLayout layout = layoutText("Bromine", 14, sentence, box);
    ASSERT_EQ(layout.lines.size(), 3u);
    EXPECT_EQ(layout.lines[0], "今天我们");
    EXPECT_EQ(layout.lines[2], "散步");
}

// A text with Chinese in it is drawn whole in the face with Chinese glyphs,
// its Latin lines too; they are measured and wrapped in that face.
TEST(TextTest, LinesOfAMixedTextAreMeasuredInTheFaceThatDrawsThem) {
    const std::string latin = "Bienvenue dans la cour";
    const TextFace chinese = measuringFace("Komika Jam", 14, "今天");
    const double drawn = measureTextWidth(chinese, 14, latin);
    ASSERT_NE(drawn, measureTextWidth("Komika Jam", 14, latin)) << "the two faces differ for this line";
    // Halfway between the two widths, the Latin part fits in one face and not in the other.
    // Wrapping measured in the wrong face would therefore give lines that break the checks below.
    const double box = (drawn + measureTextWidth("Komika Jam", 14, latin)) / 2;  // fits one face only
    const TextLayout layout = layoutText("Komika Jam", 14, latin + " 今天在院子里", box);
    ASSERT_GE(layout.lines.size(), 2u);
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        const double width = measureTextWidth(chinese, 14, layout.lines[i]);
        EXPECT_LE(width, box) << layout.lines[i];
        EXPECT_DOUBLE_EQ(layout.lineWidths[i], width) << layout.lines[i];
    }
}

TEST(TextTest, SizeFollowsChangesAfterCreation) {
    Text text("Yard", "Bromine", 12);
    const double small = text.width();
    // Fields are changed directly, with no call to refresh the layout; the next width() must
    // already reflect them.
    text.size = 24;
    EXPECT_GT(text.width(), small * 1.8);
    text.text = "Yard time";
    EXPECT_GT(text.width(), small * 3);
    // With the anchor at 0 the content starts at the origin, so its right edge equals the width.
    text.anchorX = 0;
    text.anchorY = 0;
    EXPECT_NEAR(text.contentBounds().xMax, text.width(), 1e-9);
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

TEST(Utf8Test, DecodesEveryLengthAndReplacesBadBytes) {
    // The literal is split after \xFF because "b" is a hex digit and would otherwise be read as
    // part of the escape.
    const std::string text = "aé监\xF0\x9F\x98\x80\xFF" "b\xE7\x9B";  // 1-4 bytes, a stray byte, a cut sequence
    const auto points = decodeUtf8(text);
    std::vector<char32_t> values;
    for (const CodePoint& p : points) values.push_back(p.value);
    // The stray byte gives one replacement character and the cut three-byte sequence gives two,
    // one for each byte left.
    EXPECT_EQ(values, (std::vector<char32_t>{U'a', U'é', U'监', U'\U0001F600', 0xFFFD, U'b', 0xFFFD, 0xFFFD}));
    // Offsets count bytes, not characters: 1 for "a" and 2 for "é" put the third character at 3.
    EXPECT_EQ(points[2].offset, 3u);
    EXPECT_EQ(points[2].length, 3u);
    EXPECT_TRUE(isCjk(U'监'));
    EXPECT_TRUE(isCjk(U'。'));
    EXPECT_FALSE(isCjk(U'é'));
}

TEST(Utf8Test, BadBytesAndAccentsAreMeasuredAndWrapped) {
    EXPECT_GT(measureTextWidth("Komika Jam", 14, "Prisonnier évadé"), 0);
    // \xFF and \xFE never occur in UTF-8, and \xC3 lacks its second byte. Layout must still
    // produce lines with a height.
    const TextLayout layout = layoutText("Bromine", 14, "\xFF\xFE broken \xC3", 30);
    EXPECT_GE(layout.lines.size(), 1u);
    EXPECT_GT(layout.height, 0);
}

}  // namespace
}  // namespace platform
