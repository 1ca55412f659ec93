#pragma once

#include "engine/physics/contact_listener.h"
#include "engine/scene/component.h"
#include "game/presentation/sound/sound_source.h"

namespace dustup {

class Brain;
class RagdollPuppet;

/// A fighter's senses, beside its `Brain`: who stands in its punch zone, what it has fallen into, and whom
/// its carried body slams.
class CharacterTriggers : public Component, public ContactListener, public ISoundSource {
public:
    bool OnPlayerEvent = false;  ///< This is the player's.
    bool DisabledTriggers = false;

    Ref<Brain> myBrain;
    Ref<Brain> otherBrain;                  ///< Whom the grab sensor is looking at.
    RefList<RagdollPuppet> puppetsInSight;  ///< The fighters in the punch zone, in order of arrival.
    float timeSinceLastGrab = 0;

    /// Counts the grab interval from a release.
    Routine Timer();
    void ResetTimer();

    void ManualPuppetRemove(const RagdollPuppet& puppet);

    void SubscribeToSoundManager() override;

    void OnCreate() override;
    void OnStart() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override;
    /// Slides a fighter off another's head, where neither could reach the other.
    void OnCollisionStay(const Collision& collision) override;

private:
    bool TargetInSight() const;
    void FallInto(const Collider& deathVolume);
    void Slam(Brain& victim, const Collision& collision);
};

}  // namespace dustup
