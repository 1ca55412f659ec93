#pragma once

#include "engine/graphics/particles/particle_effect.h"

namespace dustup {

/// Hides its object and hangs it above the player, for the scene to show later.
class IntroVfx : public Component {
public:
    void OnCreate() override;
};

/// Places confetti high above a point of the screen.
class ConfettiModifier : public Component {
public:
    Ref<GameObject> runPoint;  ///< On a canvas, so that its position is a screen point.

    void OnStart() override;
};

/// Adds a coin to the background for each particle of its object's effect that lands.
class ResultMenuVFX : public Component, public ParticleCollisionListener {
public:
    Ref<ParticleEffect> coinBackgroundVFX;

    void OnParticleCollision(GameObject&) override { coinBackgroundVFX->Emit(1); }
};

}  // namespace dustup
