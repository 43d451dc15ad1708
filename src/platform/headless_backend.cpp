#include <memory>
#include <unordered_set>

#include "platform/backend.h"
#include "platform/image.h"
#include "platform/image_files.h"
#include "platform/placeholder_census.h"
#include "platform/runtime.h"
#include "platform/sdl_painter.h"
#include "platform/sdl_textures.h"

namespace platform {

namespace {

// No window and no audio device: frames are drawn by a software renderer
// into a surface, and only when one is saved.
class HeadlessBackend : public Backend {
public:
    explicit HeadlessBackend(const RuntimeOptions& options)
        : area_(contentAreaFor(options.windowWidth, options.windowHeight)),
          imagesDir_(options.imagesDir),
          drawEveryFrame_(options.drawEveryFrame) {}

    bool isHeadless() const override { return true; }
    ContentArea contentArea() const override { return area_; }
    void setWindowSize(int pixelWidth, int pixelHeight) override {
        area_ = contentAreaFor(pixelWidth, pixelHeight);
        textures_.reset();
        renderer_.reset();
        surface_.reset();
    }
    bool pollEvents(Input&) override { return true; }
    // Frames are drawn only when saved (or all, when asked); under the census each one counts its placeholders.
    void present(const Group& stage) override {
        if (censusLogged()) countPlaceholders(stage);
        if (drawEveryFrame_ && makeRenderer()) drawFrame(renderer_.get(), *textures_, area_, stage, surface_.get());
    }
    void pace() override {}

    std::optional<Picture> captureFrame(const Group& stage) override {
        if (!makeRenderer()) return std::nullopt;
        drawFrame(renderer_.get(), *textures_, area_, stage, surface_.get());
        return readFrame(renderer_.get(), area_);
    }

    // Only a backend that draws every frame decodes ahead; one that draws
    // frames when saved loads each picture when drawn, as it did.
    std::uint64_t preparePictures(const Node& root) override {
        return drawEveryFrame_ && makeRenderer() ? textures_->prepare(root, area_.scale) : 0;
    }
    bool picturesPrepared(std::uint64_t ticket) const override { return !textures_ || textures_->prepared(ticket); }

private:
    bool makeRenderer() {
        if (renderer_) return true;
        surface_ = makeSurface(area_.pixelWidth, area_.pixelHeight);
        if (!surface_) return false;
        renderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
        if (!renderer_) return false;
        textures_ = std::make_unique<SdlTextures>(renderer_.get(), imagesDir_);
        return true;
    }

    void countPlaceholders(const Node& node) {
        if (!node.isVisible || node.alpha <= 0) return;
        if (const auto* image = dynamic_cast<const Image*>(&node); image && checked_.insert(image->name).second)
            if (!findImageFile(imagesDir_, image->name, area_.scale)) countMissing(MissingKind::picture, imagesDir_.string(), image->name);
        if (const auto* group = dynamic_cast<const Group*>(&node))
            for (const NodePtr& child : group->children()) countPlaceholders(*child);
    }

    ContentArea area_;
    std::unordered_set<std::string> checked_;
    std::filesystem::path imagesDir_;
    bool drawEveryFrame_;
    SurfacePtr surface_;
    RendererPtr renderer_;
    std::unique_ptr<SdlTextures> textures_;
};

}  // namespace

std::unique_ptr<Backend> makeHeadlessBackend(const RuntimeOptions& options) {
    return std::make_unique<HeadlessBackend>(options);
}

}  // namespace platform
