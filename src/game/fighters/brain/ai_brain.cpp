/*
 * Runs a bot's fighter on top of Brain: its timers while it is down, what it carries, and when its
 * steering is on. Update adds up the time spent lying, which ends in getting up or in FallOff.
 * Losing balance or taking off switches the agent off; regaining balance or landing can switch it
 * on again. OnDeath reports the death, tells the director and starts the removal of the body.
 */
#include "game/fighters/brain/ai_brain.h"

#include <stdexcept>

#include "engine/navigation/nav_agent.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigid_body.h"
#include "engine/ragdoll/ragdoll_puppet.h"
#include "game/core/round/game_events.h"
#include "game/fighters/ai/ai_actions.h"
#include "game/fighters/ai/ai_manager.h"
#include "game/fighters/ai/ai_phsysical_move.h"
#include "game/fighters/brain/ai_blink_death.h"
#include "game/fighters/brain/mass_control.h"
#include "game/fighters/brain/player_brain.h"
#include "game/fighters/combat/character_grab.h"
#include "game/fighters/combat/character_triggers.h"
#include "game/fighters/locomotion/character_animator.h"
#include "game/levels/mechanisms/acid.h"
#include "game/menus/missions/missions_report_listener.h"

namespace dustup {
namespace {

constexpr float kRunSpeed = 5;
constexpr float kTurnSpeed = 10;
constexpr float kForgottenCarryTime = 1;
constexpr float kBodyLingerTime = 8;

}  // namespace

AiBrain::AiBrain()
    : Brain({.healthPerSecond = 30, .carryDamper = 2, .hoverSpinePin = 0.45f, .hoverPinsHead = false}) {}

void AiBrain::OnCreate() {
    Brain::OnCreate();
    myActions = Get<AiActions>();
    myAgent = Get<NavAgent>();
    myPhsysicalMove = Get<AiPhsysicalMove>();
    // Noted here because Fly forces gravity on, and has to put back what this bot walks with.
    walksWithGravity = rb->useGravity;
}

void AiBrain::Update() {
    AutoRegenTimer += Time::Delta();
    onBalance = IsKnockedOut() ? 0 : 1;
    if (IsKnockedOut()) return UpdateKnockedOut();

    Data.CurrentMoveSpeed = static_cast<float>(myActions->run) * kRunSpeed;
    knockOutTimer = 0;
    jointedTimer = 0;
}

void AiBrain::UpdateKnockedOut() {
    if (Jointed()) {
        WatchCarrier();
    } else {
        // Being carried pauses this count and does not clear it: a bot that lay for 6 s before it
        // was picked up has 4 s left of its 10 when it is put down.
        knockOutTimer += Time::Delta();
    }

    const bool getsUp = Hovering || WontDieIdleKnockedOut;
    if (Dead() || knockOutTimer <= (getsUp ? kHoverGetUpTime : kTimeToDieLying)) return;

    // Without this, a bot that is still down on the next frame would act again at once, where it
    // should wait the full time.
    knockOutTimer = 0;
    if (getsUp) {
        Puppet->SetState(PuppetState::GetUp);
    } else {
        FallOff();
    }
}

void AiBrain::WatchCarrier() {
    // There are three cases: with no known carrier the count is cleared, with one that has stopped
    // grabbing it runs, and with one that still grabs it keeps its value.
    if (!liftedByThis) {
        jointedTimer = 0;
    } else if (!liftedByThis->Grabbing()) {
        jointedTimer += Time::Delta();
    }
    if (jointedTimer <= kForgottenCarryTime) return;

    // Ends the carry as a throw would. While the bot counts as jointed its knock-out timer stands
    // still, so it would neither get up nor die.
    OnBeingThrown();
    liftedByThis = nullptr;
    jointedTimer = 0;
}

// --- Punching ---

void AiBrain::GoIntoAttackState() {
    if (Grabbing()) return;
    RestrictUpperBody(true, Female);
    CharacterAnimator->RestrictHittingAnim(true);
}

void AiBrain::LeaveAttackState() {
    RestrictUpperBody(false, Female);
    CharacterAnimator->RestrictHittingAnim(false);
}

void AiBrain::RestrictUpperBody(bool active, bool female) {
    AnimatingPunch = active;
    Brain::RestrictUpperBody(active, female);
}

void AiBrain::OnHurt(bool knockedOut, bool byPlayer) {
    if (knockedOut && byPlayer) ReportMissions(Mission::DailyKnockout, Mission::WeeklyKnockout);
}

// --- Carrying and being carried ---

void AiBrain::SetGrab(Grabbable type, RigidBody& handle, Brain* otherBrain) {
    if (Grabbing() || !IsStanding()) return;
    Brain::SetGrab(type, handle, otherBrain);
    myActions->SetGrabbedEnemy(true);
}

void AiBrain::Throw() {
    if (!Grabbing()) return;
    myActions->SetGrabbedEnemy(false);
    EndCarry();
    Grab->LetGo();
}

void AiBrain::OnBeingThrown() {
    SetJointed(false);
    SetGrabKind(Grabbable::Null);
    // A dead or burning bot is released, but is not made able to get up or to be grabbed again.
    if (Dead() || Burning) return;

    Puppet->canGetUp = true;
    CallAfter(kGrabbableDelay, &AiBrain::SetCharacterGrabbable);
}

// --- Balance ---

void AiBrain::SetUnpin() {
    Brain::SetUnpin();
    massControl->SetLight();
    SetAgent(false);
}

void AiBrain::OnBalanceLose() {
    Brain::OnBalanceLose();
    SetAgent(false);
}

void AiBrain::OnRegainBalance() {
    Brain::OnRegainBalance();
    SetAgent(true);
}

// --- Moving ---

void AiBrain::StartMoving() {
    Data.CurrentMoveSpeed = kRunSpeed;
    Data.RotationSpeed = kTurnSpeed;
}

void AiBrain::StopMoving() {
    Data.CurrentMoveSpeed = 0;
    Data.RotationSpeed = 0;
}

void AiBrain::SetAgent(bool on) {
    if (myAgent) myAgent->SetEnabled(on);
}

void AiBrain::SetPhysicalSteering(bool on) {
    if (!myPhsysicalMove) return;
    // The decisions are switched together with the steering. A bot without physical steering
    // returns above, and keeps its AiActions as they are.
    myActions->SetEnabled(on);
    myPhsysicalMove->SetEnabled(on);
}

Routine AiBrain::Fly() {
    constexpr float kPhysicalTakeOffTime = kTakeOffTime + 1;

    SetAgent(false);
    SetPhysicalSteering(false);
    // A bot that walks without gravity would otherwise not come down.
    rb->useGravity = true;
    // Landing is not looked for until this has passed, since a bot that is just taking off may
    // still be close to the ground. One with physical steering and no agent waits a second longer.
    co_await Seconds(myPhsysicalMove && !myAgent ? kPhysicalTakeOffTime : kTakeOffTime);

    // Whoever switches its steering back on also ends the flight.
    const auto isSteered = [this] {
        return (myAgent && myAgent->IsEnabled()) || (myPhsysicalMove && myPhsysicalMove->IsEnabled());
    };
    while (!isSteered() && !HasLanded()) co_await NextFrame();

    // Standing or not: the puppet keeps a lying body's controller on its hips, whatever the agent asks.
    SetAgent(true);
    SetPhysicalSteering(true);
    rb->useGravity = walksWithGravity;
    // Steering takes over from rest, without the speed of the flight.
    rb->velocity = kZero;
}

Routine AiBrain::WalkOnceLanded() {
    do {
        co_await NextFrame();
    } while (!IsOverGround());
    // A bot that comes down knocked out keeps its agent off, and OnRegainBalance switches it on
    // later.
    SetAgent(IsStanding());
}

void AiBrain::Climb(bool) { throw std::logic_error("not implemented: a bot does not climb"); }

void AiBrain::GetUpAfterClimb(Vec3) { throw std::logic_error("not implemented: a bot does not climb"); }

// --- Dying ---

void AiBrain::SplitInHalf() { AcidFunctionallity::Instance().ActivateAiHalf(*this); }

void AiBrain::StickToCrusher(RigidBody& bodyPart, RigidBody& crusherJoint) {
    // The first crusher keeps the body; further contacts are ignored while it is stuck.
    if (!Stuck) Brain::StickToCrusher(bodyPart, crusherJoint);
}

void AiBrain::OnDeath() {
    if (KilledByPlayer()) ReportMissions(Mission::DailyKillEnemies, Mission::WeeklyKillEnemies);
    GameEvents::Instance().ReceiveDeathReport(*this, KilledByPlayer());
    AiManager::Instance().CheckThisDeadBrain(*this);
    StartRoutine(RemoveBody());
}

Routine AiBrain::RemoveBody() {
    co_await Seconds(kBodyLingerTime);

    if (SphereCollider* punchZone = Get<SphereCollider>()) punchZone->SetEnabled(false);
    LeavePlayersPunchZone();
    // With the default blink settings the callback comes after 5 blinks of 0.2 s, so the body goes
    // about 9 s after the death.
    Owner().GetInParents<AiBlinkDeath>()->StartBlinkingBeforeDeath([this] {
        FighterRoot().SetActive(false);
        // Repeated because the body is still active while it blinks, and may have come into the
        // zone again.
        LeavePlayersPunchZone();
    });
}

void AiBrain::LeavePlayersPunchZone() {
    // Looked up on each call, since a revive during the wait would leave a stored pointer on the
    // old fighter.
    if (PlayerBrain* player = AiManager::Instance()._playerBrain)
        player->CharacterTriggers->ManualPuppetRemove(*Puppet);
}

}  // namespace dustup
