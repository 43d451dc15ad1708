/*
 * Checks how a text block is broken into lines, placed and recoloured. The first test wraps an
 * English sentence at its spaces, then follows the block from its line texts to its geometry and
 * colours. The second starts the game in Chinese and expects breaks between characters, with
 * nothing added. Each test builds its own harness, so the language chosen in one does not carry
 * over.
 */
#include <gtest/gtest.h>

#include "game/interface/multi_line_text.h"
#include "platform/fonts.h"
#include "platform/text.h"
#include "support/game_harness.h"

namespace game {
namespace {

using test::GameHarness;

// The cast is unchecked, so the block may hold nothing but Text children.
std::vector<std::string> lineTexts(const platform::Group& block) {
    std::vector<std::string> lines;
    for (const auto& child : block.children()) lines.push_back(static_cast<const platform::Text&>(*child).text);
    return lines;
}

TEST(MultiLineText, StacksCentredLinesAndPlacesTheBlockByItsCentre) {
    GameHarness harness;
    auto holder = std::make_shared<platform::Group>();
    const std::string text = "The guard looks the other way while you slip into the laundry";
    const double width = 150;
    const auto block = createMultiLineText(harness.game(), {.text = text,
                                                            .font = kMyFont,
                                                            .fontSize = 13,
                                                            .width = width,
                                                            .x = 160,
                                                            .y = 200,
                                                            .textColor = platform::Color{1, 0, 0, 1},
                                                            .displayGrp = holder.get()});
    EXPECT_EQ(block->parent(), holder.get());
    const auto lines = lineTexts(*block);
    ASSERT_GE(lines.size(), 3u);
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const auto& line = static_cast<const platform::Text&>(*block->child(n));
        SCOPED_TRACE(line.text);
        EXPECT_LE(platform::measureTextWidth(kMyFont, 13, line.text), width);
        // Every line keeps a trailing space, the last one included, and the width measured above
        // contains it.
        EXPECT_TRUE(line.text.ends_with(" "));
        // Lines of size 13 are 15 apart, so the third one sits at y 30 within the block.
        EXPECT_DOUBLE_EQ(line.y, 15.0 * static_cast<double>(n));
        EXPECT_DOUBLE_EQ(line.x, 0);
        EXPECT_DOUBLE_EQ(line.anchorX, 0.5);
        EXPECT_DOUBLE_EQ(line.fill.r, 1);
        EXPECT_DOUBLE_EQ(line.fill.g, 0);
    }
    const auto bounds = block->contentBounds();
    EXPECT_NEAR((bounds.yMin + bounds.yMax) / 2, 200, 1e-9);
    EXPECT_NEAR((bounds.xMin + bounds.xMax) / 2, 160, 1e-9);

    // With the final `true` only the last line changes, so the first still has no blue. Without
    // the flag, as below, the colour reaches all lines.
    multiTextColor(*block, 0, 0, 1, true);
    EXPECT_DOUBLE_EQ(block->children().back()->fill.b, 1);
    EXPECT_DOUBLE_EQ(block->children().front()->fill.b, 0);
    multiTextColor(*block, 0, 1, 0);
    for (const auto& line : block->children()) EXPECT_DOUBLE_EQ(line->fill.g, 1);
}

TEST(MultiLineText, WrapsByCharactersForChineseTexts) {
    test::HarnessOptions options;
    options.documents["vlst_quarnel_lan.txt"] = R"("cn")";
    GameHarness harness(options);
    const std::string text = "你在洗衣房里找到了一把螺丝刀";
    const auto block =
        createMultiLineText(harness.game(), {.text = text, .font = kMyFont, .fontSize = 13, .width = 60});
    const auto lines = lineTexts(*block);
    ASSERT_GE(lines.size(), 2u);
    std::string joined;
    for (const auto& line : lines) {
        // The limit here is 54, nine tenths of the requested 60, whereas the English lines may use
        // their full width.
        EXPECT_LE(platform::measureTextWidth(kMyFont, 13, line), 54);
        joined += line;
    }
    EXPECT_EQ(joined, text);  // no spaces added
}

}  // namespace
}  // namespace game
