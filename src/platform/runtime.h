#pragma once
// The 2D runtime: display list, clock, input, drawing, audio, storage and
// native services, on a window or headless backend.
namespace platform {

class Runtime;

}  // namespace platform
