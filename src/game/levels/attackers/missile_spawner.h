#pragma once

#include "engine/graphics/particles/particle_effect.h"
#include "engine/physics/contact_listener.h"
#include "game/core/singleton.h"
#include "game/levels/attackers/drop_area.h"
#include "game/levels/attackers/object_queue.h"

namespace dustup {

/// Rains its children, the fireballs, on random points of its area. Each flies the way that it is built
/// facing.
class FireballSpawner : public QuarnUtility::Singleton<FireballSpawner>, public DropArea {
public:
    Ref<ParticleEffect> warningShadowVfx;
    Ref<ParticleEffect> explosionVfx;  ///< It carries an audio source.

    Vec3 lastShootPoint;

    /// Sends one, and the next a few seconds later. An empty pool ends that chain.
    void SpawnFireBall();
    Vec3 GetRandomHitPoint() const { return RandomPointBetween(minZ, maxZ); }
    void EnqueueBackBall(GameObject& fireBall, Vec3 hitPosition);

    void OnCreate() override;
    void OnStart() override;

private:
    ObjectQueue fireBalls;
};

/// It needs a trigger on a kinematic body, and bursts on whatever that touches.
class StrongholdFireball : public Component, public ContactListener {
public:
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
};

/// Sends rockets across the map, from its own place towards -z.
class RocketSpawner : public QuarnUtility::Singleton<RocketSpawner> {
public:
    static constexpr int kSpread = 30;  ///< To either side, in its own space.

    Prefab rocketPrefab;
    Ref<ParticleEffect> rocketExplosion;  ///< It carries an audio source.

    void SpawnRocket();
    void EnqueueBackRocket(GameObject& rocket, Vec3 position);

    void OnCreate() override;
    void OnStart() override;

private:
    ObjectQueue rocketQueue;
};

/// Flies level until it is over the ground, then dives. It bursts when the particles on its object hit
/// something.
class WWRocket : public Component, public ParticleCollisionListener {
public:
    float speed = 10;

    void Update() override;
    void OnParticleCollision(GameObject& other) override;
};

}  // namespace dustup
