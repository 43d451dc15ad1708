/*
 * Draws twenty 16 KiB pictures through one SdlTextures whose budget holds five, and checks the
 * byte count it reports as frames end. The PNG files are written first, because the textures are
 * then loaded by name from that folder. Ending a frame is what lets earlier pictures be dropped,
 * so the test varies how many are drawn between two endFrame calls.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/picture.h"
#include "platform/sdl_textures.h"
#include "support/storage_temp_dir.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr int kSide = 64;
constexpr std::size_t kPictureBytes = kSide * kSide * 4;  // 16 KiB each
constexpr int kPictures = 20;

TEST(PictureCacheTest, DrawingManyPicturesInTurnStaysWithinTheBudget) {
    const test::TempDir scratch;
    const fs::path& dir = scratch.path();
    for (int i = 0; i < kPictures; ++i) {
        const auto shade = static_cast<std::uint8_t>(i * 10);
        Picture picture{kSide, kSide, std::vector<std::uint8_t>(kPictureBytes, shade)};
        ASSERT_TRUE(savePng(picture, dir / ("room_" + std::to_string(i) + ".png")));
    }
    SurfacePtr target = makeSurface(kSide, kSide);
    RendererPtr renderer(SDL_CreateSoftwareRenderer(target.get()));
    ASSERT_TRUE(renderer);
    const std::size_t budget = 5 * kPictureBytes;
    SdlTextures textures(renderer.get(), dir, budget);

    // Gives the picture a frame of its own, so the budget applies again before the next one. The
    // returned pointer is only compared with null.
    const auto draw = [&](int i) {
        SDL_Texture* texture = textures.image("room_" + std::to_string(i) + ".png", 1, kSide, kSide).texture;
        textures.endFrame();
        return texture;
    };
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < kPictures; ++i) {
            EXPECT_NE(draw(i), nullptr) << "room " << i << ", also when loaded again";
            EXPECT_LE(textures.pictureBytes(), budget) << "after room " << i;
        }
    }
    EXPECT_EQ(textures.pictureBytes(), budget) << "the last five stay loaded";

    // What one frame draws stays, even past the budget.
    for (int i = 0; i < 7; ++i) textures.image("room_" + std::to_string(i) + ".png", 1, kSide, kSide);
    textures.endFrame();
    // All seven were asked for in one frame: 7 * 16384 = 114688 bytes, two pictures above the
    // budget of 81920.
    EXPECT_EQ(textures.pictureBytes(), budget + 2 * kPictureBytes);
}

}  // namespace
}  // namespace platform
