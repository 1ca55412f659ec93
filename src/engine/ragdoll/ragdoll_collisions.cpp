#include "engine/ragdoll/ragdoll_collisions.h"

#include "engine/physics/joint.h"
#include "engine/ragdoll/ragdoll_rig.h"

namespace dustup {
namespace {

constexpr int kControllerPart = -1;
constexpr float kTimeToClearCarrier = 0.3f;

}  // namespace

bool RagdollCollisions::Collides(const Collider& member, const Collider& other) const {
    if (other.isTrigger) return true;
    if (member.part == kControllerPart) return StopsController(other);
    if (other.part == kControllerPart) return false;

    const Muscle& part = rig->MuscleAt(member.part);
    if (other.group == this) return MeetsOwn(part, rig->MuscleAt(other.part));
    if (carrier && other.group == carrier) return MeetsCarrier(part, carrier->rig->MuscleAt(other.part));
    return true;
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
    if (const RigidBody* hand = tether ? tether->ConnectedBody() : nullptr) {
        carrier = hand->Owner().GetInParents<RagdollCollisions>();
        timeSinceCarried = 0;
    } else {
        timeSinceCarried += Time::Delta();
        if (timeSinceCarried > kTimeToClearCarrier) carrier = nullptr;
    }
}

bool RagdollCollisions::MeetsOwn(const Muscle& part, const Muscle& other) const {
    const bool handOnTrunk = (part.role == MuscleRole::Hand && other.IsTrunk()) ||
                             (other.role == MuscleRole::Hand && part.IsTrunk());
    return handOnTrunk && rig->IsLimp() && !carrier;
}

bool RagdollCollisions::MeetsCarrier(const Muscle& part, const Muscle& other) const {
    return timeSinceCarried == 0 && part.IsTrunk() && part.role != MuscleRole::Hips && other.IsTrunk();
}

bool RagdollCollisions::StopsController(const Collider& other) const {
    if (other.group) return other.part == kControllerPart;
    const RigidBody* body = other.Body();
    return !body || body->IsKinematic() || body->Mass() >= controller->Body()->Mass();
}

}  // namespace dustup
