#pragma once

#include <array>
#include <vector>

#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/modelling/stencil.h"

namespace dustup {

/// A list of stencils, each drawn over those before it. The reference to one lasts until the next is added.
class PaintLayer {
public:
    Vec3 origin{0};  ///< Where the stencils' coordinates start in the model.

    Stencil& Fill(Pigment color);
    /// Everything between two heights, out to `reach` on either side.
    Stencil& Band(Pigment color, float low, float high, float reach = 100);
    Stencil& Patch(Pigment color, Vec2 center, Vec2 size, float rounding = 0);
    Stencil& Oval(Pigment color, Vec2 center, Vec2 radii);
    Stencil& Dot(Pigment color, Vec2 center, float radius);
    /// A triangle that points up.
    Stencil& Wedge(Pigment color, Vec2 center, Vec2 size);
    /// Five points.
    Stencil& Star(Pigment color, Vec2 center, float radius);
    /// With round ends.
    Stencil& Line(Pigment color, Vec2 from, Vec2 to, float width);

    const std::vector<Stencil>& Stencils() const { return stencils; }

private:
    std::vector<Stencil> stencils;
};

/// Clothes, faces and markings as shapes that the shader evaluates per pixel, so they cost no triangles and
/// no textures. A surface chooses its layer with `Model::Painted`. A paint can have several frames, such as a
/// face's moods, of which each renderer shows one. Don't change a paint once it has been drawn.
class Paint : public SurfacePaint {
public:
    /// Layers are numbered from 1. These two limits are those of paint.glsl.
    static constexpr int kLayerCount = 7;
    static constexpr int kMaxStencils = 48;  ///< In any one frame.

    /// Puts a vertex in a layer. Where a surface passes from one layer to the next, an ink line hides the
    /// join.
    static void SetLayer(Vertex& vertex, float layer);

    PaintLayer& Layer(int layer) { return layers.at(layer - 1); }
    int StencilCount(int frame) const;

    void Apply(const gpu::Shader& shader, int frame) const override;

private:
    struct Frame {
        std::vector<Vec4> stencils;
        std::array<Vec4, 2> layerEnds{};
        bool isPacked = false;
    };

    const Frame& Packed(int frame) const;

    std::array<PaintLayer, kLayerCount> layers;
    mutable std::vector<Frame> frames;
};

}  // namespace dustup
