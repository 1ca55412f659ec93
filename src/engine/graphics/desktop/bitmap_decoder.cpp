/*
 * Decodes pictures with SDL2_image, converts what it gives to RGBA and copies that into a
 * `Bitmap`. A failure at any step comes back as a null surface, which becomes the magenta pixel
 * with SDL's error text.
 */
#include <algorithm>
#include <memory>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/graphics/bitmap.h"

namespace dustup {
namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

SurfacePtr Own(SDL_Surface* surface) { return {surface, SDL_FreeSurface}; }

SurfacePtr DecodeSurface(std::string_view file, glm::ivec2 svgSize) {
    // The stream reads the caller's bytes in place. The 0 passed to `IMG_Load_RW` leaves the
    // stream open, so it is closed by hand once, after either loader.
    SDL_RWops* stream = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
    if (!stream) return Own(nullptr);
    const bool svg = IMG_isSVG(stream);
    SurfacePtr surface =
        Own(svg ? IMG_LoadSizedSVG_RW(stream, svgSize.x, svgSize.y) : IMG_Load_RW(stream, 0));
    SDL_RWclose(stream);
    return surface ? Own(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0)) : Own(nullptr);
}

}  // namespace

Bitmap Bitmap::Decode(std::string_view file, glm::ivec2 svgSize) {
    const SurfacePtr surface = DecodeSurface(file, svgSize);
    if (!surface) return Undecodable(IMG_GetError());

    Bitmap bitmap = Blank({surface->w, surface->h});
    const auto* row = static_cast<const std::uint8_t*>(surface->pixels);
    // A surface may pad its rows, so the source advances by its pitch while the bitmap's rows are
    // packed.
    for (int y = 0; y < surface->h; ++y, row += surface->pitch) {
        std::copy_n(row, surface->w * bitmap.channels, bitmap.At(0, y));
    }
    return bitmap;
}

}  // namespace dustup
