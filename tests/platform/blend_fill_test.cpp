// Translucent fills blended straight into the software renderer's surface
// give the very pixels SDL's own blended fill gives.
#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "platform/blend_fill.h"
#include "platform/content_area.h"
#include "platform/rect.h"
#include "platform/sdl_handles.h"
#include "platform/sdl_painter.h"
#include "platform/sdl_textures.h"

namespace platform {
namespace {

// Compares whole rows, padding included, with the pitch and height of a for both, so the two
// surfaces must share size and format.
bool samePixels(const SDL_Surface& a, const SDL_Surface& b) {
    return std::memcmp(a.pixels, b.pixels, static_cast<std::size_t>(a.pitch) * a.h) == 0;
}

// For each alpha both surfaces start from the same pixels; SDL fills one through its renderer and
// blendFill writes to the other directly. The seed is fixed, so a failing alpha meets the same
// colours and noise again.
TEST(BlendFillTest, EveryAlphaOverEveryChannelValueMatchesTheSoftwareRenderer) {
    const SurfacePtr bySdl = makeSurface(256, 64);
    const SurfacePtr ours = makeSurface(256, 64);
    const RendererPtr renderer(SDL_CreateSoftwareRenderer(bySdl.get()));
    ASSERT_TRUE(renderer);
    std::mt19937 random(33);
    for (int alpha = 0; alpha <= 255; ++alpha) {
        // The first row holds every value in every channel; the rest is noise.
        auto* pixels = static_cast<Uint32*>(bySdl->pixels);
        // Pixel 1 becomes 0x01010101 and pixel 255 becomes 0xFFFFFFFF, so it doesn't matter which
        // byte of a pixel holds which channel.
        for (int i = 0; i < 256 * 64; ++i)
            pixels[i] = i < 256 ? static_cast<Uint32>(i) * 0x01010101u : static_cast<Uint32>(random());
        std::memcpy(ours->pixels, bySdl->pixels, static_cast<std::size_t>(bySdl->pitch) * bySdl->h);
        const SDL_Color color{static_cast<Uint8>(random()), static_cast<Uint8>(random()), static_cast<Uint8>(random()),
                              static_cast<Uint8>(alpha)};
        // Six columns on the right and four rows at the bottom stay outside the fill, so a write
        // beyond the rect shows as a difference.
        const SDL_Rect rect{0, 0, 250, 60};
        SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer.get(), color.r, color.g, color.b, color.a);
        SDL_RenderFillRect(renderer.get(), &rect);
        // SDL may queue drawing commands; without the flush the surface could be compared before
        // the fill reaches it.
        SDL_RenderFlush(renderer.get());
        blendFill(*ours, rect, color);
        EXPECT_TRUE(samePixels(*bySdl, *ours)) << "alpha " << alpha;
    }
}

// Translucent rects over one another, under a clip, partly off the surface,
// between opaque ones: drawn with the surface known and without.
TEST(BlendFillTest, AFrameDrawnWithItsSurfaceKnownIsTheFrameSdlDraws) {
    Group stage;
    const auto add = [](Group& parent, double x, double y, double w, double h, Color fill) {
        auto rect = parent.insert(std::make_shared<Rect>(w, h));
        rect->x = x;
        rect->y = y;
        rect->fill = fill;
    };
    add(stage, 160, 240, 300, 400, {0.9, 0.5, 0.1, 1});
    add(stage, 100, 100, 250, 180, {0.1, 0.2, 0.9, 0.5});
    auto clipped = stage.insert(std::make_shared<Group>());
    // The group sits at the origin, so the clip is in stage units: the first rect inside covers 0
    // to 300 by 100 to 400 and is cut to 40 to 200 by 150 to 300.
    clipped->clip = Bounds{40, 150, 200, 300};
    add(*clipped, 150, 250, 300, 300, {0, 0, 0, 0.4});
    add(*clipped, 120, 220, 60, 60, {0.2, 0.9, 0.3, 1});
    add(*clipped, 130, 230, 90, 40, {1, 1, 1, 0.25});
    add(stage, -20, 470, 200, 60, {0.6, 0.1, 0.5, 0.7});
    add(stage, 250, 400, 100, 100, {0.3, 0.3, 0.3, 0.01});

    const ContentArea area = contentAreaFor(320, 480);
    SurfacePtr frames[2] = {makeSurface(320, 480), makeSurface(320, 480)};
    // The first pass hands over no surface and the second its own, so frame 0 comes from SDL's
    // fills and serves as the reference.
    for (int known = 0; known < 2; ++known) {
        const RendererPtr renderer(SDL_CreateSoftwareRenderer(frames[known].get()));
        SdlTextures textures(renderer.get(), {});
        drawFrame(renderer.get(), textures, area, stage, known ? frames[known].get() : nullptr);
        SDL_RenderFlush(renderer.get());
    }
    EXPECT_TRUE(samePixels(*frames[0], *frames[1]));
}

}  // namespace
}  // namespace platform
