#pragma once

#include "game/fighters/ai/ai_move.h"

namespace dustup {

/// Walks the navigation mesh, and on a map of islands takes the jump pads between them.
class AiNavmeshMove : public AiMove {
public:
    bool hangingAround = false;  ///< It is on its way to a place that it picked.

    void StopThrowingMoves() override;
    void HangAround() override;
    void MoveToTarget(const GameObject& targetTransform) override;
    void FindSpecialRoute(Vec3 TargetPoint) override { FindSpringRoute(TargetPoint); }

    void OnCreate() override;

private:
    void FindSpringRoute(Vec3 goal);
    bool CanWalkTo(Vec3 point);
    bool WalkToClosestSpring();
    void PickDestination();
    Routine HoldDestination();
};

}  // namespace dustup
