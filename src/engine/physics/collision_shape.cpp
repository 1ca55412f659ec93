/*
 * Works out a shape's inertia and a triangle mesh of its surface. For the mesh, `Outline` lists
 * points about the origin in the shape's own axes, Bullet finds their convex hull, and each face
 * is cut into triangles that are then turned and moved into the world. Round shapes are therefore
 * approximated by flat faces.
 */
#include "engine/physics/collision_shape.h"

#include <LinearMath/btConvexHullComputer.h>

namespace dustup {
namespace {

constexpr int kSides = 16;
constexpr int kRingsOfACap = 3;

/// Two level rings, as far above the centre as below it.
void AddRings(std::vector<Vec3>& points, float radius, float height) {
    for (int side = 0; side < kSides; ++side) {
        const float angle = 2 * kPi * static_cast<float>(side) / kSides;
        const Vec3 rim = Vec3(std::cos(angle), 0, std::sin(angle)) * radius;
        points.insert(points.end(), {WithY(rim, height), WithY(rim, -height)});
    }
}

/// Points whose hull is the shape, or near enough where it is round.
std::vector<Vec3> Outline(const CollisionShape& shape) {
    const Vec3 half = shape.halfSize;
    std::vector<Vec3> points;
    switch (shape.kind) {
        case CollisionShape::Kind::Box:
            // The three bits of `i` pick the signs of x, y and z, which gives all eight corners.
            for (int i = 0; i < 8; ++i)
                points.push_back(half * Vec3(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1));
            break;
        case CollisionShape::Kind::Sphere:
        case CollisionShape::Kind::Capsule:
            for (int ring = 0; ring < kRingsOfACap; ++ring) {
                const float latitude = kPi / 2 * static_cast<float>(ring) / kRingsOfACap;
                // Rings lie at latitudes of 0, 30 and 60 degrees on each cap. With a radius of 0.5
                // and a half height of 1, the 30 degree ring has a radius of 0.433 at height 1 -
                // 0.5 * (1 - 0.5) = 0.75. A sphere's first ring falls on its equator.
                AddRings(points, half.x * std::cos(latitude), half.y - half.x * (1 - std::sin(latitude)));
            }
            points.insert(points.end(), {kUp * half.y, kDown * half.y});
            break;
        case CollisionShape::Kind::Cylinder: AddRings(points, half.x, half.y); break;
        case CollisionShape::Kind::Hull:
            for (const Vec3& corner : shape.corners) points.push_back(corner * half);
            break;
    }
    return points;
}

}  // namespace

Vec3 CollisionShape::UnitInertia() const {
    const Vec3 squared = halfSize * halfSize;
    if (kind == Kind::Sphere) return squared * (2.f / 5);  // A solid ball. All else turns like its box.
    // With half sizes h, a solid box has (hy² + hz²) / 3 about x, so a half size of 1 all round
    // gives 2/3 on every axis.
    return Vec3(squared.y + squared.z, squared.x + squared.z, squared.x + squared.y) / 3.f;
}

void CollisionShape::AppendTriangles(std::vector<Vec3>& triangles) const {
    const std::vector<Vec3> points = Outline(*this);
    if (points.empty()) return;

    btConvexHullComputer hull;
    hull.compute(&points.front().x, sizeof(Vec3), static_cast<int>(points.size()), 0, 0);
    const auto place = [&](int vertex) {
        // The hull numbers its vertices anew, so each is traced back to the point it came from.
        return center + rotation * points[hull.original_vertex_index[vertex]];
    };

    for (int face = 0; face < hull.faces.size(); ++face) {
        const btConvexHullComputer::Edge& first = hull.edges[hull.faces[face]];
        const int hub = first.getSourceVertex();
        // A fan around the first edge's source vertex. It stops at the edge that returns there, so
        // a face of four edges gives two triangles.
        for (auto* edge = first.getNextEdgeOfFace(); edge->getTargetVertex() != hub;
             edge = edge->getNextEdgeOfFace()) {
            triangles.insert(triangles.end(),
                             {place(hub), place(edge->getSourceVertex()), place(edge->getTargetVertex())});
        }
    }
}

}  // namespace dustup
