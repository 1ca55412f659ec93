/*
 * Decodes pictures from memory with stb_image and nanosvg. The PNG signature sends a file to the
 * one, and whatever lacks it is tried as SVG, so a file of neither kind ends as an undecodable
 * SVG.
 */
#include <cfloat>
#include <cstdio>
#include <memory>
#include <string>

#include "engine/graphics/bitmap.h"

// The SVG rasteriser is the one inside SDL2_image, so that a sprite looks as it does on the desktop.
#define SDLCALL
#define NANOSVG_IMPLEMENTATION
#define NANOSVGRAST_IMPLEMENTATION
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <nanosvg.h>
#include <nanosvgrast.h>
#include <stb/stb_image.h>

namespace dustup {
namespace {

// Pairs a pointer with its library's own free function, so that early returns release it too.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

Bitmap DecodePng(std::string_view file) {
    glm::ivec2 size;
    const auto* bytes = reinterpret_cast<const stbi_uc*>(file.data());
    // Asking for STBI_rgb_alpha gives four bytes a pixel whatever the file stores. That matches
    // the four channels of `Blank`, whose byte count sets the length of the copy below.
    const Owned<void> pixels(stbi_load_from_memory(bytes, static_cast<int>(file.size()), &size.x, &size.y,
                                                   nullptr, STBI_rgb_alpha),
                             stbi_image_free);
    if (!pixels) return Bitmap::Undecodable(stbi_failure_reason());

    Bitmap bitmap = Bitmap::Blank(size);
    std::copy_n(static_cast<const uint8_t*>(pixels.get()), bitmap.bytes.size(), bitmap.bytes.begin());
    return bitmap;
}

/// As large as fits in `room`, of which a side of 0 sets no limit.
Bitmap DecodeSvg(std::string text, glm::ivec2 room) {
    constexpr float kPixelsPerInch = 96;
    // nanosvg writes into the text as it parses, which is why this function takes a string of its
    // own.
    const Owned<NSVGimage> image(nsvgParse(text.data(), "px", kPixelsPerInch), nsvgDelete);
    if (!image || image->width <= 0 || image->height <= 0)
        return Bitmap::Undecodable("it is neither PNG nor SVG");

    const Vec2 ownSize{image->width, image->height};
    // The tighter side decides: a 200 by 100 drawing in a room of 100 by 100 gets min(0.5, 1) =
    // 0.5 and becomes 100 by 50. With no limit on either side the scale stays 1.
    float scale = room.x > 0 || room.y > 0 ? kInfinity : 1;
    for (const int axis : {0, 1}) {
        if (room[axis] > 0) scale = std::min(scale, static_cast<float>(room[axis]) / ownSize[axis]);
    }

    Bitmap bitmap = Bitmap::Blank(glm::ceil(ownSize * scale));
    const Owned<NSVGrasterizer> rasterizer(nsvgCreateRasterizer(), nsvgDeleteRasterizer);
    nsvgRasterize(rasterizer.get(), image.get(), 0, 0, scale, bitmap.bytes.data(), bitmap.size.x,
                  bitmap.size.y, bitmap.size.x * bitmap.channels);
    return bitmap;
}

}  // namespace

Bitmap Bitmap::Decode(std::string_view file, glm::ivec2 svgSize) {
    return file.starts_with("\x89PNG") ? DecodePng(file) : DecodeSvg(std::string(file), svgSize);
}

}  // namespace dustup
