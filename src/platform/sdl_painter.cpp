/*
 * Draws the node tree through SDL and reads finished frames back as pictures. For each frame a
 * fresh painter receives the nodes' draw calls, joins each node's transform with the one from
 * content units to pixels, and sends rectangles or triangles to the renderer. Clips are a stack of
 * pixel rectangles, each already cut by those below it, so the top one alone decides what shows.
 * On the software renderer, mirrored textures and translucent upright fills take routes of their
 * own.
 */
#include "platform/sdl_painter.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <vector>

#include "platform/blend_fill.h"
#include "platform/node.h"
#include "platform/painter.h"
#include "platform/sdl_textures.h"
#include "platform/text.h"

namespace platform {

namespace {

// Per quarter circle: seven points a corner, 28 around the whole rim.
constexpr int kCornerSegments = 6;

SDL_Color sdlColor(Color c) {
    const auto byte = [](double v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

SDL_Vertex vertex(Point p, SDL_Color color, float u = 0, float v = 0) {
    return {{static_cast<float>(p.x), static_cast<float>(p.y)}, color, {u, v}};
}

class SdlPainter : public Painter {
public:
    // The target is kept only in the ARGB8888 layout; with any other, translucent fills go through
    // SDL. The pixel transform shifts by the origin first and scales second: with an origin of -10
    // and a scale of 2, content x 0 lands on pixel 20.
    SdlPainter(SDL_Renderer* renderer, SdlTextures& textures, const ContentArea& area, SDL_Surface* target)
        : renderer_(renderer),
          textures_(textures),
          target_(target && target->format->format == SDL_PIXELFORMAT_ARGB8888 ? target : nullptr),
          scale_(area.scale),
          mirrorsTextures_(isSoftware(renderer)),
          toPixels_(Transform::scaling(area.scale, area.scale) * Transform::translation(-area.originX, -area.originY)) {}

    void drawRect(const Transform& toContent, const Bounds& box, double cornerRadius, Color color) override {
        if (clippedOut() || color.a <= 0) return;
        const Transform t = toPixels_ * toContent;
        const SDL_Color c = sdlColor(color);
        // At most half the shorter side, so that corners cannot overlap: a 100 by 20 box asked for
        // a radius of 30 gets 10, and its short ends become half circles.
        const double radius = std::min({cornerRadius, box.width() / 2, box.height() / 2});
        // Upright square-cornered boxes skip the triangles and are filled as whole pixels.
        if (radius <= 0 && t.isAxisAligned()) {
            fillRect(transformedBounds(t, box), c);
            return;
        }
        if (radius <= 0) {
            quad(t, box, c, {});
            return;
        }
        // A fan around the centre through the four rounded corners.
        std::vector<SDL_Vertex> vertices{vertex(t.apply({(box.xMin + box.xMax) / 2, (box.yMin + box.yMax) / 2}), c)};
        // The order must follow the angle below: corner 0 sweeps the first quarter turn from the
        // centre at xMax, yMax, and each later corner begins where the one before it stopped.
        const Point centres[] = {{box.xMax - radius, box.yMax - radius}, {box.xMin + radius, box.yMax - radius},
                                 {box.xMin + radius, box.yMin + radius}, {box.xMax - radius, box.yMin + radius}};
        for (int corner = 0; corner < 4; ++corner) {
            // Both ends of each arc are included; the straight sides come from joining one
            // corner's last point to the next corner's first.
            for (int i = 0; i <= kCornerSegments; ++i) {
                const double angle = (corner + static_cast<double>(i) / kCornerSegments) * std::numbers::pi / 2;
                vertices.push_back(vertex(
                    t.apply({centres[corner].x + radius * std::cos(angle), centres[corner].y + radius * std::sin(angle)}), c));
            }
        }
        std::vector<int> indices;
        const int rim = static_cast<int>(vertices.size()) - 1;
        // Vertex 0 is the centre and the rim starts at 1. The modulo closes the fan: with 28 rim
        // points the last triangle is 0, 28, 1.
        for (int i = 0; i < rim; ++i) indices.insert(indices.end(), {0, 1 + i, 1 + (i + 1) % rim});
        SDL_RenderGeometry(renderer_, nullptr, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                           static_cast<int>(indices.size()));
    }

    void drawImage(const Transform& toContent, const Bounds& box, const std::string& name, Color tint) override {
        if (clippedOut()) return;
        // A placeholder is made at the display size, so scaling the node only stretches it.
        const int pixelWidth = static_cast<int>(std::lround(box.width() * scale_));
        const int pixelHeight = static_cast<int>(std::lround(box.height() * scale_));
        const Transform t = toPixels_ * toContent;
        // The same flip goes to the texture lookup and to quad; if they differed, the picture
        // would be mirrored twice or not at all.
        const SDL_RendererFlip flip = textureFlip(t);
        quad(t, box, sdlColor(tint), textures_.image(name, scale_, pixelWidth, pixelHeight, flip), flip);
    }

    void drawText(const Transform& toContent, const Bounds& box, const Text& text, Color color) override {
        if (clippedOut()) return;
        const Transform t = toPixels_ * toContent;
        const SDL_RendererFlip flip = textureFlip(t);
        // Without a texture, quad would paint the whole box in the text's colour, so text that has
        // none is skipped.
        if (const KeptTexture texture = textures_.text(text, scale_, flip); texture.texture)
            quad(t, box, sdlColor(color), texture, flip);
    }

    void drawLine(const Transform& toContent, const std::vector<Point>& points, double width, Color color) override {
        if (clippedOut()) return;
        const Transform t = toPixels_ * toContent;
        const SDL_Color c = sdlColor(color);
        const double half = width / 2;
        // Each pair of neighbouring points becomes its own quad, so fewer than two points draw
        // nothing.
        for (std::size_t i = 1; i < points.size(); ++i) {
            const Point a = points[i - 1];
            const Point b = points[i];
            const double length = std::hypot(b.x - a.x, b.y - a.y);
            // Repeated points have no direction, and the division below would be by zero.
            if (length <= 0) continue;
            // The normal, scaled to half the width: from (0, 0) to (10, 0) with width 4 it is (0,
            // 2), giving edges at y 2 and -2. It is added before the transform, so the line's
            // width scales with its node.
            const double nx = -(b.y - a.y) / length * half;
            const double ny = (b.x - a.x) / length * half;
            const SDL_Vertex vertices[] = {vertex(t.apply({a.x + nx, a.y + ny}), c), vertex(t.apply({b.x + nx, b.y + ny}), c),
                                           vertex(t.apply({b.x - nx, b.y - ny}), c), vertex(t.apply({a.x - nx, a.y - ny}), c)};
            SDL_RenderGeometry(renderer_, nullptr, vertices, 4, kQuadIndices, 6);
        }
    }

    // Rounds outwards so that partly covered pixels stay visible: 10.4 to 20.2 becomes 10 to 21. A
    // rotated box clips to its upright bounds.
    void pushClip(const Transform& toContent, const Bounds& box) override {
        const Bounds b = transformedBounds(toPixels_ * toContent, box);
        SDL_Rect rect{static_cast<int>(std::floor(b.xMin)), static_cast<int>(std::floor(b.yMin)), 0, 0};
        rect.w = static_cast<int>(std::ceil(b.xMax)) - rect.x;
        rect.h = static_cast<int>(std::ceil(b.yMax)) - rect.y;
        if (!clips_.empty()) {
            SDL_Rect within{};
            // Boxes that do not meet leave an explicitly empty clip, which clippedOut recognises.
            // It is still pushed, so that every push has its pop.
            if (!SDL_IntersectRect(&rect, &clips_.back(), &within)) within = {0, 0, 0, 0};
            rect = within;
        }
        clips_.push_back(rect);
        applyClip();
    }

    void popClip() override {
        if (!clips_.empty()) clips_.pop_back();
        applyClip();
    }

private:
    // Two triangles sharing the diagonal from corner 0 to corner 2; the four vertices must
    // therefore go around the quad in order.
    static constexpr int kQuadIndices[6] = {0, 1, 2, 0, 2, 3};

    bool clippedOut() const { return !clips_.empty() && (clips_.back().w <= 0 || clips_.back().h <= 0); }

    void applyClip() {
        // An empty clip is not given to SDL. The draw methods return early through clippedOut
        // instead, so a new draw method needs that check too.
        if (clips_.empty() || clippedOut()) SDL_RenderSetClipRect(renderer_, nullptr);
        else SDL_RenderSetClipRect(renderer_, &clips_.back());
    }

    static bool isSoftware(SDL_Renderer* renderer) {
        // A failed query counts as not software, and mirrored boxes are then drawn as ordinary
        // triangles.
        SDL_RendererInfo info{};
        return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    }

    // The software renderer copies a box that keeps its sides fast, but draws
    // a mirrored one texel by texel as two triangles: on it, a mirrored box
    // draws its texture mirrored instead, over the box as it lies on screen.
    SDL_RendererFlip textureFlip(const Transform& t) const {
        if (!mirrorsTextures_ || !t.isAxisAligned()) return SDL_FLIP_NONE;
        // A negative scale on an axis mirrors it; both negative, as after a half turn, gives both
        // flips.
        return static_cast<SDL_RendererFlip>((t.a < 0 ? SDL_FLIP_HORIZONTAL : 0) | (t.d < 0 ? SDL_FLIP_VERTICAL : 0));
    }

    // The pixels whose centres lie in the box, as the triangles would cover them.
    void fillRect(const Bounds& b, SDL_Color c) {
        // For 0.5 to 3.4 this gives x 0 and width 3: pixels 0, 1 and 2, with centres at 0.5, 1.5
        // and 2.5. Boxes that share an edge neither overlap nor leave a gap.
        const int x = static_cast<int>(std::ceil(b.xMin - 0.5));
        const int y = static_cast<int>(std::ceil(b.yMin - 0.5));
        const SDL_Rect rect{x, y, static_cast<int>(std::ceil(b.xMax - 0.5)) - x, static_cast<int>(std::ceil(b.yMax - 0.5)) - y};
        // A box too thin to reach a pixel centre draws nothing.
        if (rect.w <= 0 || rect.h <= 0) return;
        if (target_ && c.a != SDL_ALPHA_OPAQUE) {
            blendOverTarget(rect, c);
            return;
        }
        SDL_SetRenderDrawBlendMode(renderer_, c.a == SDL_ALPHA_OPAQUE ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        SDL_RenderFillRect(renderer_, &rect);
    }

    // What SDL would blend, over the pixels the clip lets through, once the
    // drawing queued before it is done.
    void blendOverTarget(const SDL_Rect& rect, SDL_Color c) {
        const SDL_Rect whole{0, 0, target_->w, target_->h};
        SDL_Rect clipped{};
        SDL_Rect shown{};
        // Clips are not limited to the surface when pushed, so the rectangle is cut by the clip
        // and then by the surface before pixels are written.
        if (!SDL_IntersectRect(&rect, clips_.empty() ? &whole : &clips_.back(), &clipped) ||
            !SDL_IntersectRect(&clipped, &whole, &shown))
            return;
        // SDL queues its drawing; without the flush, shapes drawn earlier would land on top of
        // this fill.
        SDL_RenderFlush(renderer_);
        blendFill(*target_, shown, c);
    }

    // An opaque texture drawn at full alpha is copied: what is below cannot show.
    void quad(const Transform& t, const Bounds& box, SDL_Color color, KeptTexture texture,
              SDL_RendererFlip flip = SDL_FLIP_NONE) {
        if (texture.texture)
            SDL_SetTextureBlendMode(texture.texture, texture.opaque && color.a == SDL_ALPHA_OPAQUE ? SDL_BLENDMODE_NONE
                                                                                                 : SDL_BLENDMODE_BLEND);
        // A flipped texture already holds the mirrored picture, so the box is first turned into
        // upright pixel bounds and drawn with the identity transform. Applying the mirroring
        // transform as well would undo the flip.
        const bool onScreen = flip != SDL_FLIP_NONE;
        const Bounds b = onScreen ? transformedBounds(t, box) : box;
        const Transform at = onScreen ? Transform{} : t;
        const SDL_Vertex vertices[] = {vertex(at.apply({b.xMin, b.yMin}), color, 0, 0),
                                       vertex(at.apply({b.xMax, b.yMin}), color, 1, 0),
                                       vertex(at.apply({b.xMax, b.yMax}), color, 1, 1),
                                       vertex(at.apply({b.xMin, b.yMax}), color, 0, 1)};
        SDL_RenderGeometry(renderer_, texture.texture, vertices, 4, kQuadIndices, 6);
    }

    SDL_Renderer* renderer_;
    SdlTextures& textures_;
    SDL_Surface* target_;  // the software renderer's own surface, when known: translucent fills go straight to it
    double scale_;
    bool mirrorsTextures_;
    Transform toPixels_;
    // In pixels, innermost last, each already cut by the one before it.
    std::vector<SDL_Rect> clips_;
};

}  // namespace

void drawFrame(SDL_Renderer* renderer, SdlTextures& textures, const ContentArea& area, const Group& stage,
               SDL_Surface* target) {
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    // Made anew for each frame, so the clip stack starts empty.
    SdlPainter painter(renderer, textures, area, target);
    DrawPass pass{painter};
    stage.draw(pass, {}, 1);
    SDL_RenderSetClipRect(renderer, nullptr);
    textures.endFrame();
}

// Call it after drawing and before presenting, since SDL does not keep the back buffer's contents
// through a present. A failed read gives nullopt.
std::optional<Picture> readFrame(SDL_Renderer* renderer, const ContentArea& area) {
    // The cast comes before the multiplications, so they run in size_t and a large frame cannot
    // overflow int.
    Picture picture{area.pixelWidth, area.pixelHeight,
                    std::vector<std::uint8_t>(static_cast<std::size_t>(area.pixelWidth) * area.pixelHeight * 4)};
    // Read as ARGB words, the software target's own layout (SDL converts to
    // other layouts pixel by pixel, slowly), then turned into RGBA bytes here.
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, picture.rgba.data(), area.pixelWidth * 4) != 0)
        return std::nullopt;
    for (std::uint8_t* p = picture.rgba.data(); p != picture.rgba.data() + picture.rgba.size(); p += 4) {
        Uint32 word = 0;
        std::memcpy(&word, p, 4);
        // On a little-endian machine 0x11223344, alpha first, becomes 0x11443322, which lies in
        // memory as 22 33 44 11: red, green, blue, alpha. A big-endian one gets the same bytes by
        // rotating the alpha to the end.
        if constexpr (SDL_BYTEORDER == SDL_LIL_ENDIAN)
            word = (word & 0xff00ff00u) | ((word >> 16) & 0xffu) | ((word & 0xffu) << 16);
        else
            word = (word << 8) | (word >> 24);
        std::memcpy(p, &word, 4);
    }
    return picture;
}

}  // namespace platform
