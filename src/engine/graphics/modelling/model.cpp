/*
 * Builds solids from vertices and triangles, then shapes, colours and joins them. Editing methods
 * return an altered copy, so calls can be chained and a part reused. Moves by a matrix go through
 * `Transformed` and free deformations through `Warped`, which also turn the normals. Weights are
 * kept one to a vertex, which joining and posing rely on. A finished model is copied into a `Mesh`
 * for drawing.
 */
#include "engine/graphics/modelling/model.h"

#include <utility>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/graphics/modelling/paint.h"

namespace dustup {
namespace {

// `AddTriangle` compares this with a length, by squaring it; `Warped` compares it with a squared
// length.
constexpr float kNoArea = 1e-9f;
// The step over which `Warped` measures slopes, and also the least height that `HeightFraction`
// divides by.
constexpr float kWarpProbe = 0.01f;

void FlipTriangles(Model& model) {
    for (std::size_t i = 0; i < model.indices.size(); i += 3)
        std::swap(model.indices[i + 1], model.indices[i + 2]);
}

/// A function from a height to how far up the model it is, 0 to 1.
auto HeightFraction(const Model& model) {
    // Measured once and captured by value, so the fractions refer to the model as it was before
    // the edit.
    const Bounds bounds = model.Measure();
    return [bounds](float y) { return (y - bounds.min.y) / std::max(bounds.Size().y, kWarpProbe); };
}

}  // namespace

template <class Edit>
Model Model::Edited(Edit edit) const {
    Model result = *this;
    for (Vertex& vertex : result.vertices) edit(vertex);
    return result;
}

Model& Model::operator+=(const Model& other) {
    // Taken before the insertion, as the other model's indices count from its own first vertex.
    // `other` must not be this model, since its vectors are read while these grow.
    const auto base = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    weights.insert(weights.end(), other.weights.begin(), other.weights.end());
    for (const std::uint32_t index : other.indices) indices.push_back(base + index);
    return *this;
}

Model Model::Matte(Pigment color) const { return Glossy(color, 0); }

Model Model::Glossy(Pigment color, float gloss) const {
    return Edited([&](Vertex& vertex) {
        // Replaces alpha along with the colour, so `Faded` has to come after any recolouring.
        vertex.color = Pack(color.color);
        vertex.gloss = PackFraction(gloss);
        vertex.glow = 0;
    });
}

Model Model::Glowing(Pigment color, float glow) const {
    // `Matte` goes first because it resets the glow to 0.
    return Matte(color).Edited([&](Vertex& vertex) { vertex.glow = PackFraction(glow); });
}

Model Model::Decal(Pigment color) const { return Matte(color).Outlined(0); }

Model Model::Outlined(float share) const {
    return Edited([&](Vertex& vertex) { vertex.outline = PackFraction(share); });
}

Model Model::Faded(float alpha) const {
    return Edited([&](Vertex& vertex) { vertex.color.a = PackFraction(alpha); });
}

Model Model::Graded(Pigment low, Pigment high) const {
    // In a model from y = 0 to y = 4, a vertex at y = 1 goes a quarter of the way towards `high`.
    const auto fraction = HeightFraction(*this);
    return Edited(
        [&](Vertex& vertex) { vertex.color = Pack(low.Towards(high, fraction(vertex.position.y)).color); });
}

Model Model::Patterned(Pattern pattern, Pigment accent, Vec3 size) const {
    return Edited([&](Vertex& vertex) {
        vertex.pattern = pattern;
        vertex.accent = Pack(accent.color);
        // The coordinates are fixed here, so later moves carry the pattern along. With size 2, a
        // vertex at x = 3 lies 1.5 repeats along. No component of `size` may be 0.
        vertex.uvw = vertex.position / size;
    });
}

Model Model::Patterned(Pattern pattern, Pigment accent, float size) const {
    return Patterned(pattern, accent, Vec3(size));
}

Model Model::Painted(int layer, Vec3 offset) const {
    return Edited([&](Vertex& vertex) {
        // Uses the same coordinates as `Patterned`, so the later of the two calls sets them.
        vertex.uvw = vertex.position + offset;
        Paint::SetLayer(vertex, static_cast<float>(layer));
    });
}

Model Model::At(Vec3 offset) const {
    return Edited([&](Vertex& vertex) { vertex.position += offset; });
}

Model Model::Turned(float pitch, float yaw, float roll) const {
    return Transformed(glm::mat4_cast(Euler(pitch, yaw, roll)));
}

Model Model::Along(Vec3 direction) const {
    return Transformed(glm::mat4_cast(FromToRotation(kUp, Normalized(direction))));
}

Model Model::Scaled(Vec3 factors) const { return Transformed(glm::scale(Mat4(1), factors)); }

// A model whose lowest point is at -2 rises by 3 to stand at height 1.
Model Model::Standing(float height) const { return At(0, height - Measure().min.y, 0); }

Model Model::Transformed(const Mat4& matrix) const {
    const Mat3 linear(matrix);
    // The inverse transpose keeps normals perpendicular to a surface under uneven scaling. The
    // matrix must have an inverse, so no scale factor may be 0.
    const Mat3 normalMatrix = glm::transpose(glm::inverse(linear));
    Model result = Edited([&](Vertex& vertex) {
        vertex.position = matrix * Vec4(vertex.position, 1);
        vertex.normal = glm::normalize(normalMatrix * vertex.normal);
    });
    // A mirroring matrix reverses which way triangles face; swapping two corners turns them back
    // to agree with the normals.
    if (glm::determinant(linear) < 0) FlipTriangles(result);
    return result;
}

Model Model::Mirrored(Vec3 axis) const {
    const Vec3 normal = glm::normalize(axis);
    // Reflects through the plane at the origin across `axis`, and keeps the original: along x, a
    // part at 3 gains a twin at -3.
    return *this + Transformed(Mat4(Mat3(1) - 2.f * glm::outerProduct(normal, normal)));
}

Model Model::Repeated(int count, Vec3 step) const {
    Model result;
    for (int i = 0; i < count; ++i) result += At(step * static_cast<float>(i));
    return result;
}

Model Model::Row(int count, Vec3 step) const {
    // Starts half the row's length back, so that it is centred: 3 copies with a step of 2 lie at
    // -2, 0 and 2.
    return At(step * (static_cast<float>(1 - count) / 2)).Repeated(count, step);
}

Model Model::Around(int count, Vec3 axis) const {
    // Stops one step short of the full turn, or the last copy would lie on the first. Four copies
    // end at 270 degrees.
    return Fanned(count, 0, 360 - 360 / static_cast<float>(count), axis);
}

Model Model::Fanned(int count, float from, float to, Vec3 axis) const {
    // Both ends get a copy: 3 copies from 0 to 90 are 45 apart. A single one stays at `from`, and
    // the max spares it a division by zero.
    const float step = (to - from) / static_cast<float>(std::max(count - 1, 1));
    Model result;
    for (int i = 0; i < count; ++i)
        result += Transformed(glm::mat4_cast(AngleAxis(from + step * static_cast<float>(i), axis)));
    return result;
}

Model Model::AtEach(const std::vector<Vec3>& offsets) const {
    Model result;
    for (const Vec3& offset : offsets) result += At(offset);
    return result;
}

Model Model::Tapered(float top) const {
    const auto fraction = HeightFraction(*this);
    return Warped([&](Vec3 point) {
        // The base keeps its width. With `top` at 0.5, a point halfway up is scaled by 0.75.
        const float width = 1 + (top - 1) * fraction(point.y);
        return Vec3(point.x * width, point.y, point.z * width);
    });
}

Model Model::Wrapped(float radius) const {
    return Warped([&](Vec3 point) {
        // The distance along x becomes arc length, in radians once divided by the radius, so the
        // sheet at z = 0 bends without stretching.
        const float angle = point.x / radius;
        return Vec3(std::sin(angle) * (radius + point.z), point.y, std::cos(angle) * (radius + point.z));
    });
}

Model Model::Warped(const std::function<Vec3(Vec3)>& warp) const {
    return Edited([&](Vertex& vertex) {
        const Vec3 moved = warp(vertex.position);
        const auto slope = [&](Vec3 axis) {
            // Estimates how the warp stretches space near the vertex, at the cost of three more
            // calls for each one.
            return (warp(vertex.position + axis * kWarpProbe) - moved) / kWarpProbe;
        };
        const Vec3 x = slope(kRight), y = slope(kUp), z = slope(kForward);
        // Cross products of the slopes turn the normal as an inverse transpose would, but need no
        // inverse, which a flattening warp would lack.
        const Vec3 normal = Mat3(glm::cross(y, z), glm::cross(z, x), glm::cross(x, y)) * vertex.normal;
        // Where the warp squeezes the normal to nothing, the old one stays.
        if (glm::dot(normal, normal) > kNoArea) vertex.normal = glm::normalize(normal);
        vertex.position = moved;
    });
}

Model Model::InsideOut() const {
    // Normals and corner order must flip together, or lighting and culling would disagree.
    Model result = Edited([](Vertex& vertex) { vertex.normal = -vertex.normal; });
    FlipTriangles(result);
    return result;
}

Model Model::OnBone(int bone) const {
    Model result = *this;
    // Replaces earlier weights. The first weight defaults to 1 and the others to 0, so this bone
    // alone moves the part; call it before joining parts on different bones.
    result.weights.assign(vertices.size(), {.bones = glm::u8vec4(bone)});
    return result;
}

Model Model::Posed(const std::vector<Mat4>& bones) const {
    Model result = *this;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        Mat4 blend(0);
        // All four bones are looked up, even those of weight 0, so `bones` must cover every index
        // in the weights.
        for (int k = 0; k < 4; ++k) blend += bones[weights[i].bones[k]] * weights[i].weights[k];
        result.vertices[i].position = blend * Vec4(vertices[i].position, 1);
        result.vertices[i].normal = Normalized(Mat3(blend) * vertices[i].normal);
    }
    return result;
}

