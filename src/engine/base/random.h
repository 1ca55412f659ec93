#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

#include "engine/base/math.h"

namespace dustup {

/// A seeded generator that gives the same numbers on every platform, which the standard distributions do not.
class Random {
public:
    explicit Random(uint64_t seed = 1) : state(seed) {}

    uint64_t Bits();

    /// Uniform in [0, 1].
    float Value();

    /// A float range includes both ends. An integer range excludes `max`, and gives `min` when it is empty.
    float Range(float min, float max) { return Lerp(min, max, Value()); }
    int Range(int min, int max);

    bool Chance(float probability) { return Value() < probability; }
    Vec3 InsideUnitSphere();
    Vec3 Direction();

    /// An index into a list, or one of its elements. The list must not be empty.
    int Index(const auto& list) { return Range(0, static_cast<int>(std::size(list))); }
    decltype(auto) Pick(auto&& list) { return list[Index(list)]; }

    void Shuffle(auto& list) {
        for (int i = static_cast<int>(std::size(list)) - 1; i > 0; --i)
            std::swap(list[i], list[Range(0, i + 1)]);
    }

private:
    uint64_t state;
};

/// The generator behind every rule. The same seed and touches give the same round.
Random& GameRandom();

/// The generator for what is only seen or heard, so that drawing never changes a round.
Random& EffectRandom();

void SeedRandom(uint64_t seed);

}  // namespace dustup
