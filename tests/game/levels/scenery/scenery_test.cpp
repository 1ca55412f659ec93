/*
 * Checks moving scenery against simulated time: a rotator that waits before it turns, and two
 * clouds that share one path. Each test sets speeds and delays inside Load, so the expected angles
 * and positions follow from those numbers.
 */
#include "engine/graphics/drawables/mesh_renderer.h"
#include "game/levels/scenery/clouds_control.h"
#include "game/levels/scenery/env_cloud.h"
#include "game/levels/scenery/object_rotator.h"
#include "support/engine_test.h"

namespace dustup {
namespace {

using Scenery = EngineTest;

TEST_F(Scenery, ARotatorWaitsAgainEachTimeItIsEnabled) {
    Ref<ObjectRotator> rotator;
    Load([&](Scene& scene) {
        rotator = scene.Add<ObjectRotator>();
        rotator->startDelay = 1;
        rotator->speed = 30;
    });
    const auto yaw = [&] { return EulerAngles(rotator->Rotation()).y; };
    Advance(2s);
    // One of the two seconds goes to the delay, so 30 degrees per second gives 30.
    EXPECT_NEAR(yaw(), 30, 1.5f);

    rotator->SetEnabled(false);
    Advance(1s);
    rotator->SetEnabled(true);
    Advance(2s);
    // The disabled second adds nothing and a second delay takes another, so 30 + 30; without that
    // delay the yaw would be near 90.
    EXPECT_NEAR(yaw(), 60, 3);
}

TEST_F(Scenery, ACloudAndItsTwinTakeTurnsOnOnePath) {
    Ref<EnvCloud> cloud;
    Load([&](Scene& scene) {
        auto& wind = scene.Add<CloudsControl>();
        wind.speed = 10;
        wind.distanceToTravel = 20;
        wind.randomStartPos = false;
        const auto build = [](GameObject& object) {
            object.Add<MeshRenderer>(std::make_shared<Mesh>());
            object.Add<EnvCloud>();
        };
        cloud = wind.Owner().SpawnChild({"Cloud", build}).Get<EnvCloud>();
    });
    MeshRenderer& first = cloud->Require<MeshRenderer>();
    MeshRenderer& twin = cloud->samePathCloud->Require<MeshRenderer>();
    EXPECT_FALSE(twin.IsEnabled());

    ASSERT_TRUE(AdvanceUntil([&] { return twin.IsEnabled(); }));
    EXPECT_FALSE(first.IsEnabled());
    EXPECT_TRUE(Near(first.Position(), {-20, 0, 0}));
    EXPECT_LT(twin.block.GetColor("_Color").a, 0.1f);
    Advance(2.5s);
    EXPECT_EQ(twin.block.GetColor("_Color").a, 1);

    ASSERT_TRUE(AdvanceUntil([&] { return first.IsEnabled(); }));
    // The turn has passed back and there are still two children, so the pair is reused.
    EXPECT_EQ(first.Owner().Parent()->ChildCount(), 2);
}

}  // namespace
}  // namespace dustup
