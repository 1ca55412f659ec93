#pragma once

#include <vector>

#include "engine/base/bounds.h"
#include "engine/physics/collider.h"

// Sizes are in the object's space and grow with its scale. What is round takes the greatest scale across it.

namespace dustup {

enum class Axis { X, Y, Z };

class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vec3 size = kOne, Vec3 center = kZero) : Collider(center), size(size) {}

    Vec3 Size() const { return size; }
    void SetSize(Vec3 newSize);

private:
    CollisionShape ShapeAtScale(Vec3 scale) const override;

    Vec3 size;
};

class SphereCollider : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f, Vec3 center = kZero) : Collider(center), radius(radius) {}

    float Radius() const { return radius; }

private:
    CollisionShape ShapeAtScale(Vec3 scale) const override;

    float radius;
};

/// What capsules and cylinders share. The height is from end to end.
class ColumnCollider : public Collider {
public:
    ColumnCollider(float radius, float height, Vec3 center = kZero, Axis axis = Axis::Y)
        : Collider(center), radius(radius), height(height), axis(axis) {}

    float Radius() const { return radius; }
    float Height() const { return height; }
    void SetSize(float newRadius, float newHeight);

protected:
    CollisionShape Column(CollisionShape::Kind kind, Vec3 scale) const;

private:
    float radius;
    float height;
    Axis axis;
};

class CapsuleCollider : public ColumnCollider {
public:
    using ColumnCollider::ColumnCollider;

private:
    CollisionShape ShapeAtScale(Vec3 scale) const override;
};

class CylinderCollider : public ColumnCollider {
public:
    using ColumnCollider::ColumnCollider;

private:
    CollisionShape ShapeAtScale(Vec3 scale) const override;
};

/// The hull around some points. Every test visits them all, so keep them to a few dozen.
class ConvexCollider : public Collider {
public:
    explicit ConvexCollider(const std::vector<Vec3>& points);

private:
    ConvexCollider(const std::vector<Vec3>& points, const Bounds& bounds);
    CollisionShape ShapeAtScale(Vec3 scale) const override;

    Vec3 halfSize;
    std::vector<Vec3> corners;  ///< As fractions of `halfSize`.
};

}  // namespace dustup
