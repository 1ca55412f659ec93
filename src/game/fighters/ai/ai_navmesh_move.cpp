/*
 * Steers a bot over the navigation mesh, to chase or to wander, and by way of the jump pads when
 * the director's SpringData is set. Wandering is one routine at a time: HangAround raises
 * hangingAround, picks a destination and starts HoldDestination, which lowers the flag once the
 * place is given up.
 */
#include "game/fighters/ai/ai_navmesh_move.h"

#include "engine/base/random.h"
#include "engine/navigation/nav_agent.h"
#include "game/core/round/level_manager.h"
#include "game/fighters/ai/ai_manager.h"
#include "game/fighters/ai/ai_spring_jump.h"
#include "game/fighters/brain/brain.h"

namespace dustup {
namespace {

constexpr float kChanceOfWanderingToThePad = 0.7f;
constexpr float safeCheckInterval = 0.5f;

}  // namespace

void AiNavmeshMove::OnCreate() {
    AiMove::OnCreate();
    myAgent->avoidance = AvoidanceQuality::High;
}

void AiNavmeshMove::StopThrowingMoves() {
    AiMove::StopThrowingMoves();
    // The base call has just ended HoldDestination, which would have lowered the flag. Left
    // raised, it would make every later HangAround return at once.
    hangingAround = false;
}

// --- Chasing ---

void AiNavmeshMove::MoveToTarget(const GameObject& targetTransform) {
    if (!myAgent->IsEnabled()) return;
    if (!myAgent->IsOnNavMesh()) return myBrain->FallOff();

    if (!AiManager::Instance().SpringData) return NavigateUpTo(targetTransform);
    // A new route is sought only when the old one is used up. Aiming at the target on each frame
    // would replace a walk to a pad before the bot got there.
    if (!myAgent->HasPath()) FindSpringRoute(targetTransform.Position());
    EscapeIfMarooned(targetTransform);
}

/// Walks to the goal, or to the pad that lands nearest to it, or to the pad before that, or to any pad.
void AiNavmeshMove::FindSpringRoute(Vec3 goal) {
    const AiSpringJump* pads = AiSpringJump::instance;
    if (!myAgent->IsOnNavMesh() || CanWalkTo(goal) || !pads) return;

    // Works backwards from the goal: if the pad that lands nearest to it is out of reach, the pad
    // that lands nearest to that pad is tried, which makes a route of two jumps.
    const Vec3 lastPad = pads->FindSpringToReachPoint(goal);
    if (CanWalkTo(lastPad) || CanWalkTo(pads->FindSpringToReachPoint(lastPad))) return;
    WalkToClosestSpring();
}

bool AiNavmeshMove::CanWalkTo(Vec3 point) {
    // The destination is set even when the answer is false, so after a failed try the agent stays
    // aimed at that point until another try replaces it.
    myAgent->SetDestination(point);
    return myAgent->PathStatus() == NavPathStatus::Complete;
}

bool AiNavmeshMove::WalkToClosestSpring() {
    if (!AiSpringJump::instance) return false;
    const std::optional<NavPath> path = AiSpringJump::instance->FindClosestSpring(*myAgent);
    return path && myAgent->SetPath(*path);
}

// --- Wandering ---

void AiNavmeshMove::HangAround() {
    if (hangingAround || !myAgent->IsEnabled()) return;

    hangingAround = true;
    PickDestination();
    StartRoutine(HoldDestination());
}

void AiNavmeshMove::PickDestination() {
    const AiManager& director = AiManager::Instance();
    if (director.SpringData && WalkToClosestSpring()) return;

    const AiSpringJump* pads = AiSpringJump::instance;
    const bool toThePad = pads && pads->springA && GameRandom().Chance(kChanceOfWanderingToThePad);
    myAgent->SetDestination(toThePad ? pads->GetSpringAPosition()
                                     : director.GetRandomFarPosition(Position(), myBrain));
}

/// Until it is reached, crowded or flooded.
Routine AiNavmeshMove::HoldDestination() {
    co_await NextFrame();
    while (myAgent->HasPath() && AiManager::Instance().IsDestinationValid(myAgent->Destination(), myBrain)) {
        if (AiManager::Instance().RisingAcid) {
            // This slows the whole loop, so under rising acid the crowding check above also runs
            // only about twice a second.
            co_await Seconds(safeCheckInterval);
            if (!LevelManager::Instance().IsPositionSafe(myAgent->Destination())) break;
            co_await NextFrame();
        }
        co_await NextFrame();
    }
    hangingAround = false;
}

}  // namespace dustup
