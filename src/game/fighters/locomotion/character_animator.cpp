/*
 * Feeds the animator from the brain's state and from direct calls. Update works out the move speed
 * and the two punch layers afresh in each frame, while hover, climb and jump are passed on at the
 * moment of the call. OnCreate must have found the animator before any of these run.
 */
#include "game/fighters/locomotion/character_animator.h"

#include "engine/animation/animator.h"
#include "game/fighters/brain/brain.h"

namespace dustup {
namespace {

constexpr AnimationId MoveHash = "MoveSpeed";
constexpr AnimationId ClimbHash = "Climb";
constexpr AnimationId ClimbSpeedHash = "ClimbSpeed";
constexpr AnimationId HoverHash = "Hover";
constexpr AnimationId DescendHash = "Descend";
constexpr AnimationId JumpHash = "Jump";

}  // namespace

void CharacterAnimator::OnCreate() {
    myBrain = Get<Brain>();
    animator = Get<Animator>();
}

void CharacterAnimator::Init() {
    animator->SetLayerWeight(kPunchLayer, 0);
    animator->SetLayerWeight(kHoverPunchLayer, 0);
    animator->SetFloat(MoveHash, 1);
}

void CharacterAnimator::Update() {
    // The two punch conditions exclude each other through Hovering, so at most one punch layer has
    // weight. Standing punches also need balance, hovering ones do not.
    const bool punchesStanding = inAttackState && myBrain->onBalance && !myBrain->Hovering;
    const bool punchesHovering = inAttackState && myBrain->Hovering;

    animator->SetFloat(MoveHash, myBrain->onBalance ? myBrain->Data.CurrentMoveSpeed : 0);
    animator->SetLayerWeight(kPunchLayer, punchesStanding ? 1 : 0);
    animator->SetLayerWeight(kHoverPunchLayer, punchesHovering ? 1 : 0);
}

void CharacterAnimator::RestringHoverAnim(bool hover) {
    LogInfo("_______>>>{}", hover ? "True" : "False");
    // Hovering and descending have separate triggers, so call this on a change and not in each
    // frame.
    animator->SetTrigger(hover ? HoverHash : DescendHash);
}

void CharacterAnimator::RestrictClimbAnim(bool climb) { animator->SetBool(ClimbHash, climb); }

// Doubled for the animator: an input of 1 plays at 2, and 0 holds the climb still.
void CharacterAnimator::SetClimbSpeed(float speed) { animator->SetFloat(ClimbSpeedHash, 2 * speed); }

void CharacterAnimator::SetOnJump() { animator->SetTrigger(JumpHash); }

}  // namespace dustup
