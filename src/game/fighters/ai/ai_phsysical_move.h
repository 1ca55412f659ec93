#pragma once

#include "game/fighters/ai/ai_move.h"

namespace dustup {

/// Walks straight at its goal by setting the body's velocity, where there is no navigation mesh to stand on.
class AiPhsysicalMove : public AiMove {
public:
    bool RaycastBoundaries = false;  ///< It stops short of the map's AI boundaries.
    Ref<GameObject> hangoutTarget;   ///< Where it wanders to. Tactics move it.

    void HangAround() override;
    void MoveToTarget(const GameObject& targetTransform) override;
    NavAgent* agent() const override { NotSupported("agent"); }

    void OnCreate() override;

private:
    float BeginSpin() override;
    void EndSpin() override;

    /// False when it is as near as it will get.
    bool StepTowards(Vec3 goal);
    bool BoundaryIsAhead() const;
    float StopRadius() const;
    void Turn();

    Vec3 physicalMovementDirection = kZero;
};

/// An object for a bot to wander to, named after the bot.
GameObject& CreateHangOutTarget(const Brain& bot);

}  // namespace dustup
