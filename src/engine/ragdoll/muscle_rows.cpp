#include "engine/ragdoll/muscle_rows.h"

#include "engine/physics/constraint.h"
#include "engine/physics/rigid_body.h"

namespace dustup {
namespace {

constexpr float kStep = Time::kFixedStep;
constexpr Vec3 kAxes[] = {kRight, kUp, kForward};

// Damping, as a multiple of what is moved times the frequency. 2 would be critical.
constexpr float kPinDamping = 1.6f;
constexpr float kMuscleDamping = 0.7f;

constexpr float kFastestPin = 30;
constexpr float kHardestPinAcceleration = 2500;

/// The shares of an error that one step mends.
constexpr float kGapCorrection = 0.5f;
constexpr float kAngleCorrection = 0.2f;
/// Radians. A limit further off than this cannot be reached in one step, and needs no row.
constexpr float kLimitMargin = 0.25f;

/// The axis to spin about so that only the component along `axis` of the rotation vector `bend` changes.
Vec3 SpinAxisFor(Vec3 axis, Vec3 bend) {
    const float angle = Length(bend);
    const float curvature =
        angle < 0.01f ? 1.f / 12 : 1 / Square(angle) - 1 / (2 * angle * std::tan(angle / 2));
    return axis + 0.5f * Cross(bend, axis) + curvature * Cross(bend, Cross(bend, axis));
}

/// `toMin` and `toMax` are the turns from the present angle to the two ends of the range.
void ListLimitRow(ConstraintRows& rows, Vec3 axis, float toMin, float toMax) {
    if (toMin == toMax) {
        rows.Hard(Freedom::Turn(axis), toMin * kAngleCorrection / kStep);
    } else if (toMin > -kLimitMargin && -toMin < toMax) {
        rows.Hard(Freedom::Turn(axis), toMin * (toMin > 0 ? kAngleCorrection : 1) / kStep, 0, kInfinity);
    } else if (toMax < kLimitMargin) {
        rows.Hard(Freedom::Turn(axis), toMax * (toMax < 0 ? kAngleCorrection : 1) / kStep, -kInfinity, 0);
    }
}

}  // namespace

void ListPinRows(ConstraintRows& rows, RigidBody& body, const MuscleTarget& target, float frequency) {
    const float stiffness = body.Mass() * Square(frequency);
    const float damping = body.Mass() * frequency * kPinDamping;

    // The spring's pull and the target's own motion make one wish, which must not outrun the speed limit.
    const float resistance = damping + kStep * stiffness;
    const Vec3 pull = stiffness * (target.position - body.Position()) + damping * target.velocity;
    const Vec3 error = ClampLength(pull / resistance, kFastestPin) * (resistance / stiffness);

    rows.Connect(body);
    for (const Vec3& axis : kAxes) {
        rows.Soft(Freedom::Slide(axis), {stiffness, damping, body.Mass() * kHardestPinAcceleration},
                  Dot(error, axis));
    }
}

void ListUprightRows(ConstraintRows& rows, RigidBody& body, const MuscleTarget& target, float inertia,
                     float frequency) {
    const Vec3 error = RotationVector(target.rotation * Inverse(body.Rotation()));
    rows.Connect(body);
    for (const Vec3& axis : kAxes) {
        rows.Soft(Freedom::Turn(axis), {inertia * Square(frequency), inertia * frequency * kPinDamping},
                  Dot(error, axis));
    }
}

void ListMuscleRows(ConstraintRows& rows, const Muscle& muscle, RigidBody& parent, const MuscleTarget& target,
                    float inertia, float frequency) {
    const Quat bend = Inverse(parent.Rotation()) * muscle.body->Rotation();
    const Vec3 error = RotationVector(target.bend * Inverse(bend));

    const float damping = inertia * frequency * kMuscleDamping;

    rows.Connect(*muscle.body, &parent);
    for (int i = 0; i < 3; ++i) {
        if (muscle.minAngles[i] == muscle.maxAngles[i]) continue;
        const Vec3 axis = parent.Rotation() * kAxes[i];
        rows.Soft(Freedom::Turn(axis), {inertia * Square(frequency), damping}, error[i],
                  target.bendVelocity[i]);
    }
}

void ListJointRows(ConstraintRows& rows, const Muscle& muscle, RigidBody& parent, const Skeleton& skeleton) {
    RigidBody& body = *muscle.body;
    const Vec3 bend = RotationVector(Inverse(parent.Rotation()) * body.Rotation());

    rows.Connect(body, &parent);
    for (int i = 0; i < 3; ++i) {
        ListLimitRow(rows, parent.Rotation() * SpinAxisFor(kAxes[i], bend),
                     Radians(muscle.minAngles[i]) - bend[i], Radians(muscle.maxAngles[i]) - bend[i]);
    }

    const Skeleton::Link& link = skeleton.links[muscle.bone];
    rows.Pivot(body.Position() + body.Rotation() * (link.joint - link.center),
               parent.Position() + parent.Rotation() * (link.joint - skeleton.links[link.parent].center),
               kGapCorrection);
}

}  // namespace dustup
