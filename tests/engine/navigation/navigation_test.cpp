/*
 * Builds a small roofscape from box colliders, bakes a navigation surface over it and sends agents
 * across. Paths are checked first for their status and end, then by letting walkers with and
 * without a physics body follow them. The remaining cases cover agents that meet, agents that must
 * leave their body alone, and the memory cost of a chase.
 */
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_surface.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigid_body.h"
#include "playtest/allocation_counter.h"
#include "support/engine_test.h"

namespace dustup {
namespace {

// The surface is made from this layer alone, so the walkers' own colliders stay out of it.
constexpr int kFloorLayer = 3;

void AddBlock(Scene& scene, Vec3 centre, Vec3 size) {
    GameObject& block = scene.Create("Block", centre);
    block.SetLayer(kFloorLayer);
    block.Add<BoxCollider>(size);
}

/// A 30 x 30 roof with a wall across its middle, and a second roof beyond a gap in the east.
class NavigationTest : public EngineTest {
protected:
    NavigationTest() {
        Load([](Scene& scene) {
            NavSurface::AddTo(scene, LayerMask::Of(kFloorLayer));
            // The tops of both roofs lie at y = 0. The first ends at x = 15 and the second starts
            // at 21, which leaves a gap of 6.
            AddBlock(scene, {0, -1, 0}, {30, 2, 30});
            AddBlock(scene, {0, 1, 0}, {10, 2, 1});
            AddBlock(scene, {26, -1, 0}, {10, 2, 10});
        });
    }

    static NavAgent& AddWalker(Vec3 position) {
        return ActiveScene().Create("Walker", position).Add<NavAgent>();
    }

    static NavAgent& AddWalkerWithBody(Vec3 position) {
        NavAgent& agent = AddWalker(position);
        // Physics must not tip the capsule over.
        agent.Owner().Add<RigidBody>().freezeRotation = true;
        // Centred at half its height of 4, the capsule has its foot at the owner's origin.
        agent.Owner().Add<CapsuleCollider>(0.8f, 4.f, Vec3{0, 2, 0}).friction = 0;
        return agent;
    }
};

TEST_F(NavigationTest, APathsStatusIsKnownAtOnce) {
    NavAgent& agent = AddWalker({0, 0, -8});
    // Goals above the roof drop onto it, and goals out of reach end at 14, one unit inside the
    // edge at 15. The last case gives no end because it has no path to compare.
    const struct {
        Vec3 goal;
        NavPathStatus status;
        Vec3 end;
    } cases[] = {
        {{0, 0, 8}, NavPathStatus::Complete, {0, 0, 8}},
        {{0, 3, -12}, NavPathStatus::Complete, {0, 0, -12}},
        {{26, 0, 0}, NavPathStatus::Partial, {14, 0, 0}},
        {{-30, 0, -8}, NavPathStatus::Partial, {-14, 0, -8}},
        {{0, 2000, 0}, NavPathStatus::Invalid},
    };
    for (const auto& each : cases) {
        agent.SetDestination(each.goal);
        // No step comes between setting the goal and reading the status, so the answer must be
        // ready at once.
        EXPECT_EQ(agent.PathStatus(), each.status) << each.goal.x << ", " << each.goal.y;
        EXPECT_EQ(agent.HasPath(), each.status != NavPathStatus::Invalid);
        if (agent.HasPath())
            EXPECT_TRUE(Near(agent.CalculatePath(each.goal).Corners().back(), each.end, 0.6f));
    }
}

TEST_F(NavigationTest, AnAgentWalksRoundAWallAndStopsAtItsGoalWithOrWithoutABody) {
    for (const auto add : {AddWalker, AddWalkerWithBody}) {
        NavAgent& agent = add({1, 0, -8});
        agent.SetDestination({1, 0, 8});
        // Straight through the wall it would be 16, so more than 18 shows that the path goes
        // round.
        EXPECT_GT(agent.RemainingDistance(), 18);
        Advance(1s);
        EXPECT_NEAR(Length(agent.Velocity()), agent.speed, 0.1f);
        EXPECT_LT(AngleBetween(agent.Owner().Forward(), agent.Velocity()), 5);

        EXPECT_TRUE(AdvanceUntil([&] { return !agent.HasPath(); }, 6s));
        Advance(1s);
        EXPECT_TRUE(Near(agent.Position(), {1, 0, 8}, 0.3f));
        // Out of the way, so the next walker does not find its goal occupied.
        agent.Owner().SetActive(false);
    }
}

TEST_F(NavigationTest, AnUnreachableGoalEndsTheWalkAtTheEdge) {
    NavAgent& agent = AddWalkerWithBody({8, 0, 0});
    agent.SetDestination({26, 0, 0});
    Advance(5s);
    EXPECT_FALSE(agent.HasPath());
    // The path is gone, but the status must still tell that the goal was not reached.
    EXPECT_EQ(agent.PathStatus(), NavPathStatus::Partial);
    EXPECT_TRUE(Near(agent.Position(), {14, 0, 0}, 0.6f));
}

TEST_F(NavigationTest, AgentsThatMeetHeadOnPassEachOther) {
    NavAgent& east = AddWalker({-10, 0, 8});
    NavAgent& west = AddWalker({10, 0, 8});
    east.SetDestination({10, 0, 8});
    west.SetDestination({-10, 0, 8});
    float closest = kInfinity;
    EXPECT_TRUE(AdvanceUntil([&] {
        // The condition also records the smallest distance on each poll, since the agents may be
        // far apart again by the time both arrive.
        closest = std::min(closest, Distance(east.Position(), west.Position()));
        return !east.HasPath() && !west.HasPath();
    }));
    EXPECT_GT(closest, 1.4f);
}

TEST_F(NavigationTest, AnAgentThatIsOffOrOffTheMeshLeavesItsBodyAlone) {
    // This one starts beyond the roof's edge at x = -15, so there is no mesh beneath it.
    NavAgent& falling = AddWalkerWithBody({-25, 0, 0});
    NavAgent& thrown = AddWalkerWithBody({0, 0, -8});
    thrown.SetDestination({10, 0, -8});
    // Disabled after it received a goal, so the path it had must be dropped as well.
    thrown.SetEnabled(false);
    for (NavAgent* agent : {&falling, &thrown}) {
        agent->Get<RigidBody>()->velocity = {-5, 0, 0};
        Step(10);
        EXPECT_FALSE(agent->IsOnNavMesh());
        EXPECT_FALSE(agent->HasPath());
        // An agent still in control would replace the -5 with its own walking speed.
        EXPECT_NEAR(agent->Get<RigidBody>()->velocity.x, -5, 0.2f);
    }
}

TEST_F(NavigationTest, AChaseAllocatesNothing) {
    NavAgent& agent = AddWalker({0, 0, -8});
    // Lets allocations made once at the start happen before the count is taken.
    Step(2);
    const size_t before = AllocationCount();
    for (int frame = 0; frame < 60; ++frame) {
        // The goal shifts by 0.1 each frame and lies behind the wall, so the path has to be worked
        // out again and again.
        agent.SetDestination({0.1f * frame, 0, 8});
        Step();
    }
    EXPECT_EQ(AllocationCount() - before, 0u);
}

}  // namespace
}  // namespace dustup
