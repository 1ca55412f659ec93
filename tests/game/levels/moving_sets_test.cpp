/*
 * Covers the sets that move: decks that carry fighters, a lifting turbine, a rope that pulls,
 * trucks and bridge pieces that shift, and a floor that lays itself out. The tests build a small
 * mechanism with round numbers, advance to a chosen moment and compare positions with values
 * worked out by hand. Those moments depend on the delays and speeds set while furnishing, so
 * changing one means working out the other again.
 */
#include "engine/graphics/cameras/camera.h"
#include "engine/graphics/drawables/line_renderer.h"
#include "engine/ragdoll/ragdoll_rig.h"
#include "game/fighters/brain/mass_control.h"
#include "game/fighters/combat/light_object_physics.h"
#include "game/fighters/tactics/fighter_tags.h"
#include "game/levels/mechanisms/park_room.h"
#include "game/levels/mechanisms/shuttle_rope_simulation.h"
#include "game/levels/mechanisms/turbin_functions.h"
#include "game/levels/scenery/ground_generator.h"
#include "game/levels/scenery/object_rotator.h"
#include "game/levels/scenery/swing_rotation_helper.h"
#include "game/levels/vehicles/carrying_roof.h"
#include "game/levels/vehicles/scroller.h"
#include "game/levels/vehicles/vehicle_controls.h"
#include "game/levels/vehicles/vehicle_roof.h"
#include "support/level_test.h"

