#pragma once

#include "engine/scene/component.h"

namespace dustup {

class Brain;
class CharacterGrab;
class RigidBody;

/// Something that a fist can take and swing. Its object needs a body and a `GrabbableObject`.
class MonsterProp : public Component {
public:
    Vec3 weaponAnhcor = kZero;  ///< Where the fist holds it, in its own space.
    bool Throwable = false;     ///< It pops up when it is let go of.

    // Its holder, or the last one.
    Ref<Brain> MyBrain;
    Ref<CharacterGrab> character;
    bool OnPlayerAttack = false;

    /// True while a fist holds it.
    bool CanHit() const { return canHit; }
    void SetCanHit(bool held);

    virtual void GetPickedUp();

    /// Takes it out of play, in a puff.
    virtual void DestroyWeapon();

    void OnCreate() override;
    void Update() override;

protected:
    Ref<RigidBody> rb;
    float grabbableAgainDelay = 0.25f;

private:
    Routine PauseGrabbing();

    bool canHit = false;
};

}  // namespace dustup
