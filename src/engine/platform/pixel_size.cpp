/*
 * Turns text such as "540x960" into a checked size; every kind of bad input ends in the same
 * error.
 */
#include "engine/platform/pixel_size.h"

#include <stdexcept>

#include <fmt/core.h>

#include "engine/base/parse.h"

namespace dustup {

PixelSize PixelSize::Parse(std::string_view text) {
    constexpr int kShortestSide = 16;
    constexpr int kLongestSide = 8192;
    // An empty optional compares less than any number, so a side that did not parse fails here as
    // well, and is never dereferenced below.
    const auto fits = [&](std::optional<int> side) { return side >= kShortestSide && side <= kLongestSide; };

    if (const size_t cross = text.find('x'); cross != std::string_view::npos) {
        const std::optional<int> width = ParseInteger<int>(text.substr(0, cross));
        const std::optional<int> height = ParseInteger<int>(text.substr(cross + 1));
        if (fits(width) && fits(height)) return {*width, *height};
    }
    throw std::runtime_error(fmt::format("'{}' is not a size: write WIDTHxHEIGHT, each from {} to {}", text,
                                         kShortestSide, kLongestSide));
}

}  // namespace dustup
