#include "engine/ragdoll/ragdoll_puppet.h"

#include "engine/physics/colliders.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/ragdoll/ragdoll_rig.h"

namespace dustup {
namespace {

/// The limp controller's ball is a little larger than the hips, so that it touches whatever they lie on.
constexpr float kBallRadius = 1;
constexpr float kBallHeight = 0.74f;

constexpr float kToppleAcceleration = 18;  ///< Radians a second, each second.
constexpr float kLyingTilt = 0.35f;        ///< The height of the hips' own up.
constexpr float kFlyingSpeed = 4;

constexpr float kRestingSpeed = 1.5f;
constexpr float kRestBeforeGettingUp = 0.4f;
constexpr float kLongestWaitForRest = 3;
constexpr float kLongestWaitForFloor = 10;
constexpr float kStrengthRampLength = 0.3f;
constexpr float kBlendFromLyingLength = 0.42f;
constexpr float kFloorSearchDepth = 2.5f;
constexpr float kSnagTime = 3;

}  // namespace

void RagdollPuppet::SetState(PuppetState next) {
    if (next == state || (next == PuppetState::GetUp && state != PuppetState::Unpinned)) return;

    if (state == PuppetState::Unpinned) StandControllerUp();
    state = next;
    stateTime = 0;
    switch (next) {
        case PuppetState::Puppet: return Stand();
        case PuppetState::Unpinned: return Fall();
        case PuppetState::GetUp: return StartGettingUp();
    }
}

void RagdollPuppet::FixedUpdate() {
    if (rig->IsDead()) SetState(PuppetState::Unpinned);

    switch (state) {
        case PuppetState::Puppet:
            stateTime += Time::Delta();
            if (IsKnockedOver()) Stumble();
            break;
        case PuppetState::Unpinned: Lie(); break;
        case PuppetState::GetUp:
            stateTime += Time::Delta();
            rig->strength = SmoothStep(stateTime / kStrengthRampLength);
            if (stateTime >= kGetUpLength) SetState(PuppetState::Puppet);
            break;
    }
}

/// Pulled over twice running as soon as it is up, it has a limb caught behind something, and tears free.
void RagdollPuppet::Stumble() {
    const bool hasJustRisen = falls > 0 && stateTime < kSnagTime;
    if (hasJustRisen && falls == snaggedFall) return rig->SnapToPose();

    SetState(PuppetState::Unpinned);
    if (hasJustRisen) snaggedFall = falls;
}

void RagdollPuppet::Fall() {
    ++falls;
    timeAtRest = 0;
    rig->strength = 0;
    rig->SetMode(RigMode::Active);

    standingHeight = controller->Height();
    standingRadius = controller->Radius();
    controller->SetSize(kBallRadius, 2 * kBallRadius);
    controller->SetCenter(kUp * kBallHeight);
    controller->isGhost = true;
    FollowHips();
    onLoseBalance.Raise();
}

void RagdollPuppet::StartGettingUp() {
    const bool onItsBack = rig->RootBody().Owner().Forward().y > 0;
    rig->Animation().CrossFadeFrom(rig->CapturePose(), onItsBack ? kGetUpFromBack : kGetUpFromFront,
                                   kBlendFromLyingLength);
    rig->RestartTargets();
    onGetUp.Raise();
}

void RagdollPuppet::Stand() {
    rig->strength = 1;
    onRegainBalance.Raise();
}

void RagdollPuppet::Lie() {
    if (rig->Mode() != RigMode::Active) return;
    FollowHips();

    const bool held = rig->Tether() != nullptr;
    if (!held) {
        stateTime += Time::Delta();
        Topple();
    }
    const float speed = Length(rig->RootBody().velocity);
    timeAtRest = !held && speed < kRestingSpeed ? timeAtRest + Time::Delta() : 0;

    if (!canGetUp || held || rig->IsDead() || stateTime <= LyingTime()) return;

    // Jostled or dragged, it may never come to rest; then it is enough to be on the floor, or on top of
    // someone who stands on it and would otherwise hold it up for good. Hung over a railing at the edge of a
    // drop it has neither, and it gets up all the same in the end, to fall if nothing is under it.
    const float waited = stateTime - LyingTime();
    const bool givesUpWaiting =
        speed < kFlyingSpeed &&
        ((waited > kLongestWaitForRest && FloorBelow(kFloorSearchDepth + standingHeight)) ||
         waited > kLongestWaitForFloor);
    if (timeAtRest > kRestBeforeGettingUp || givesUpWaiting) SetState(PuppetState::GetUp);
}

/// Left to itself a squat body sinks slowly, or stays sitting. This tips it over the way it already leans.
void RagdollPuppet::Topple() {
    RigidBody& hips = rig->RootBody();
    const Vec3 up = hips.Owner().Up();
    if (up.y < kLyingTilt || Length(hips.velocity) > kFlyingSpeed) return;
    hips.AddTorque(Normalized(Cross(kUp, up)) * kToppleAcceleration, ForceMode::Acceleration);
}

bool RagdollPuppet::IsKnockedOver() const {
    if (rig->Mode() != RigMode::Active) return false;

    for (int i = 0; i < rig->MuscleCount(); ++i) {
        const Muscle& muscle = rig->MuscleAt(i);
        const bool counts =
            muscle.KeepsBalance() && muscle.pinWeight > 0 && muscle.pinWeight <= pinWeightThreshold;
        if (counts && rig->Lag(i) > knockOutDistance) return true;
    }
    return false;
}

void RagdollPuppet::FollowHips() {
    const RigidBody& hips = rig->RootBody();
    GameObject& object = controller->Owner();
    object.SetSimulatedPose(hips.Position() - kUp * kBallHeight, LookRotation(Flat(object.Forward())));
    controller->Body()->velocity = hips.velocity;
}

/// It faces the way that rising turns it: towards its feet from its back, towards its head from its front.
void RagdollPuppet::StandControllerUp() {
    const GameObject& hips = rig->RootBody().Owner();
    GameObject& object = controller->Owner();
    object.SetPosition(WithY(hips.Position(), FloorBelow(kFloorSearchDepth).value_or(rig->Bottom())));
    object.SetRotation(LookRotation(Flat(hips.Forward() - hips.Up() * hips.Forward().y)));

    controller->SetSize(standingRadius, standingHeight);
    controller->SetCenter(kUp * (standingHeight / 2));
    controller->isGhost = false;
    controller->Body()->velocity = kZero;
}

std::optional<float> RagdollPuppet::FloorBelow(float depth) const {
    const auto floor = PhysicsWorld::Get().Raycast(rig->RootBody().Position(), kDown, depth, groundMask,
                                                   QueryTriggers::Ignore);
    return floor ? std::optional(floor->point.y) : std::nullopt;
}

}  // namespace dustup
