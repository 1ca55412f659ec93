/*
 * Holds what the strategies share: a spin that ends in a throw, and a chase that notices when no
 * path leads out. A throw runs as one routine from BeginSpin through EndSpin to Brain::Throw. The
 * chase goes through NavigateUpTo, which needs a call on each frame, because EscapeIfMarooned adds
 * one frame's time per call.
 */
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
    // A spin that is cut off here reaches neither EndSpin nor Brain::Throw, so stopping does not
    // let go of the load.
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
    // NOLINTNEXTLINE(clang-analyzer-security.FloatLoopCounter): it is elapsed time, not a count.
    for (float elapsed = 0; elapsed <= spinTime; elapsed += Time::Delta()) {
        // Scaled by the frame time, so a spin of 2 s comes to about 600 degrees at any frame rate.
        Owner().Rotate(kUp, kSpinDegreesPerSecond * Time::Delta());
        co_await NextFrame();
    }

    EndSpin();
    myBrain->Throw();
    myActions->SetGrabbedEnemy(false);  // Also when it had lost its load, and so had nothing to throw.
}

void AiMove::NavigateUpTo(const GameObject& target) {
    myAgent->SetDestination(target.Position() - Owner().Forward());
    EscapeIfMarooned(target);
}

void AiMove::EscapeIfMarooned(const GameObject& target) {
    constexpr float kHesitation = 4;
    constexpr float kHopSpeed = 4;
    constexpr int kMostHops = 2;

    if (myAgent->PathStatus() == NavPathStatus::Complete) {
        openGround = Position();
        hops = 0;
    }
    // One call that finds a way out sets the count back to 0, so the four seconds must pass
    // without a break.
    maroonedTime = IsMarooned(target) ? maroonedTime + Time::Delta() : 0;
    if (maroonedTime < kHesitation) return;

    maroonedTime = 0;
    // The first two waits of 4 s each end in a hop and the third in FallOff, unless a complete
    // path in between has cleared the count.
    if (++hops > kMostHops) return myBrain->FallOff();
    myBrain->Jump((Normalized(Flat(target.Position() - Position())) + kUp) * kHopSpeed, true);
}

/// On a ledge or in a pocket. It is not, if only the target has gone where no path leads.
bool AiMove::IsMarooned(const GameObject& target) const {
    constexpr float kLowestLedge = 1;
    if (myAgent->PathStatus() != NavPathStatus::Partial) return false;
    // With the target at height 0, a bot at 1.5 is on a ledge. One at 0.5 is marooned only if it
    // cannot walk back to openGround, which is empty until it has had a complete path.
    return Position().y > target.Position().y + kLowestLedge ||
           (openGround && myAgent->CalculatePath(*openGround).status != NavPathStatus::Complete);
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
