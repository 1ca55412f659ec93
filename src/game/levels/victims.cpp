/*
 * Helps the hazards to recognise what touched them and to deal with a fighter: credit its death,
 * cut it off from others, or throw it.
 */
#include "game/levels/victims.h"

#include "engine/base/random.h"
#include "engine/graphics/particles/particle_effect.h"
#include "engine/physics/colliders.h"
#include "game/fighters/brain/brain.h"
#include "game/fighters/brain/brain_finder.h"
#include "game/fighters/combat/character_triggers.h"
#include "game/fighters/combat/light_object_physics.h"
#include "game/menus/missions/missions_report_listener.h"

namespace dustup {
namespace {

constexpr float kTossLean = 10;
constexpr float kLeastTossRise = 10;
constexpr float kGreatestTossRise = 15;

}  // namespace

Brain* FighterOf(const Collider& collider) { return collider.isTrigger ? nullptr : collider.Get<Brain>(); }

LightObjectPhysics* LooseWeaponOf(const Collider& collider) {
    // The collider may sit on a part below the weapon's own object, so the search goes up through
    // the parents.
    LightObjectPhysics* weapon = collider.Owner().GetInParents<LightObjectPhysics>();
    return weapon && !weapon->CanHit() ? weapon : nullptr;
}

void CreditPlayer(const Brain& victim, Mission daily, Mission weekly) {
    if (victim.KilledByPlayer()) ReportMissions(daily, weekly);
}

void RemoveFromPunchZone(const Brain& victim) {
    const Brain* player = BrainFinder::Instance().GetPlayerBrain();
    // There may be no player, and a player who is the victim is not in need of removal from its
    // own zone.
    if (player && player != &victim) player->CharacterTriggers->ManualPuppetRemove(*victim.Puppet);
}

void PutOutOfReach(Brain& victim) {
    if (auto* punchZone = victim.Get<SphereCollider>()) punchZone->Destroy();
    if (victim.MyGrabbableObject) victim.MyGrabbableObject->Destroy();
    victim.BreakFree();
}

void Toss(Brain& victim, int slowest, int fastest) {
    Random& random = GameRandom();
    const Vec3 lean = random.InsideUnitSphere() * kTossLean;
    // The sideways lean is at most 10 and the rise at least 10, so the toss is never flatter than
    // 45 degrees.
    const Vec3 direction = Normalized(WithY(lean, random.Range(kLeastTossRise, kGreatestTossRise)));

    victim.SetUnpin();
    // The upper bound of a whole-number range is left out, hence the one added: 5 and 7 give 5, 6
    // or 7.
    victim.Jump(direction * static_cast<float>(random.Range(slowest, fastest + 1)), false);

    // The victim keeps the time, because whatever tossed it may be switched off by then.
    victim.CallAfter(kTossTime, &Brain::SetOnSpringTrap);
}

void PlayAt(ParticleEffect& effect, Vec3 position) {
    effect.Owner().SetPosition(position);
    effect.Play();
}

}  // namespace dustup
