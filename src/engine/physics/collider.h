#pragma once

#include <vector>

#include "engine/physics/collision_shape.h"
#include "engine/scene/component.h"

namespace dustup {

class Collider;
class RigidBody;

/// Rules on the contacts of its member colliders more finely than layers can, as a ragdoll must.
class CollisionGroup : public Component {
public:
    /// Asked in every step for each collider near a member, fellow members included. Keep it cheap.
    virtual bool Collides(const Collider& member, const Collider& other) const = 0;
};

/// A shape that is part of the nearest body at or above its object. With no body it is part of the ground,
/// and may still be moved. It is on its own object's layer. The shapes are in colliders.h.
class Collider : public Component {
public:
    static constexpr int kCreateOrder = kEngineOrder;

    /// A trigger stops nothing. It reports what overlaps it, if either of the two has a body.
    bool isTrigger = false;

    /// Whether, as a trigger, it pairs with other triggers too. Both must agree.
    bool meetsTriggers = true;

    /// A ghost is solid in every way but one: its collisions are reported, and push nothing.
    bool isGhost = false;

    float friction = 1;  ///< A contact has the product of the two.
    float bounce = 0;    ///< 0..1. A contact has the greater of the two.

    Ref<CollisionGroup> group;
    int part = 0;  ///< For the group's own use.

    /// In its object's space.
    Vec3 Center() const { return center; }
    void SetCenter(Vec3 newCenter);

    RigidBody* Body() const;

    /// Lets the two pass through each other unreported, until told otherwise.
    void Ignore(Collider& other, bool ignore = true);
    bool Ignores(const Collider& other) const;

    /// Both work while the scene sleeps.
    CollisionShape WorldShape() const;
    void AppendTriangles(std::vector<Vec3>& triangles) const { WorldShape().AppendTriangles(triangles); }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    explicit Collider(Vec3 center) : center(center) {}

    /// The shape about its own centre, on an object of that scale.
    virtual CollisionShape ShapeAtScale(Vec3 scale) const = 0;

    /// To be called after every change of size.
    void Reshape();

private:
    friend class ColliderProxy;

    Vec3 center;
    RefList<Collider> ignored;
    uint32_t revision = 0;
};

}  // namespace dustup
