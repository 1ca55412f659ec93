#pragma once

#include <cstdint>

#include "engine/base/math.h"

namespace dustup {

/// A colour as the screen shows it (sRGB), each channel 0..1, alpha not premultiplied.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Vec3 Rgb() const { return {r, g, b}; }
    constexpr Vec4 Rgba() const { return {r, g, b, a}; }

    constexpr bool operator==(const Color&) const = default;
};

/// An opaque colour from 0xRRGGBB.
constexpr Color Hex(uint32_t rgb) {
    const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xFF) / 255; };
    return {channel(16), channel(8), channel(0), 1};
}

constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }

constexpr Color Lerp(Color x, Color y, float t) {
    return {Lerp(x.r, y.r, t), Lerp(x.g, y.g, t), Lerp(x.b, y.b, t), Lerp(x.a, y.a, t)};
}

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

}  // namespace dustup
