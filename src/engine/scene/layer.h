#pragma once

#include <cstdint>

namespace dustup {

/// Every object is on one layer, a number below this. Layer 0 is the default.
inline constexpr int kLayerCount = 32;

/// A set of layers.
struct LayerMask {
    uint32_t bits = 0;

    static constexpr LayerMask Of(auto... layers) { return {(0u | ... | (1u << layers))}; }
    static constexpr LayerMask All() { return {~0u}; }

    constexpr bool Has(int layer) const { return ((bits >> layer) & 1) != 0; }

    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr LayerMask operator&(LayerMask other) const { return {bits & other.bits}; }
    constexpr LayerMask operator~() const { return {~bits}; }
    constexpr bool operator==(const LayerMask&) const = default;
};

}  // namespace dustup
