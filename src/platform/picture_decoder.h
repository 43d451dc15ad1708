#pragma once
// Decodes picture files into surfaces on a thread of its own, request after
// request, so that a place's pictures are ready before they are drawn. The
// textures are made from the surfaces on the drawing thread.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/sdl_handles.h"

namespace platform {

class PictureDecoder {
public:
    PictureDecoder() = default;
    // Stops after the file being decoded.
    ~PictureDecoder();
    PictureDecoder(const PictureDecoder&) = delete;
    PictureDecoder& operator=(const PictureDecoder&) = delete;

    // Queues the files; the ticket of the request. What the request before
    // the last one decoded and nobody took is dropped.
    std::uint64_t decode(std::vector<std::string> files);
    // Whether every file of the request is decoded (or failed to); a ticket
    // this decoder never gave (the textures were made anew) counts as done.
    bool done(std::uint64_t ticket) const;
    // The decoded surface of the file, taken out; null when there is none.
    SurfacePtr take(const std::string& file);

private:
    struct Request {
        std::uint64_t ticket;
        std::vector<std::string> files;
    };
    struct Decoded {
        SurfacePtr surface;
        std::uint64_t ticket;
    };
    void run();

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Request> requests_;
    std::map<std::string, Decoded> decoded_;
    std::uint64_t lastTicket_ = 0;
    std::uint64_t doneTicket_ = 0;
    bool stopping_ = false;
    std::thread worker_;  // started by the first request
};

}  // namespace platform
