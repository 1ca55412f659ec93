/*
 * Moves the player's half body at crawling speed along the joystick. Update stores the direction
 * and drives body and animation with it, and the gesture callback turns the body by that stored
 * direction.
 */
#include "game/fighters/locomotion/player_half_move.h"

#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"
#include "engine/platform/input.h"
#include "engine/scene/world.h"
#include "engine/ui/controls/joystick.h"
#include "game/fighters/locomotion/steering.h"

namespace dustup {

void PlayerHalfMove::OnEnable() {
    joystick = FindInScene<Joystick>();
    Input::Get().Gesture.Subscribe(this, &PlayerHalfMove::LookRotation);
    Input::Get().FingerDown.Subscribe(this, &PlayerHalfMove::StartMove);
    Input::Get().FingerUp.Subscribe(this, &PlayerHalfMove::StopMove);
}

void PlayerHalfMove::OnDisable() {
    // Undoes the three subscriptions of OnEnable, so a disabled component gets no more input.
    Input::Get().Gesture.Unsubscribe(this);
    Input::Get().FingerDown.Unsubscribe(this);
    Input::Get().FingerUp.Unsubscribe(this);
}

void PlayerHalfMove::Update() {
    constexpr float kCrawlSpeed = 3;
    moveDirection = StickDirection(joystick);
    // The tilt scales the speed: half a tilt gives 1.5 units a second.
    Require<RigidBody>().velocity = moveDirection * kCrawlSpeed;
    Require<Animator>().SetBool("Crawl", moveDirection != kZero);
}

void PlayerHalfMove::LookRotation(std::span<const Finger>) {
    // A centred stick keeps the last heading. The namespace is spelled out because this method
    // hides the free function of the same name.
    if (moveDirection != kZero) Owner().SetRotation(dustup::LookRotation(moveDirection));
}

}  // namespace dustup
