/*
 * Hands picture files to one worker thread and keeps the decoded surfaces by file name until they
 * are taken. A caller queues files with decode, asks done with the ticket it got, then takes each
 * surface. One mutex guards the queue, the results and both ticket counters; the condition
 * variable wakes the worker for a new request or for the end.
 */
#include "platform/picture_decoder.h"

#include <SDL_image.h>

namespace platform {

PictureDecoder::~PictureDecoder() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    if (worker_.joinable()) worker_.join();
}

std::uint64_t PictureDecoder::decode(std::vector<std::string> files) {
    std::uint64_t ticket = 0;
    {
        const std::lock_guard lock(mutex_);
        // Runs before the counter grows: when ticket 3 is given, lastTicket_ is still 2, so
        // leftovers of ticket 1 go and those of 2 stay.
        std::erase_if(decoded_, [this](const auto& entry) { return entry.second.ticket < lastTicket_; });
        ticket = ++lastTicket_;
#ifdef __EMSCRIPTEN__
        // The browser build has no threads: the pictures are decoded at once, and taken as
        // they would be from the worker.
        for (const std::string& file : files)
            if (SurfacePtr surface{IMG_Load(file.c_str())}) decoded_[file] = {std::move(surface), ticket};
        doneTicket_ = ticket;
        return ticket;
#else
        requests_.push_back({ticket, std::move(files)});
        if (!worker_.joinable()) worker_ = std::thread([this] { run(); });
#endif
    }
    changed_.notify_all();
    return ticket;
}

bool PictureDecoder::done(std::uint64_t ticket) const {
    const std::lock_guard lock(mutex_);
    return doneTicket_ >= ticket || ticket > lastTicket_;  // a ticket of another decoder is done
}

SurfacePtr PictureDecoder::take(const std::string& file) {
    const std::lock_guard lock(mutex_);
    const auto found = decoded_.find(file);
    if (found == decoded_.end()) return nullptr;
    SurfacePtr surface = std::move(found->second.surface);
    decoded_.erase(found);
    return surface;
}

void PictureDecoder::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return stopping_ || !requests_.empty(); });
        if (stopping_) return;
        Request request = std::move(requests_.front());
        requests_.pop_front();
        for (const std::string& file : request.files) {
            // Unlocked while a file loads, so callers of decode, done and take need not wait for
            // it.
            lock.unlock();
            SurfacePtr surface(IMG_Load(file.c_str()));
            lock.lock();
            if (stopping_) return;
            if (surface) decoded_[file] = {std::move(surface), request.ticket};
        }
        // Set after the last file, failed ones included, so a missing picture cannot hold up its
        // request.
        doneTicket_ = request.ticket;
    }
}

}  // namespace platform
