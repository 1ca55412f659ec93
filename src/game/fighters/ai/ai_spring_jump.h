#pragma once

#include <optional>

#include "engine/navigation/nav_path.h"
#include "engine/scene/component.h"

namespace dustup {

class JumpSpring;
class NavAgent;

/// The scene's jump pads, as navigating bots ask about them.
class AiSpringJump : public Component {
public:
    static inline Ref<AiSpringJump> instance;

    Ref<GameObject> springA;  ///< The pad that wanderers are drawn to. May be empty.
    RefList<JumpSpring> JumpSrpingsArray;

    /// Where the pad is that lands nearest to `reachPoint`.
    Vec3 FindSpringToReachPoint(Vec3 reachPoint) const;

    /// The way to the first pad that the agent can walk to.
    std::optional<NavPath> FindClosestSpring(const NavAgent& agent) const;

    Vec3 GetSpringAPosition() const { return springA->Position(); }

    void OnCreate() override;
};

}  // namespace dustup
