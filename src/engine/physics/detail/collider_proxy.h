#pragma once

#include <optional>
#include <variant>

#include <btBulletCollisionCommon.h>

#include "engine/base/bounds.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"

namespace dustup {

/// The space between two shapes.
struct ShapeGap {
    float width;  ///< Negative if they overlap.
    Vec3 point;   ///< On the second shape.
    Vec3 normal;  ///< Towards the first.
};

/// A live collider as Bullet sees it. Each is an object of its own, never a part of a compound, and so keeps
/// its own layer and contacts.
class ColliderProxy {
public:
    ColliderProxy(Collider& collider, uint32_t serial);
    ColliderProxy(const ColliderProxy&) = delete;

    Collider& collider;
    const uint32_t serial;  ///< Counts up as colliders are enabled. It orders the contacts.
    btCollisionObject object;
    Bounds bounds;
    Ref<RigidBody> body;  ///< As of this step.

    /// Catches up with the collider's pose and size. It costs little when neither has changed.
    void FollowCollider();
    void BeginStep();

    ShapeGap GapTo(const ColliderProxy& other) const;
    bool Touches(const Bounds& box) const;

    /// `direction` is of unit length.
    std::optional<RayHit> Cast(Vec3 origin, float radius, Vec3 direction, float maxDistance) const;

private:
    const btConvexShape& Shape() const {
        return *static_cast<const btConvexShape*>(object.getCollisionShape());
    }
    btConvexShape& BuildShape(const CollisionShape& wanted);

    std::variant<std::monostate, btBoxShape, btSphereShape, btCapsuleShape, btCylinderShape,
                 btConvexHullShape>
        shape;
    Vec3 halfSize;
    uint32_t poseStamp = 0;
    uint32_t revision = 0;
};

}  // namespace dustup
