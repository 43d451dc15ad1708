#include "platform/storage.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <sstream>
#include <system_error>

namespace platform {

namespace {

// Writes all of `text` to `fd` and flushes it to the disk.
bool writeAll(int fd, std::string_view text) {
    const char* data = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return ::fsync(fd) == 0;
}

bool isRegularFile(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

}  // namespace

std::filesystem::path documentsDirectory(const std::optional<std::filesystem::path>& override) {
    if (override) {
        std::error_code ignored;
        std::filesystem::create_directories(*override, ignored);
        return *override;
    }
    char* pref = SDL_GetPrefPath(kOrganisationName, kGameName);
    if (!pref) return {};
    std::filesystem::path dir(pref);
    SDL_free(pref);
    return dir;
}

bool isBareFileName(std::string_view name) {
    return !name.empty() && name != "." && name.find('/') == std::string_view::npos &&
           name.find('\\') == std::string_view::npos && name.find("..") == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

Storage::Storage(std::filesystem::path documentsDir) : dir_(std::move(documentsDir)) {}

std::optional<std::filesystem::path> Storage::pathOf(std::string_view name) const {
    if (dir_.empty() || !isBareFileName(name)) return std::nullopt;
    return dir_ / std::string(name);
}

bool Storage::write(std::string_view name, std::string_view text) const {
    const auto target = pathOf(name);
    if (!target) return false;
    std::string temp = (dir_ / ("." + std::string(name) + ".XXXXXX")).string();
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) return false;
    const bool written = writeAll(fd, text);
    const bool closed = ::close(fd) == 0;
    if (written && closed && ::rename(temp.c_str(), target->c_str()) == 0) return true;
    ::unlink(temp.c_str());
    return false;
}

std::string Storage::read(std::string_view name) const {
    const auto path = pathOf(name);
    if (!path || !isRegularFile(*path)) return "";
    std::ifstream file(*path, std::ios::binary);
    if (!file) return "";
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

bool Storage::exists(std::string_view name) const {
    const auto path = pathOf(name);
    if (!path || !isRegularFile(*path)) return false;
    return std::ifstream(*path).is_open();
}

}  // namespace platform
