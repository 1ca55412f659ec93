#pragma once

#include "game/fighters/brain/brain.h"

namespace dustup {

class PlayerMove;

/// The player's fighter. Beyond what every fighter does, it decides when the finger is in control.
class PlayerBrain : public Brain {
public:
    PlayerBrain();

    Ref<PlayerMove> PlayerMoveControls;  ///< Off until the round's intro, and for good once it is won.

    void GoIntoAttackState() override;
    void LeaveAttackState() override;

    void Throw() override;
    void SetJointed(bool carried) override;
    void OnBeingThrown() override;

    void SetClimbing(bool climb) override;
    void Climb(bool) override {}
    void GetUpAfterClimb(Vec3 getUpPoint) override;

    void SplitInHalf() override;

    void OnCreate() override;
    void OnStart() override;
    void Update() override;

private:
    void OnDeath() override;
    void OnHurt(bool knockedOut, bool byPlayer) override;
    Routine Fly() override;

    void SetAttackStance(bool on);
    void SetInput(bool on);
    Routine LiftOntoLedge(Vec3 ledge);

    bool wonRound = false;
};

}  // namespace dustup
