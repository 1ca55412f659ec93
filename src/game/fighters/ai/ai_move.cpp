#include "game/fighters/ai/ai_move.h"

#include <stdexcept>

#include "engine/base/random.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/rigid_body.h"
#include "game/fighters/ai/ai_actions.h"
#include "game/fighters/brain/brain.h"

namespace dustup {
namespace {

constexpr float kSpinDegreesPerSecond = 300;
constexpr float kShortestSpin = 1;
constexpr float kLongestSpin = 4;
constexpr float kAgentSpeed = 3.5f;

}  // namespace

void AiMove::OnCreate() {
    myBrain = Get<Brain>();
    myActions = Get<AiActions>();
    rb = Get<RigidBody>();
    myAgent = Get<NavAgent>();
}

void AiMove::GoOnThrowingMoves() { StartRoutine(Spin()); }

void AiMove::StopThrowingMoves() {
    StopAllRoutines();
    if (myAgent) myAgent->speed = kAgentSpeed;
}

float AiMove::BeginSpin() {
    if (myAgent) myAgent->ResetPath();
    return GameRandom().Range(kShortestSpin, kLongestSpin);
}

Routine AiMove::Spin() {
    co_await NextFrame();

    const float spinTime = BeginSpin();
    for (float elapsed = 0; elapsed <= spinTime; elapsed += Time::Delta()) {
        Owner().Rotate(kUp, kSpinDegreesPerSecond * Time::Delta());
        co_await NextFrame();
    }

    EndSpin();
    myBrain->Throw();
    myActions->SetGrabbedEnemy(false);  // Also when it had lost its load, and so had nothing to throw.
}

void AiMove::NavigateUpTo(const GameObject& target) {
    myAgent->SetDestination(target.Position() - Owner().Forward());
    HopDownIfMarooned(target);
}

void AiMove::HopDownIfMarooned(const GameObject& target) {
    constexpr float kLowestPerch = 1.5f;
    constexpr float kHesitation = 4;
    constexpr float kHopSpeed = 4;

    const Vec3 way = target.Position() - Position();
    const bool marooned = myAgent->PathStatus() == NavPathStatus::Partial && way.y < -kLowestPerch;
    maroonedTime = marooned ? maroonedTime + Time::Delta() : 0;
    if (maroonedTime < kHesitation) return;

    maroonedTime = 0;
    myBrain->Jump((Normalized(Flat(way)) + kUp) * kHopSpeed, true);
}

void AiMove::HangAround() { NotSupported("HangAround"); }

void AiMove::FindSpecialRoute(Vec3) { NotSupported("FindSpecialRoute"); }

void AiMove::NotSupported(std::string_view operation) const {
    throw std::logic_error(fmt::format("not implemented: {}::{}", TypeName(), operation));
}

void AiMoveNavmeshSimple::MoveToTarget(const GameObject& targetTransform) {
    if (myAgent->IsEnabled() && myAgent->IsOnNavMesh()) NavigateUpTo(targetTransform);
}

}  // namespace dustup
