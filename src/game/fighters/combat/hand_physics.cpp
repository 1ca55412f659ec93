/*
 * Turns a fist's collisions into punches. At the start the fist takes its brain from its
 * `MuscleCollision` and settles its damage, fixed for a bot and read from the saved hit power for
 * the player. A collision that passes the checks on readiness, speed and victim lands a hit and
 * starts a cool-down, which `Update` runs out.
 */
#include "game/fighters/combat/hand_physics.h"

#include "engine/audio/audio_source.h"
#include "engine/base/lists.h"
#include "engine/physics/collider.h"
#include "game/core/round/game_events.h"
#include "game/core/save/game_data.h"
#include "game/fighters/brain/body_markers.h"
#include "game/fighters/brain/brain.h"
#include "game/fighters/combat/character_triggers.h"
#include "game/presentation/effects/vfx_manager.h"
#include "game/presentation/effects/vibration.h"
#include "game/presentation/sound/sound_manager.h"

namespace dustup {
namespace {

constexpr int kBotDamage = 60;
constexpr float kSlowestPunch = 20;  // Relative to what it strikes.
constexpr float kCoolDown = 0.3f;

}  // namespace

void HandPhysics::SubscribeToSoundManager() {
    source = Owner().Add<AudioSource>();
    SoundManager::instance->AcceptSubscribtion(*this);
}

void HandPhysics::OnStart() {
    if (const MuscleCollision* muscle = Get<MuscleCollision>()) MyBrain = muscle->myBrain;
    if (!MyBrain) return;

    damagePower = kBotDamage;
    // Read only once, so `OnPlayerEvent` must be set before this runs.
    OnPlayerPunch = MyBrain->CharacterTriggers->OnPlayerEvent;
    if (!OnPlayerPunch) return;

    // Once more as the round starts, since the home overlay sells hit power until then.
    ReadHitPower();
    GameEvents::Instance().LevelStartEvent.Subscribe(this, &HandPhysics::ReadHitPower);
}

void HandPhysics::ReadHitPower() {
    GameData& data = *GameData::instance;
    // Stages count from 1 and are clamped to the table, which needs at least one entry. With five
    // entries, stage 0 reads index 0 and stage 9 reads index 4.
    damagePower =
        data.hitPowerMultipliers[std::clamp(data.GetHitPowerStage(), 1, Count(data.hitPowerMultipliers)) - 1];
}

void HandPhysics::Update() {
    if (!onCoolDown) return;
    timer += Time::Delta();
    onCoolDown = timer <= kCoolDown;
}

bool HandPhysics::CanPunch() const {
    return MyBrain && !onCoolDown && MyBrain->IsStanding() && !MyBrain->Grabbing() && !MyBrain->Jointed();
}

void HandPhysics::OnCollisionEnter(const Collision& collision) {
    if (!CanPunch() || Length(collision.relativeVelocity) <= kSlowestPunch) return;

    const MuscleCollision* muscle = collision.other.Get<MuscleCollision>();
    // Only body parts with a `MuscleCollision` lead to a victim. The fighter's own limbs lead back
    // to `MyBrain` and are refused.
    Brain* victim = muscle ? muscle->myBrain.Pointer() : nullptr;
    if (victim && victim != MyBrain && victim->IsStanding()) LandPunch(*victim, collision);
}

void HandPhysics::LandPunch(Brain& victim, const Collision& collision) {
    SoundManager::instance->PlayRandomPunch(*source);
    if (OnPlayerPunch) Vibration::Instance().MediumVibrate();
    victim.GetHit(collision.relativeVelocity, damagePower, true, OnPlayerPunch);
    VfxManager::Instance().PlayPunchVfx(*MyBrain, collision.point);

    // Without the cool-down, one swing that touches several body parts would land several punches.
    onCoolDown = true;
    timer = 0;
}

}  // namespace dustup
