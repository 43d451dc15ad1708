// Pictures decoded ahead of their first drawing: off the frame where frames
// are drawn as they run, at once where frames are drawn only when captured.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "platform/image.h"
#include "platform/picture.h"
#include "platform/runtime.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// A folder with two solid pictures of 640 x 960: "red.png" and "blue.png".
fs::path picturesDir() {
    const fs::path dir = fs::path(testing::TempDir()) / ("platform_prepared_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    for (const auto& [name, colour] : {std::pair{"red.png", 0}, std::pair{"blue.png", 2}}) {
        Picture picture{640, 960, std::vector<std::uint8_t>(640 * 960 * 4, 0)};
        for (std::size_t i = 0; i < picture.rgba.size(); i += 4) {
            picture.rgba[i + static_cast<std::size_t>(colour)] = 255;
            picture.rgba[i + 3] = 255;
        }
        EXPECT_TRUE(savePng(picture, dir / name));
    }
    return dir;
}

TEST(PreparedPictures, AreReadyInALaterFrameWhereEveryFrameIsDrawnAndAtOnceElsewhere) {
    const fs::path dir = picturesDir();
    for (const bool drawEveryFrame : {true, false}) {
        SCOPED_TRACE(drawEveryFrame ? "every frame drawn" : "frames drawn when captured");
        auto rt = Runtime::createHeadless({.imagesDir = dir, .drawEveryFrame = drawEveryFrame});
        auto layer = rt->stage().insert(std::make_shared<Group>());
        for (const char* name : {"red.png", "blue.png", "missing.png"}) {
            auto picture = layer->insert(std::make_shared<Image>(name, 320, 480));
            picture->x = 160;
            picture->y = 240;
        }
        layer->child(2)->isVisible = false;
        layer->isVisible = false;  // the layer itself may wait hidden
        int ready = 0;
        rt->preparePictures(*layer, [&] { ++ready; });
        rt->preparePictures(*layer, [&] { ready *= 10; });  // in the order asked
        if (!drawEveryFrame) {
            EXPECT_EQ(ready, 10);
            continue;
        }
        EXPECT_EQ(ready, 0);
        for (int frame = 0; frame < 300 && ready != 10; ++frame) {
            rt->runFrames(1);
            if (ready != 10) usleep(1000);
        }
        EXPECT_EQ(ready, 10);
        layer->isVisible = true;
        const auto frame = rt->captureFrame();
        ASSERT_TRUE(frame);
        const Color top = frame->pixel(160, 240);
        EXPECT_NEAR(top.b, 1, 0.01) << "the last picture is drawn over the first";
        EXPECT_NEAR(top.r, 0, 0.01);
        // Pictures already loaded need no decoding: ready at once.
        bool again = false;
        rt->preparePictures(*layer, [&] { again = true; });
        EXPECT_TRUE(again);
    }
    fs::remove_all(dir);
}

}  // namespace
}  // namespace platform
