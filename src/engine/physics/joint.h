#pragma once

#include <array>
#include <optional>

#include "engine/physics/constraint.h"
#include "engine/physics/rigid_body.h"

namespace dustup {

/// Ties the body that carries its object to another, or to the world. The two bodies do not collide.
/// Its rest pose is the one it finds in its first step. It hangs slack while either end is gone or inactive.
class Joint : public Component, private Constraint {
public:
    static constexpr int kCreateOrder = kEngineOrder;

    /// A pull of this much destroys it, and the listeners on its object hear `OnJointBreak`.
    float breakForce = kInfinity;

    /// The other end is the body that carries `frame`, and the connected anchor is in `frame`'s space.
    void ConnectTo(GameObject& frame);
    void ConnectTo(RigidBody& body) { ConnectTo(body.Owner()); }

    RigidBody* Body() const { return RigidBody::Carrying(Owner()); }
    RigidBody* ConnectedBody() const { return connected ? RigidBody::Carrying(*connected) : nullptr; }

    /// Whether it held these two bodies together, either way round, in the latest step.
    bool Ties(const RigidBody* a, const RigidBody* b) const {
        return a && b && (tied == std::array{a, b} || tied == std::array{b, a});
    }

    void OnEnable() override;
    void OnDisable() override;

protected:
    /// Which of the joint's own x, y and z axes are held.
    using Locks = std::array<bool, 3>;

    /// The two ends in this step, in world space.
    struct Ends {
        RigidBody& body;
        RigidBody* connectedBody;
        Transform connectedFrame;
        Quat restRotation;  ///< The one that its object would have if the joint had not turned.
    };

    virtual void Hold(ConstraintRows& rows, const Ends& ends) = 0;

    /// With no `connectedAnchor`, the anchor is held where it was at rest.
    void HoldPoint(ConstraintRows& rows, const Ends& ends, Vec3 anchor,
                   const std::optional<Vec3>& connectedAnchor, Locks locks);
    void HoldRotation(ConstraintRows& rows, const Ends& ends, Locks locks) const;

private:
    void ListRows(ConstraintRows& rows) override;
    void AfterStep(const ConstraintRows& solved) override;

    Ref<GameObject> connected;
    bool heldByWorld = true;
    std::optional<Transform> rest;  ///< Its object's pose in the connected frame.

    // In this step.
    std::array<const RigidBody*, 2> tied{};
    int firstPointRow = 0;
    int pointRowCount = 0;
};

/// Holds two bodies together as they are.
class FixedJoint : public Joint {
private:
    void Hold(ConstraintRows& rows, const Ends& ends) override;
};

/// A ball joint until told otherwise: lock two turns for a hinge, or free one motion for a slider.
class ConfigurableJoint : public Joint {
public:
    static constexpr Locks kLocked{true, true, true};
    static constexpr Locks kFree{false, false, false};

    Locks linearMotion = kLocked;
    Locks angularMotion = kFree;

    Vec3 anchor;                          ///< In its object's space.
    std::optional<Vec3> connectedAnchor;  ///< With none, the anchor stays where it was at rest.

    /// A spring on the free turns. It swings at this many radians a second whatever the mass; 0 is no spring.
    float driveFrequency = 0;
    float driveDamping = 0.5f;           ///< 1 just stops it from overshooting.
    std::optional<Quat> targetRotation;  ///< In the connected frame. With none, the rest pose.

private:
    void Hold(ConstraintRows& rows, const Ends& ends) override;
    void Drive(ConstraintRows& rows, const Ends& ends) const;
};

}  // namespace dustup
