#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace dustup {

/// Pixels in memory, top row first.
struct Bitmap {
    glm::ivec2 size{0};
    int channels = 4;  ///< 4 is RGBA with straight alpha; 1 is a mask that shaders read as red.
    std::vector<std::uint8_t> bytes;

    /// A see-through bitmap.
    static Bitmap Blank(glm::ivec2 size, int channels = 4);

    /// Decodes the contents of a PNG or SVG file; an SVG is fitted into `svgSize` if that is given.
    /// What cannot be decoded is a logged error and gives one magenta pixel.
    static Bitmap Decode(std::string_view file, glm::ivec2 svgSize = glm::ivec2(0));

    /// Logs why, and gives a magenta pixel to show in its place.
    static Bitmap Undecodable(std::string_view reason);

    void MultiplyByAlpha();
    void DivideByAlpha();

    std::uint8_t* At(int x, int y) { return &bytes[Offset(x, y)]; }
    const std::uint8_t* At(int x, int y) const { return &bytes[Offset(x, y)]; }

private:
    std::size_t Offset(int x, int y) const { return (static_cast<std::size_t>(y) * size.x + x) * channels; }
};

}  // namespace dustup
