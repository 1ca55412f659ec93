/*
 * Moves a bot by writing its body's velocity straight towards a goal. Chasing and wandering both
 * go through StepTowards, which stores the heading and may brake or coast, and then Turn, which
 * reads that heading. The wander goal is a scene object that HangAround moves to a new far
 * position when the bot has arrived or can get no nearer.
 */
#include "game/fighters/ai/ai_phsysical_move.h"

#include "engine/base/random.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/world.h"
#include "game/core/physics_layer.h"
#include "game/fighters/ai/ai_actions.h"
#include "game/fighters/ai/ai_manager.h"
#include "game/fighters/brain/brain.h"
#include "game/fighters/locomotion/steering.h"
#include "game/fighters/tactics/bomb_tactic.h"

namespace dustup {
namespace {

constexpr float kWalkSpeed = 5;
constexpr float kArrivalRadius = 1;
constexpr float kWanderStopRadius = 1.5f;
constexpr float kChaseStopRadius = 3.5f;
constexpr float kBoundaryLookAhead = 2.5f;

/// On the bomb map it gets rid of what it holds quickly.
constexpr float kShortestBombSpin = 0.2f;
constexpr float kLongestBombSpin = 0.7f;

}  // namespace

GameObject& CreateHangOutTarget(const Brain& bot) {
    return ActiveScene().Create(bot.FighterRoot().name + "___HangOutTarget");
}

void AiPhsysicalMove::OnCreate() {
    AiMove::OnCreate();
    hangoutTarget = CreateHangOutTarget(*myBrain);
}

float AiPhsysicalMove::BeginSpin() {
    // Speed left over from walking would carry the bot along while it spins.
    rb->velocity = kZero;
    return Get<AiSpecialBomb>() ? GameRandom().Range(kShortestBombSpin, kLongestBombSpin)
                                : AiMove::BeginSpin();
}

void AiPhsysicalMove::EndSpin() {
    // Spin calls this just before Brain::Throw, so hasBomb is already false when the load is let
    // go.
    if (auto* tactic = Get<AiSpecialBomb>()) tactic->hasBomb = false;
}

void AiPhsysicalMove::MoveToTarget(const GameObject& targetTransform) {
    if (myBrain->IsKnockedOut()) return;
    StepTowards(targetTransform.Position());
    Turn();
}

void AiPhsysicalMove::HangAround() {
    if (myBrain->IsKnockedOut()) return;

    const Vec3 goal = hangoutTarget->Position();
    // A refused step also leads to a new goal, so a bot that faces a boundary turns elsewhere. At
    // a distance of 1.2 the arrival check still lets it go on, but a stop radius of 1.5 refuses
    // the step; the arrival radius decides only when the stop radius is 0.
    if (Distance(Position(), goal) > kArrivalRadius && StepTowards(goal)) return Turn();
    hangoutTarget->SetPosition(AiManager::Instance().GetRandomFarPosition(Position(), myBrain));
}

bool AiPhsysicalMove::StepTowards(Vec3 goal) {
    physicalMovementDirection = Normalized(goal - Position()) * kWalkSpeed;

    if (RaycastBoundaries) {
        const bool blocked = BoundaryIsAhead();
        myActions->run = blocked ? 0 : 1;
        if (blocked) {
            // Only the horizontal speed is stopped, so a bot in the air goes on falling.
            rb->velocity = WithY(kZero, rb->velocity.y);
            return false;
        }
    }

    // Near its goal it coasts.
    if (Distance(Position(), goal) < StopRadius()) return false;
    rb->velocity = WithY(physicalMovementDirection, rb->velocity.y);
    return true;
}

bool AiPhsysicalMove::BoundaryIsAhead() const {
    const LayerMask boundaries = PhysicsLayer::Instance().AiBoundariesLayerMask;
    return PhysicsWorld::Get()
        .Raycast(Position() + kUp, physicalMovementDirection, kBoundaryLookAhead, boundaries)
        .has_value();
}

float AiPhsysicalMove::StopRadius() const {
    // No distance is below 0, so the bot never coasts and drives on right up to its goal.
    if (myBrain->Hovering || myActions->MyState() == AiState::Special) return 0;
    return myActions->MyState() == AiState::Following ? kChaseStopRadius : kWanderStopRadius;
}

void AiPhsysicalMove::Turn() {
    // A punch target comes before hovering, and hovering before the heading. A heading with no
    // horizontal part gives no direction to look in, so the bot then keeps its rotation.
    if (myBrain->PunchTarget) {
        TurnToFace(Owner(), myBrain->GetHitDirection());
    } else if (myBrain->Hovering) {
        TurnToFace(Owner(), kDown, kForward);
    } else if (Flat(physicalMovementDirection) != kZero) {
        Owner().SetRotation(LookRotation(Flat(physicalMovementDirection)));
    }
}

}  // namespace dustup
