#include "engine/graphics/bitmap.h"

#include <algorithm>
#include <memory>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/base/log.h"

namespace dustup {
namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

SurfacePtr Own(SDL_Surface* surface) { return {surface, SDL_FreeSurface}; }

SurfacePtr DecodeSurface(std::string_view file, glm::ivec2 svgSize) {
    SDL_RWops* stream = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
    if (!stream) return Own(nullptr);
    const bool svg = IMG_isSVG(stream);
    SurfacePtr surface =
        Own(svg ? IMG_LoadSizedSVG_RW(stream, svgSize.x, svgSize.y) : IMG_Load_RW(stream, 0));
    SDL_RWclose(stream);
    return surface ? Own(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0)) : Own(nullptr);
}

}  // namespace

Bitmap Bitmap::Blank(glm::ivec2 size, int channels) {
    Bitmap bitmap;
    bitmap.size = size;
    bitmap.channels = channels;
    bitmap.bytes.resize(static_cast<std::size_t>(size.x * size.y * channels));
    return bitmap;
}

Bitmap Bitmap::Decode(std::string_view file, glm::ivec2 svgSize) {
    const SurfacePtr surface = DecodeSurface(file, svgSize);
    if (!surface) {
        LogError("Cannot decode a picture: {}", IMG_GetError());
        return {.size = {1, 1}, .bytes = {255, 0, 255, 255}};
    }
    Bitmap bitmap = Blank({surface->w, surface->h});
    const auto* row = static_cast<const std::uint8_t*>(surface->pixels);
    for (int y = 0; y < surface->h; ++y, row += surface->pitch) {
        std::copy_n(row, surface->w * bitmap.channels, bitmap.At(0, y));
    }
    return bitmap;
}

void Bitmap::MultiplyByAlpha() {
    for (std::size_t i = 0; channels == 4 && i < bytes.size(); i += 4) {
        for (std::size_t c = i; c < i + 3; ++c)
            bytes[c] = static_cast<std::uint8_t>(bytes[c] * bytes[i + 3] / 255);
    }
}

void Bitmap::DivideByAlpha() {
    for (std::size_t i = 0; channels == 4 && i < bytes.size(); i += 4) {
        if (bytes[i + 3] == 0) continue;
        for (std::size_t c = i; c < i + 3; ++c) {
            bytes[c] = static_cast<std::uint8_t>(std::min(bytes[c] * 255 / bytes[i + 3], 255));
        }
    }
}

}  // namespace dustup
