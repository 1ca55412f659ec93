/*
 * Lets a prop from the room be carried and swung, and breaks it on a hard collision with something
 * solid enough. Breaking is locked until shortly after a pick-up: `GetPickedUp` closes
 * `canBeDestroyed` and a delayed call opens it again. `DestroyWeapon` checks that lock, so it also
 * holds for calls that do not come from a collision.
 */
#include "game/economy/room/grabbable_room_item.h"

#include "engine/physics/rigid_body.h"
#include "game/core/physics_layer.h"
#include "game/economy/room/room_dummy_target.h"
#include "game/economy/room/room_manager.h"
#include "game/fighters/brain/brain.h"
#include "game/fighters/combat/grabbable_object.h"
#include "game/presentation/effects/vfx_manager.h"

namespace dustup {
namespace {

constexpr float kMass = 20;
/// Seconds in which the knocks of being picked up cannot break it.
constexpr float kPickUpGrace = 0.45f;

bool BreaksThings(const GameObject& other) {
    const PhysicsLayer& layers = PhysicsLayer::Instance();
    const int layer = other.Layer();
    // On the player layer only the training dummy's collider counts, so striking another object
    // there does not break the item.
    if (layer == layers.Player) return other.Get<RoomDummyTargetCollision>() != nullptr;
    return layer == layers.Ground || layer == layers.Prop || layer == layers.Destructible ||
           layer == layers.Default;
}

}  // namespace

void GrabbableRoomItem::OnCreate() {
    MonsterProp::OnCreate();
    rb->SetMass(kMass);
    Require<GrabbableObject>().Type = Grabbable::Light;
    grabbableAgainDelay = 0;
    startPos = Position();
    startRotation = Rotation();
}

void GrabbableRoomItem::OnStart() {
    Owner().SetLayer(PhysicsLayer::Instance().Prop);
    // The search includes the item's own body, so the item too leaves its decoration and moves
    // freely.
    for (const RigidBody* body : Owner().GetAllInChildren<RigidBody>()) body->Owner().SetParent(nullptr);
}

void GrabbableRoomItem::OnCollisionEnter(const Collision& collision) {
    if (Destroyed) return;

    VfxManager::Instance().PlayRoomYellowHit(collision.point);
    if (!RoomManager::Instance->IsHard(collision) || !BreaksThings(collision.other.Owner())) return;

    if (CanHit()) MyBrain->Throw();
    DestroyWeapon();
}

void GrabbableRoomItem::DestroyWeapon() {
    if (!canBeDestroyed || Destroyed) return;

    ReportBroken();
    Burst(Owner());
    MonsterProp::DestroyWeapon();
}

void GrabbableRoomItem::GetPickedUp() {
    MonsterProp::GetPickedUp();
    canBeDestroyed = false;
    // Drops the call of an earlier pick-up. If the item is taken at 0 s and again at 0.3 s, that
    // call would end the grace at 0.45 s, but it now lasts until 0.75 s.
    CancelCalls();
    CallAfter(kPickUpGrace, &GrabbableRoomItem::MakeDestroyableWithDelay);
}

void GrabbableRoomItem::Respawn() {
    rb->Stop();
    Destroyed = false;
    Owner().SetPosition(startPos);
    Owner().SetRotation(startRotation);
    Require<GrabbableObject>().Type = Grabbable::Light;
}

void RoomDebugger::OnCollisionEnter(const Collision& collision) {
    if (auto* prop = collision.other.Get<MonsterProp>()) prop->SetCanHit(false);
}

}  // namespace dustup
