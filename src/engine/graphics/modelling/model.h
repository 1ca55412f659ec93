#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

#include "engine/graphics/mesh.h"
#include "engine/graphics/modelling/pigment.h"

namespace dustup {

/// Coloured triangles as a value. Start from the solids of shapes.h; every operation returns a changed copy
/// and applies in reading order, and models add up, so a function that returns a wheel is as good as a solid:
///
///     Model cart = Box({2, 0.6f, 3}).Matte(kCoral).At(0, 1, 0);
///     cart += Wheel().Turned(0, 0, 90).At(1.1f, 0.5f, -1).Repeated(2, {0, 0, 2}).Mirrored();
///     renderer.mesh = cart.ToMesh();
///
/// Angles are degrees. Turns, scales and mirrors are about the origin, so shape first and place last.
class [[nodiscard]] Model {
public:
    std::vector<Vertex> vertices;
    std::vector<BoneWeights> weights;  ///< One a vertex.
    std::vector<std::uint32_t> indices;

    Model& operator+=(const Model& other);
    friend Model operator+(Model left, const Model& right) { return left += right; }

    // Surface

    Model Matte(Pigment color) const;
    Model Glossy(Pigment color, float gloss = 1) const;
    /// Ignores the light: lamps, screens, fire.
    Model Glowing(Pigment color, float glow = 1) const;
    /// Matte and without an outline: markings, and details too small to carry one.
    Model Decal(Pigment color) const;
    /// A share of the material's outline width; 0 for none.
    Model Outlined(float share) const;
    /// Counts under a transparent material.
    Model Faded(float alpha) const;
    /// Shades from `low` at the model's foot to `high` at its top.
    Model Graded(Pigment low, Pigment high) const;
    /// A design that repeats every `size` units and stays on the surface through later moves.
    Model Patterned(Pattern pattern, Pigment accent, Vec3 size) const;
    Model Patterned(Pattern pattern, Pigment accent, float size) const;
    /// Takes a layer of the material's `Paint`, which sees the model as it stands now, moved by `offset`.
    Model Painted(int layer, Vec3 offset = Vec3(0)) const;
    /// Recolours what lies between two heights (or two places along `axis`), with crisp edges.
    Model Banded(Pigment color, float from, float to, Vec3 axis = kUp) const;
    /// Recolours every other one of `count` slices round the y axis: balloons, parasols, beach balls.
    Model Gored(Pigment color, int count) const;

    // Placing

    Model At(Vec3 offset) const;
    Model At(float x, float y, float z) const { return At({x, y, z}); }
    /// Positive pitch tips the top towards +z, yaw turns +z towards +x, and roll tips the top towards -x.
    Model Turned(float pitch, float yaw = 0, float roll = 0) const;
    /// Turns the model's +y to point along `direction`.
    Model Along(Vec3 direction) const;
    Model Scaled(Vec3 factors) const;
    Model Scaled(float x, float y, float z) const { return Scaled({x, y, z}); }
    Model Scaled(float factor) const { return Scaled(Vec3(factor)); }
    /// Lifts or lowers the model until its lowest point is at `height`.
    Model Standing(float height = 0) const;
    Model Transformed(const Mat4& matrix) const;

    // Copies. Each keeps the original.

    /// With its reflection in x = 0, or across another axis.
    Model Mirrored(Vec3 axis = kRight) const;
    Model Repeated(int count, Vec3 step) const;
    /// `count` copies, `step` apart and centred on the original.
    Model Row(int count, Vec3 step) const;
    /// `count` copies, evenly round `axis`.
    Model Around(int count, Vec3 axis = kUp) const;
    /// `count` copies, turned about `axis` from one angle to another.
    Model Fanned(int count, float from, float to, Vec3 axis = kUp) const;
    /// A copy at each offset, in place of the original.
    Model AtEach(const std::vector<Vec3>& offsets) const;

    // Reshaping

    /// Keeps what lies above, or below, a height (or a place along `axis`). The cut is left open.
    Model Above(float height, Vec3 axis = kUp) const;
    Model Below(float height, Vec3 axis = kUp) const { return Above(-height, -axis); }
    /// Narrows from full width at the foot to `top` times that.
    Model Tapered(float top) const;
    /// Wraps x round the y axis, so that z = 0 lands on the front of a cylinder: a badge on a hat.
    Model Wrapped(float radius) const;
    /// Moves every point, and the normals with it. Only bends where there are vertices.
    Model Warped(const std::function<Vec3(Vec3)>& warp) const;
    /// Shows the inner side in place of the outer.
    Model InsideOut() const;
    /// Fixes the whole model to one bone of a skinned mesh.
    Model OnBone(int bone) const;
    /// Bends it for good by its bone weights, with a matrix for each bone.
    Model Posed(const std::vector<Mat4>& bones) const;

    // Results

    Bounds Measure() const;
    std::size_t TriangleCount() const { return indices.size() / 3; }
    bool IsEmpty() const { return indices.empty(); }
    MeshPtr ToMesh() const;
    /// `bindPoses` lead from the model's space to each bone's.
    MeshPtr ToSkinnedMesh(std::vector<Mat4> bindPoses) const;

    // For new kinds of solid

    std::uint32_t AddVertex(Vec3 position, Vec3 normal);
    /// Winds the triangle to agree with its normals, and drops it if it has no area.
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    /// Joins all the vertices as consecutive rings of `ringSize`, closed or open.
    void StitchRings(int ringSize, bool closed = true);

private:
    template <class Edit>
    Model Edited(Edit edit) const;
};

}  // namespace dustup
