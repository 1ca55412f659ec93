/*
 * Answers navigating bots' questions about the scene's jump pads, which are gathered once, on
 * creation. The first component created becomes the shared instance, and a later one destroys its
 * owner while that instance exists.
 */
#include "game/fighters/ai/ai_spring_jump.h"

#include "engine/navigation/nav_agent.h"
#include "engine/scene/world.h"
#include "game/levels/launchers/jump_spring.h"

namespace dustup {

void AiSpringJump::OnCreate() {
    if (instance) return Owner().Destroy();

    instance = this;
    JumpSrpingsArray = FindAllInScene<JumpSpring>();
}

Vec3 AiSpringJump::FindSpringToReachPoint(Vec3 reachPoint) const {
    // Without pads, the point itself is the answer.
    Vec3 best = reachPoint;
    float shortestWalk = kInfinity;
    for (const JumpSpring* pad : JumpSrpingsArray) {
        const float walk = Distance(pad->targetPoint->Position(), reachPoint);
        if (walk >= shortestWalk) continue;
        shortestWalk = walk;
        best = pad->spring->Position();
    }
    return best;
}

std::optional<NavPath> AiSpringJump::FindClosestSpring(const NavAgent& agent) const {
    if (!agent.IsOnNavMesh()) return std::nullopt;

    for (const JumpSpring* pad : JumpSrpingsArray) {
        const NavPath path = agent.CalculatePath(pad->spring->Position());
        // Array order decides, not length: of two reachable pads with paths of 30 and 5, the first
        // in the array is taken.
        if (path.status == NavPathStatus::Complete) return path;
    }
    return std::nullopt;
}

}  // namespace dustup
