/*
 * Gathers shapes as stencils by layer and packs them, one frame at a time, into the two arrays
 * that Apply hands to the shader. Fill, Band, Dot and Line all end in Patch. Packed builds a frame
 * on its first use and keeps it, so stencils added after that do not show in it.
 */
#include "engine/graphics/modelling/paint.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/graphics/gpu.h"

namespace dustup {
namespace {

constexpr float kEverywhere = 100;
constexpr std::size_t kVectorsPerStencil = std::tuple_size_v<Stencil::Packed>;

}  // namespace

Stencil& PaintLayer::Fill(Pigment color) { return Band(color, -kEverywhere, kEverywhere); }

Stencil& PaintLayer::Band(Pigment color, float low, float high, float reach) {
    return Patch(color, {0, (low + high) / 2}, {2 * reach, high - low});
}

Stencil& PaintLayer::Patch(Pigment color, Vec2 center, Vec2 size, float rounding) {
    return stencils.emplace_back(Stencil::Form::Patch, color, center, size / 2.f, rounding);
}

Stencil& PaintLayer::Oval(Pigment color, Vec2 center, Vec2 radii) {
    return stencils.emplace_back(Stencil::Form::Oval, color, center, radii);
}

Stencil& PaintLayer::Dot(Pigment color, Vec2 center, float radius) {
    return Patch(color, center, Vec2(2 * radius), radius);
}

Stencil& PaintLayer::Wedge(Pigment color, Vec2 center, Vec2 size) {
    return stencils.emplace_back(Stencil::Form::Wedge, color, center, size / 2.f);
}

Stencil& PaintLayer::Star(Pigment color, Vec2 center, float radius) {
    return stencils.emplace_back(Stencil::Form::Star, color, center, Vec2(radius));
}

Stencil& PaintLayer::Line(Pigment color, Vec2 from, Vec2 to, float width) {
    const Vec2 run = to - from;
    // The extra width puts the centres of the round ends on `from` and `to`. A line from (0, 0) to
    // (3, 4) of width 1 becomes a 6 by 1 patch about (1.5, 2), tilted by some 53 degrees.
    return Patch(color, (from + to) / 2.f, {glm::length(run) + width, width}, width / 2)
        .Tilted(Degrees(std::atan2(run.y, run.x)));
}

void Paint::SetLayer(Vertex& vertex, float layer) {
    vertex.pattern = Pattern::None;
    vertex.accent.r = PackFraction(layer / kLayerCount);
}

int Paint::StencilCount(int frame) const {
    int count = 0;
    for (const PaintLayer& layer : layers) {
        for (const Stencil& stencil : layer.Stencils()) count += stencil.ShowsIn(frame) ? 1 : 0;
    }
    return count;
}

void Paint::Apply(const gpu::Shader& shader, int frame) const {
    const Frame& packed = Packed(frame);
    shader.Set("uStencils", std::span<const Vec4>(packed.stencils));
    shader.Set("uLayerEnds", std::span<const Vec4>(packed.layerEnds));
}

const Paint::Frame& Paint::Packed(int frame) const {
    frames.resize(std::max<std::size_t>(frames.size(), frame + 1));
    Frame& packed = frames[frame];
    if (packed.isPacked) return packed;
    // Set before the limit is checked, so a frame with too many stencils logs once and then stays
    // empty.
    packed.isPacked = true;
    if (StencilCount(frame) > kMaxStencils) {
        LogError("A paint has {} stencils in one frame; the most is {}", StencilCount(frame), kMaxStencils);
        return packed;
    }

    for (int layer = 1; layer <= kLayerCount; ++layer) {
        for (const Stencil& stencil : layers[layer - 1].Stencils()) {
            if (!stencil.ShowsIn(frame)) continue;
            const Stencil::Packed vectors = stencil.Pack(layers[layer - 1].origin);
            packed.stencils.insert(packed.stencils.end(), vectors.begin(), vectors.end());
        }
        // The ends are running totals, and slot 0 stays 0, so layer n runs from end n - 1 to end
        // n. With 3 stencils in layer 1 and 2 in layer 2, the slots read 0, 3, 5, 5 and so on.
        const std::size_t end = packed.stencils.size() / kVectorsPerStencil;
        packed.layerEnds[layer / 4][layer % 4] = static_cast<float>(end);
    }
    return packed;
}

}  // namespace dustup
