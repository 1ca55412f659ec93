/*
 * Builds a six-sided tube for each stretch between neighbouring points, and rebuilds the whole
 * mesh whenever a point is set.
 */
#include "engine/graphics/drawables/line_renderer.h"

#include <algorithm>
#include <cmath>

namespace dustup {
namespace {

constexpr std::uint32_t kSides = 6;

void AddRing(Mesh& mesh, Vec3 center, Vec3 along, float radius) {
    // Needs `along` at unit length. Near the vertical, the cross product with up shrinks towards
    // zero and can't be normalized, so right takes over.
    const Vec3 across = glm::normalize(glm::cross(along, std::abs(along.y) < 0.99f ? kUp : kRight));
    for (std::uint32_t side = 0; side < kSides; ++side) {
        const float angle = glm::radians(360.0f * static_cast<float>(side) / kSides);
        const Vec3 normal = across * std::cos(angle) + glm::cross(along, across) * std::sin(angle);
        mesh.vertices.push_back({.position = center + normal * radius, .normal = normal});
    }
}

void AddSegment(Mesh& mesh, Vec3 from, Vec3 to, float radius) {
    // So short a stretch has no dependable direction to normalize.
    if (glm::distance(from, to) < 1e-4f) return;
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (const Vec3& end : {from, to}) AddRing(mesh, end, glm::normalize(to - from), radius);
    for (std::uint32_t side = 0; side < kSides; ++side) {
        const std::uint32_t a = first + side;
        // The remainder closes the tube: side 5 joins corners 5 and 0 to 11 and 6 of the far ring.
        const std::uint32_t b = first + (side + 1) % kSides;
        mesh.indices.insert(mesh.indices.end(), {a, b, b + kSides, a, b + kSides, a + kSides});
    }
}

}  // namespace

LineRenderer::LineRenderer(float width) : width(width) { mesh = cord; }

void LineRenderer::SetPosition(std::size_t index, Vec3 position) {
    // New points in between get the same position, so the stretches among them have no length and
    // are skipped.
    if (index >= points.size()) points.resize(index + 1, position);
    points[index] = position;
    Rebuild();
}

void LineRenderer::Rebuild() {
    cord->vertices.clear();
    cord->indices.clear();
    for (std::size_t i = 1; i < points.size(); ++i) AddSegment(*cord, points[i - 1], points[i], width / 2);
    cord->MarkChanged();
}

}  // namespace dustup
