#pragma once

#include "engine/scene/component.h"

namespace dustup {

class AiBrain;
class RagdollPuppet;
class RagdollRig;
class RigidBody;
class Text;

/// What acid leaves of a fighter: an upper half that crawls on for ten seconds. It has no `Brain`. Like one,
/// it sits on the animated object under the body's root.
class CharacterHalfControls : public Component {
public:
    bool PlayerCharacter = false;
    Ref<AiBrain> myAiBrain;  ///< The bot that it replaced, which dies when it does.
    Ref<Text> DeathTimer;
    float TimeToDie = 10;

    Ref<RagdollPuppet> Puppet;
    Ref<RagdollRig> MuscleRig;
    RefList<RigidBody> BodyParts;
    bool Dead = false;

    /// The half body that `part` belongs to, or null.
    static CharacterHalfControls* Of(const GameObject& part);

    void Die();
    void FallOff();
    void SetTimer(int time);

    void SetUnpin();
    void OnBeingThrown();
    void OnBalanceLose();
    void OnRegainBalance() { SetCharacterGrabbable(); }
    void SetCharacterGrabbable();

    void OnCreate() override;
    void Update() override;

private:
    float timer = 0;
};

}  // namespace dustup
