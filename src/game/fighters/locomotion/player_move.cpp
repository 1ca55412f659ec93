/*
 * Turns finger and joystick input into the movement of the player's fighter. Finger events set the
 * move speed kept in the brain, and Update combines it with the stick's direction into a velocity,
 * on the ground or on a wall. Lifting the finger also throws, once the opening delay has passed.
 * Update moves before it turns, because LookRotation uses the direction that Move has just stored.
 */
#include "game/fighters/locomotion/player_move.h"

#include "engine/base/lists.h"
#include "engine/physics/rigid_body.h"
#include "engine/platform/input.h"
#include "engine/scene/world.h"
#include "engine/ui/controls/joystick.h"
#include "game/core/flow/level_loader.h"
#include "game/fighters/brain/brain.h"
#include "game/fighters/locomotion/character_climber.h"
#include "game/fighters/locomotion/steering.h"

namespace dustup {
namespace {

constexpr float kRunSpeed = 8;
constexpr float kNoThrowTime = 3;
constexpr Vec3 kTestJump{0, 20, 0};

}  // namespace

void PlayerMove::OnCreate() {
    joystick = FindInScene<Joystick>();
    myBrain = Get<Brain>();
    rb = Get<RigidBody>();
}

void PlayerMove::OnEnable() {
    Input& input = Input::Get();
    input.FingerDown.Subscribe(this, &PlayerMove::StartMove);
    input.FingerUp.Subscribe(this, &PlayerMove::StopMove);

    // The finger may have come or gone during a jump or a revive.
    const bool fingerIsDown = AnyOf(input.Fingers(), [](const Finger& finger) { return !finger.taken; });
    // Events missed while disabled are made up for here. Fingers marked as taken do not count as
    // steering.
    myBrain->Data.CurrentMoveSpeed = fingerIsDown ? kRunSpeed : 0;
}

void PlayerMove::OnDisable() {
    Input::Get().FingerDown.Unsubscribe(this);
    Input::Get().FingerUp.Unsubscribe(this);
}

void PlayerMove::OnStart() { CallAfter(kNoThrowTime, &PlayerMove::ActivateThrow); }

void PlayerMove::StartMove(const Finger&) { myBrain->Data.CurrentMoveSpeed = kRunSpeed; }

void PlayerMove::StopMove(const Finger&) {
    myBrain->Data.CurrentMoveSpeed = 0;
    if (canThrow) myBrain->Throw();
}

void PlayerMove::DisableMovementInput() {
    myBrain->Data.CurrentMoveSpeed = 0;
    // The body is stopped and made kinematic, and disabling the component keeps Update from
    // writing a new velocity.
    rb->velocity = kZero;
    rb->SetKinematic(true);
    SetEnabled(false);
}

void PlayerMove::Update() {
    // A fighter that is not standing is neither steered nor turned, so its body keeps its own
    // motion.
    if (!myBrain->IsStanding()) return;
    if (!joystick) joystick = FindInScene<Joystick>();

    Move();
    LookRotation();
    if (Input::Get().KeyDown(Key::Space) && LevelLoader::instance->testButtons) rb->velocity = kTestJump;
}

void PlayerMove::Move() {
    // The damper divides the speed: 8 with a damper of 2 gives 4 units a second.
    const float speed = myBrain->Data.CurrentMoveSpeed / myBrain->Data.MediumMoveDamper;
    if (!myBrain->Climbing()) {
        moveDirection = StickDirection(joystick);
        // The vertical speed is carried over, since otherwise each frame would cancel a fall or a
        // jump.
        rb->velocity = WithY(moveDirection * speed, rb->velocity.y);
        return;
    }

    // When this ends the climb, the fighter keeps the speed that it was let go with.
    moveDirection = Require<CharacterWalkClimb>().GetRelativeMoveDirection(joystick);
    if (myBrain->Climbing()) rb->velocity = moveDirection * speed * extraForce;
}

void PlayerMove::LookRotation() {
    const bool hovering = myBrain->Hovering;
    // A punch target takes precedence over the direction of travel, except while something is
    // being held.
    if (myBrain->PunchTarget && !myBrain->Grabbing()) {
        TurnToFace(Owner(), myBrain->GetHitDirection(), hovering ? kForward : kUp);
    } else if (moveDirection != kZero && !myBrain->AnimatingPunch) {
        // When hovering, forward is straight down and the head points along kForward, so the
        // fighter lies face down whichever way it travels. During a punch animation it does not
        // turn.
        TurnToFace(Owner(), hovering ? kDown : moveDirection, hovering ? kForward : kUp);
    }
}

}  // namespace dustup
