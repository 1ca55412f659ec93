/*
 * Holds what the player and the bots share: health, knock-outs, muscle pins, carrying, flight,
 * hovering and death. A hit lowers the health, and at zero the puppet is unpinned; losing balance
 * then drops the load, and regaining it restores full health. Punching, carrying, hovering and
 * jumping all write the same pin weights, so the last writer wins and a boosted jump has to put
 * them back at its end. The other methods rely on the parts that OnCreate finds.
 */
#include "game/fighters/brain/brain.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/ragdoll/ragdoll_puppet.h"
#include "engine/ragdoll/ragdoll_rig.h"
#include "game/core/round/level_manager.h"
#include "game/fighters/brain/body_markers.h"
#include "game/fighters/brain/brain_finder.h"
#include "game/fighters/brain/gravity_control.h"
#include "game/fighters/brain/health_bar.h"
#include "game/fighters/brain/mass_control.h"
#include "game/fighters/combat/character_grab.h"
#include "game/fighters/combat/character_triggers.h"
#include "game/fighters/locomotion/character_animator.h"
#include "game/presentation/effects/vfx_manager.h"
#include "game/presentation/sound/sound_manager.h"

namespace dustup {
namespace {

// Muscles by index. The upper body is 8 to 14: left arm, head, right arm.
constexpr int kSpine = 7;
constexpr int kFirstUpperMuscle = 8;
constexpr int kRightFist = 14;
// Indices 10 and 11 trade places between the rigs: the female's head is 10 and her left fist 11,
// the male's fist is 10 and his head 11.
constexpr int LeftFist(bool female) { return female ? 11 : 10; }
constexpr int Head(bool female) { return female ? 10 : 11; }

constexpr float kRelaxedSpinePin = 0.33f;
constexpr float kHoverPin = 0.4f;
constexpr float kKnockOutDistance = 4;
constexpr float kAirborneKnockOutDistance = 10;
constexpr float kBurnTime = 3;

const LevelManager::LevelData& Tuning() { return LevelManager::Instance().Data; }

}  // namespace

void Brain::OnCreate() {
    Puppet = FighterRoot().GetInChildren<RagdollPuppet>();
    MuscleRig = FighterRoot().GetInChildren<RagdollRig>();
    massControl = Owner().GetInParents<MassControl>();
    healthBar = Owner().GetInChildren<HealthBar>();
    Grab = Get<CharacterGrab>();
    CharacterAnimator = Get<dustup::CharacterAnimator>();
    CharacterTriggers = Get<dustup::CharacterTriggers>();
    MyGrabbableObject = Get<GrabbableObject>();
    rb = Get<RigidBody>();
    FindGrabHandle();
    SubscribeToSoundManager();
}

void Brain::OnStart() {
    Health = Tuning().CharPuppetHealth;
    LeaveAttackState();
    AutoRegen = StartRoutine(AutoRegenerateHealth());
    CallAfter(1, &Brain::StartUpdatingColors);
    // Recorded after LeaveAttackState, so the pins it sets are among those that a boosted jump
    // restores later.
    for (int muscle = 0; muscle < MuscleRig->MuscleCount(); ++muscle) {
        lastPinWeights.push_back(MuscleRig->PinWeight(muscle));
    }
}

void Brain::OnDisable() {
    // What a hidden carrier held on to could never be taken, nor die. A scene's end hides nobody.
    if (!Owner().IsActive()) Throw();
}

void Brain::SubscribeToSoundManager() {
    // The source has to exist before the manager is handed this fighter.
    source = Owner().Add<AudioSource>();
    SoundManager::instance->AcceptSubscribtion(*this);
}

GameObject& Brain::GetHeadTransform() const { return FighterRoot().GetInChildren<HeadFinder>()->Owner(); }

void Brain::FindGrabHandle() {
    GrabHandleRb = FighterRoot().GetInChildren<GrabHandleFinder>()->Owner().GetInParents<RigidBody>();
}

// Not the opposite of IsKnockedOut: while the puppet is getting up, both are false.
bool Brain::IsStanding() const { return Puppet->State() == PuppetState::Puppet; }

bool Brain::IsKnockedOut() const { return Puppet->State() == PuppetState::Unpinned; }

bool Brain::IsPlayer() const { return BrainFinder::Instance().GetPlayerBrain() == this; }

// --- Punching ---

void Brain::SetHitting(bool wish) {
    // The wish is kept even if GoIntoAttackState declines it, as the player's does while carrying.
    // So Hitting() does not prove that a punch is under way.
    hitting = wish;
    if (wish) {
        GoIntoAttackState();
    } else {
        LeaveAttackState();
    }
}

void Brain::RestrictUpperBody(bool active, bool female) {
    if (active) {
        MuscleRig->SetPinWeight(kRightFist, 1);
        MuscleRig->SetPinWeight(LeftFist(female), 1);
    } else {
        // Release clears the arms from 8 to 14, not just the two fists pinned above. `female` is
        // passed twice: her head, 10, goes to 0 as well, while the male's head, 11, keeps its
        // weight.
        SetArmPins(0, female, female);
    }
}

void Brain::SetArmPins(float weight, bool female, bool headToo) {
    for (int muscle = kFirstUpperMuscle; muscle <= kRightFist; ++muscle) {
        if (headToo || muscle != Head(female)) MuscleRig->SetPinWeight(muscle, weight);
    }
}

Vec3 Brain::GetHitDirection() const {
    return PunchTarget ? Flat(Normalized(PunchTarget->Position() - Position())) : kZero;
}

void Brain::GetHit(Vec3 /*hitDirection*/, int Damage, bool /*punch*/, bool OnPlayerPunch) {
    AutoRegenTimer = 0;
    // Read before the damage, so the hit that empties the health still reports through OnHurt and
    // later ones do not. With 10 left, 25 damage leaves -15 and reports a knock-out; another hit
    // then leaves the -15 alone.
    const bool hadHealth = Health > 0;
    if (hadHealth) Health -= Damage;
    // This also runs for hits at empty health, so a fighter that is just getting up goes down
    // again.
    if (Health <= 0) Puppet->SetState(PuppetState::Unpinned);
    if (hadHealth) OnHurt(Health <= 0, OnPlayerPunch);
}

// Wakes once a second until death. Healing waits until AutoRegenTimer, which GetHit sets to zero,
// has passed the delay. The sum is capped: at 60 a second, a player who is 20 short of full gains
// 20.
Routine Brain::AutoRegenerateHealth() {
    while (!dead) {
        co_await Seconds(1);
        if (Health < Tuning().CharPuppetHealth && AutoRegenTimer > Tuning().AutoRegenDelay) {
            Health = std::min(Health + traits.healthPerSecond, Tuning().CharPuppetHealth);
        }
    }
}

// --- Carrying and being carried ---

void Brain::SetGrabbing(bool carrying) {
    Data.MediumMoveDamper = carrying ? traits.carryDamper : 1;
    grabbing = carrying;
}

void Brain::SetGrab(Grabbable type, RigidBody& handle, Brain* otherBrain) {
    // Ends the punch while the hands are still empty, since leaving the attack state may loosen
    // the arms.
    SetHitting(false);
    // The other fighter goes limp and loses `canGetUp` before it is lifted, so it does not rise in
    // the carrier's hands.
    if (otherBrain) otherBrain->SetUnpin();
    SetGrabbing(true);
    massControl->SetHeavy();
    SetSpineStiff(true);
    Grab->LiftUp(type, handle, otherBrain);
}

void Brain::EndCarry() {
    massControl->SetLight();
    SetSpineStiff(false);
    SetGrabbing(false);
    StartRoutine(CharacterTriggers->Timer());
}

void Brain::SetSpineStiff(bool stiff) {
    // The relaxed weight depends on the wind: 0.33 outside it, and the trait's value in it, which
    // is 0.65 for the player.
    const float relaxed = Hovering ? traits.hoverSpinePin : kRelaxedSpinePin;
    MuscleRig->SetPinWeight(kSpine, stiff ? 1 : relaxed);
}

void Brain::BreakFree() {
    if (liftedByThis) liftedByThis->Throw();
}

void Brain::SetGrabKind(Grabbable kind) {
    // SetCharacterGrabbable arrives here after a delay, and by then a hazard may have destroyed
    // the component.
    if (MyGrabbableObject) MyGrabbableObject->Type = kind;
}

// --- Balance ---

void Brain::SetUnpin() {
    // One that is already down keeps its state, but `canGetUp` is cleared either way, because a
    // knock-out by GetHit leaves that flag as it was.
    if (!IsKnockedOut()) Puppet->SetState(PuppetState::Unpinned);
    Puppet->canGetUp = false;
}

void Brain::SetOnSpringTrap() {
    // Burning is tested too, since `dead` is not set until the fire has run its 3 s.
    if (!dead && !Burning) Puppet->canGetUp = true;
}

void Brain::OnBalanceLose() {
    Throw();
    onBalance = 0;
    CallAfter(kGrabbableDelay, &Brain::SetCharacterGrabbable);
    VfxManager::Instance().RestrictStunVfx(*this, true, source);
}

void Brain::OnStartGetUp() { massControl->RemoveExtraForces(); }

// Standing again wipes out the knock-out: it can no longer be picked up, its health is full
// however little had regenerated, and a later death is not credited to the old opponent.
void Brain::OnRegainBalance() {
    SetGrabKind(Grabbable::Null);
    Health = Tuning().CharPuppetHealth;
    onBalance = 1;
    myKiller = nullptr;
    VfxManager::Instance().RestrictStunVfx(*this, false, source);
}

// --- Moving ---

void Brain::Jump(Vec3 dir, bool boost) {
    if (!boost) return massControl->AddUnpinForceToBody(dir);

    // Otherwise the old routine would reach its end during the new flight and restore the pins in
    // mid-air.
    if (flight) flight->Stop();
    flight = StartRoutine(BoostedJump());
    rb->velocity = dir;
}

Routine Brain::BoostedJump() {
    // Only the pelvis stays pinned, and the limbs trail behind it.
    IsJumping = true;
    restingTime = 0;
    SetAirborne(true);
    for (int muscle = 1; muscle < MuscleRig->MuscleCount(); ++muscle) MuscleRig->SetPinWeight(muscle, 0);
    CharacterAnimator->SetOnJump();

    // The subclass decides when the flight is over. Until Fly returns, the limbs stay unpinned and
    // the wider knock-out distance holds.
    co_await Fly();

    IsJumping = false;
    SetAirborne(false);
    for (size_t muscle = 1; muscle < lastPinWeights.size(); ++muscle) {
        MuscleRig->SetPinWeight(static_cast<int>(muscle), lastPinWeights[muscle]);
    }
    // The weights just restored date from the start, when the hands were empty, so a carrier needs
    // its stiff spine again.
    if (grabbing) SetSpineStiff(true);
}

void Brain::SetAirborne(bool airborne) {
    Puppet->pinWeightThreshold = airborne ? 0 : 1;
    Puppet->knockOutDistance = airborne ? kAirborneKnockOutDistance : kKnockOutDistance;
}

bool Brain::HasLanded() {
    // One that comes to rest on a rim has nothing under its middle, and would never get its legs back. The
    // rest must last, since a flight straight up also stands still for an instant at its top.
    constexpr float kRestingSpeed = 0.05f;
    constexpr float kRestingTime = 0.1f;
    // One faster frame starts the count over. At 50 frames a second it takes about five still
    // frames in a row to count as resting.
    restingTime = Length(rb->velocity) < kRestingSpeed ? restingTime + Time::Delta() : 0;
    return restingTime >= kRestingTime || IsOverGround();
}

bool Brain::IsOverGround() const {
    // The ray starts at the knees, since the soles of a fighter that has landed lie in the ground's surface.
    constexpr float kKnees = 0.5f;
    constexpr float kReach = 1;
    const LayerMask ground = GravityControl::Instance().groundLayerMask;
    // The ray starts 0.5 above the fighter's position and is 1.5 long, so ground up to 1 below
    // that position counts.
    return PhysicsWorld::Get().Raycast(Position() + kUp * kKnees, kDown, kKnees + kReach, ground).has_value();
}

void Brain::Hover(bool hover) {
    SetAirborne(hover);
    // Must come before HoverMuscles, which reads it through SetSpineStiff: when the wind ends, the
    // spine has to relax to 0.33 and not to the hover value.
    Hovering = hover ? 1 : 0;
    HoverMuscles(hover, Female);
    CharacterAnimator->RestringHoverAnim(hover);

    // It may be lying on the air, and nothing else would right it until it is next steered.
    if (!hover) Owner().SetRotation(LookRotation(Flat(Owner().Forward())));
}

void Brain::HoverMuscles(bool active, bool female) {
    SetSpineStiff(active);
    SetArmPins(active ? kHoverPin : 0, female, active && traits.hoverPinsHead);
    if (!active) AnimatingPunch = false;
}

// --- Dying ---

void Brain::SetDead(bool value) {
    // Compared with the old value before that is overwritten, so several hazards reporting the
    // same death cause one Throw and one OnDeath. Both already see Dead() as true.
    const bool dying = value && !dead;
    dead = value;
    if (!dying) return;

    Throw();
    OnDeath();
}

void Brain::FallOff() {
    SetUnpin();
    SetDead(true);
}

void Brain::TurnIntoGoo() {
    // Death comes before hiding, so the load is thrown and the death handled while the fighter is
    // still active.
    SetDead(true);
    FighterRoot().SetActive(false);
}

void Brain::DieWithDelay() {
    // Set at once to bar SetOnSpringTrap, while Dead() stays false until FallOff runs.
    Burning = true;
    Puppet->SetState(PuppetState::Unpinned);
    Puppet->canGetUp = false;
    CallAfter(kBurnTime, &Brain::FallOff);
}

void Brain::StickToCrusher(RigidBody& bodyPart, RigidBody& crusherJoint) {
    // The body goes limp before the joint is made, so just the caught part follows the crusher
    // rigidly and the rest hangs from it. This alone does not mark the fighter dead.
    Stuck = true;
    SetUnpin();
    bodyPart.Owner().Add<FixedJoint>().ConnectTo(crusherJoint);
}

}  // namespace dustup
