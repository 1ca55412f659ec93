/*
 * Copies a fighter's motion and intent into animator parameters at every physics step. ShowTravel
 * needs only the body, while ShowIntent also reads the brain for the punch target, the air state
 * and what the hands carry. The only state kept between steps is the smoothed travel vector.
 */
#include "game/fighters/locomotion/body_language.h"

#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"
#include "game/fighters/brain/brain.h"
#include "game/fighters/combat/character_grab.h"

namespace dustup {
namespace {

constexpr float kFullRunSpeed = 5.5f;
constexpr float kPlummetSpeed = 5.5f;
constexpr float kTravelResponse = 12;  ///< A second.

/// Short legs patter even at a walk, and cannot quite keep up with a sprint.
constexpr float kSlowestStride = 1.3f;
constexpr float kStridesPerUnit = 0.19f;

}  // namespace

void BodyLanguage::OnCreate() {
    animator = Require<Animator>();
    body = Require<RigidBody>();
    brain = Get<Brain>();
    animator->SetFloat(kWindUpSpeed, windUpSpeed);
}

void BodyLanguage::FixedUpdate() {
    ShowTravel();
    if (brain) ShowIntent();
}

void BodyLanguage::ShowIntent() {
    const GameObject* target = brain->PunchTarget;
    // Without a target the reach and angles keep their last values, and only kThreatened tells
    // that they are stale.
    if (target) AimAt(*target);
    animator->SetBool(kThreatened, target != nullptr);
    // A fast fall counts as airborne without a jump, but only for a fighter that is standing and
    // not hovering.
    const bool plummets = body->velocity.y < -kPlummetSpeed && brain->IsStanding() && !brain->Hovering;
    animator->SetBool(kAirborne, brain->IsJumping || plummets);
    animator->SetBool(kHovering, brain->Hovering != 0);

    const CharacterGrab& hands = *brain->Grab;
    animator->SetLayerWeight(kCarryLayer, hands.OtherBrain || hands.halfChar ? 1 : 0);
    animator->SetLayerWeight(kPropLayer, hands.lightObject ? 1 : 0);
}

void BodyLanguage::AimAt(const GameObject& target) {
    // The target's chest is brought into the fighter's own space. One straight ahead at 3 units on
    // level ground gives (0, 0, 3), so reach 3 and both angles 0.
    const Vec3 aim = Owner().WorldTransform().ToLocal(target.WorldTransform().ToWorld(kChest)) - kChest;
    const Vec3 angles = EulerAngles(LookRotation(aim));
    animator->SetFloat(kReach, Length(aim));
    animator->SetFloat(kAimPitch, angles.x);
    animator->SetFloat(kAimYaw, angles.y);
}

void BodyLanguage::ShowTravel() {
    const Vec3 velocity = Flat(Inverse(Rotation()) * body->velocity);
    // Each step closes part of the gap: with a step of 0.02 s that is 12 * 0.02 = 0.24 of it.
    travel = Lerp(travel, ClampLength(velocity / kFullRunSpeed, 1), kTravelResponse * Time::Delta());
    animator->SetFloat(kTravelX, travel.x);
    animator->SetFloat(kTravelZ, travel.z);
    // Uses the unclamped speed, so strides go on quickening beyond a full run. At 5.5 units a
    // second the rate is 1.3 + 0.19 * 5.5 = 2.345.
    animator->SetFloat(kStrideRate, kSlowestStride + kStridesPerUnit * Length(velocity));
}

}  // namespace dustup
