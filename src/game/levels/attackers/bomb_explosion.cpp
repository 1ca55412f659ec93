/*
 * Takes a bomb from lighting to blast and back to its spawner. `ActivateBomb` starts the blinking,
 * the effects and a 4-second call to `Explode`, which switches the object off; `OnDisable` then
 * resets the bomb and queues it again. The blast volume separately tosses the fighters that enter
 * it.
 */
#include "game/levels/attackers/bomb_explosion.h"

#include "engine/graphics/drawables/mesh_renderer.h"
#include "engine/graphics/particles/particle_effect.h"
#include "engine/physics/rigid_body.h"
#include "game/fighters/combat/grabbable_object.h"
#include "game/levels/attackers/bomb_spawner.h"
#include "game/levels/victims.h"
#include "game/presentation/effects/vfx_manager.h"

namespace dustup {
namespace {

constexpr float kFuseTime = 4;
constexpr float kStayRedTime = 0.07f;
constexpr float kBlinkQuickening = 0.3f;
constexpr float kExtraGravity = 5;

constexpr int kSlowestToss = 10;
constexpr int kFastestToss = 11;

}  // namespace

void BombExplosion::ActivateBomb() {
    // A second call finds the flag set and does nothing, so a lit bomb never gets a second fuse.
    if (std::exchange(activated, true)) return;

    BombSpawner::Instance().RemoveFromSpawnList(Owner());
    StartRoutine(Blink());
    bombFuseVfx->Play();
    radiusIndicatorVfx->Play();
    CallAfter(kFuseTime, &BombExplosion::Explode);
}

Routine BombExplosion::Blink() {
    while (true) {
        co_await Seconds(_currentBlinkIntervalTime);
        SetGlow(1);
        co_await Seconds(kStayRedTime);
        SetGlow(0);
        // From a fresh bomb's 1 second the next waits are 0.7, 0.4 and 0.1, each followed by a
        // flash of 0.07.
        _currentBlinkIntervalTime -= kBlinkQuickening;
    }
}

void BombExplosion::SetGlow(float intensity) {
    if (auto* shell = Owner().GetInChildren<MeshRenderer>()) shell->block.SetFloat("_ShnIntense", intensity);
}

void BombExplosion::FixedUpdate() {
    if (activated) Require<RigidBody>().AddForce(kDown * kExtraGravity);
}

void BombExplosion::Explode() {
    Owner().SetActive(false);
    VfxManager::Instance().PlayBombExplosion(Position());
}

void BombExplosion::OnDisable() {
    // A bomb that is itself still active, as when only its parent is switched off, is neither
    // reset nor queued.
    if (Owner().IsActiveSelf()) return;

    activated = false;
    // A bomb may leave play with its fuse still burning. The pending `Explode` has to go, or it
    // would strike after the bomb is used again.
    CancelCalls();
    SetGlow(0);
    Require<RigidBody>().Stop();

    // It may have gone off just after a throw, while it could not be taken.
    Require<GrabbableObject>().Type = Grabbable::Light;
    // Queuing comes last, so the spawner gets the bomb back unlit, at rest and free to be grabbed.
    BombSpawner::Instance().EnqueueBackBomb(Owner());
}

void BombEffectTrigger::OnTriggerEnter(Collider& other) {
    if (Brain* victim = FighterOf(other)) Toss(*victim, kSlowestToss, kFastestToss);
}

}  // namespace dustup
