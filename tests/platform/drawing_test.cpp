/*
 * Draws small scenes with a headless runtime and looks at pixels of the result. Where a test needs
 * picture files, it writes them into a scratch folder first and then starts a runtime on that
 * folder. Nodes are added to the stage, the frame is captured, or saved and loaded again, and
 * colours are compared at chosen places. The default window has one pixel per content unit, so
 * positions can be read straight from the scene's numbers; tests with another window size scale
 * them. Names that cannot be loaded are expected to show as placeholder boxes coloured by name.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "platform/image.h"
#include "platform/fonts.h"
#include "platform/line.h"
#include "platform/picture.h"
#include "platform/placeholder.h"
#include "platform/placeholder_census.h"
#include "platform/rect.h"
#include "platform/runtime.h"
#include "platform/text.h"
#include "support/storage_temp_dir.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// A folder of this test's own with an images folder, removed when the test ends.
struct ScratchDir : test::TempDir {
    ScratchDir() { fs::create_directories(path() / "images"); }
};

// Alpha is not compared. The default tolerance is about 5 steps of 255, room for rounding in
// blending and conversion.
void expectColor(Color actual, Color expected, double tolerance = 0.02) {
    EXPECT_NEAR(actual.r, expected.r, tolerance);
    EXPECT_NEAR(actual.g, expected.g, tolerance);
    EXPECT_NEAR(actual.b, expected.b, tolerance);
}

// The position is the top left corner, unlike addImage below, where it is the centre; the order of
// arguments also differs, position first here and size first there.
std::shared_ptr<Rect> addRect(Group& parent, double x, double y, double w, double h, Color fill) {
    auto rect = parent.insert(std::make_shared<Rect>(w, h));
    rect->x = x;
    rect->y = y;
    rect->anchorX = rect->anchorY = 0;
    rect->fill = fill;
    return rect;
}

std::shared_ptr<Image> addImage(Group& parent, const std::string& name, double w, double h, double x, double y) {
    auto image = parent.insert(std::make_shared<Image>(name, w, h));
    image->x = x;
    image->y = y;
    return image;
}

// A picture file made by the runtime itself: left half red, right half blue.
void writeHalvesPicture(const fs::path& file, int width, int height, Color left, Color right) {
    auto maker = Runtime::createHeadless({.windowWidth = width, .windowHeight = height});
    // The window may not have the design's shape, so the halves start at the area's origin. An 8
    // by 8 window has a scale of 8 / 480 and shows 480 units across starting at -80, and each half
    // is 240 wide.
    const ContentArea area = maker->contentArea();
    addRect(maker->stage(), area.originX, area.originY, area.width / 2, area.height, left);
    addRect(maker->stage(), area.originX + area.width / 2, area.originY, area.width / 2, area.height, right);
    // ASSERT returns from this helper, not from the test that called it, which carries on after
    // the failure is recorded.
    ASSERT_TRUE(maker->saveFrame(file));
}

TEST(DrawingTest, TestSceneShowsPlaceholdersTextAndMirroredRotatedNodes) {
    const ScratchDir dir;
    writeHalvesPicture(dir / "images" / "halves.png", 64, 96, {1, 0, 0, 1}, {0, 0, 1, 1});
    auto rt = Runtime::createHeadless({.imagesDir = dir / "images"});
    Group& stage = rt->stage();
    addRect(stage, 0, 0, 320, 480, {0.2, 0.25, 0.3, 1});
    addImage(stage, "bg_door.png", 120, 80, 80, 60);
    auto tinted = addImage(stage, "fr/t_startGame.png", 120, 40, 230, 60);
    tinted->xScale = -1;
    tinted->fill = {1, 0.6, 0.6, 1};
    addImage(stage, "halves.png", 40, 60, 60, 170);
    addImage(stage, "halves.png", 40, 60, 120, 170)->xScale = -1;
    addImage(stage, "halves.png", 40, 60, 200, 170)->rotation = 90;
    auto card = addRect(stage, 250, 140, 60, 60, {0.95, 0.85, 0.3, 1});
    card->cornerRadius = 12;
    card->rotation = 20;
    auto title = stage.insert(std::make_shared<Text>("Yard time: 12 o'clock", "Komika Jam", 20));
    title->x = 160;
    title->y = 240;
    title->fill = {1, 1, 1, 1};
    auto wrapped = stage.insert(std::make_shared<Text>("A long day in the yard,\nthen lunch.", "Bromine", 14, 150, TextAlign::center));
    wrapped->x = 90;
    wrapped->y = 300;
    wrapped->fill = {0.6, 0.9, 1, 1};
    auto chinese = stage.insert(std::make_shared<Text>("今天在院子里", "Bromine", 18));
    chinese->x = 240;
    chinese->y = 300;
    chinese->fill = {1, 0.9, 0.5, 1};
    auto clipped = stage.insert(std::make_shared<Group>());
    clipped->x = 20;
    clipped->y = 380;
    clipped->clip = Bounds{0, 0, 140, 60};
    addRect(*clipped, -20, -20, 200, 200, {0.3, 0.7, 0.3, 1});
    addRect(*clipped, 100, 20, 100, 20, {0.9, 0.2, 0.2, 1});
    stage.insert(std::make_shared<Line>(std::vector<Point>{{180, 390}, {300, 450}, {300, 390}}, 3, Color{1, 1, 1, 1}));

    const fs::path shot = dir / "scene.png";
    ASSERT_TRUE(rt->saveFrame(shot));
    const auto picture = loadPng(shot);
    ASSERT_TRUE(picture);
    ASSERT_EQ(picture->width, 320);
    // Placeholder colour derived from the name, inside its border.
    expectColor(picture->pixel(24, 24), placeholderColor("bg_door.png"));
    // The fill multiplies the placeholder's colour channel by channel, hence the 0.6 on green and
    // blue.
    const Color pink = placeholderColor("fr/t_startGame.png");
    expectColor(picture->pixel(174, 45), {pink.r, pink.g * 0.6, pink.b * 0.6, 1});
    // The picture, mirrored, and turned clockwise (its left half on top).
    expectColor(picture->pixel(45, 170), {1, 0, 0, 1});
    // The first picture covers 40 to 80 across, so x = 45 is in its red half and 75 in the blue;
    // the mirrored one covers 100 to 140 with the halves swapped. The turned one spans 150 to 190
    // down, red above 170 and blue below.
    expectColor(picture->pixel(75, 170), {0, 0, 1, 1});
    expectColor(picture->pixel(105, 170), {0, 0, 1, 1});
    expectColor(picture->pixel(135, 170), {1, 0, 0, 1});
    expectColor(picture->pixel(200, 155), {1, 0, 0, 1});
    expectColor(picture->pixel(200, 185), {0, 0, 1, 1});
    // The clip cuts the red bar at 140 and the green box at 60.
    expectColor(picture->pixel(150, 410), {0.9, 0.2, 0.2, 1});
    // The clipped group starts at (20, 380), so its clip ends at x = 160 and y = 440: 165 and 445
    // lie just beyond it, where the background shows.
    expectColor(picture->pixel(165, 410), {0.2, 0.25, 0.3, 1});
    expectColor(picture->pixel(50, 445), {0.2, 0.25, 0.3, 1});
}

// Every texel its own colour, so a shifted or stretched copy shows.
Color gridTexel(int x, int y) { return {x * 25 / 255.0, y * 40 / 255.0, 0.5, 1}; }

TEST(DrawingTest, MirroredPicturesShowEveryTexelAtItsMirroredPlace) {
    const ScratchDir dir;
    Picture grid{10, 6, {}};
    for (int y = 0; y < grid.height; ++y)
        for (int x = 0; x < grid.width; ++x) {
            const Color c = gridTexel(x, y);
            for (const double v : {c.r, c.g, c.b, c.a}) grid.rgba.push_back(static_cast<std::uint8_t>(std::lround(v * 255)));
        }
    ASSERT_TRUE(savePng(grid, dir / "images" / "grid.png"));
    auto rt = Runtime::createHeadless({.imagesDir = dir / "images"});
    struct Case {
        double xScale, yScale, x, y;  // the centre; a half unit puts the box between pixels
    };
    const Case cases[] = {{1, 1, 20, 20}, {-1, 1, 40, 20}, {1, -1, 60, 20}, {-1, -1, 80, 20}, {-1, 1, 100.5, 20.5}};
    for (const Case& c : cases) {
        auto image = addImage(rt->stage(), "grid.png", 10, 6, c.x, c.y);
        image->xScale = c.xScale;
        image->yScale = c.yScale;
    }
    const auto picture = rt->captureFrame();
    ASSERT_TRUE(picture);
    for (const Case& c : cases) {
        // The cast drops the half: a box centred on 100.5 starts at 95.5, and its first texel is
        // expected at pixel 95.
        const int left = static_cast<int>(c.x - 5);
        const int top = static_cast<int>(c.y - 3);
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 10; ++x) {
                SCOPED_TRACE(testing::Message() << "scale " << c.xScale << " " << c.yScale << " at " << c.x << " texel " << x
                                                << " " << y);
                // Mirroring shows the far column first, 9 - 0 = 9 at the left edge. Neighbouring
                // texels differ by 25 or 40 steps and the tolerance is half a step, so a shift of
                // one pixel fails.
                expectColor(picture->pixel(left + x, top + y), gridTexel(c.xScale < 0 ? 9 - x : x, c.yScale < 0 ? 5 - y : y),
                            0.5 / 255);
            }
    }
}

// Opaque pictures are copied rather than blended: what lies below still shows
// through a clear texel, and through any picture drawn faded.
TEST(DrawingTest, WhatLiesBelowShowsThroughClearTexelsAndFadedPictures) {
    const ScratchDir dir;
    const auto square = [&](const std::string& name, std::array<std::uint8_t, 4> rgba, bool clearCorner) {
        Picture picture{4, 4, {}};
        for (int i = 0; i < 16; ++i) picture.rgba.insert(picture.rgba.end(), rgba.begin(), rgba.end());
        // Index 3 is the alpha of the first pixel, the top left corner that the first case looks
        // at.
        if (clearCorner) picture.rgba[3] = 0;
        ASSERT_TRUE(savePng(picture, dir / "images" / name));
    };
    square("holed.png", {255, 0, 0, 255}, true);
    square("solid.png", {0, 0, 255, 255}, false);
    auto rt = Runtime::createHeadless({.imagesDir = dir / "images"});
    addRect(rt->stage(), 0, 0, 320, 480, {1, 1, 1, 1});
    struct Case {
        std::string name;
        double alpha;
        int x, y;  // the pixel looked at, the picture's top left at (x - x % 10, y)
        Color expected;
    };
    const Color card = placeholderColor("missing.png");
    // Half of blue over white gives (0 + 1) / 2 for red and green and 1 for blue; the placeholder
    // is faded the same way.
    const Case cases[] = {{"holed.png", 1, 10, 10, {1, 1, 1, 1}},
                          {"holed.png", 1, 21, 11, {1, 0, 0, 1}},
                          {"solid.png", 0.5, 31, 11, {0.5, 0.5, 1, 1}},
                          {"missing.png", 0.5, 41, 11, {(card.r + 1) / 2, (card.g + 1) / 2, (card.b + 1) / 2, 1}}};
    // For x = 31 the tens give 30, and the centre 32 puts the 4 pixel box at 30 to 34, so the
    // pixel looked at is in its second column.
    for (const Case& c : cases)
        addImage(rt->stage(), c.name, 4, 4, c.x - c.x % 10 + 2, c.y - c.y % 10 + 2)->alpha = c.alpha;
    const auto picture = rt->captureFrame();
    ASSERT_TRUE(picture);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name + " at alpha " + std::to_string(c.alpha));
        expectColor(picture->pixel(c.x, c.y), c.expected);
    }
}

TEST(DrawingTest, TextIsDrawnInItsColourInsideItsBox) {
    auto rt = Runtime::createHeadless();
    auto text = rt->stage().insert(std::make_shared<Text>("MMMM", "Bromine", 40));
    text->x = 160;
    text->y = 240;
    text->fill = {0, 1, 0, 1};
    const auto picture = rt->captureFrame();
    ASSERT_TRUE(picture);
    const Bounds box = text->contentBounds();
    int inked = 0;
    for (int y = static_cast<int>(box.yMin); y < box.yMax; ++y)
        for (int x = static_cast<int>(box.xMin); x < box.xMax; ++x) {
            const Color c = picture->pixel(x, y);
            // Nothing lies behind the text but the black frame, so red here would mean a wrong
            // text colour. Glyph edges may be a darker green, which is why ink is counted from 0.9
            // up.
            EXPECT_NEAR(c.r, 0, 0.01);
            if (c.g > 0.9) ++inked;
        }
    EXPECT_GT(inked, box.width() * box.height() / 8);
    for (int x = 0; x < 320; x += 7) EXPECT_NEAR(picture->pixel(x, static_cast<int>(box.yMax) + 3).g, 0, 0.01);
}

// The first and last inked columns of a row band of the picture.
std::pair<int, int> inkedColumns(const Picture& picture, int yMin, int yMax) {
    // A band without ink returns the picture's width and -1, so first is then greater than last.
    int first = picture.width;
    int last = -1;
    for (int y = yMin; y < yMax; ++y)
        for (int x = 0; x < picture.width; ++x)
            if (picture.pixel(x, y).g > 0.5) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
    return {first, last};
}

TEST(DrawingTest, TextAlignsInsideItsBox) {
    struct Case {
        TextAlign align;
        double expectedLeft;  // of the short line, from the box's left edge
    };
    const double lineWidth = measureTextWidth("Bromine", 20, "ab");
    // The box runs from 60 to 260, and the free space, 200 - lineWidth, falls to the right of the
    // line, on both sides or to its left.
    for (const Case& c : {Case{TextAlign::left, 0}, Case{TextAlign::center, (200 - lineWidth) / 2},
                          Case{TextAlign::right, 200 - lineWidth}}) {
        auto rt = Runtime::createHeadless();
        auto text = rt->stage().insert(std::make_shared<Text>("ab", "Bromine", 20, 200, c.align));
        text->anchorX = text->anchorY = 0;
        text->x = 60;
        text->y = 100;
        text->fill = {0, 1, 0, 1};
        const auto picture = rt->captureFrame();
        ASSERT_TRUE(picture);
        const auto [first, last] = inkedColumns(*picture, 100, 130);
        EXPECT_NEAR(first, 60 + c.expectedLeft, 3) << static_cast<int>(c.align);
        EXPECT_NEAR(last, 60 + c.expectedLeft + lineWidth, 4) << static_cast<int>(c.align);
    }
}

// Separate runs of ink along a band of rows.
int inkRuns(const Picture& picture, int yMin, int yMax) {
    int runs = 0;
    bool inRun = false;
    for (int x = 0; x < picture.width; ++x) {
        bool inked = false;
        for (int y = yMin; y < yMax && !inked; ++y) inked = picture.pixel(x, y).g > 0.3;
        if (inked && !inRun) ++runs;
        inRun = inked;
    }
    return runs;
}

// At 1.5 pixels a unit the font's pixel size is rounded up, and its glyphs run
// wider than the text measured in content units: none may be cut off.
TEST(DrawingTest, EveryGlyphIsDrawnAtAScaleBetweenFontSizes) {
    struct Case {
        const char* font;
        double size;
        std::string text;
        int glyphs;
    };
    // Size 13 becomes 19.5 pixels and is drawn at 20, about 2.6 percent wider than measured, which
    // adds up along the line. The first text has 16 ones and 15 points, so 31 runs.
    for (const Case& c : {Case{"Komika Jam", 13, "1.1.1.1.1.1.1.1.1.1.1.1.1.1.1.1", 31},
                          Case{"Komika Jam", 17, std::string(20, '!'), 20}, Case{"Bromine", 13, std::string(20, '!'), 20}}) {
        for (const TextAlign align : {TextAlign::left, TextAlign::center}) {
            auto rt = Runtime::createHeadless({.windowWidth = 480, .windowHeight = 720});
            auto text = rt->stage().insert(std::make_shared<Text>(c.text, c.font, c.size));
            text->align = align;
            text->x = 160;
            text->y = 240;
            text->fill = {0, 1, 0, 1};
            const auto picture = rt->captureFrame();
            ASSERT_TRUE(picture);
            const Bounds box = text->contentBounds();
            // The window has the design's 2 to 3 shape, so content maps to pixels by 1.5 with no
            // offset.
            EXPECT_EQ(inkRuns(*picture, static_cast<int>(box.yMin * 1.5), static_cast<int>(box.yMax * 1.5)), c.glyphs)
                << c.font << " " << c.size << " " << c.text;
        }
    }
}

TEST(DrawingTest, AlphaMultipliesDownTheTreeAndHiddenNodesAreNotDrawn) {
    auto rt = Runtime::createHeadless();
    auto group = rt->stage().insert(std::make_shared<Group>());
    group->alpha = 0.5;
    auto half = addRect(*group, 0, 0, 100, 100, {1, 1, 1, 1});
    half->alpha = 0.5;
    auto hidden = addRect(rt->stage(), 200, 0, 100, 100, {1, 1, 1, 1});
    hidden->isVisible = false;
    const auto picture = rt->captureFrame();
    ASSERT_TRUE(picture);
    // White at 0.5 * 0.5 = 0.25 over black gives 0.25 in each channel.
    expectColor(picture->pixel(50, 50), {0.25, 0.25, 0.25, 1});
    expectColor(picture->pixel(250, 50), {0, 0, 0, 1});
}

TEST(DrawingTest, RoundedCornersLeaveTheCornerEmpty) {
    auto rt = Runtime::createHeadless();
    addRect(rt->stage(), 100, 100, 100, 60, {1, 1, 1, 1})->cornerRadius = 20;
    const auto picture = rt->captureFrame();
    ASSERT_TRUE(picture);
    // The corner's arc is centred at (120, 120) with radius 20; (102, 102) is about 25.5 away and
    // so lies outside the shape. The other two points are near the edges, between the corners.
    expectColor(picture->pixel(102, 102), {0, 0, 0, 1});
    expectColor(picture->pixel(150, 102), {1, 1, 1, 1});
    expectColor(picture->pixel(102, 130), {1, 1, 1, 1});
}

TEST(DrawingTest, LetterboxedWindowAndDoubleResolutionPictures) {
    const ScratchDir dir;
    writeHalvesPicture(dir / "images" / "pic.png", 8, 8, {1, 0, 0, 1}, {1, 0, 0, 1});
    writeHalvesPicture(dir / "images" / "pic@2x.png", 8, 8, {0, 1, 0, 1}, {0, 1, 0, 1});
    struct Case {
        int width, height;
        Color expected;
        int pixelX, pixelY;  // where content (160, 240) lands
    };
    // The scales are 1, 1.5, 1.7, 2 and 1, so the double picture is expected at 1.7 and not yet at
    // 1.5. In the 640 by 1136 window content starts at y = -44, so 240 lands on (240 + 44) * 2 =
    // 568.
    for (const Case& c : {Case{320, 480, {1, 0, 0, 1}, 160, 240}, Case{480, 720, {1, 0, 0, 1}, 240, 360},
                          Case{544, 816, {0, 1, 0, 1}, 272, 408}, Case{640, 1136, {0, 1, 0, 1}, 320, 568},
                          Case{800, 480, {1, 0, 0, 1}, 400, 240}}) {
        auto rt = Runtime::createHeadless({.windowWidth = c.width, .windowHeight = c.height, .imagesDir = dir / "images"});
            addImage(rt->stage(), "pic.png", 20, 20, 160, 240);
        const auto picture = rt->captureFrame();
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->width, c.width);
        expectColor(picture->pixel(c.pixelX, c.pixelY), c.expected);
    }
}

TEST(DrawingTest, LanguageFolderPicturesAndNamesLeavingTheFolder) {
    const ScratchDir dir;
    fs::create_directories(dir / "images" / "fr");
    writeHalvesPicture(dir / "images" / "fr" / "t_yes.png", 8, 8, {0, 0, 1, 1}, {0, 0, 1, 1});
    // This file exists as a real picture, so a green box would show that the name had led out of
    // the images folder; the placeholder is expected instead.
    writeHalvesPicture(dir / "secret.png", 8, 8, {0, 1, 0, 1}, {0, 1, 0, 1});
    auto rt = Runtime::createHeadless({.imagesDir = dir / "images"});
    addImage(rt->stage(), "fr/t_yes.png", 40, 40, 50, 50);
    addImage(rt->stage(), "../secret.png", 40, 40, 150, 50);
    const auto picture = rt->captureFrame();
    ASSERT_TRUE(picture);
    expectColor(picture->pixel(50, 50), {0, 0, 1, 1});
    expectColor(picture->pixel(132, 32), placeholderColor("../secret.png"));
}

TEST(DrawingTest, APictureThatWillNotLoadIsAPlaceholder) {
    const ScratchDir dir;
    // The file is found but its content is no PNG, so this covers a decoding failure and not an
    // absent file.
    std::ofstream(dir / "images" / "broken.png") << "not a picture";
    auto rt = Runtime::createHeadless({.imagesDir = dir / "images"});
    addImage(rt->stage(), "broken.png", 60, 60, 100, 100);
    const auto picture = rt->captureFrame();
    ASSERT_TRUE(picture);
    expectColor(picture->pixel(74, 74), placeholderColor("broken.png"));
    EXPECT_TRUE(missingNames(MissingKind::picture).contains("broken.png")) << "counted as a placeholder drawn";
}

// A sound PNG wider than the picture limit is not decoded; one at the limit is drawn.
TEST(DrawingTest, APictureBeyondTheSizeLimitIsAPlaceholder) {
    const ScratchDir dir;
    struct Case {
        const char* name;
        int width;
        bool drawn;
    };
    for (const Case& c : {Case{"limit.png", 4096, true}, Case{"wide.png", 4097, false}}) {
        SCOPED_TRACE(c.name);
        // Two rows keep the picture small; width alone decides between the cases, 4096 being drawn
        // and 4097 not.
        Picture green{.width = c.width, .height = 2};
        for (int n = 0; n < c.width * 2; ++n) green.rgba.insert(green.rgba.end(), {0, 255, 0, 255});
        ASSERT_TRUE(savePng(green, dir / "images" / c.name));
        auto rt = Runtime::createHeadless({.imagesDir = dir / "images"});
        addImage(rt->stage(), c.name, 60, 60, 100, 100);
        const auto picture = rt->captureFrame();
        ASSERT_TRUE(picture);
        expectColor(picture->pixel(74, 74), c.drawn ? Color{0, 1, 0, 1} : placeholderColor(c.name));
    }
}

// Two failures are tried: a folder standing where the file should go, and a target folder that
// doesn't exist. The first must leave that folder in place with no .tmp file beside it, and the
// same runtime must still save afterwards.
TEST(DrawingTest, AFrameThatCannotBeSavedIsReportedAndLeavesNoTemporaryFile) {
    const ScratchDir dir;
    fs::create_directories(dir / "taken.png");  // a folder where the picture should go
    auto rt = Runtime::createHeadless();
    EXPECT_FALSE(rt->saveFrame(dir / "taken.png"));
    EXPECT_FALSE(rt->saveFrame(dir / "no_such_folder" / "shot.png"));
    EXPECT_TRUE(fs::is_directory(dir / "taken.png"));
    EXPECT_FALSE(fs::exists(dir / "taken.png.tmp"));
    EXPECT_TRUE(rt->saveFrame(dir / "shot.png"));
}

TEST(PlaceholderTest, LabelKeepsItsSizeInContentUnitsAtAnyScale) {
    std::vector<double> widths;
    for (const int scale : {1, 2}) {
        auto rt = Runtime::createHeadless({.windowWidth = 320 * scale, .windowHeight = 480 * scale});
        addImage(rt->stage(), "bg_door.png", 120, 80, 160, 240);
        const auto picture = rt->captureFrame();
        ASSERT_TRUE(picture);
        int first = picture->width;
        int last = -1;
        // Dark pixels are taken as the label's. The box spans 100 to 220 across, and two units on
        // each side are skipped so that its side edges aren't counted.
        for (int y = 200 * scale; y < 280 * scale; ++y)
            for (int x = 102 * scale; x < 218 * scale; ++x)
                if (picture->pixel(x, y).g < 0.3) {
                    first = std::min(first, x);
                    last = std::max(last, x);
                }
        ASSERT_GT(last, first);
        // Dividing by the scale brings both widths back to content units; the 15 percent allowed
        // below leaves room for font sizes rounded to pixels.
        widths.push_back(static_cast<double>(last - first) / scale);
    }
    EXPECT_GT(widths[0], 40) << "the name fills a good part of the box";
    EXPECT_NEAR(widths[1], widths[0], widths[0] * 0.15);
}

// A label drops the folder and the extension, and a name without either stays whole. The colour
// must be repeatable, since other tests compute it again to compare with drawn pixels.
TEST(PlaceholderTest, LabelAndColourComeFromTheName) {
    EXPECT_EQ(placeholderLabel("fr/t_startGame.png"), "t_startGame");
    EXPECT_EQ(placeholderLabel("bg_yard"), "bg_yard");
    const Color a = placeholderColor("bg_yard.png");
    const Color b = placeholderColor("bg_kitchen.png");
    EXPECT_TRUE(a.r != b.r || a.g != b.g || a.b != b.b);
    const Color again = placeholderColor("bg_yard.png");
    EXPECT_EQ(a.r, again.r);
    EXPECT_GT(a.r + a.g + a.b, 1.2) << "light enough for dark writing";
}

}  // namespace
}  // namespace platform
