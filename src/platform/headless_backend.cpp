#include <stdexcept>

#include "platform/backend.h"
#include "platform/runtime.h"

namespace platform {

namespace {

class HeadlessBackend : public Backend {
public:
    explicit HeadlessBackend(const RuntimeOptions& options)
        : area_(contentAreaFor(options.windowWidth, options.windowHeight)) {}

    bool isHeadless() const override { return true; }
    ContentArea contentArea() const override { return area_; }
    void setWindowSize(int pixelWidth, int pixelHeight) override { area_ = contentAreaFor(pixelWidth, pixelHeight); }
    bool pollEvents(Input&) override { return true; }
    void present(const Group&) override {}
    void pace() override {}
    bool saveFrame(const Group&, const std::filesystem::path&) override { return false; }

private:
    ContentArea area_;
};

}  // namespace

std::unique_ptr<Backend> makeHeadlessBackend(const RuntimeOptions& options) {
    return std::make_unique<HeadlessBackend>(options);
}

std::unique_ptr<Backend> makeWindowBackend(const RuntimeOptions&) {
    throw std::runtime_error("the window backend is not built yet");
}

}  // namespace platform