Bounds Model::Measure() const {
    Bounds bounds;
    // Goes by the indices, so vertices that no triangle uses do not widen the bounds.
    for (const std::uint32_t index : indices) bounds.Include(vertices[index].position);
    return bounds;
}

MeshPtr Model::ToMesh() const { return ToSkinnedMesh({}); }

MeshPtr Model::ToSkinnedMesh(std::vector<Mat4> bindPoses) const {
    auto mesh = std::make_shared<Mesh>();
    mesh->vertices = vertices;
    mesh->indices = indices;
    // Without bind poses the weights are dropped, which is how `ToMesh` makes a rigid mesh.
    if (!bindPoses.empty()) mesh->weights = weights;
    mesh->bindPoses = std::move(bindPoses);
    return mesh;
}

std::uint32_t Model::AddVertex(Vec3 position, Vec3 normal) {
    vertices.push_back({.position = position, .normal = glm::normalize(normal)});
    // Keeps the weights in step with the vertices; by default a vertex hangs on bone 0.
    weights.emplace_back();
    return static_cast<std::uint32_t>(vertices.size() - 1);
}

void Model::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const Vec3 corner = vertices[a].position;
    const Vec3 face = glm::cross(vertices[b].position - corner, vertices[c].position - corner);
    // Drops slivers without area, such as those where a ring shrinks to a point.
    if (glm::dot(face, face) < kNoArea * kNoArea) return;
    // Orders the corners to face the way their normals point, so callers may pass them either way
    // round.
    if (glm::dot(face, vertices[a].normal + vertices[b].normal + vertices[c].normal) < 0) std::swap(b, c);
    indices.insert(indices.end(), {a, b, c});
}

void Model::StitchRings(int ringSize, bool closed) {
    const auto ring = static_cast<std::uint32_t>(ringSize);
    // The vertices must be nothing but whole rings, of at least one vertex each. The last ring
    // only closes the row before it: 12 vertices in rings of 4 give rows at 0 and 4.
    for (std::uint32_t row = 0; row + ring < vertices.size(); row += ring) {
        for (std::uint32_t i = 0; i < (closed ? ring : ring - 1); ++i) {
            const std::uint32_t a = row + i;
            // In a closed ring of 4, corner 3 joins back to corner 0; an open one stops after
            // three quads.
            const std::uint32_t b = row + (i + 1) % ring;
            AddTriangle(a, b, b + ring);
            AddTriangle(a, b + ring, a + ring);
        }
    }
}

}  // namespace dustup
