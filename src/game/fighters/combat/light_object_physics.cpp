/*
 * Turns a held weapon's contact with another fighter into a hit and counts those hits until the
 * weapon breaks. Breaking and falling into a death volume both end in `DestroyWeapon`, which
 * lowers the spawner's count so that a new weapon can appear.
 */
#include "game/fighters/combat/light_object_physics.h"

#include "engine/physics/collider.h"
#include "game/core/physics_layer.h"
#include "game/fighters/brain/body_markers.h"
#include "game/fighters/brain/brain.h"
#include "game/fighters/combat/item_generator.h"
#include "game/levels/attackers/bomb_explosion.h"
#include "game/menus/missions/missions_report_listener.h"
#include "game/presentation/effects/vfx_manager.h"
#include "game/presentation/effects/vibration.h"
#include "game/presentation/sound/sound_manager.h"

namespace dustup {
namespace {

constexpr int kStrikeDamage = 200;

}  // namespace

void LightObjectPhysics::OnStart() { isBomb = Get<BombExplosion>() != nullptr; }

void LightObjectPhysics::OnCollisionEnter(const Collision& collision) {
    if (isBomb || !CanHit() || !MyBrain) return;

    const MuscleCollision* muscle = collision.other.Get<MuscleCollision>();
    if (muscle && muscle->myBrain && muscle->myBrain != MyBrain) Strike(*muscle->myBrain, collision);
}

void LightObjectPhysics::Strike(Brain& victim, const Collision& collision) {
    // With a limit of 4, the fourth strike breaks the weapon and still deals its damage. `MyBrain`
    // must stay set through `Break`, as the effect below uses it.
    if (++hitsCounter >= hitsToGetDestroyed) Break();

    if (OnPlayerAttack) Vibration::Instance().HeavyVibrate();
    victim.GetHit(collision.relativeVelocity, kStrikeDamage, false, OnPlayerAttack);
    VfxManager::Instance().PlayRedHitVfx(*MyBrain, collision.point);
    SoundManager::instance->PlayRandomWeaponHit(collision.point);
}

void LightObjectPhysics::Break() {
    MyBrain->Throw();
    DestroyWeapon();
    if (OnPlayerAttack) ReportMissions(Mission::SecretDestoryWeapons);
}

void LightObjectPhysics::OnTriggerEnter(Collider& other) {
    // Only a loose weapon is lost this way; one in a fist may pass through the volume.
    if (!CanHit() && other.Owner().Layer() == PhysicsLayer::Instance().Death) DestroyWeapon();
}

void LightObjectPhysics::DestroyWeapon() {
    // Two hazards may claim it in one step, and a road may take it out of a fist.
    if (!Owner().IsActive()) return;
    if (CanHit()) MyBrain->Throw();

    MonsterProp::DestroyWeapon();
    // Bombs leave the count alone, so losing one does not call for a new weapon.
    if (!isBomb) --ItemGenerator::Instance().weaponIsInGame;
}

}  // namespace dustup
