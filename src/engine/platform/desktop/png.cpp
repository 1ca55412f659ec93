#include "engine/platform/png.h"

#include <cerrno>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <SDL_image.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dustup {
namespace {

/// SDL_image neither checks its writes nor closing the file, so a picture cut short by a full disk would pass
/// for whole. It encodes into memory here instead, and the file is written and checked by `WriteWhole`.
std::vector<uint8_t> EncodePng(SDL_Surface& surface) {
    std::vector<uint8_t> bytes;
    const std::unique_ptr<SDL_RWops, decltype(&SDL_FreeRW)> memory(SDL_AllocRW(), SDL_FreeRW);
    if (!memory) return bytes;
    memory->hidden.unknown.data1 = &bytes;
    memory->write = [](SDL_RWops* context, const void* data, size_t size, size_t count) {
        auto& written = *static_cast<std::vector<uint8_t>*>(context->hidden.unknown.data1);
        const auto* from = static_cast<const uint8_t*>(data);
        written.insert(written.end(), from, from + size * count);
        return count;
    };
    if (IMG_SavePNG_RW(&surface, memory.get(), 0) != 0) bytes.clear();
    return bytes;
}

/// Throws, saying what stands there, unless a picture can go to it: a file, or a character device, which
/// takes or refuses the bytes by itself, as /dev/null and /dev/full do.
void CheckFitForAPicture(const struct stat& found) {
    const mode_t mode = found.st_mode;
    if (S_ISREG(mode) || S_ISCHR(mode)) return;
    const char* what = S_ISFIFO(mode)   ? "a named pipe"
                       : S_ISDIR(mode)  ? "a folder"
                       : S_ISSOCK(mode) ? "a socket"
                       : S_ISBLK(mode)  ? "a block device"
                                        : "something else";
    throw std::runtime_error(fmt::format("it is {}, not a file", what));
}

/// Opens the path to write a picture, making the file or emptying it, and never waits: a named pipe with no
/// reader would hold the program for ever. What stands there is looked at before it is opened, and again
/// after, as something else may have come in between; the opening does not wait for that either.
int OpenForAPicture(const std::filesystem::path& path) {
    struct stat found {};
    if (stat(path.c_str(), &found) == 0) {
        CheckFitForAPicture(found);
    } else if (errno != ENOENT) {
        throw std::runtime_error(std::strerror(errno));
    }
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_CLOEXEC, 0666);
    if (file < 0) throw std::runtime_error(std::strerror(errno));
    try {
        if (fstat(file, &found) != 0) throw std::runtime_error(std::strerror(errno));
        CheckFitForAPicture(found);
    } catch (...) {
        close(file);
        throw;
    }
    return file;
}

/// Throws, saying why, unless every byte reached the file.
void WriteWhole(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    const int file = OpenForAPicture(path);
    size_t written = 0;
    int error = 0;
    while (written < bytes.size() && error == 0) {
        const ssize_t count = write(file, bytes.data() + written, bytes.size() - written);
        if (count > 0) {
            written += count;
        } else if (count == 0 || errno != EINTR) {
            error = count == 0 ? EIO : errno;
        }
    }
    if (close(file) != 0 && error == 0) error = errno;
    if (error != 0) {
        // What was cut short is no picture. A device is left alone.
        std::error_code ignored;
        if (std::filesystem::symlink_status(path, ignored).type() == std::filesystem::file_type::regular) {
            std::filesystem::remove(path, ignored);
        }
        throw std::runtime_error(std::strerror(error));
    }
}

}  // namespace

void WritePng(const std::filesystem::path& path, int width, int height, std::span<const uint8_t> rgba) {
    constexpr int kBytesPerPixel = 4;
    constexpr int kBitsPerPixel = 32;

    std::error_code ignored;  // Saving reports a folder that could not be made.
    std::filesystem::create_directories(path.parent_path(), ignored);

    // The surface only borrows the pixels, and nothing draws on it.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba.data()), width, height, kBitsPerPixel,
                                           width * kBytesPerPixel, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    const std::vector<uint8_t> bytes = surface ? EncodePng(*surface) : std::vector<uint8_t>();
    if (bytes.empty())
        throw std::runtime_error(fmt::format("Cannot write {}: {}", path.string(), SDL_GetError()));
    try {
        WriteWhole(path, bytes);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("Cannot write {}: {}", path.string(), error.what()));
    }
}

}  // namespace dustup
