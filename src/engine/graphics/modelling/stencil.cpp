/*
 * Gathers one shape's settings through chained calls, then packs them into four vectors for the
 * shader. Tilts add up and flags accumulate, while a later stroke, ink, clip, spacing or frame
 * mask replaces the earlier one.
 */
#include "engine/graphics/modelling/stencil.h"

#include "engine/graphics/mesh.h"
#include "engine/graphics/modelling/curves.h"

namespace dustup {

Stencil::Stencil(Form form, Pigment color, Vec2 center, Vec2 halfSize, float rounding)
    : flags(static_cast<int>(form)), color(color), center(center), halfSize(halfSize), rounding(rounding) {}

Stencil& Stencil::Tilted(float degrees) {
    tilt += degrees;
    return *this;
}

Stencil& Stencil::Stroked(float width) {
    stroke = width;
    return *this;
}

Stencil& Stencil::Inked(float width) {
    ink = width;
    return *this;
}

// Shares one clip with Above, so the later call wins. Dividing by the normal's length keeps the
// line in place: height 1 and slope 0.75 give (-0.6, 0.8, 0.8).
Stencil& Stencil::Below(float height, float slope) {
    clip = Vec3(-slope, 1, height) / std::hypot(slope, 1.f);
    return *this;
}

Stencil& Stencil::Above(float height, float slope) {
    clip = Vec3(slope, -1, -height) / std::hypot(slope, 1.f);
    return *this;
}

Stencil& Stencil::Repeated(Vec2 step) {
    spacing = step;
    return *this;
}

Stencil& Stencil::InFrames(std::uint32_t mask) {
    frames = mask;
    return *this;
}

Stencil& Stencil::Flagged(int flag) {
    flags |= flag;
    return *this;
}

Stencil::Packed Stencil::Pack(Vec3 origin) const {
    // The offset follows the projection, so a stencil seen from the side takes its x shift from
    // origin.z.
    const Vec2 shift((flags & kFromSide) != 0 ? origin.z : origin.x,
                     (flags & kFromAbove) != 0 ? origin.z : origin.y);
    const glm::ivec4 bytes = dustup::Pack(color.color);
    const int rgb = bytes.r << 16 | bytes.g << 8 | bytes.b;  // A float holds 24 bits exactly.
    return {Vec4(center + shift, halfSize), Vec4(Polar(tilt), rounding, stroke / 2),
            Vec4(rgb, ink / 2, flags, clip.z), Vec4(Vec2(clip), spacing)};
}

}  // namespace dustup
