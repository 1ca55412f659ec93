#pragma once

#include "game/core/singleton.h"

namespace dustup {

class ConfigurableJoint;
class LightObjectPhysics;
class RigidBody;

/// Lets a weapon dangle from the right hand of a menu's fighter, whichever body is shown. The weapons wait
/// below its object, kinematic, each turned as it should be when it is handed over.
class WeaponPreview : public QuarnUtility::Singleton<WeaponPreview> {
public:
    /// Where a weapon appears. A scene stands its fighter so that the hand is here.
    static constexpr Vec3 spnPos{-14.2f, 25, -120};
    /// Out of sight.
    static constexpr Vec3 farPos{-14.2f, 1.7f, 800};

    Ref<RigidBody> male_hand_rigidBody;
    Ref<RigidBody> female_hand_rigidbody;  ///< `SkinApplier` hands it over when it has made her.
    bool manualPreview = false;            ///< The equipped weapon is not hung at the start.

    void OnCreate() override;

    // An id that no weapon has changes nothing.
    void PreviewWeapon(int id);
    void PreviewClaimWeapon(int id);

    /// Chooses the hand for the next weapon.
    void PrepareGenderSwitch(bool female);
    /// Also moves the one that hangs.
    void OnGenderSwitch(bool female);

    LightObjectPhysics* CurrentWeapon() const { return currentWpn; }

private:
    void JointWeapon(LightObjectPhysics& wpn, bool OnGenderSwitch);
    void ParkCurrentWeapon();
    static Routine EnableColliders(Ref<GameObject> wpn);

    RefList<LightObjectPhysics> weapons;
    Ref<LightObjectPhysics> currentWpn;
    Quat handOverRotation = kNoRotation;  ///< Of the one that hangs.
    Ref<ConfigurableJoint> joint;
    Ref<RigidBody> currentHandRigidbody;
};

}  // namespace dustup
