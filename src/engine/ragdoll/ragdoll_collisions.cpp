/*
 * Decides, pair by pair, whether a ragdoll's part or its controller may touch another collider.
 * OnCreate marks the colliders with their group and an index, and Collides reads those marks back
 * to find the muscle or the ragdoll behind each one. FixedUpdate keeps what the carrying rules
 * depend on: who carries this ragdoll, and how long ago it was let go.
 */
#include "engine/ragdoll/ragdoll_collisions.h"

#include "engine/physics/colliders.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics_world.h"
#include "engine/ragdoll/ragdoll_rig.h"

namespace dustup {
namespace {

// Muscle indices start at 0, so this is never one of them. Collides has to rule it out before it
// calls MuscleAt.
constexpr int kControllerPart = -1;
constexpr float kTimeToClearCarrier = 0.3f;

RagdollCollisions* RagdollAtFarEnd(const Joint& joint) {
    const RigidBody* body = joint.ConnectedBody();
    return body ? body->Owner().GetInParents<RagdollCollisions>() : nullptr;
}

// The held thing must be the joint's own body, and the holder its connected one. The first joint
// found on the body decides, even if no ragdoll is at its far end.
const RagdollCollisions* HolderOf(const RigidBody* body) {
    if (!body) return nullptr;
    for (const Joint* joint : PhysicsWorld::Get().Joints()) {
        if (joint->Body() == body) return RagdollAtFarEnd(*joint);
    }
    return nullptr;
}

/// The radius of the ball round a part, about its body's centre.
float ReachOf(const Collider& part) {
    if (const auto* column = dynamic_cast<const ColumnCollider*>(&part)) return column->Height() / 2;
    if (const auto* ball = dynamic_cast<const SphereCollider*>(&part)) return ball->Radius();
    return 0;
}

}  // namespace

bool RagdollCollisions::Collides(const Collider& member, const Collider& other) const {
    if (other.isTrigger) return true;
    if (member.part == kControllerPart) return StopsController(other);
    if (other.part == kControllerPart) return false;

    const Muscle& part = rig->MuscleAt(member.part);
    if (other.group == this) return MeetsOwn(part, rig->MuscleAt(other.part));

    const RagdollCollisions* stranger = other.group ? other.group->As<RagdollCollisions>() : nullptr;
    if (!stranger) return MeetsThing(part, other);
    const Muscle& theirs = stranger->rig->MuscleAt(other.part);
    if (stranger == carrier) return MeetsCarrier(part, theirs);
    return !part.IsArm() || !theirs.IsArm();
}

void RagdollCollisions::OnCreate() {
    controller->group = this;
    controller->part = kControllerPart;
    for (int i = 0; i < rig->MuscleCount(); ++i) {
        rig->MuscleAt(i).collider->group = this;
        rig->MuscleAt(i).collider->part = i;
    }
}

void RagdollCollisions::FixedUpdate() {
    const Joint* tether = rig->Tether();
    if (tether) {
        carrier = RagdollAtFarEnd(*tether);
        timeSinceCarried = 0;
    } else {
        timeSinceCarried += Time::Delta();
        // The carrier is remembered past the release, so that MeetsCarrier still governs the pair
        // until both the delay and the distance allow contact.
        if (carrier && timeSinceCarried > kTimeToClearCarrier && IsClearOf(*carrier)) carrier = nullptr;
    }
}

bool RagdollCollisions::MeetsOwn(const Muscle& part, const Muscle& other) const {
    const bool handOnTrunk = (part.role == MuscleRole::Hand && other.IsTrunk()) ||
                             (other.role == MuscleRole::Hand && part.IsTrunk());
    return handOnTrunk && rig->IsLimp() && !carrier;
}

bool RagdollCollisions::MeetsCarrier(const Muscle& part, const Muscle& other) const {
    // Comparing with exactly 0 works because FixedUpdate stores a plain 0 while tethered and only
    // adds to it afterwards. From the first free step on, nothing of the carrier is met.
    return timeSinceCarried == 0 && part.IsTrunk() && part.role != MuscleRole::Hips && other.IsTrunk();
}

bool RagdollCollisions::MeetsThing(const Muscle& part, const Collider& other) const {
    const RagdollCollisions* holder = HolderOf(other.Body());
    return !holder || (holder != this && part.IsTrunk() && !rig->IsLimp());
}

/// By the balls round the parts, which hold a little more than the parts themselves.
bool RagdollCollisions::IsClearOf(const RagdollCollisions& other) const {
    for (int i = 0; i < rig->MuscleCount(); ++i) {
        const Muscle& part = rig->MuscleAt(i);
        for (int j = 0; j < other.rig->MuscleCount(); ++j) {
            const Muscle& theirs = other.rig->MuscleAt(j);
            const float reach = ReachOf(*part.collider) + ReachOf(*theirs.collider);
            // A ball of radius 0.5 and a column of height 2 reach 1.5 together; at exactly that
            // distance they count as clear.
            if (Distance(part.body->Position(), theirs.body->Position()) < reach) return false;
        }
    }
    return true;
}

bool RagdollCollisions::StopsController(const Collider& other) const {
    if (other.group) return other.part == kControllerPart;
    const RigidBody* body = other.Body();
    // Equal mass is enough: a controller of 70 is stopped by a loose crate of 70, but not by one
    // of 69.
    return !body || body->IsKinematic() || body->Mass() >= controller->Body()->Mass();
}

}  // namespace dustup
