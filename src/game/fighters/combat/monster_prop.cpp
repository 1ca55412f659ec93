/*
 * Holds a carried prop at arm's length with repeated impulses and handles its release. SetCanHit
 * switches between the two: while it is on, Update pushes each frame, and turning it off starts a
 * pause in grabbing and, for throwable props, a pop upwards. GetPickedUp copies the holder's
 * attack flag, so MyBrain must be set first, and it also arms a prop that is a bomb.
 */
#include "game/fighters/combat/monster_prop.h"

#include "engine/physics/rigid_body.h"
#include "game/fighters/brain/brain.h"
#include "game/fighters/combat/character_grab.h"
#include "game/fighters/combat/character_triggers.h"
#include "game/fighters/tactics/bomb_tactic.h"
#include "game/levels/attackers/bomb_explosion.h"
#include "game/presentation/effects/vfx_manager.h"

namespace dustup {
namespace {

constexpr float kPopImpulse = 15;

// What holds it out at arm's length: impulses in each sixtieth of a second, outwards per unit of distance.
constexpr float kOutwardPush = 10;
constexpr float kUpwardPush = 4;
constexpr float kPushesPerSecond = 60;

}  // namespace

void MonsterProp::OnCreate() { rb = Get<RigidBody>(); }

void MonsterProp::Update() {
    if (!canHit || !character) return;

    // WithY replaces the height difference, so a prop 1.5 units to the side gets 15 outwards and 4
    // upwards.
    const Vec3 forceDir = WithY((Position() - character->Position()) * kOutwardPush, kUpwardPush);
    // The factor is 1 at 60 frames a second and 2 at 30, so the push per second does not depend on
    // the frame rate.
    rb->AddForce(forceDir * (Time::Delta() * kPushesPerSecond), ForceMode::Impulse);
}

void MonsterProp::SetCanHit(bool held) {
    canHit = held;
    // An inactive object still has its flag cleared, but gets no pause and no pop.
    if (held || !Owner().IsActive()) return;

    StartRoutine(PauseGrabbing());
    if (Throwable) rb->AddForce(kUp * kPopImpulse, ForceMode::Impulse);
}

/// Or the thrower would take it straight back.
Routine MonsterProp::PauseGrabbing() {
    Require<GrabbableObject>().Type = Grabbable::Null;
    co_await Seconds(grabbableAgainDelay);
    Require<GrabbableObject>().Type = Grabbable::Light;
}

void MonsterProp::GetPickedUp() {
    OnPlayerAttack = MyBrain->CharacterTriggers->OnPlayerEvent;

    BombExplosion* bomb = Get<BombExplosion>();
    if (!bomb) return;
    bomb->ActivateBomb();
    if (auto* tactic = MyBrain->Get<AiSpecialBomb>()) tactic->hasBomb = true;
}

void MonsterProp::DestroyWeapon() {
    VfxManager::Instance().PlayWeaponDestructionVfx(Position());
    Owner().SetActive(false);
}

}  // namespace dustup
