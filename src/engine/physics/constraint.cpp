/*
 * Turns springs and pivots into the velocity rows that the solver works on. Both act on the link
 * opened last, so `Connect` must come before them. Rows and links are cleared together, because
 * links refer to rows by index.
 */
#include "engine/physics/constraint.h"

#include "engine/physics/rigid_body.h"

namespace dustup {
namespace {

constexpr float kStep = Time::kFixedStep;

}  // namespace

void ConstraintRows::Soft(const Freedom& freedom, const RowSpring& spring, float error, float velocity) {
    // The spring's force is taken at the end of the step, which is what keeps it stable.
    const float resistance = spring.damping + kStep * spring.stiffness;
    if (resistance <= 0) return;

    const float maxImpulse = spring.maxForce * kStep;
    // With resistance R and step h, the impulse is h * R * (target velocity - actual velocity),
    // hence a compliance of 1 / (h * R).
    Add({freedom, (spring.stiffness * error + spring.damping * velocity) / resistance,
         1 / (kStep * resistance), -maxImpulse, maxImpulse});
}

void ConstraintRows::Pivot(Vec3 pointOnA, Vec3 pointOnB, float correction) {
    const Link& link = links.back();
    const Vec3 armA = pointOnA - link.a->CenterOfMass();
    const Vec3 armB = link.b ? pointOnB - link.b->CenterOfMass() : kZero;
    // A correction of 1 asks for the speed that closes the whole gap in one step.
    const Vec3 closing = (pointOnB - pointOnA) * (correction / kStep);
    for (const Vec3& axis : {kRight, kUp, kForward})
        Hard(Freedom::Slide(axis, armA, armB), Dot(closing, axis));
}

void ConstraintRows::Clear() {
    rows.clear();
    links.clear();
}

}  // namespace dustup
