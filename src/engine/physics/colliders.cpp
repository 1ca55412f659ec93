/*
 * Turns the stored sizes of each kind of collider into a `CollisionShape` for a given object
 * scale. `Collider::WorldShape` passes in the absolute scale and then adds the centre and the
 * object's rotation, so shapes built here stay about their own centre. Columns bring a rotation
 * too, which is applied before the object's.
 */
#include "engine/physics/colliders.h"

#include <stdexcept>

namespace dustup {
namespace {

using Kind = CollisionShape::Kind;

Bounds BoundsOf(const std::vector<Vec3>& points) {
    if (points.empty()) throw std::invalid_argument("a convex collider needs points");
    Bounds bounds;
    for (const Vec3& point : points) bounds.Include(point);
    return bounds;
}

}  // namespace

void BoxCollider::SetSize(Vec3 newSize) {
    if (std::exchange(size, newSize) != newSize) Reshape();
}

CollisionShape BoxCollider::ShapeAtScale(Vec3 scale) const { return {Kind::Box, size * scale / 2.f}; }

CollisionShape SphereCollider::ShapeAtScale(Vec3 scale) const {
    return {Kind::Sphere, Vec3(radius * std::max({scale.x, scale.y, scale.z}))};
}

void ColumnCollider::SetSize(float newRadius, float newHeight) {
    radius = newRadius;
    if (std::exchange(height, newHeight) != newHeight) Reshape();
}

CollisionShape ColumnCollider::Column(Kind kind, Vec3 scale) const {
    // Indexed by `Axis`, these turn the shape's own y axis onto x, y or z.
    static const Quat kTurnOnto[] = {Euler(0, 0, -90), kNoRotation, Euler(90, 0, 0)};
    const int along = static_cast<int>(axis);
    // For `Y` these are axes 2 and 0, so a scale of (2, 1, 3) triples the radius.
    const float across = radius * std::max(scale[(along + 1) % 3], scale[(along + 2) % 3]);
    return {
        .kind = kind, .halfSize = {across, height * scale[along] / 2, across}, .rotation = kTurnOnto[along]};
}

CollisionShape CapsuleCollider::ShapeAtScale(Vec3 scale) const {
    CollisionShape shape = Column(Kind::Capsule, scale);
    shape.halfSize.y = std::max(shape.halfSize.y, shape.halfSize.x);
    return shape;
}

CollisionShape CylinderCollider::ShapeAtScale(Vec3 scale) const { return Column(Kind::Cylinder, scale); }

ConvexCollider::ConvexCollider(const std::vector<Vec3>& points) : ConvexCollider(points, BoundsOf(points)) {}

ConvexCollider::ConvexCollider(const std::vector<Vec3>& points, const Bounds& bounds)
    : Collider(bounds.Center()), halfSize(bounds.Size() / 2.f) {
    // Flat point sets have a half size of 0 on some axis; this keeps that axis from dividing 0 by
    // 0.
    const Vec3 divisor = glm::max(halfSize, std::numeric_limits<float>::min());
    for (const Vec3& point : points) corners.push_back((point - bounds.Center()) / divisor);
}

CollisionShape ConvexCollider::ShapeAtScale(Vec3 scale) const {
    // The shape only views `corners`, so it must not outlive this collider.
    return {.kind = Kind::Hull, .halfSize = halfSize * scale, .corners = corners};
}

}  // namespace dustup
