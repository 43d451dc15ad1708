#pragma once
// What a runtime runs on: a window, or nothing (headless).
#include <cstdint>
#include <memory>
#include <optional>

#include "platform/content_area.h"
#include "platform/picture.h"

namespace platform {

class Group;
class Input;
class Node;
struct RuntimeOptions;

class Backend {
public:
    virtual ~Backend() = default;
    virtual bool isHeadless() const = 0;
    virtual ContentArea contentArea() const = 0;
    virtual void setWindowSize(int pixelWidth, int pixelHeight) = 0;
    // Moves the system's events into the input queue; false once the user asked to quit.
    virtual bool pollEvents(Input& input) = 0;
    // Draws the display list as the frame's picture (the window shows it).
    virtual void present(const Group& stage) = 0;
    // Waits until the next frame is due in real time (a window only).
    virtual void pace() = 0;
    // Draws the display list and reads the picture back.
    virtual std::optional<Picture> captureFrame(const Group& stage) = 0;
    // Starts decoding the pictures under `root` off the frame, where frames
    // are drawn as they run; a ticket for picturesPrepared, 0 when nothing is
    // decoded so.
    virtual std::uint64_t preparePictures(const Node& root) = 0;
    virtual bool picturesPrepared(std::uint64_t ticket) const = 0;
};

std::unique_ptr<Backend> makeHeadlessBackend(const RuntimeOptions& options);
// Throws std::runtime_error when no window can be opened.
std::unique_ptr<Backend> makeWindowBackend(const RuntimeOptions& options);

}  // namespace platform
