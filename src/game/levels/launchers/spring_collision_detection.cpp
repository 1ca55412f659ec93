/*
 * Launches a standing fighter from a pad along an arc to the pad's target. OnTriggerStay picks the
 * jumper, BallisticVel works out the velocity from the target's present position and the pad's
 * angle, and Launch applies it and disarms the pad for half a second. A zero velocity means that
 * no arc exists.
 */
#include "game/levels/launchers/spring_collision_detection.h"

#include "engine/graphics/particles/particle_effect.h"
#include "engine/physics/physics_world.h"
#include "game/core/physics_layer.h"
#include "game/fighters/brain/brain.h"
#include "game/fighters/brain/mass_control.h"
#include "game/levels/launchers/jump_spring.h"
#include "game/levels/victims.h"
#include "game/presentation/sound/sound_manager.h"

namespace dustup {
namespace {

constexpr float kStretchTime = 0.3f;
constexpr float kRearmTime = 0.5f;

}  // namespace

void SpringCollisionDetection::OnCreate() {
    SoundingPiece::OnCreate();
    parentJumpSpring = Owner().GetInParents<JumpSpring>();
}

void SpringCollisionDetection::OnStart() {
    Owner().SetLayer(PhysicsLayer::Instance().Object);

    const float speed = Length(LaunchVelocity());
    // Only reports the problem. The pad stays in use, because Launch works the velocity out afresh
    // for every jump.
    if (speed == 0 || speed > MassControl::maxVelocityMagnitude) {
        LogError("the jump pad \"{}\" cannot reach its target", parentJumpSpring->Owner().name);
    }
}

void SpringCollisionDetection::OnTriggerStay(Collider& other) {
    Brain* jumper = triggered ? nullptr : FighterOf(other);
    if (jumper && jumper->IsStanding() && !jumper->Jointed()) Launch(*jumper);
}

void SpringCollisionDetection::Launch(Brain& jumper) {
    // A pad and its target may ride on different things, and drift out of range for a while.
    const Vec3 velocity = LaunchVelocity();
    // Returns before the pad is disarmed, so it tries again on the next contact, when the target
    // may be back in range.
    if (velocity == kZero) return;

    triggered = true;
    CallAfter(kRearmTime, &SpringCollisionDetection::Rearm);
    if (!invisible) Stretch();
    if (ThrowOnJump) jumper.Throw();
    jumper.Jump(velocity, true);
}

void SpringCollisionDetection::Stretch() {
    Owner().SetLocalScale(squeezedSize);
    StartTween(kStretchTime).ScaleTo(normalSize).With(parentJumpSpring->stretchType);
    springVfx->Play();
    SoundManager::instance->PlayRandomSpringBoost(*source);
}

Vec3 SpringCollisionDetection::GetDirection() const { return parentJumpSpring->targetPoint->Position(); }

Vec3 SpringCollisionDetection::LaunchVelocity() const {
    return BallisticVel(*parentJumpSpring->targetPoint, parentJumpSpring->Angle);
}

Vec3 SpringCollisionDetection::BallisticVel(const GameObject& target, float angle) const {
    const Vec3 way = target.Position() - Position();
    const float distance = Length(Flat(way));
    const float slope = std::tan(Radians(angle));
    // The target must lie below the line of launch. At 55 degrees the slope is about 1.43, so one
    // 10 away may be less than 14.3 higher, or lower. This also rejects a distance of zero and
    // keeps the range below positive.
    if (slope <= 0 || std::abs(way.y) >= distance * slope) return kZero;

    // A higher target counts as a further one on the level, which is near enough for a modest rise.
    const float range = distance + way.y / slope;
    const float gravity = Length(PhysicsWorld::Get().gravity);
    // The level range formula, range = speed² * sin(2 * angle) / gravity, solved for speed. With
    // gravity 9.81 and 55 degrees, a level target 10 away needs about 10.2; one 2 higher counts as
    // 11.4 away and needs about 10.9.
    const float speed = std::sqrt(range * gravity / std::sin(2 * Radians(angle)));
    // Replacing the height with distance * slope tilts the direction to exactly the launch angle,
    // whatever the target's real height.
    return Normalized(WithY(way, distance * slope)) * speed;
}

}  // namespace dustup
