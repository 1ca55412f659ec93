/*
 * Builds a highway's traffic: it models the vehicles, gives each a collider, a kinematic body and
 * a painted warning, and sets them on the lanes either side of an island. AddTraffic works out
 * where the lanes start, hands those six starts to the CarPooler, and closes both ends of the road
 * with triggers that carry a CarDisabler. Four vehicles wait switched off under the pool's owner,
 * while five more begin spread along the road. They share one crush effect.
 */
#include "content/maps/highway/traffic.h"

#include "content/effects/hazard_effects.h"
#include "content/maps/kit/map_palette.h"
#include "engine/graphics/particles/particle_effect.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"
#include "game/levels/vehicles/highway.h"

namespace dustup {
namespace {

using namespace map_palette;

// The collider of every vehicle, whatever its model: a bus is 7 long and still gets 6. Half its
// length also places the lane starts, so a change here moves the road.
constexpr Vec3 kCarSize{3, 3, 6};
/// A car that is still driving may be sent again on any whole second. With a road of two seconds, whose
/// middle lies behind the camera, none is seen to vanish.
constexpr float kRoadLength = 2 * HighwayVehicleMovement::moveSpeed;

// Vehicles stand on the origin and head for +z.

Model Chassis(Pigment paint, float length) {
    // The hub is 0.05 thicker than the tyre, so it shows on both faces.
    const Model wheel =
        Cylinder(0.68f, 0.55f, 0.15f, 12).Matte(kNavy) + Cylinder(0.34f, 0.6f, 0, 8).Decal(kCream);
    Model side = wheel.Turned(0, 0, 90).At(1.3f, 0.68f, 0).Row(2, {0, 0, length - 2.5f});
    side += Ball({0.36f, 0.32f, 0.2f}, 8).Glowing(0xFFF3A0).At(0.9f, 1.3f, length / 2);
    side += Box({0.6f, 0.3f, 0.2f}, 0).Glowing(0xFF3D4E).Outlined(0).At(0.9f, 1.35f, -length / 2);
    return Box({2.9f, 1.35f, length}, 0.45f).Glossy(paint).At(0, 1.15f, 0) + side.Mirrored() +
           Box({3, 0.35f, 0.5f}).Glossy(kSteel).At(0, 0.7f, 0).Row(2, {0, 0, length - 0.1f});
}

// The glass is measured from the middle of the box: a height of 1.5 puts it from -0.2 to 0.45,
// which leaves 0.3 of paint under the roof.
Model Cabin(Pigment roof, Vec3 size) {
    return Box(size, 0.45f).Glossy(roof).Banded(kGlass, -0.2f, size.y / 2 - 0.3f).Tapered(0.86f);
}

Model Car(Pigment paint) {
    return Chassis(paint, 5.6f) + Cabin(paint, {2.6f, 1.5f, 3.2f}).At(0, 2.15f, -0.4f);
}

Model Van(Pigment paint) {
    return Chassis(paint, 6) + Cabin(paint, {2.7f, 1.6f, 2}).At(0, 2.2f, 1.4f) +
           Box({3, 2.3f, 3.6f}, 0.2f).Matte(kCream).Banded(paint, -0.3f, 0.2f).At(0, 2.5f, -1.3f);
}

// The sign shares the cabin's z of -0.4 and sinks 0.05 into its roof, whose top is at 2.9.
Model Taxi() { return Car(kGold) + Box({1.1f, 0.4f, 0.5f}).Glowing(kCream, 0.6f).At(0, 3.05f, -0.4f); }

Model Bus(Pigment paint) {
    const Model saloon = Box({2.85f, 2, 6.8f}, 0.45f).Glossy(kCream).Banded(kGlass, -0.3f, 0.55f);
    return Chassis(paint, 7) + saloon.At(0, 2.5f, 0) +
           Box({1.5f, 0.3f, 1.6f}).Matte(paint).At(0, 3.55f, 0).Row(2, {0, 0, 3});
}

/// Arrows that run ahead of a car over the road: the only warning of one that comes from behind the camera.
Model Warning() {
    constexpr int kArrows = 12;
    constexpr float kSpacing = 3.2f;
    const Model arrow = Patch(Symmetric({{0, 0.2f}, {1.4f, -0.9f}, {1.4f, 0.2f}, {0, 1.3f}})).Decal(0xFFE03C);
    // As long as the spacing, so that the plates join into one strip.
    const Model glare = Plate(kLaneWidth - 0.4f, kSpacing).Decal(0xFF3D4E);
    Model warning;
    for (int i = 0; i < kArrows; ++i) {
        // The far end fades out: the last arrow gets 0.3, the two before it 0.6 and 0.9, and the
        // rest full strength.
        const float strength = std::min(1.f, 0.3f * (kArrows - i));
        warning += (glare.Faded(0.72f * strength) + arrow.Faded(strength).At(0, 0.02f, 0))
                       .At(0, 0.08f, 4 + kSpacing * i);
    }
    return warning;
}

GameObject& AddVehicle(GameObject& parent, const Model& model, Spot spot, ParticleEffect& crush) {
    GameObject& car = AddProp(parent, model, spot);
    AddVeil(car, Warning());
    // Raised by half its height, because the models stand on the origin.
    car.Add<BoxCollider>(kCarSize, kUp * (kCarSize.y / 2));
    car.Add<RigidBody>().SetKinematic(true);
    car.Add<HighwayVehicleMovement>().crushVfx = crush;
    return car;
}

}  // namespace

void AddTraffic(Scene& scene, float islandWidth, float tunnel) {
    const Detail inABlur(0.7f);
    GameObject& road = scene.Create("Road");
    // An oncoming car that starts here has its nose exactly at the tunnel's mouth.
    const float far = tunnel + kCarSize.z / 2;
    const float near = far - kRoadLength;
    const auto inLane = [&](int index, bool oncoming, float z) {
        // Lanes count outwards from the island. If it were 8 wide, their middles would lie at 5.9,
        // 9.7 and 13.5.
        const float x = islandWidth / 2 + kLaneWidth * (index + 0.5f);
        return oncoming ? Spot{{-x, 0, z}, 180} : Spot{{x, 0, z}};
    };
    const auto lane = [&](int index, bool oncoming) -> GameObject& {
        return AddPiece(road, "Lane", inLane(index, oncoming, oncoming ? far : near));
    };

    auto& pool = scene.Add<CarPooler>();
    pool.frontA = lane(0, true);
    pool.frontB = lane(1, true);
    pool.frontC = lane(2, true);
    pool.backA = lane(0, false);
    pool.backB = lane(1, false);
    pool.backC = lane(2, false);

    // Beyond the starts, which must not touch them.
    const Vec3 net{islandWidth + 2 * kLanesEachWay * kLaneWidth, 10, 8};
    // The nets are 8 deep, so the far one begins at far + 6, which is 3 clear of the collider of a
    // car that starts at far.
    for (const float z : {near - 10, far + 10}) {
        GameObject& end = AddPiece(road, "End of the road", {{0, 0, z}});
        end.Add<BoxCollider>(net).isTrigger = true;
        end.Add<CarDisabler>();
    }

    ParticleEffect& crush = AddCrushEffect(road);
    crush.Owner().SetRotation(LookRotation(kUp, kBack));
    for (const Model& model : {Car(0x27C45C), Car(0xFF8FC0), Van(0xAE6BF7), Bus(kCoral)})
        AddVehicle(pool.Owner(), model, {}, crush).SetActive(false);

    // These are under way already, and join the pool at the end of the road.
    const auto addDriving = [&](const Model& model, int index, bool oncoming, float z) {
        AddVehicle(road, model, inLane(index, oncoming, z), crush);
    };
    addDriving(Car(kCoral), 0, true, 13);
    addDriving(Bus(kTeal), 1, true, 26);
    addDriving(Van(0xFF8A1E), 2, true, 2);
    addDriving(Taxi(), 0, false, 9);
    addDriving(Car(0x35B2FF), 1, false, -5);
}

}  // namespace dustup
