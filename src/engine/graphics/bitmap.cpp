/*
 * Makes bitmaps and changes four-channel ones in place between straight and premultiplied alpha; a
 * bitmap with another channel count passes through both conversions unchanged.
 */
#include "engine/graphics/bitmap.h"

#include <algorithm>

#include "engine/base/log.h"

namespace dustup {

Bitmap Bitmap::Blank(glm::ivec2 size, int channels) {
    Bitmap bitmap;
    bitmap.size = size;
    bitmap.channels = channels;
    bitmap.bytes.resize(static_cast<std::size_t>(size.x) * size.y * channels);
    return bitmap;
}

Bitmap Bitmap::Undecodable(std::string_view reason) {
    LogError("Cannot decode a picture: {}", reason);
    return {.size = {1, 1}, .bytes = {255, 0, 255, 255}};
}

void Bitmap::MultiplyByAlpha() {
    for (std::size_t i = 0; channels == 4 && i < bytes.size(); i += 4) {
        for (std::size_t c = i; c < i + 3; ++c)
            bytes[c] = static_cast<std::uint8_t>(bytes[c] * bytes[i + 3] / 255);
    }
}

// A pixel with zero alpha is left alone, which avoids dividing by zero. A colour larger than its
// alpha would overflow a byte, so it is capped: 200 at alpha 100 gives 510, stored as 255.
void Bitmap::DivideByAlpha() {
    for (std::size_t i = 0; channels == 4 && i < bytes.size(); i += 4) {
        if (bytes[i + 3] == 0) continue;
        for (std::size_t c = i; c < i + 3; ++c) {
            bytes[c] = static_cast<std::uint8_t>(std::min(bytes[c] * 255 / bytes[i + 3], 255));
        }
    }
}

}  // namespace dustup
