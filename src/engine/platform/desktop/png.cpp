#include "engine/platform/png.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <SDL_image.h>
#include <fmt/format.h>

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

/// Throws, saying why, unless every byte reached the file.
void WriteWhole(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) throw std::runtime_error(std::strerror(errno));
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    const int error = errno;
    if (std::fclose(file) != 0 || !written) {
        const std::string reason = std::strerror(written ? errno : error);
        // What was cut short is no picture. A device is left alone.
        std::error_code ignored;
        if (std::filesystem::symlink_status(path, ignored).type() == std::filesystem::file_type::regular) {
            std::filesystem::remove(path, ignored);
        }
        throw std::runtime_error(reason);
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
