#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/base/bounds.h"
#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/graphics/gpu.h"

namespace dustup {

/// A repeating design that the shader draws per pixel, in a vertex's `accent` over its `color`. One repeat is
/// one unit of `Vertex::uvw`, and each face uses the two axes of `uvw` that it lies most nearly along.
enum class Pattern : std::uint8_t {
    None,
    Checker,  ///< Two by two squares a repeat.
    Hazard,   ///< Diagonal stripes.
    Bands,    ///< Level stripes; on a floor they run along x.
    Bars,     ///< Upright stripes; on a floor they run along z.
    Tiles,    ///< Squares with accent joints.
    Bricks,   ///< Staggered blocks of uneven tone with accent joints.
    Planks,   ///< Long boards of uneven tone with accent joints.
    Windows,  ///< Accent panes, a few of them lit. Leaves roofs bare.
    Dots,
    Dashes,    ///< A broken line along the first axis.
    Speckles,  ///< Sparse flecks, for sand, grass and asphalt.
    Waves,     ///< Moving accent ripples, for water, acid and lava; a repeat holds about seven.
};

/// A colour in four bytes.
using PackedColor = glm::u8vec4;

/// A fraction from 0 to 1 in one byte.
std::uint8_t PackFraction(float fraction);
PackedColor Pack(Color color);

/// Carries everything about a surface that varies within a prop, so that a whole prop is one draw.
/// Its bytes are fractions, with 255 for 1.
struct Vertex {
    Vec3 position{0};
    Vec3 normal{0, 1, 0};        ///< Must be continuous over a solid, or its outline splits.
    Vec3 uvw{0};                 ///< Where the pattern, the material's texture or its paint is read.
    PackedColor color{255};      ///< Alpha counts only under a transparent material.
    glm::u8vec3 accent{0};       ///< The pattern's second colour.
    std::uint8_t crease = 0;     ///< Baked shade where limbs and folds meet.
    std::uint8_t gloss = 0;      ///< Strength of the highlight.
    std::uint8_t outline = 255;  ///< Share of the material's outline width; 0 for decals.
    std::uint8_t glow = 0;       ///< How far the surface ignores the light.
    Pattern pattern = Pattern::None;
};

/// The bones that move one vertex. The weights add up to 1.
struct BoneWeights {
    glm::u8vec4 bones{0};
    Vec4 weights{1, 0, 0, 0};
};

inline constexpr int kMaxBones = 24;

/// Triangles as plain data, uploaded when first drawn. A triangle a, b, c faces along Cross(b - a, c - a).
class Mesh {
public:
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<BoneWeights> weights;  ///< One a vertex, or none.
    std::vector<Mat4> bindPoses;       ///< For each bone, from mesh space to that bone's space.
    std::vector<std::size_t> splits;  ///< The indices at which a renderer's second, third... material begins.

    /// What the renderer needs to know about the vertices.
    struct Traits {
        Bounds bounds;
        bool patterned = false;
        bool wavy = false;
        bool outlined = false;
    };

    /// Call after editing a mesh that has already been drawn or measured.
    void MarkChanged();

    /// Adds a rigid copy of `other`, moved by `place`. Patterns stay where they were on its surface.
    void Append(const Mesh& other, const Mat4& place);

    const Bounds& LocalBounds() const { return GetTraits().bounds; }
    const Traits& GetTraits() const;
    std::size_t TriangleCount() const { return indices.size() / 3; }

    /// These draw with the shader in use, and upload the mesh first if they have to.
    void DrawAll() const;
    void DrawSection(std::size_t section) const;
    void DrawOutlinedTriangles() const;

private:
    void Upload() const;

    mutable Traits traits;
    mutable bool measured = false;
    mutable bool uploaded = false;
    mutable gpu::Geometry geometry;
    mutable std::size_t outlinedCount = 0;
};

using MeshPtr = std::shared_ptr<const Mesh>;

}  // namespace dustup
