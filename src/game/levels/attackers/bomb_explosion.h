#pragma once

#include "engine/physics/contact_listener.h"

namespace dustup {

class ParticleEffect;

/// The fuse of a bomb, which is also a prop. Picking it up lights it. However the bomb leaves play, it goes
/// back to its spawner.
class BombExplosion : public Component {
public:
    Ref<ParticleEffect> bombFuseVfx;
    Ref<ParticleEffect> radiusIndicatorVfx;

    bool activated = false;  ///< The fuse burns.

    void ActivateBomb();
    void Explode();

    void FixedUpdate() override;
    void OnDisable() override;

private:
    Routine Blink();
    void SetGlow(float intensity);

    /// It only ever shortens, so a bomb that is used again blinks fast from the start.
    float _currentBlinkIntervalTime = 1;
};

/// The one blast volume of a scene. It tosses every fighter inside it.
class BombEffectTrigger : public Component, public ContactListener {
public:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace dustup
