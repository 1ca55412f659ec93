#pragma once

#include <cstdint>

#include "engine/base/color.h"

namespace dustup {

/// A colour as a modelling call takes it: a `Color`, or 0xRRGGBB.
struct Pigment {
    Pigment(Color value) : color(value) {}
    Pigment(std::uint32_t rgb) : color(Hex(rgb)) {}

    /// Towards the violet of our shadows, by 0 to 1.
    Pigment Darker(float amount = 0.25f) const { return Towards(0x3A2466, amount); }
    Pigment Lighter(float amount = 0.35f) const { return Towards(0xFFFFFF, amount); }
    Pigment Towards(Pigment other, float amount) const { return Lerp(color, other.color, amount); }

    Color color;
};

}  // namespace dustup
