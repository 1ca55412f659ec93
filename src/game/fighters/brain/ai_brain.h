#pragma once

#include "game/fighters/brain/brain.h"

namespace dustup {

class AiActions;
class AiPhsysicalMove;
class NavAgent;

/// A bot's fighter. It dies when it is left lying, spins with whatever it picks up, and keeps its steering
/// switched off while it is down or in the air.
class AiBrain : public Brain {
public:
    static constexpr float kTimeToDieLying = 10;

    AiBrain();

    bool WontDieIdleKnockedOut = false;  ///< Left lying, it gets up after 5 s rather than die after 10.

    void GoIntoAttackState() override;
    void LeaveAttackState() override;
    void RestrictUpperBody(bool active, bool female) override;

    void SetGrab(Grabbable type, RigidBody& handle, Brain* otherBrain) override;
    void Throw() override;
    void OnBeingThrown() override;

    void SetUnpin() override;
    void OnBalanceLose() override;
    void OnRegainBalance() override;

    void StartMoving();
    void StopMoving();

    /// Bots do not climb: both throw.
    void Climb(bool climb) override;
    void GetUpAfterClimb(Vec3 getUpPoint) override;

    void SplitInHalf() override;
    void StickToCrusher(RigidBody& bodyPart, RigidBody& crusherJoint) override;
    void DieTest() { FallOff(); }

    /// For a bot that is dropped in from above: waits for the ground, then lets its agent steer.
    Routine WalkOnceLanded();

    void OnCreate() override;
    void Update() override;

private:
    void OnDeath() override;
    void OnHurt(bool knockedOut, bool byPlayer) override;
    Routine Fly() override;

    void UpdateKnockedOut();
    void WatchCarrier();
    void SetAgent(bool on);
    void SetPhysicalSteering(bool on);
    Routine RemoveBody();
    void LeavePlayersPunchZone();

    Ref<AiActions> myActions;
    Ref<NavAgent> myAgent;                 ///< May be empty.
    Ref<AiPhsysicalMove> myPhsysicalMove;  ///< May be empty.
    float jointedTimer = 0;                ///< Seconds spent with a carrier that no longer carries.
    bool walksWithGravity = true;
};

}  // namespace dustup
