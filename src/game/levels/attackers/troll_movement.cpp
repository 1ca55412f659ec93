/*
 * Steers the giant by one switch, whether its NavAgent is enabled. While it is, Update walks or
 * runs the giant to its current target or, without one, to its station; while it is not, the giant
 * only turns on the spot. PlayAttackAnimation disables the agent and OnRoarAnimationFinished
 * enables it again, so an attack ends only when that animation event arrives. Targets come in
 * through ReceiveTarget and are swept every frame.
 */
#include "game/levels/attackers/troll_movement.h"

#include "engine/base/lists.h"
#include "engine/base/random.h"
#include "engine/graphics/cameras/virtual_camera.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/colliders.h"
#include "game/core/round/game_events.h"
#include "game/fighters/brain/ai_brain.h"
#include "game/fighters/brain/brain_finder.h"
#include "game/fighters/brain/player_brain.h"

namespace dustup {
namespace {

constexpr float kTurnRate = 10;
constexpr float kStampStrength = 100;

}  // namespace

void TrollMovement::OnCreate() {
    Singleton::OnCreate();
    _trollAgent = Require<NavAgent>();
    _animator = Require<Animator>();
    currentStation = GameRandom().Pick(stations);
}

void TrollMovement::OnStart() {
    GameEvents::Instance().AiDeathEvent.Subscribe(this, &TrollMovement::OnAiDeathEvent);
    GameEvents::Instance().PlayerReviveEvent.Subscribe(this, &TrollMovement::OnPlayerRevive);
}

// --- Moving ---

void TrollMovement::Update() {
    // Comes first, so that neither branch below follows a fighter who has just gone out of play.
    DropLostTargets();
    if (_trollAgent->IsEnabled()) {
        Travel();
    } else {
        TurnTowards(currentTarget);
    }
}

void TrollMovement::Travel() {
    _trollAgent->SetDestination(currentTarget ? currentTarget->Position() : currentStation->Position());
    const bool arrived = _trollAgent->RemainingDistance() <= remainingDistance;
    // On arrival the agent gives up the rotation, because TurnTowards below sets it by hand to
    // face the player.
    _trollAgent->updateRotation = !arrived;
    if (!arrived) return _animator->SetInt(_currentMoveHash, 1);

    _trollAgent->ResetPath();
    _trollAgent->SetVelocity(kZero);
    // Clears both, since either gait may have been the current one.
    _animator->SetInt(_walkHash, 0);
    _animator->SetInt(_runHash, 0);
    TurnTowards(BrainFinder::Instance().GetPlayerBrain());
}

void TrollMovement::TurnTowards(const Brain* fighter) {
    if (!fighter) return;
    const Quat facing = LookRotation(Flat(fighter->Position() - Position()));
    // At 60 frames a second this covers about a sixth of the turn per frame. The clamp matters in
    // frames longer than 0.1 seconds, where the factor would pass 1 and overshoot.
    Owner().SetRotation(Nlerp(Rotation(), facing, Clamp01(Time::Delta() * kTurnRate)));
}

// --- Targets ---

void TrollMovement::ReceiveTarget(Brain& target) {
    if (!target.IsInPlay()) return;
    AddOnce(targetList, &target);
    if (currentTarget) return;

    // The pick may fall on a fighter noticed earlier: RemoveTarget clears the current target
    // without choosing another, so the list can already hold some.
    currentTarget = GameRandom().Pick(targetList);
    _currentMoveHash = _runHash;
}

void TrollMovement::RemoveTarget(const Brain& target) {
    RemoveFirst(targetList, &target);
    if (currentTarget != &target) return;

    currentTarget = nullptr;
    _currentMoveHash = _walkHash;
}

void TrollMovement::DropLostTargets() {
    // The current target goes through RemoveTarget because that also restores the walk; the sweep
    // below only shortens the list.
    if (currentTarget && !currentTarget->IsInPlay()) RemoveTarget(*currentTarget);
    std::erase_if(targetList, [](const Brain* target) { return !target || !target->IsInPlay(); });
}

void TrollMovement::ResetTarget() {
    Brain* last = currentTarget;
    if (!last) return;

    // The last target sits out the draw and then rejoins at the end. With A and B listed and A
    // current, B is picked; with A alone, A stays.
    RemoveFirst(targetList, last);
    if (!targetList.empty()) currentTarget = GameRandom().Pick(targetList);
    targetList.push_back(last);
}

void TrollMovement::OnAiDeathEvent(AiBrain& deadBot) {
    RemoveTarget(deadBot);
    if (auto* bulk = Owner().GetInChildren<CapsuleCollider>()) {
        // Lets the giant's capsule pass through the body instead of colliding with it.
        deadBot.Owner().ForEach<Collider>([&](Collider& collider) { bulk->Ignore(collider); });
    }
}

void TrollMovement::OnPlayerRevive(PlayerBrain&) { DropLostTargets(); }

// --- Attacking ---

void TrollMovement::PlayAttackAnimation() {
    // TrollHitTrigger calls this for as long as prey is in reach; only the first call starts an
    // attack, until the roar ends.
    if (std::exchange(_inAttackState, true)) return;
    _trollAgent->SetEnabled(false);
    _animator->SetTrigger(_attackHash);
    ResetTarget();
}

void TrollMovement::OnRoarAnimationStarted() { _trollAgent->SetVelocity(kZero); }

void TrollMovement::OnRoarAnimationFinished() {
    _trollAgent->SetEnabled(true);
    // Any station but the first leads to the first. A start at the third goes to the first, and
    // from then on the first two alternate.
    currentStation = stations.at(currentStation == stations.at(0) ? 1 : 0);
    _inAttackState = false;
}

void TrollMovement::CreateCameraShake() { Require<ImpulseSource>().GenerateImpulse(kStampStrength); }

}  // namespace dustup
