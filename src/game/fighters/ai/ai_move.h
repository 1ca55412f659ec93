#pragma once

#include "engine/scene/component.h"

namespace dustup {

class AiActions;
class Brain;
class NavAgent;
class RigidBody;

/// How a bot turns its decisions into motion. All strategies throw alike: they spin on the spot, and let go.
/// An operation that a strategy does not support throws.
class AiMove : public Component {
public:
    virtual void GoOnThrowingMoves();

    /// Ends the spin, and every other routine of the strategy with it.
    virtual void StopThrowingMoves();

    virtual void HangAround();
    virtual void MoveToTarget(const GameObject& targetTransform) = 0;
    virtual void FindSpecialRoute(Vec3 TargetPoint);

    /// Null on a bot that does not navigate.
    virtual NavAgent* agent() const { return myAgent; }

    void OnCreate() override;

protected:
    [[noreturn]] void NotSupported(std::string_view operation) const;

    /// Comes to a stop for the spin, and says for how many seconds to spin.
    virtual float BeginSpin();
    virtual void EndSpin() {}

    /// Heads for a point one step short of the target.
    void NavigateUpTo(const GameObject& target);
    /// A bot that was thrown onto something from which no path leads down would stay there, out of reach.
    void HopDownIfMarooned(const GameObject& target);

    Ref<Brain> myBrain;
    Ref<AiActions> myActions;
    Ref<RigidBody> rb;
    Ref<NavAgent> myAgent;

private:
    Routine Spin();

    float maroonedTime = 0;
};

/// Chases over the navigation mesh, and does nothing else.
class AiMoveNavmeshSimple : public AiMove {
public:
    void MoveToTarget(const GameObject& targetTransform) override;
};

}  // namespace dustup
