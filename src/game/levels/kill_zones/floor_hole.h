#pragma once

#include "engine/physics/contact_listener.h"

namespace dustup {

class ParticleEffect;

/// A hole in the floor that smokes as a warning, then burns whoever stands on it.
class FloorHole : public Component {
public:
    Ref<ParticleEffect> smoke;
    Ref<ParticleEffect> fire;
    Ref<GameObject> deathCollider;  ///< Inactive except while the fire burns.

    void ActivateFireHole() { StartRoutine(FireSpitSequence()); }
    Routine FireSpitSequence();
};

/// The fire of a `FloorHole`.
class FloorFireDeathTrigger : public Component, public ContactListener {
public:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace dustup
