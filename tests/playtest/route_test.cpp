/*
 * Checks the autopilot's route planning and its forecast of where a throw ends, on a small scene
 * of boxes. The fixture builds the scene before each test, and the tests then ask about points on
 * it without moving anything. Positions are at height 0, the top of both roofs.
 */
#include "playtest/autopilot/route.h"

#include "content/layers.h"
#include "engine/base/lists.h"
#include "engine/physics/colliders.h"
#include "playtest/autopilot/terrain.h"
#include "support/engine_test.h"

namespace dustup {
namespace {

/// Two roofs, 20 wide, with a gap between them. The western one has a wall on its north side and a deadly
/// volume in its middle.
class RouteTest : public EngineTest {
protected:
    RouteTest() {
        Load([](Scene& scene) {
            const auto addBox = [&](int layer, Vec3 center, Vec3 size) {
                GameObject& box = scene.Create("Box", center);
                box.SetLayer(layer);
                box.Add<BoxCollider>(size).isTrigger = layer == kDeathLayer;
            };
            // The roofs span x from -10 to 10 and from 20 to 40, which leaves a gap of 10.
            addBox(kGroundLayer, {0, -1, 0}, {20, 2, 20});
            addBox(kGroundLayer, {30, -1, 0}, {20, 2, 20});
            addBox(kDefaultLayer, {0, 1, 9.5f}, {20, 2, 1});
            addBox(kDeathLayer, {0, 1, 0}, {3, 2, 3});
        });
    }
};

TEST_F(RouteTest, KeepsClearOfAHazard) {
    const std::vector<Vec3> route = PlanRoute({-6, 0, 0}, {6, 0, 0}, {});
    ASSERT_FALSE(route.empty());
    EXPECT_TRUE(Near(route.back(), {6, 0, 0}, 1.1f));
    // The hazard's corners lie 2.1 from the origin, so 3.4 keeps over a unit of room. The straight
    // way would run through it.
    EXPECT_TRUE(AllOf(route, [](Vec3 point) { return Length(point) > 3.4f; }));
}

TEST_F(RouteTest, CrossesAGapOnlyByAPadThatLeadsThere) {
    EXPECT_LE(PlanRoute({6, 0, 0}, {30, 0, 0}, {}).back().x, 10);

    // The first pad is nearer but lands on the same roof. Only the second lands beyond the gap, so
    // the route ends where it takes off.
    const Leap leaps[] = {{{6, 0, 3}, {-6, 0, 6}}, {{-5, 0, -6}, {26, 0, 0}}};
    EXPECT_TRUE(Near(PlanRoute({6, 0, 0}, {30, 0, 0}, leaps).back(), {-5, 0, -6}));
}

TEST_F(RouteTest, AThrowEndsInAHazardOrAFallUnlessAWallStopsIt) {
    // From x -6 the hazard begins 4.5 to the right and the roof ends 4 to the left, so a throw of
    // 3 to the left stays on it.
    EXPECT_TRUE(FindDoom({-6, 0, 0}, kRight, 20).value().isHazard);
    EXPECT_FALSE(FindDoom({-6, 0, 0}, kLeft, 20).value().isHazard);
    EXPECT_FALSE(FindDoom({-6, 0, 0}, kLeft, 3));
    EXPECT_FALSE(FindDoom({-6, 0, 0}, kForward, 20));
}

}  // namespace
}  // namespace dustup
