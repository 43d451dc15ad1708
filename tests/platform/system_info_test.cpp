/*
 * Builds headless runtimes of several window sizes and checks the visible content size, scale and
 * pixel height they report.
 */
#include "platform/system_info.h"

#include <gtest/gtest.h>

#include "platform/runtime.h"

namespace platform {
namespace {

TEST(SystemInfoTest, TheRuntimeTellsTheVisibleContentItsScaleAndThePixelHeight) {
    // Visible size times scale gives the window: 1136 / 2 = 568 and 640 / 2 = 320. For 768x1024
    // the scale is 1024 / 480, about 2.133, and 768 / 2.133 = 360.
    const struct {
        int width, height;
        double visibleWidth, visibleHeight, scale;
    } cases[] = {{320, 480, 320, 480, 1}, {640, 1136, 320, 568, 2}, {768, 1024, 360, 480, 1024 / 480.0}};
    for (const auto& c : cases) {
        auto rt = Runtime::createHeadless({.windowWidth = c.width, .windowHeight = c.height});
        const SystemInfo info = rt->systemInfo();
        EXPECT_DOUBLE_EQ(info.content.width, c.visibleWidth) << c.width;
        EXPECT_DOUBLE_EQ(info.content.height, c.visibleHeight) << c.width;
        EXPECT_DOUBLE_EQ(info.content.scale, c.scale) << c.width;
        EXPECT_EQ(info.content.pixelHeight, c.height);
        EXPECT_EQ(info.model, "") << "a headless run knows no device";
        EXPECT_FALSE(info.platformName.empty());
    }
}

}  // namespace
}  // namespace platform
