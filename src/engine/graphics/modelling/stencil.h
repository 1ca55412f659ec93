#pragma once

#include <array>
#include <cstdint>

#include "engine/base/math.h"
#include "engine/graphics/modelling/pigment.h"

namespace dustup {

/// One flat shape of a `Paint`, projected straight through the model along z. Its edges stay crisp at any
/// size.
class Stencil {
public:
    enum class Form { Patch, Oval, Wedge, Star };
    /// As paint.glsl reads it.
    using Packed = std::array<Vec4, 4>;

    Stencil(Form form, Pigment color, Vec2 center, Vec2 halfSize, float rounding = 0);

    /// Turns it from +x towards +y, in degrees.
    Stencil& Tilted(float degrees);
    /// Draws only its edge, this wide.
    Stencil& Stroked(float width);
    /// Runs an ink line of this width round it.
    Stencil& Inked(float width = 0.028f);
    /// Keeps what lies under, or over, a line at `height` above its centre.
    Stencil& Below(float height, float slope = 0);
    Stencil& Above(float height, float slope = 0);
    /// Keeps what lies inside the last stencil before it that is not itself `Within`.
    Stencil& Within() { return Flagged(kWithin); }
    /// Repeats it for ever; a step of 0 leaves that axis alone.
    Stencil& Repeated(Vec2 step);
    /// Draws it at -x too.
    Stencil& Mirrored() { return Flagged(kMirrored); }
    /// Only on the near (+z) half of the model, or the far one.
    Stencil& Front() { return Flagged(kFrontOnly); }
    Stencil& Back() { return Flagged(kBackOnly); }
    /// Projects it along y, so that its own y is the model's z.
    Stencil& FromAbove() { return Flagged(kFromAbove); }
    /// Projects it along x, so that its own x is the model's z.
    Stencil& FromSide() { return Flagged(kFromSide); }
    /// Shows it only in the frames whose bits are set.
    Stencil& InFrames(std::uint32_t mask);

    bool ShowsIn(int frame) const { return (frames >> frame & 1) != 0; }
    /// `origin` is where its coordinates start in the model.
    Packed Pack(Vec3 origin) const;

private:
    // The two lowest bits hold the form.
    static constexpr int kMirrored = 4;
    static constexpr int kFrontOnly = 8;
    static constexpr int kBackOnly = 16;
    static constexpr int kFromAbove = 32;
    static constexpr int kFromSide = 64;
    static constexpr int kWithin = 128;

    Stencil& Flagged(int flag);

    int flags;
    Pigment color;
    Vec2 center;
    Vec2 halfSize;
    float rounding;
    float tilt = 0;
    float stroke = 0;
    float ink = 0;
    Vec3 clip{0, 0, 1e3f};  ///< Keeps the points whose dot product with xy is below z.
    Vec2 spacing{0};
    std::uint32_t frames = ~0u;
};

}  // namespace dustup
