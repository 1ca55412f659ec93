/*
 * Checks how virtual shots steer the one real camera, which the fixture creates before any shot.
 * The highest priority wins, a change of winner is blended, and a shot may trail a target or be
 * shaken by an impulse. The tests read the result from the real camera after stepping the scene.
 */
#include "engine/graphics/cameras/virtual_camera.h"

#include "engine/graphics/cameras/camera.h"
#include "engine/platform/screen.h"
#include "support/engine_test.h"

namespace dustup {
namespace {

class VirtualCameras : public EngineTest {
protected:
    VirtualCamera& AddShot(Vec3 position, int priority) {
        VirtualCamera& shot = ActiveScene().Create("Shot", position).Add<VirtualCamera>();
        shot.priority = priority;
        return shot;
    }

    Camera& camera = ActiveScene().Add<Camera>();
};

TEST_F(VirtualCameras, TheFirstShotCutsAndAHigherPriorityBlendsInRealTime) {
    Time::SetScale(0);
    AddShot({0, 5, 0}, 10);
    VirtualCamera& other = AddShot({10, 5, 0}, -100);
    other.blendTime = 1;
    other.lens.nearClip = 0.3f;
    Step();
    // With no earlier shot to blend from, the camera takes its place at once.
    EXPECT_TRUE(Near(camera.Position(), {0, 5, 0}));

    other.priority = 100;
    Advance(0.5s);
    // Half of the one-second blend from x = 0 to 10 gives 5, although game time is stopped.
    EXPECT_TRUE(Near(camera.Position(), {5, 5, 0}, 0.3f));
    Advance(0.6s);
    EXPECT_TRUE(Near(camera.Position(), {10, 5, 0}));
    EXPECT_FLOAT_EQ(camera.nearClip, 0.3f);

    other.Owner().Destroy();
    Step(2);
    // After the winner is gone the camera must set off from where it was, not snap back to x = 0.
    EXPECT_GT(camera.Position().x, 9);
    Advance(1s);
    EXPECT_TRUE(Near(camera.Position(), {0, 5, 0}));
}

TEST_F(VirtualCameras, ALeashedShotFollowsNoFurtherThanItMustAndKeepsAFallingTargetInTheMiddle) {
    GameObject& target = ActiveScene().Create("Target");
    VirtualCamera& shot = AddShot({1, 5, -5}, 0);
    shot.follow = shot.lookAt = target;
    shot.body = VirtualCamera::Body{.offset = {0, 8, -8}, .lag = 0.1f, .leash = 4};
    Step();
    // The ideal place is {0, 8, -8}. The shot is off by 1 and 3 on the ground, less than the leash
    // of 4, so it stays put.
    EXPECT_TRUE(Near(camera.Position(), {1, 5, -5}));

    target.SetPosition({20, -30, 3});
    Advance(2s);

    // The ideal x is now 20, so the leash pulls the shot to 20 - 4 = 16. Its z already matches 3 -
    // 8 = -5, and the target's drop does not change the height.
    EXPECT_TRUE(Near(camera.Position(), {16, 5, -5}));
    EXPECT_LT(
        glm::distance(Vec2(camera.WorldToScreenPoint(target.Position())), Vec2(Screen::Get().Size()) / 2.f),
        1);
}

TEST_F(VirtualCameras, AnImpulseShakesTheViewAndLeavesNothingBehind) {
    AddShot({0, 5, 0}, 0);
    Step();
    ActiveScene().Add<ImpulseSource>().GenerateImpulse(100);
    EXPECT_TRUE(AdvanceUntil([&] { return Distance(camera.Position(), {0, 5, 0}) > 0.2f; }, 0.2s));
    Advance(1s);
    // Exact equality shows that the shake is not added up into the shot's own position.
    EXPECT_EQ(camera.Position(), Vec3(0, 5, 0));
}

}  // namespace
}  // namespace dustup
