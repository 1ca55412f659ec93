/*
 * Turns a 64-bit counter into numbers, ranges and points. Every draw goes through `Bits`, which
 * advances the state, so the order and number of calls decide what comes next.
 */
#include "engine/base/random.h"

namespace dustup {
namespace {

Random gameRandom;
Random effectRandom;

}  // namespace

// SplitMix64: a counter, scrambled. Neighbouring seeds give unrelated streams.
uint64_t Random::Bits() {
    uint64_t bits = state += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

float Random::Value() {
    constexpr uint32_t kLargest = (1 << 24) - 1;  // What a float holds exactly.
    return static_cast<float>(Bits() & kLargest) / kLargest;
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Widened first, since max - min can overflow an int.
    const auto span = static_cast<uint64_t>(int64_t{max} - min);
    return static_cast<int>(min + static_cast<int64_t>(Bits() % span));
}

Vec3 Random::InsideUnitSphere() {
    // Rejects points in the cube's corners, which keeps the rest evenly spread. A call may
    // therefore use more than three draws.
    while (true) {
        const Vec3 point{Range(-1.f, 1.f), Range(-1.f, 1.f), Range(-1.f, 1.f)};
        if (LengthSquared(point) <= 1) return point;
    }
}

Vec3 Random::Direction() {
    // Bands of equal height on a sphere have equal area, so an even height gives an even spread.
    const float height = Range(-1.f, 1.f);
    const float angle = Range(0.f, 2 * kPi);
    const float radius = std::sqrt(1 - Square(height));
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

Random& GameRandom() { return gameRandom; }
Random& EffectRandom() { return effectRandom; }

void SeedRandom(uint64_t seed) {
    Random seeds(seed);
    gameRandom = Random(seeds.Bits());
    effectRandom = Random(seeds.Bits());
}

}  // namespace dustup
