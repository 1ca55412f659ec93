/*
 * Turns each joint into solver rows for one step and afterwards checks what those rows had to
 * bear. ListRows finds the two ends and the rest pose and passes them to Hold, where each kind of
 * joint chooses its mix of locked turns, held point and spring. HoldPoint notes which rows are its
 * own, and AfterStep reads their impulses back, so the rows must stay as listed until the solve is
 * over and AfterStep has run.
 */
#include "engine/physics/joint.h"

#include "engine/physics/contact_listener.h"
#include "engine/physics/physics_world.h"

namespace dustup {
namespace {

constexpr float kStep = Time::kFixedStep;
constexpr Vec3 kAxes[] = {kRight, kUp, kForward};

/// The share of its error that a joint closes in a second.
constexpr float kCorrectionRate = 0.2f / kStep;

/// Ends that find themselves far apart are reeled in no faster than this.
constexpr float kFastestCorrection = 40;

}  // namespace

void Joint::ConnectTo(GameObject& frame) {
    connected = frame;
    // Should the new frame be destroyed later, the joint then goes slack instead of being held by
    // the world.
    heldByWorld = false;
    // The old pose was measured in another frame. The next step that finds both ends measures it
    // afresh.
    rest.reset();
}

void Joint::OnEnable() {
    PhysicsWorld::Get().Add(static_cast<Constraint&>(*this));
    PhysicsWorld::Get().AddJoint(*this);
}

void Joint::OnDisable() {
    PhysicsWorld::Get().Remove(static_cast<Constraint&>(*this));
    PhysicsWorld::Get().RemoveJoint(*this);
}

void Joint::ListRows(ConstraintRows& rows) {
    // Cleared before the early return, so that a slack joint ties no bodies and AfterStep reads no
    // rows left from an earlier step.
    tied = {};
    pointRowCount = 0;

    RigidBody* body = Body();
    RigidBody* connectedBody = ConnectedBody();
    const bool hasOtherEnd = heldByWorld || (connected && connected->IsActive());
    if (IsDoomed() || !body || !hasOtherEnd || body == connectedBody) return;

    const Transform frame = connected ? connected->WorldTransform() : Transform{};
    // Measured here rather than on enabling, so the pose counts from the first step in which both
    // ends are there.
    if (!rest) rest = frame.ToLocal(Owner().WorldTransform());
    tied = {body, connectedBody};
    rows.Connect(*body, connectedBody);
    Hold(rows, {*body, connectedBody, frame, frame.rotation * rest->rotation});
}

void Joint::HoldPoint(ConstraintRows& rows, const Ends& ends, Vec3 anchor,
                      const std::optional<Vec3>& connectedAnchor, Locks locks) {
    const Vec3 point = Owner().WorldTransform().ToWorld(anchor);
    const Vec3 target = ends.connectedFrame.ToWorld(connectedAnchor.value_or(rest->ToWorld(anchor)));
    const Vec3 arm = point - ends.body.CenterOfMass();
    const Vec3 connectedArm = ends.connectedBody ? target - ends.connectedBody->CenterOfMass() : kZero;
    // Multiplied by a step, the rate gives 0.2, so a fifth of the gap closes in each step unless
    // the speed limit cuts in.
    const Vec3 closing = ClampLength((target - point) * kCorrectionRate, kFastestCorrection);
    const float strength = breakForce * kStep;

    firstPointRow = rows.Count();
    for (int i = 0; i < 3; ++i) {
        const Vec3 axis = ends.restRotation * kAxes[i];
        if (locks[i])
            rows.Hard(Freedom::Slide(axis, arm, connectedArm), Dot(closing, axis), -strength, strength);
    }
    pointRowCount = rows.Count() - firstPointRow;
}

// The error is the world-space turn from the present rotation back to the one at rest, shared out
// over the locked axes.
void Joint::HoldRotation(ConstraintRows& rows, const Ends& ends, Locks locks) const {
    Vec3 error = RotationVector(ends.restRotation * Inverse(Rotation()));
    if (std::count(locks.begin(), locks.end(), false) == 1) {
        // A hinge may have turned any distance: all that matters is that its pin still points the same way.
        const Vec3 pin = kAxes[std::find(locks.begin(), locks.end(), false) - locks.begin()];
        // The cross product is square to the pin, so turning about it adds no error. With locks of
        // true, false, true the pin is the up axis.
        error = Cross(Rotation() * pin, ends.restRotation * pin);
    }

    for (int i = 0; i < 3; ++i) {
        const Vec3 axis = ends.restRotation * kAxes[i];
        if (locks[i]) rows.Hard(Freedom::Turn(axis), Dot(error, axis) * kCorrectionRate);
    }
}

// Weighs the pull on the point as a whole, leaving turns out. If breakForce * kStep is 10,
// impulses of 6 and 8 on two axes break the joint, as 36 + 64 reaches 100, though neither row is
// at its own limit. An infinite breakForce is never reached by finite impulses.
void Joint::AfterStep(const ConstraintRows& solved) {
    float squaredImpulse = 0;
    for (int i = 0; i < pointRowCount; ++i) squaredImpulse += Square(solved.ImpulseOf(firstPointRow + i));
    if (pointRowCount == 0 || IsDoomed() || squaredImpulse < Square(breakForce * kStep)) return;

    Destroy();
    ContactListener::TellAll(Owner(), [](ContactListener& listener) { listener.OnJointBreak(); });
}

void FixedJoint::Hold(ConstraintRows& rows, const Ends& ends) {
    // Holding the body by its center of mass makes its arm zero, so the point rows move it without
    // turning it.
    const Vec3 center = Owner().WorldTransform().ToLocal(ends.body.CenterOfMass());
    HoldRotation(rows, ends, ConfigurableJoint::kLocked);
    HoldPoint(rows, ends, center, std::nullopt, ConfigurableJoint::kLocked);
}

void ConfigurableJoint::Hold(ConstraintRows& rows, const Ends& ends) {
    if (driveFrequency > 0) Drive(rows, ends);
    HoldRotation(rows, ends, angularMotion);
    HoldPoint(rows, ends, anchor, connectedAnchor, linearMotion);
}

void ConfigurableJoint::Drive(ConstraintRows& rows, const Ends& ends) const {
    const Quat target = targetRotation ? ends.connectedFrame.rotation * *targetRotation : ends.restRotation;
    const Vec3 error = RotationVector(target * Inverse(Rotation()));

    const Vec3 moments = ends.body.Inertia();
    const Vec3 arm = Owner().WorldTransform().ToWorld(anchor) - ends.body.CenterOfMass();
    // The mean moment about the center, plus what the distance to the anchor adds, as the body
    // swings about the anchor.
    const float inertia = (moments.x + moments.y + moments.z) / 3 + ends.body.Mass() * LengthSquared(arm);
    // Both terms grow with inertia, which keeps the swing the same for light and heavy bodies. An
    // inertia of 2, a frequency of 10 and a damping of 0.5 give a stiffness of 200 and a damping
    // of 20.
    const RowSpring spring{inertia * Square(driveFrequency), 2 * driveDamping * inertia * driveFrequency};

    for (int i = 0; i < 3; ++i) {
        const Vec3 axis = ends.restRotation * kAxes[i];
        // Locked axes are left to HoldRotation, so no axis gets both a spring and a hard row.
        if (!angularMotion[i]) rows.Soft(Freedom::Turn(axis), spring, Dot(error, axis));
    }
}

}  // namespace dustup
