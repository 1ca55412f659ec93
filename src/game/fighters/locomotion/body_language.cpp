#include "game/fighters/locomotion/body_language.h"

#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"

namespace dustup {
namespace {

constexpr float kFullRunSpeed = 5.5f;
constexpr float kTravelResponse = 12;  ///< A second.

/// Short legs patter even at a walk, and cannot quite keep up with a sprint.
constexpr float kSlowestStride = 1.3f;
constexpr float kStridesPerUnit = 0.19f;

}  // namespace

void BodyLanguage::OnCreate() {
    animator = Require<Animator>();
    body = Require<RigidBody>();
}

void BodyLanguage::FixedUpdate() { ShowTravel(); }

void BodyLanguage::ShowTravel() {
    const Vec3 velocity = Flat(Inverse(Rotation()) * body->velocity);
    travel = Lerp(travel, ClampLength(velocity / kFullRunSpeed, 1), kTravelResponse * Time::Delta());
    animator->SetFloat(kTravelX, travel.x);
    animator->SetFloat(kTravelZ, travel.z);
    animator->SetFloat(kStrideRate, kSlowestStride + kStridesPerUnit * Length(velocity));
}

}  // namespace dustup
