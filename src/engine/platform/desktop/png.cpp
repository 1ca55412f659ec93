#include "engine/platform/png.h"

#include <memory>
#include <stdexcept>

#include <SDL_image.h>
#include <fmt/format.h>

namespace dustup {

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
    if (!surface || IMG_SavePNG(surface.get(), path.string().c_str()) != 0) {
        throw std::runtime_error(fmt::format("Cannot write {}: {}", path.string(), SDL_GetError()));
    }
}

}  // namespace dustup
