#pragma once

#include "engine/animation/skeleton.h"
#include "engine/ragdoll/muscle.h"

// The constraint rows of one body part for one physics step. Springs are given by their natural frequency, in
// radians a second, and scaled by what they move, so a ragdoll behaves alike at any mass.

namespace dustup {

class ConstraintRows;

/// Where the animation wants a body part in this step.
struct MuscleTarget {
    Vec3 position = kZero;  ///< These three are in the world.
    Quat rotation = kNoRotation;
    Vec3 velocity = kZero;
    Quat bend = kNoRotation;  ///< These two are relative to its parent.
    Vec3 bendVelocity = kZero;
};

/// Pulls a body to its target's place.
void ListPinRows(ConstraintRows& rows, RigidBody& body, const MuscleTarget& target, float frequency);

/// Turns the root body, and with it `inertia` of the ragdoll, to its target's rotation.
void ListUprightRows(ConstraintRows& rows, RigidBody& body, const MuscleTarget& target, float inertia,
                     float frequency);

/// Turns a body against its parent, swinging a limb of `inertia`.
void ListMuscleRows(ConstraintRows& rows, const Muscle& muscle, RigidBody& parent, const MuscleTarget& target,
                    float inertia, float frequency);

/// Keeps a body hinged to its parent and within its range.
void ListJointRows(ConstraintRows& rows, const Muscle& muscle, RigidBody& parent, const Skeleton& skeleton);

}  // namespace dustup
