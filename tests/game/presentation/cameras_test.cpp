/*
 * Checks the camera that follows a target, the slow view of a thrown fighter, and the glow and
 * gravity that a scene starts with. The camera tests place an object, step frames and compare the
 * camera's position, its turn and the time scale with expected numbers.
 */
#include "engine/graphics/cameras/camera.h"
#include "engine/graphics/cameras/camera_director.h"
#include "engine/graphics/lighting/glow.h"
#include "engine/physics/physics_world.h"
#include "engine/platform/screen.h"
#include "game/core/save/save_data.h"
#include "game/presentation/cameras/follow_camera.h"
#include "support/round_test.h"

namespace dustup {
namespace {

using Cameras = Round;

TEST_F(Cameras, TheRigTurnsInwardsWithItsPlaceAndNeverOvershoots) {
    Start();
    FollowCamera& rig = FollowCamera::Instance();
    rig.minX = -10, rig.maxX = 10, rig.minYRotation = -4, rig.maxYRotation = 12;
    // So fast that a single step has to arrive. A step that isn't held at the goal would land far
    // beyond it.
    rig.followSpeed = 1000;
    GameObject& mark = ActiveScene().Create("Mark");
    rig.target = mark;

    // The turn falls from 12 to -4 as x goes from -10 to 10. At 5, three quarters of the way, it's
    // 12 - 0.75 * 16 = 0. At -30 it's held at 12, while the position still follows.
    for (const auto& [x, yaw] : {std::pair{-30.f, 12.f}, {0, 4}, {5, 0}, {10, -4}}) {
        mark.SetPosition({x, 1, 2});
        Step();
        EXPECT_TRUE(Near(rig.Position(), {x, 1 + rig.yOffset, 2 - rig.zOffset}));
        EXPECT_NEAR(EulerAngles(rig.Rotation()).y, yaw, 0.01f);
    }
}

TEST_F(Cameras, AThrowIsShownSlowlyForTwoRealSecondsWithTheBodyInView) {
    Start();
    FollowCamera& rig = FollowCamera::Instance();
    GameObject& body = ActiveScene().Create("Body");
    // Switched off first, so that finding it on at the end proves that the event hands control
    // back to the follow camera.
    rig.follow = false;
    rig.SwitchToFallOffEventCamera(body);

    // Sideways at the speed limit is the hardest for a portrait screen.
    for (int frame = 0; frame < 115; ++frame) {
        body.Translate(kRight * 30.f * Time::Delta());
        Step();
        // As a share of the screen 0.5 is the middle, so the body has to stay between 0.2 and 0.8
        // both ways.
        const Vec2 onScreen =
            Vec2(Camera::Main()->WorldToScreenPoint(body.Position())) / Screen::Get().Size();
        ASSERT_NEAR(onScreen.x, 0.5f, 0.3f) << frame;
        ASSERT_NEAR(onScreen.y, 0.5f, 0.3f) << frame;
    }
    // At 60 frames a second, 115 frames are about 1.92 seconds, so the slow motion must still
    // hold. The 0.2 seconds below take it past two.
    EXPECT_FLOAT_EQ(Time::Scale(), 0.35f);
    EXPECT_TRUE(Near(Camera::Main()->Position(), rig.fallOffEventVCM->Position(), 2));

    Advance(0.2s);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(rig.follow);
    EXPECT_EQ(CameraDirector::Get().Live(), rig.Get<VirtualCamera>());
}

TEST_F(Cameras, GlowAndGravityAreSetForEachSceneThatHasAGlow) {
    BootWithEmptyMaps();
    struct Case {
        const char* scene;
        int weapon;
        bool glows;
        float gravity;
    };
    // The scene with its own gravity comes first, so the later ones also show that -9.81 is put
    // back.
    for (const Case& each : {Case{"Level_22_Shatell", 1048, false, -4},
                             {"WeaponShopScene", 1033, true, -9.81f},
                             {"Level_1", 1049, true, -9.81f}}) {
        SaveData::Instance().SaveCurrentWeapon(each.weapon);
        Load([](Scene& scene) { scene.Add<Glow>(); }, each.scene);
        EXPECT_EQ(FindInScene<Glow>()->IsEnabled(), each.glows) << each.scene;
        EXPECT_EQ(PhysicsWorld::Get().gravity.y, each.gravity) << each.scene;
    }
}

}  // namespace
}  // namespace dustup
