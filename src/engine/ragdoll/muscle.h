#pragma once

#include "engine/base/math.h"
#include "engine/base/ref.h"

namespace dustup {

class Collider;
class RigidBody;

/// What a body part does for the whole: which parts keep it upright, slide over the floor, or bump into a
/// carrier.
enum class MuscleRole { Hips, Chest, Head, Leg, Arm, Hand };

/// One body part of a ragdoll: it is hinged to its parent, turned towards the animated pose by its muscle,
/// and pulled to its animated place by its pin.
struct Muscle {
    int bone = 0;  ///< In the rig's skeleton.
    MuscleRole role = MuscleRole::Hips;
    Ref<RigidBody> body;  ///< Its object sits at the bone's centre.
    Ref<Collider> collider;

    /// The joint's range about each of the parent's axes, in degrees. An axis with no range is locked.
    Vec3 minAngles = kZero;
    Vec3 maxAngles = kZero;

    float pinWeight = 0;  ///< 0 hangs from its parent; 1 all but stays in its place.

    bool IsTrunk() const {
        return role == MuscleRole::Hips || role == MuscleRole::Chest || role == MuscleRole::Head;
    }
    bool IsArm() const { return role == MuscleRole::Arm || role == MuscleRole::Hand; }
    /// A hand may be far from its place in any sharp turn; these may not.
    bool KeepsBalance() const {
        return role == MuscleRole::Hips || role == MuscleRole::Chest || role == MuscleRole::Leg;
    }
};

}  // namespace dustup
