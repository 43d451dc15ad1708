#include "platform/system_info.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(SystemInfoTest, TheDesignSpaceIsLetterboxedAndCentred) {
    const struct {
        int pixelWidth, pixelHeight;
        double scale, visibleWidth, visibleHeight, originX, originY;
    } cases[] = {
        {320, 480, 1, 320, 480, 0, 0},
        {640, 960, 2, 320, 480, 0, 0},
        {640, 1136, 2, 320, 568, 0, -44},
        {1080, 1920, 3.375, 320, 1920 / 3.375, 0, (480 - 1920 / 3.375) / 2},
        {768, 1024, 1024 / 480.0, 360, 480, -20, 0},
        {1280, 720, 1.5, 1280 / 1.5, 480, (320 - 1280 / 1.5) / 2, 0},
    };
    for (const auto& c : cases) {
        const SystemInfo info = systemInfoFor(c.pixelWidth, c.pixelHeight, "Pixel");
        const auto label = std::to_string(c.pixelWidth) + "x" + std::to_string(c.pixelHeight);
        EXPECT_DOUBLE_EQ(info.contentScale, c.scale) << label;
        EXPECT_DOUBLE_EQ(info.visibleWidth, c.visibleWidth) << label;
        EXPECT_DOUBLE_EQ(info.visibleHeight, c.visibleHeight) << label;
        EXPECT_DOUBLE_EQ(info.originX, c.originX) << label;
        EXPECT_DOUBLE_EQ(info.originY, c.originY) << label;
        EXPECT_EQ(info.pixelHeight, c.pixelHeight) << label;
        EXPECT_EQ(info.model, "Pixel");
        EXPECT_FALSE(info.platformName.empty());
    }
}

TEST(SystemInfoTest, ADegenerateWindowStillGivesAFiniteArea) {
    const SystemInfo info = systemInfoFor(0, 0);
    EXPECT_GT(info.contentScale, 0);
    EXPECT_GT(info.visibleWidth, 0);
    EXPECT_GT(info.visibleHeight, 0);
}

}  // namespace
}  // namespace platform
