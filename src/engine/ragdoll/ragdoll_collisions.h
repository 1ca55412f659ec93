#pragma once

#include "engine/physics/collider.h"

namespace dustup {

class RagdollRig;
struct Muscle;

/// What a ragdoll's parts bump into, beyond what layers can say. It goes beside an assembled `RagdollRig`.
///
/// - Its own parts pass through each other, except that a fallen body's hands come to rest on its trunk.
/// - Its arms pass through other arms, or every blow would be a blow to both sides.
/// - What it holds passes through it. What another holds meets its trunk alone, and only while it stands: one
///   swing would otherwise rattle along a dozen parts.
/// - Carried by another ragdoll, only its chest and head meet the carrier's trunk: a limb would be trapped,
///   and squeezed hips would snap the joint. Let go, it clears the carrier before they can touch again: the
///   two meet only once no part of one is within reach of a part of the other, or the solver would shove
///   them apart, and a body let go against a wall would be pushed up it.
/// - Its controller is stopped by the world and by other controllers, and leaves loose things to the parts.
class RagdollCollisions : public CollisionGroup {
public:
    RagdollCollisions(RagdollRig& rig, Collider& controller) : rig(rig), controller(controller) {}

    bool Collides(const Collider& member, const Collider& other) const override;

    void OnCreate() override;
    void FixedUpdate() override;

private:
    bool MeetsOwn(const Muscle& part, const Muscle& other) const;
    bool MeetsCarrier(const Muscle& part, const Muscle& other) const;
    bool MeetsThing(const Muscle& part, const Collider& other) const;
    bool StopsController(const Collider& other) const;
    bool IsClearOf(const RagdollCollisions& other) const;

    Ref<RagdollRig> rig;
    Ref<Collider> controller;
    Ref<RagdollCollisions> carrier;
    float timeSinceCarried = 0;
};

}  // namespace dustup
