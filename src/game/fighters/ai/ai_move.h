#pragma once

#include <optional>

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
    /// A bot that was thrown where no path leads back would stay out of reach, and the round never end.
    /// It tries to hop out, and failing that is lost like one that is off the mesh.
    void EscapeIfMarooned(const GameObject& target);

    Ref<Brain> myBrain;
    Ref<AiActions> myActions;
    Ref<RigidBody> rb;
    Ref<NavAgent> myAgent;

private:
    Routine Spin();
    bool IsMarooned(const GameObject& target) const;

    std::optional<Vec3> openGround;  ///< Where it last had a whole path.
    float maroonedTime = 0;
    int hops = 0;
};

/// Chases over the navigation mesh, and does nothing else.
class AiMoveNavmeshSimple : public AiMove {
public:
    void MoveToTarget(const GameObject& targetTransform) override;
};

}  // namespace dustup
