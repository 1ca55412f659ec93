/*
 * Hangs one weapon at a time from the current hand by a joint. JointWeapon does the whole
 * handover: it parks the weapon that hangs, brings the new one to the hand, joints it and lets
 * physics move it. A switch of body reaches it through SkinApplier's GenderSwitched event, which
 * changes the hand and joints the same weapon anew.
 */
#include "game/economy/shop/weapon_preview.h"

#include "engine/physics/colliders.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"
#include "game/core/physics_layer.h"
#include "game/core/save/global_data.h"
#include "game/core/save/save_data.h"
#include "game/economy/skins/skin_applier.h"
#include "game/fighters/combat/light_object_physics.h"

namespace dustup {
namespace {

constexpr float kDanglingMass = 0.1f;
constexpr Vec3 kPalm{-0.5f, 0, 0};  ///< From the wrist.
/// Long enough for it to have swung clear of the body.
constexpr float kColliderDelay = 1;

}  // namespace

void WeaponPreview::OnCreate() {
    Singleton::OnCreate();
    currentHandRigidbody = male_hand_rigidBody;
    weapons = Owner().GetAllInChildren<LightObjectPhysics>();
    SkinApplier::Instance().GenderSwitched.Subscribe(this, &WeaponPreview::OnGenderSwitch);
    if (!manualPreview) PreviewClaimWeapon(SaveData::Instance().GetCurrentWeapon());
}

void WeaponPreview::PreviewWeapon(int id) {
    // For a female skin this switches the body first, so that the event has already changed the
    // hand when the weapon is hung.
    if (GlobalData::instance->IsSkinFemale(SaveData::Instance().GetCurrentSkin()))
        SkinApplier::Instance().FixFemaleSkinDependencies();
    PreviewClaimWeapon(id);
}

void WeaponPreview::PreviewClaimWeapon(int id) {
    for (LightObjectPhysics* weapon : weapons) {
        if (weapon->id == id) return JointWeapon(*weapon, false);
    }
}

void WeaponPreview::PrepareGenderSwitch(bool female) {
    currentHandRigidbody = female ? female_hand_rigidbody : male_hand_rigidBody;
}

void WeaponPreview::OnGenderSwitch(bool female) {
    const RigidBody* before = currentHandRigidbody;
    PrepareGenderSwitch(female);
    // The event may repeat a body that is already shown; then the hand is the same and the weapon
    // is left swinging.
    if (currentHandRigidbody != before && currentWpn) JointWeapon(*currentWpn, true);
}

void WeaponPreview::JointWeapon(LightObjectPhysics& wpn, bool OnGenderSwitch) {
    if (currentWpn == &wpn && !OnGenderSwitch) return;
    // Cancels a pending EnableColliders, which would otherwise switch the previous weapon's
    // collider on after it was parked.
    StopAllRoutines();
    ParkCurrentWeapon();

    GameObject& object = wpn.Owner();
    currentWpn = wpn;
    // Read after parking: if the same weapon changes hands, parking has just restored its handover
    // rotation, and reading earlier would store a swung one.
    handOverRotation = object.Rotation();
    wpn.SetEnabled(false);
    object.Require<Collider>().SetEnabled(false);
    object.SetLayer(PhysicsLayer::Instance().MuscleCollision);
    // Moves the weapon by the gap between its anchor and the hand. With the anchor at (0, 20, 0)
    // the shift is (-14.2, 5, -120).
    object.Translate(spnPos - object.WorldTransform().ToWorld(wpn.weaponAnhcor));

    joint = object.Add<ConfigurableJoint>();
    joint->ConnectTo(currentHandRigidbody->Owner().Child(0));
    joint->anchor = wpn.weaponAnhcor;
    joint->connectedAnchor = kPalm;

    auto& body = object.Require<RigidBody>();
    body.SetMass(kDanglingMass);
    body.SetKinematic(false);
    body.Stop();
    StartRoutine(EnableColliders(object));
}

void WeaponPreview::ParkCurrentWeapon() {
    if (!currentWpn) return;
    joint->SetEnabled(false);
    joint->Destroy();
    // Kinematic again, so that gravity does not pull it away from where it is parked.
    currentWpn->Require<RigidBody>().SetKinematic(true);
    currentWpn->Owner().SetPosition(farPos);
    currentWpn->Owner().SetRotation(handOverRotation);
}

Routine WeaponPreview::EnableColliders(Ref<GameObject> wpn) {
    co_await Seconds(kColliderDelay);
    wpn->Require<Collider>().SetEnabled(true);
}

}  // namespace dustup
