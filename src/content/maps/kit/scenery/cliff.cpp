/*
 * Builds a cliff as a stack of flat beds, each cut afresh from the caller's outline. For each bed
 * the outline is first pushed out or pulled in from its middle, then broken into short sides and
 * roughened, so the beds differ in edge as well as in shade.
 */
#include "content/maps/kit/scenery/cliff.h"

#include "engine/base/random.h"

namespace dustup {
namespace {

constexpr float kBedDepth = 1.7f;
constexpr float kGloomPerBed = 0.08f;
constexpr float kDeepestGloom = 0.4f;

Vec2 MiddleOf(const Contour& outline) {
    Vec2 sum(0);
    for (const Vec2& corner : outline) sum += corner;
    return sum / static_cast<float>(outline.size());
}

// Moves each corner along the line from the mean of the corners, so no corner may lie on that
// mean, where the direction has no length to normalise.
Contour Grown(Contour outline, float margin) {
    const Vec2 middle = MiddleOf(outline);
    for (Vec2& corner : outline) corner += glm::normalize(corner - middle) * margin;
    return outline;
}

}  // namespace

Model Cliff(const Contour& outline, const CliffPlan& plan) {
    Model cliff;
    // A bed is laid whenever its top is above `depth`, so the last may reach past it: a depth of
    // 12 gives eight beds, 13.6 in all.
    for (int bed = 0; bed * kBedDepth < plan.depth; ++bed) {
        // The 0.3 taken off the margin makes room for the raggedness: the top bed strays about 0.4
        // beyond the outline at most. The bed's number in the seed keeps the edges from lining up.
        const Contour edge = Ragged(Grown(outline, plan.flare * bed - 0.3f), 3, 0.7f, bed + 2);
        const Pigment rock =
            (bed % 2 ? plan.dark : plan.light).Darker(std::min(kGloomPerBed * bed, kDeepestGloom));
        cliff += Slab(edge, kBedDepth, 0).Decal(rock).At(0, -bed * kBedDepth, 0);
    }
    return cliff;
}

Contour Ragged(const Contour& outline, float spacing, float stray, std::uint64_t seed) {
    Random random(seed);
    const Vec2 middle = MiddleOf(outline);
    Contour ragged;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 side = outline[(i + 1) % outline.size()] - outline[i];
        // Rounding up keeps the new sides no longer than `spacing` before they stray: a side of 10
        // at a spacing of 3 becomes four of 2.5. A side of no length adds no points, which drops a
        // repeated corner.
        const int steps = static_cast<int>(std::ceil(glm::length(side) / spacing));
        // Step 0 is the side's own first corner; its last is left to the next side, so none is
        // laid twice.
        for (int step = 0; step < steps; ++step) {
            const Vec2 point = outline[i] + side * (static_cast<float>(step) / steps);
            ragged.push_back(point + glm::normalize(point - middle) * random.Range(0.f, stray));
        }
    }
    return ragged;
}

}  // namespace dustup
