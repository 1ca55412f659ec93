#pragma once

#include "engine/animation/animator.h"
#include "game/core/singleton.h"

namespace dustup {

class AiBrain;
class Brain;
class NavAgent;
class PlayerBrain;

/// The giant. It walks between two stations, runs at the fighters that it has noticed, and after each blow
/// roars and makes for the other station. Its object has a `NavAgent`, an `Animator` and an `ImpulseSource`.
class TrollMovement : public QuarnUtility::Singleton<TrollMovement> {
public:
    // Its animator's parameters: two whole numbers, 0 or 1, and a trigger.
    static constexpr AnimationId _walkHash = "Walk";
    static constexpr AnimationId _runHash = "Run";
    static constexpr AnimationId _attackHash = "Attack";

    RefList<GameObject> stations;  ///< At least two.
    float remainingDistance = 4;   ///< This near to where it is going, it has arrived.

    Ref<GameObject> currentStation;
    RefList<Brain> targetList;
    Ref<Brain> currentTarget;

    void ReceiveTarget(Brain& target);
    void RemoveTarget(const Brain& target);

    /// Picks another target, if it knows of one.
    void ResetTarget();

    void PlayAttackAnimation();

    // For its animation events.
    void OnRoarAnimationStarted();
    void OnRoarAnimationFinished();
    void CreateCameraShake();

    void OnAiDeathEvent(AiBrain& deadBot);
    void OnPlayerRevive(PlayerBrain& revivedBrain);

    void OnCreate() override;
    void OnStart() override;
    void Update() override;

private:
    void DropLostTargets();
    void Travel();
    void TurnTowards(const Brain* fighter);

    Ref<NavAgent> _trollAgent;  ///< Off from the start of an attack to the end of the roar.
    Ref<Animator> _animator;
    AnimationId _currentMoveHash = _walkHash;
    bool _inAttackState = false;
};

}  // namespace dustup
