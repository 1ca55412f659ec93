/*
 * Tracks the fighters in the punch zone and turns that list each frame into the brain's punch
 * target and hitting flag. It also reacts to death and confusion volumes, and makes a limp,
 * carried body hurt the standing fighters it strikes. `DisabledTriggers` stops all of that, but
 * not the slide off another's head or the grab timer.
 */
#include "game/fighters/combat/character_triggers.h"

#include "engine/audio/audio_source.h"
#include "engine/base/lists.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/ragdoll/ragdoll_puppet.h"
#include "game/core/physics_layer.h"
#include "game/core/round/level_manager.h"
#include "game/economy/skins/skin_applier.h"
#include "game/fighters/brain/brain.h"
#include "game/levels/kill_zones/death_trigger.h"
#include "game/menus/missions/missions_report_listener.h"
#include "game/presentation/cameras/follow_camera.h"
#include "game/presentation/effects/vfx_manager.h"
#include "game/presentation/effects/vibration.h"
#include "game/presentation/sound/sound_manager.h"

namespace dustup {
namespace {

constexpr int kCharacterObjectIndex = 2;
constexpr int kSlamDamage = 200;

float GrabInterval() { return LevelManager::Instance().Data.GrabInterval; }

}  // namespace

void CharacterTriggers::OnCreate() {
    myBrain = Get<Brain>();
    source = Owner().Add<AudioSource>();
    SubscribeToSoundManager();
}

void CharacterTriggers::SubscribeToSoundManager() { SoundManager::instance->AcceptSubscribtion(*this); }

// Begins one second past the interval, so it counts as already elapsed: an interval of 2 gives 3.
void CharacterTriggers::OnStart() { timeSinceLastGrab = GrabInterval() + 1; }

// --- The punch zone ---

void CharacterTriggers::OnTriggerStay(Collider& other) {
    if (DisabledTriggers) return;
    // Stay repeats while the fighter is inside, hence the add-once. It also picks up a fighter who
    // was already in the zone when the triggers come back on.
    if (const Brain* fighter = other.Get<Brain>()) AddOnce(puppetsInSight, fighter->Puppet);
}

void CharacterTriggers::OnTriggerExit(Collider& other) {
    if (DisabledTriggers || other.Owner().tag == "GameController") return;
    if (const Brain* fighter = other.Get<Brain>()) RemoveFirst(puppetsInSight, fighter->Puppet);
}

void CharacterTriggers::ManualPuppetRemove(const RagdollPuppet& puppet) {
    RemoveFirst(puppetsInSight, &puppet);
}

void CharacterTriggers::Update() {
    if (DisabledTriggers) return;
    // Null and inactive puppets must go first, since the lines below dereference the entries.
    std::erase_if(puppetsInSight,
                  [](const RagdollPuppet* puppet) { return !puppet || !puppet->Owner().IsActive(); });

    const bool anyoneStands = AnyOf(
        puppetsInSight, [](const RagdollPuppet* puppet) { return puppet->State() == PuppetState::Puppet; });
    // `anyoneStands` also proves that the list is not empty, which `front()` needs.
    myBrain->PunchTarget =
        anyoneStands ? &puppetsInSight.front()->Owner().Parent()->Child(kCharacterObjectIndex) : nullptr;
    // The player hits as soon as someone stands in the zone. A bot must also have a target in its
    // line of sight.
    myBrain->SetHitting(anyoneStands && (OnPlayerEvent || TargetInSight()));
}

bool CharacterTriggers::TargetInSight() const {
    constexpr float kRadius = 0.5f;
    constexpr float kStartBehind = 1.2f;
    constexpr float kReach = 5;
    if (myBrain->Hovering) return true;

    const Vec3 forward = Owner().Forward();
    // The sphere's centre travels from 1.2 behind the fighter to 3.8 in front, so a body pressed
    // against the chest still lies within the sweep.
    const Vec3 start = Position() + Owner().Up() - forward * kStartBehind;
    return PhysicsWorld::Get()
        .SphereCast(start, kRadius, forward, kReach, PhysicsLayer::Instance().PunchMask)
        .has_value();
}

// --- Volumes ---

void CharacterTriggers::OnTriggerEnter(Collider& other) {
    if (DisabledTriggers) return;

    const PhysicsLayer& layers = PhysicsLayer::Instance();
    if (other.Owner().Layer() == layers.Death) FallInto(other);
    if (other.Owner().Layer() == layers.Confusion) myBrain->Puppet->SetState(PuppetState::Unpinned);
}

void CharacterTriggers::FallInto(const Collider& deathVolume) {
    if (OnPlayerEvent) FollowCamera::Instance().follow = false;
    // Read before the calls below can change it, so that a body already dead on entry does not
    // count for the missions.
    const bool wasAlive = !myBrain->Dead();
    myBrain->BreakFree();
    myBrain->FallOff();

    // The layer alone is not enough for the mission: the volume must also carry a `DeathTrigger`.
    if (wasAlive && myBrain->KilledByPlayer() && deathVolume.Get<DeathTrigger>()) {
        ReportMissions(Mission::DailyEnemyIntoWater, Mission::WeeklyEnemyIntoWater);
    }
}

// --- The limp body's collisions ---

void CharacterTriggers::OnCollisionEnter(const Collision& collision) {
    if (DisabledTriggers || SkinApplier::IsMenu() || !myBrain->IsKnockedOut()) return;

    const PhysicsLayer& layers = PhysicsLayer::Instance();
    const GameObject& other = collision.other.Owner();
    if (other.Layer() == layers.Ground && OnPlayerEvent) Vibration::Instance().WarningVibrate();
    if (other.Layer() != layers.Character || !myBrain->Jointed()) return;

    Brain* victim = other.Get<Brain>();
    // The carrier is left out, since a swung body easily brushes against whoever holds it.
    if (victim && victim->IsStanding() && victim != myBrain->liftedByThis) Slam(*victim, collision);
}

void CharacterTriggers::OnCollisionStay(const Collision& collision) {
    constexpr float kShoulderHeight = 2;
    constexpr float kSlipSpeed = 6;
    const Brain* below = collision.other.Get<Brain>();
    if (!below || !below->IsStanding() || !myBrain->IsStanding()) return;

    const Vec3 offset = Position() - below->Position();
    // Both fighters may get this callback, but only the upper one passes: at a height difference
    // of 2.5 the lower one sees -2.5 and returns.
    if (offset.y < kShoulderHeight) return;
    // Exactly overhead there is no horizontal direction to normalize, so the fighter slides
    // forward.
    const Vec3 away = Flat(offset) == kZero ? Owner().Forward() : Normalized(Flat(offset));
    myBrain->FighterRoot().Translate(away * kSlipSpeed * Time::kFixedStep);
}

/// The missions count a slam by the player's own swung body and a slam by a bot that the player swings; a
/// bot swung by a bot counts for nobody.
void CharacterTriggers::Slam(Brain& victim, const Collision& collision) {
    const bool swungByPlayer = myBrain->liftedByThis && myBrain->liftedByThis->IsPlayer();
    if (OnPlayerEvent || swungByPlayer)
        ReportMissions(Mission::DailyHitEnemyWithEnemy, Mission::WeeklyHitEnemyWithEnemy);

    victim.GetHit(collision.relativeVelocity, kSlamDamage, true, OnPlayerEvent);
    VfxManager::Instance().PlayRedHitVfx(*myBrain, collision.point);
}

// --- The grab interval ---

Routine CharacterTriggers::Timer() {
    // Adds up frame times until the interval is reached, so the value may end slightly above it.
    timeSinceLastGrab = 0;
    while (timeSinceLastGrab < GrabInterval()) {
        timeSinceLastGrab += Time::Delta();
        co_await NextFrame();
    }
}

void CharacterTriggers::ResetTimer() {
    // A running `Timer` would go on counting from the new zero. With it stopped, the clock stays
    // at 0 until `Timer` is started again, so carrying a load does not use up the interval. This
    // ends every routine on the component, including any added later.
    StopAllRoutines();
    timeSinceLastGrab = 0;
}

}  // namespace dustup
