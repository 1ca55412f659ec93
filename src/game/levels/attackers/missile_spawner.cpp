/*
 * Runs two pools of missiles that return to their spawner when they hit something. A fireball is
 * placed so that its straight flight passes through a chosen point, and each launch schedules the
 * next; rockets leave on a fixed timer and steer themselves in Update. Both kinds end in Burst,
 * which plays the spawner's single explosion effect and its sound at the place of the hit, before
 * the missile is switched off and queued.
 */
#include "game/levels/attackers/missile_spawner.h"

#include "engine/physics/physics_world.h"
#include "game/core/physics_layer.h"
#include "game/levels/victims.h"
#include "game/presentation/effects/vfx_manager.h"
#include "game/presentation/sound/sound_manager.h"

namespace dustup {
namespace {

// Each delay starts a chain of its own, because SpawnFireBall schedules its own successor; so two
// chains share the pool.
constexpr float kFirstFireballs[] = {1, 2};
constexpr float kShortestFireballGap = 3;
constexpr float kLongestFireballGap = 5;
constexpr float kFireballRange = 60;
constexpr float kFireballSpeed = 50;

constexpr int kRocketCount = 10;
constexpr float kFirstRocket = 1;
constexpr float kRocketInterval = 5;
constexpr int kRocketHeights = 2;

void RouteSoundOf(const ParticleEffect& explosion) {
    SoundManager::instance->RegisterToMixer(explosion.Require<AudioSource>(), MixerGroups::SoundType::effect);
}

void Burst(ParticleEffect& explosion, Vec3 position) {
    VfxManager::Instance().ActivateBombTrigger(position);
    PlayAt(explosion, position);
    SoundManager::instance->PlayOneShot(explosion.Require<AudioSource>());
}

}  // namespace

// --- Fireballs ---

void FireballSpawner::OnCreate() {
    Singleton::OnCreate();
    fireBalls.EnqueueChildren(Owner());
}

void FireballSpawner::OnStart() {
    RouteSoundOf(*explosionVfx);
    for (const float delay : kFirstFireballs) CallAfter(delay, &FireballSpawner::SpawnFireBall);
}

void FireballSpawner::SpawnFireBall() {
    GameObject* fireBall = fireBalls.Dequeue();
    if (!fireBall) return;

    lastShootPoint = GetRandomHitPoint();
    // Backs off 60 units against the ball's facing, so that flying forward takes it through the
    // point. At 50 units a second it gets there after 1.2 seconds, which is the warning that the
    // shadow gives.
    fireBall->SetPosition(lastShootPoint - fireBall->Forward() * kFireballRange);
    fireBall->SetActive(true);
    PlayAt(*warningShadowVfx, lastShootPoint);
    CallAfter(GameRandom().Range(kShortestFireballGap, kLongestFireballGap), &FireballSpawner::SpawnFireBall);
}

void FireballSpawner::EnqueueBackBall(GameObject& fireBall, Vec3 hitPosition) {
    Burst(*explosionVfx, hitPosition);
    fireBalls.Enqueue(fireBall);
}

void StrongholdFireball::Update() { Owner().Translate(Owner().Forward() * kFireballSpeed * Time::Delta()); }

void StrongholdFireball::OnTriggerEnter(Collider&) {
    // The trigger reports a collider but no contact point, so the ball's own position stands in
    // for it.
    FireballSpawner::Instance().EnqueueBackBall(Owner(), Position());
}

// --- Rockets ---

void RocketSpawner::OnCreate() {
    Singleton::OnCreate();
    for (int i = 0; i < kRocketCount; ++i) {
        // Spawned inactive, so that no rocket flies before SpawnRocket has placed it.
        GameObject& rocket = Owner().SpawnChild(rocketPrefab, {.active = false});
        rocket.SetRotation(kNoRotation);
        rocketQueue.Enqueue(rocket);
    }
}

void RocketSpawner::OnStart() {
    RouteSoundOf(*rocketExplosion);
    CallRepeatedly(kFirstRocket, kRocketInterval, &RocketSpawner::SpawnRocket);
}

void RocketSpawner::SpawnRocket() {
    GameObject* rocket = rocketQueue.Dequeue();
    // Skips this launch only. The timer is independent of the pool, unlike the fireballs' chain.
    if (!rocket) return;

    // One that has flown before starts at the depth where it burst.
    const int x = GameRandom().Range(-kSpread, kSpread);
    const int y = GameRandom().Range(0, kRocketHeights);
    rocket->SetLocalPosition({x, y, rocket->LocalPosition().z});
    rocket->SetActive(true);
}

void RocketSpawner::EnqueueBackRocket(GameObject& rocket, Vec3 position) {
    Burst(*rocketExplosion, position);
    rocketQueue.Enqueue(rocket);
}

void WWRocket::Update() {
    const LayerMask ground = PhysicsLayer::Instance().DeathMaskAcid;
    const bool dives = PhysicsWorld::Get().Raycast(Position(), kDown, kInfinity, ground).has_value();
    // The two directions are added without normalizing, so a dive keeps its full speed backwards:
    // at speed 10 it goes 10 back and 10 down, about 14.1 along the slope.
    Owner().Translate((dives ? kBack + kDown : kBack) * speed * Time::Delta());
}

void WWRocket::OnParticleCollision(GameObject&) {
    // Several particles can hit during one flight; a rocket that is no longer live must not burst
    // again.
    if (IsLive()) RocketSpawner::Instance().EnqueueBackRocket(Owner(), Position());
}

}  // namespace dustup
