#pragma once

#include "engine/physics/contact_listener.h"

namespace dustup {

class Brain;
class ParticleEffect;
class VirtualCamera;

// The giant notices and strikes only the fighters that carry an `AiDangerDetector`.

/// The giant's ground: it notices whoever crosses the edge, either way.
class TrollDetectionArea : public Component, public ContactListener {
public:
    Ref<VirtualCamera> isometricCamera;  ///< It takes over while the player is inside.

    void OnTriggerEnter(Collider& other) override { OnCrossing(other, true); }
    void OnTriggerExit(Collider& other) override { OnCrossing(other, false); }

private:
    void OnCrossing(const Collider& other, bool inwards);
};

/// The reach of the giant above it.
class TrollHitTrigger : public Component, public ContactListener {
public:
    void OnTriggerStay(Collider& other) override;
};

/// The head of the club.
class TrollWeapon : public Component, public ContactListener {
public:
    Prefab CharacterGoo;
    Ref<ParticleEffect> explosionVfx;
    Ref<ParticleEffect> crusherVfx;

    void ActivateGoo(GameObject& goo, Brain& victim, Vec3 hitPosition);

    void OnTriggerEnter(Collider& other) override;
};

}  // namespace dustup