namespace dustup {
namespace {

using MovingSets = LevelTest;

TEST_F(MovingSets, TheStandingTheLyingAndADroppedWeaponRideASwingingContainer) {
    constexpr Vec3 kDeck{0, 10, 30};
    GameObject* arm = nullptr;
    StartPeacefully({.bots = 2, .furnish = [&](Scene& scene) {
                         // The arm stays at the origin, 30 from the deck, and is the pivot of the
                         // swing. That is why the expected places below are the old ones simply
                         // turned about the origin.
                         arm = &scene.Create("Arm");
                         auto& swing = arm->Add<SwingRotationHelper>();
                         swing.angle = 40;
                         swing.speed = swing.delay = 3;
                         swing.reversible = true;
                         // The platform is 2 thick and centred 1 below kDeck, so its top is level
                         // with kDeck.
                         AddPlatform(scene, kDeck + kDown, {16, 2, 16}).SetParent(arm);
                         auto& roof = AddVolume(scene, kDeck, {16, 4, 16}).Add<WagonRoof>();
                         roof.Owner().SetParent(arm);
                         roof.RoofIndex = 2;
                         roof.parentTarget = arm;
                     }});
    Put(player(), kDeck + kLeft * 4.f);
    Put(bot(0), kDeck + kRight * 3.f);
    bot(0).SetUnpin();
    const Component* riders[] = {&player(), &bot(0), &DropWeapon(kDeck + Vec3(0, 0.4f, 5))};
    // The places are noted at 2.9 s, when the riders have settled and the delay of 3 s has not yet
    // run out.
    Advance(2.9s);
    std::vector<Vec3> places;
    for (const Component* rider : riders) places.push_back(rider->Position());

    // At 9.2 s the arm stands at -40 degrees. A point at the deck's centre has then gone from 30
    // ahead to about 23 ahead and 19 to the side; the riders may be off by 0.4, so they can't have
    // stayed behind.
    Advance(6.3s);
    const Quat turn = Euler(0, -40, 0);
    EXPECT_TRUE(Near(arm->Forward(), turn * kForward));
    for (size_t i = 0; i < places.size(); ++i)
        EXPECT_TRUE(Near(riders[i]->Position(), turn * places[i], 0.4f)) << i;
    EXPECT_TRUE(player().IsStanding());
    // The roof's index is handed on to the fighter standing on it.
    EXPECT_EQ(player().Require<WagonChild>().CurrentWagonIndex, 2);
}

TEST_F(MovingSets, ACabinCarriesAFighterUpAndDownUntilItLeavesTheFloor) {
    GameObject* cabin = nullptr;
    StartPeacefully({.furnish = [&](Scene& scene) {
        auto& wheel = scene.Create("Wheel", {0, 30, 0}).Add<ObjectRotator>();
        wheel.RotationAxis = kForward;
        wheel.speed = 45;
        GameObject& spoke = wheel.Owner().CreateChild("Spoke", {15, 0, 0});
        cabin = &spoke.CreateChild("Cabin");
        cabin->Add<ParkRoomJointCreator>()._joint = spoke;
        // The floor is created at kDown and keeps that as its local pose, which puts it 1 below
        // the cabin. Keeping the world pose would leave it near the ground, far from the wheel.
        AddPlatform(scene, kDown, {8, 2, 8})
            .Add<ParkRoomGround>()
            .Owner()
            .SetParent(cabin, GameObject::Keep::LocalPose);
    }});
    Put(player(), cabin->Position());
    // At 45 degrees a second, 8 s make one full turn, so the fighter has been carried over the top
    // and through the bottom of a circle of radius 15.
    Advance(8s);
    EXPECT_TRUE(Near(player().Position(), cabin->Position(), 0.5f));
    EXPECT_TRUE(player().IsStanding());

    // Off the floor the root must lose its parent, or the wheel would go on dragging a fighter who
    // has left.
    Put(player(), kZero);
    Step(2);
    EXPECT_FALSE(player().FighterRoot().Parent());
}

TEST_F(MovingSets, TheTurbineLiftsFromFullSpeedUntilItsBladesStop) {
    StartPeacefully({.furnish = [](Scene& scene) {
        // The volume is 200 tall, so the player, who rises some 8 units in the test, doesn't leave
        // it through the top.
        auto& turbine = AddVolume(scene, kZero, {8, 200, 8}).Add<TurbinFunctions>();
        turbine.turbinAirParticles = AddEffect(scene);
        turbine.TurbinOffDurartion = 2;
        turbine.TurbinOnDuration = 3;
        scene.Add<ObjectRotator>();
    }});
    const RigidBody& body = player().Require<RigidBody>();
    Advance(2.9s);
    EXPECT_NEAR(player().Position().y, 0, 0.05f);

    Advance(3s);
    // A net lift of a fifth of gravity for 2.9 s gives about 5.7, so the lift must have set in
    // about 3 s after the start, right after the first check.
    EXPECT_NEAR(body.velocity.y, 0.2f * 9.81f * 2.9f, 0.4f);
    EXPECT_LT(The<ObjectRotator>().speed, 250);
    // Without lift, gravity uses up a rise of 5.7 in about 0.6 s, so after 0.9 s the player is
    // falling again.
    Advance(0.9s);
    EXPECT_LT(body.velocity.y, 0);
    EXPECT_NEAR(bot(0).Position().y, 0, 0.05f);
}

TEST_F(MovingSets, TheRopeHaulsBackAFallenPlayerAlsoAfterARevive) {
    // The floor is 30 wide and ends at x 15, so at x 40 nothing but the rope can stop the player.
    StartPeacefully({.floorSize = 30, .furnish = [](Scene& scene) {
                         GameObject& arch = AddPlatform(scene, {40, 10, 0}, Vec3(4));
                         arch.SetLayer(kEmptyRaycastLayer);
                         arch.tag = ShuttleRopeSimulation::PULL_TAG;
                         auto& rope = scene.Add<LineRenderer>().Owner().Add<ShuttleRopeSimulation>();
                         rope.OnPlayerEvent = true;
                         rope.CharacterMassControl = FightersOf(scene)[0]->FighterRoot().Get<MassControl>();
                         rope.ArchCenter = arch;
                         rope.AttachPointPrefab = scene.Spawn({"End", [](GameObject&) {}}, {.active = false});
                     }});
    Revive();
    Put(player(), {40, -14, 0});
    // The ragdoll is brought to the new place as well, so the body starts the timed second from
    // there.
    player().MuscleRig->SnapToPose();
    Advance(1s);

    EXPECT_GT(player().Position().y, -8);
    // The arch is 4 high around y 10; the rope is fastened to its underside at y 8.
    EXPECT_TRUE(Near(The<ShuttleRopeSimulation>().AttachPoint->Position(), {40, 8, 0}, 0.5f));
    EXPECT_TRUE(The<LineRenderer>().IsEnabled());
}

TEST_F(MovingSets, TheTrucksArriveInTurnAndSlideTheirRoofs) {
    Load([](Scene& scene) {
        auto& controls = scene.Add<VehicleControls>();
        for (auto* truck : {&controls.b, &controls.c}) {
            *truck = scene.Create("Truck", {0, 0, -99});
            (*truck)->CreateChild("Roof").Add<VehicleRoof>().CloseToMiddlePointPosition = kRight;
        }
    });
    const VehicleControls& controls = The<VehicleControls>();
    // At 11 s truck b has arrived while truck c still waits where it was placed, which shows that
    // they come one after the other.
    Advance(11s);
    EXPECT_TRUE(Near(controls.b->Position(), VehicleControls::pointB));
    EXPECT_TRUE(Near(controls.c->Position(), {0, 0, -99}));

    const GameObject& roof = controls.c->Child(0);
    // The roof starts at zero, so kRight has to come first: waiting for zero at once would succeed
    // without any movement. The comparison is exact, so the roof must stop right on its end
    // points.
    for (const Vec3& end : {kRight, kZero, kRight}) {
        EXPECT_TRUE(AdvanceUntil([&] { return roof.LocalPosition() == end; }, 12s));
    }
}

TEST_F(MovingSets, AScrollerAlwaysHasAPieceAheadOfTheCamera) {
    Load([](Scene& scene) {
        scene.Add<Camera>();
        auto& bridge = scene.Add<BridgePool>();
        bridge.Bridge_A = bridge.Owner().CreateChild("A");
        bridge.Bridge_B = bridge.Owner().CreateChild("B");
        bridge.speed = 500;
        bridge.validDistanceToCamera = 50;
    });
    const Scroller& bridge = The<Scroller>();
    for (int frame = 0; frame < 200; ++frame) {
        Step();
        // The braces select the overload of std::minmax that returns values; the form with two
        // arguments returns references, which could outlive the positions they came from.
        const auto [behind, front] =
            std::minmax({bridge.Bridge_A->Position().z, bridge.Bridge_B->Position().z});
        ASSERT_NEAR(front - behind, 393.6f, 0.01f);
        // At a speed of 500 a piece's length of 393.6 passes in about 0.8 s, so the pieces have to
        // change places during the run. In no frame may both lie on the same side of the 50 mark.
        ASSERT_TRUE(behind < 50 && front >= 50);
    }
}

TEST_F(MovingSets, TheFloorIsTiledAboutItsGeneratorWithPipesOnTheMarkedEdges) {
    StartPeacefully({.furnish = [](Scene& scene) {
        auto& placer = scene.Add<PipePlacer>();
        placer.PipesBreakablePrefab = {"Pipe", [](GameObject&) {}};
        placer.right = {2, 0, 0};
        auto& floor = scene.Add<GroundGenerator>();
        floor.SizeX = 3;
        floor.SizeZ = 2;
        floor.space = 1;
        floor.GroundCollider = scene.Create("Collider");
        floor.CubePrefab = scene.Create("Tile");
        floor.CubePrefab->SetLocalScale({4, 1, 6});
        // One child for each of the 3 x 2 tiles; just the last, in the far corner, has its right
        // edge marked.
        for (int i = 0; i < 6; ++i) floor.Owner().CreateChild("Tile").Add<GroundPart>().right = i == 5;
    }});
    const GameObject& pipes = PipePlacer::Instance().Owner();
    // A tile and its gap take 5 by 7, so the floor is 15 by 14. The first tile is centred half a
    // tile in from the corner: -7.5 + 2 = -5.5 and -7 + 3 = -4.
    EXPECT_TRUE(Near(The<GroundGenerator>().Owner().Child(0).Position(), {-5.5f, 0, -4}));
    // The collider is scaled to a tenth of the floor's size, 15 / 10 and 14 / 10.
    EXPECT_TRUE(Near(The<GroundGenerator>().GroundCollider->LocalScale(), {1.5f, 1, 1.4f}));
    ASSERT_EQ(pipes.ChildCount(), 1);
    // The last tile lies at {4.5, 0, 3}, and the placer's offset of 2 to the right gives 6.5.
    EXPECT_TRUE(Near(pipes.Child(0).Position(), {6.5f, 0, 3}));
    EXPECT_TRUE(Near(pipes.Child(0).Forward(), kRight));
}

}  // namespace
}  // namespace dustup
