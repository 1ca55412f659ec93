/*
 * Adds the player's side to the shared fighter: touch control, vibration, camera and ledge
 * climbing. Control starts switched off and comes with a level intro; flights and climbs take it
 * away and give it back through SetInput, which a win locks for good. Update advances the timers
 * on which regeneration and getting up in the wind depend.
 */
#include "game/fighters/brain/player_brain.h"

#include "engine/physics/rigid_body.h"
#include "engine/ragdoll/ragdoll_puppet.h"
#include "game/core/round/game_events.h"
#include "game/economy/room/room_manager.h"
#include "game/fighters/combat/character_grab.h"
#include "game/fighters/locomotion/character_animator.h"
#include "game/fighters/locomotion/player_move.h"
#include "game/levels/mechanisms/acid.h"
#include "game/menus/missions/missions_report_listener.h"
#include "game/presentation/cameras/follow_camera.h"
#include "game/presentation/effects/vibration.h"

namespace dustup {

PlayerBrain::PlayerBrain()
    : Brain({.healthPerSecond = 60, .carryDamper = 1.5f, .hoverSpinePin = 0.65f, .hoverPinsHead = true}) {}

void PlayerBrain::OnCreate() {
    Brain::OnCreate();
    PlayerMoveControls = Get<PlayerMove>();
    SetInput(false);
}

void PlayerBrain::OnStart() {
    Brain::OnStart();
    GameEvents& round = GameEvents::Instance();
    round.LevelIntroEvent.Subscribe(this, [this] { SetInput(true); });
    // The room manager may be absent. Whichever intro event fires gives the player control.
    if (RoomManager::Instance)
        RoomManager::Instance->LevelIntroEvent.Subscribe(this, [this] { SetInput(true); });
    round.WinEvent.Subscribe(this, [this] {
        wonRound = true;
        if (PlayerMoveControls) PlayerMoveControls->DisableMovementInput();
    });
}

void PlayerBrain::Update() {
    // Advanced before the early return, so the wait for regeneration also runs while the fighter
    // stands.
    AutoRegenTimer += Time::Delta();
    if (!IsKnockedOut()) {
        knockOutTimer = 0;
        return;
    }

    // A body in the wind never comes to rest, so it would not get up by itself.
    if (!Jointed()) knockOutTimer += Time::Delta();
    // Being carried pauses the timer without clearing it: after 3 s down and any time in someone's
    // hands, a little over 2 s more is enough.
    if (Hovering && knockOutTimer > kHoverGetUpTime && !Dead()) {
        knockOutTimer = 0;
        Puppet->SetState(PuppetState::GetUp);
    }
    onBalance = 0;
}

void PlayerBrain::SetInput(bool on) {
    // A landing or a release after the win would otherwise hand the finger back.
    if (PlayerMoveControls) PlayerMoveControls->SetEnabled(on && !wonRound);
}

void PlayerBrain::GoIntoAttackState() {
    if (!Grabbing()) SetAttackStance(true);
}

void PlayerBrain::LeaveAttackState() { SetAttackStance(false); }

void PlayerBrain::SetAttackStance(bool on) {
    // In the wind the arms belong to HoverMuscles, and clearing their pins here would undo its
    // hold. Just the animation changes then.
    if (!Hovering) RestrictUpperBody(on, Female);
    AnimatingPunch = on;
    CharacterAnimator->RestrictHittingAnim(on);
}

void PlayerBrain::OnHurt(bool /*knockedOut*/, bool /*byPlayer*/) { Vibration::Instance().LightVibrate(); }

void PlayerBrain::Throw() {
    // Losing balance, dying and being hidden all call this, often in a row. The first call clears
    // Grabbing through EndCarry, and the rest stop here.
    if (!Grabbing()) return;
    // Lets go while the body still has its heavy mass, which EndCarry takes away.
    Grab->LetGo();
    EndCarry();
}

void PlayerBrain::SetJointed(bool carried) {
    Brain::SetJointed(carried);
    if (!carried && Owner().IsActive()) FollowCamera::Instance().ChangeFollowTarget(*this);
}

void PlayerBrain::OnBeingThrown() {
    SetInput(true);
    SetJointed(false);
    // Gives back what SetUnpin took when the fighter was picked up, except to one that is dead or
    // about to be.
    if (!Burning && !Dead()) Puppet->canGetUp = true;
    SetGrabKind(Grabbable::Null);
}

Routine PlayerBrain::Fly() {
    ReportMissions(Mission::DailyPlayerSpring);
    SetInput(false);
    // Right after take-off the ground is still within the ray's reach, and HasLanded would end the
    // flight at once.
    co_await Seconds(kTakeOffTime);

    // Being thrown also gives the finger its control back, and so ends the flight.
    while (!PlayerMoveControls->IsEnabled() && !HasLanded()) co_await NextFrame();
    SetInput(true);
}

void PlayerBrain::SetClimbing(bool climb) {
    Brain::SetClimbing(climb);
    Climb(climb);
}

void PlayerBrain::GetUpAfterClimb(Vec3 getUpPoint) {
    CharacterAnimator->RestrictClimbAnim(false);
    // The goal lies one unit beyond the given point, along the fixed forward axis and not the way
    // the fighter faces.
    StartRoutine(LiftOntoLedge(getUpPoint + kForward));
}

Routine PlayerBrain::LiftOntoLedge(Vec3 ledge) {
    constexpr float kLiftsPerSecond = 3;
    const Vec3 start = Position();

    // The way leads through the ledge's corner, which would fling a dynamic body into the air.
    SetInput(false);
    rb->SetKinematic(true);
    // NOLINTNEXTLINE(clang-analyzer-security.FloatLoopCounter): it is elapsed time, not a count.
    for (float t = 0; t <= 1; t += Time::Delta() * kLiftsPerSecond) {
        Owner().SetPosition(Lerp(start, ledge, t));
        co_await NextFrame();
    }
    // The steps seldom hit 1 exactly. At 50 frames a second `t` grows by 0.06, so the last
    // position set in the loop is at 0.96.
    Owner().SetPosition(ledge);
    // The body is dynamic again before the player gets control back.
    rb->SetKinematic(false);
    SetInput(true);
    SetClimbing(false);
}

void PlayerBrain::SplitInHalf() {
    AcidFunctionallity::Instance().ActivatePlayerHalf(Position());
    // Hiding the fighter also triggers OnDisable, which drops whatever it carried.
    FighterRoot().SetActive(false);
}

// SetDead calls this just on the change from alive to dead, so one death is not announced twice.
void PlayerBrain::OnDeath() { GameEvents::Instance().HandlePlayerDeath(); }

}  // namespace dustup
