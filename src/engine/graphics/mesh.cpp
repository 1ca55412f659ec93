/*
 * Joins meshes, measures them and draws them from a copy on the GPU. Measuring and uploading wait
 * until something asks for them, and each leaves a flag so that it is not repeated. `MarkChanged`
 * clears both flags; an edit without it leaves old bounds and buffers in use.
 */
#include "engine/graphics/mesh.h"

#include <algorithm>
#include <cstddef>

namespace dustup {
namespace {

bool IsMirror(const Mat4& place) { return glm::determinant(Mat3(place)) < 0; }

}  // namespace

// Clamping keeps a value outside the range from wrapping round the byte. Adding a half rounds to
// nearest: 0.5 becomes 127.5, then 128.
std::uint8_t PackFraction(float fraction) {
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): it is never negative, and lround is slow.
    return static_cast<std::uint8_t>(std::clamp(fraction, 0.0f, 1.0f) * 255 + 0.5f);
}

PackedColor Pack(Color color) {
    return {PackFraction(color.r), PackFraction(color.g), PackFraction(color.b), PackFraction(color.a)};
}

void Mesh::MarkChanged() {
    measured = false;
    uploaded = false;
}

// Only vertices and indices are copied; weights, bind poses and splits stay as they were. `other`
// must be a different mesh, since it is read while this one grows.
void Mesh::Append(const Mesh& other, const Mat4& place) {
    const auto base = static_cast<std::uint32_t>(vertices.size());
    const Mat3 normalMatrix = glm::transpose(glm::inverse(Mat3(place)));
    for (Vertex vertex : other.vertices) {
        vertex.position = place * Vec4(vertex.position, 1);
        vertex.normal = glm::normalize(normalMatrix * vertex.normal);
        vertices.push_back(vertex);
    }
    // A mirroring matrix turns triangles inside out, so their last two corners trade places: 0, 1,
    // 2 is added as 0, 2, 1.
    const std::size_t second = IsMirror(place) ? 2 : 1;
    for (std::size_t i = 0; i < other.indices.size(); i += 3) {
        const std::uint32_t* corners = &other.indices[i];
        indices.insert(indices.end(),
                       {base + corners[0], base + corners[second], base + corners[3 - second]});
    }
    MarkChanged();
}

const Mesh::Traits& Mesh::GetTraits() const {
    // The exchange sets the flag and returns its old value, so only the first call after a change
    // goes on to measure.
    if (std::exchange(measured, true)) return traits;
    traits = {};
    for (const Vertex& vertex : vertices) {
        traits.bounds.Include(vertex.position);
        traits.wavy |= vertex.pattern == Pattern::Waves;
        traits.patterned |= vertex.pattern != Pattern::Waves && vertex.pattern != Pattern::None;
        traits.outlined |= vertex.outline > 0;
    }
    return traits;
}

void Mesh::DrawAll() const {
    Upload();
    geometry.Draw(0, indices.size());
}

void Mesh::DrawSection(std::size_t section) const {
    Upload();
    // With splits at 6 and 18 among 30 indices, section 0 draws 0 to 6, section 1 draws 6 to 18
    // and section 2 the rest.
    const std::size_t first = section == 0 ? 0 : splits[section - 1];
    const std::size_t end = section < splits.size() ? splits[section] : indices.size();
    geometry.Draw(first, end - first);
}

void Mesh::DrawOutlinedTriangles() const {
    // Must come before the draw, because it sets `outlinedCount`.
    Upload();
    geometry.Draw(indices.size(), outlinedCount);
}

void Mesh::Upload() const {
    // Even an unchanged mesh is sent again if its GL objects went with a lost context.
    if (std::exchange(uploaded, true) && geometry.IsAlive()) return;
    using gpu::Attribute;
    geometry.SetVertices<Vertex>(vertices, {{0, 3, Attribute::Float, offsetof(Vertex, position)},
                                            {1, 3, Attribute::Float, offsetof(Vertex, normal)},
                                            {2, 3, Attribute::Float, offsetof(Vertex, uvw)},
                                            {3, 4, Attribute::Fraction, offsetof(Vertex, color)},
                                            {4, 4, Attribute::Fraction, offsetof(Vertex, accent)},
                                            {5, 4, Attribute::Fraction, offsetof(Vertex, gloss)}});
    if (!weights.empty()) {
        geometry.SetVertices<BoneWeights>(weights,
                                          {{6, 4, Attribute::Byte, offsetof(BoneWeights, bones)},
                                           {7, 4, Attribute::Float, offsetof(BoneWeights, weights)}},
                                          1);
    }

    // The outlined triangles follow a second time, so that the outline pass can skip the decals.
    static std::vector<std::uint32_t> all;
    // The static list lets later uploads reuse its storage; the assignment replaces what the last
    // mesh left.
    all = indices;
    for (auto corner = indices.begin(); corner != indices.end(); corner += 3) {
        // The first corner decides for its whole triangle.
        if (vertices[*corner].outline > 0) all.insert(all.end(), corner, corner + 3);
    }
    outlinedCount = all.size() - indices.size();
    geometry.SetIndices(all);
}

}  // namespace dustup
