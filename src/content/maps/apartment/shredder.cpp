/*
 * Builds a sunken bin whose two rollers turn against each other, under a rocking lid. The walls
 * and the pit floor go into the arena's set, while the rollers, beacons and lid, which move, hang
 * from an object of their own. Both groups have their origin at the brink, so an offset means the
 * same place in either. Each roller pairs a ghost collider and a kinematic body with a Crusher,
 * which gets its direction and speed here.
 */
#include "content/maps/apartment/shredder.h"

#include "content/effects/hazard_effects.h"
#include "content/maps/kit/idle_motion.h"
#include "content/maps/kit/map_palette.h"
#include "engine/graphics/particles/particle_effect.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigid_body.h"
#include "game/levels/traps/crusher.h"

namespace dustup {
namespace {

using namespace map_palette;

constexpr Color kBinGreen = Hex(0x2FBF8F);
constexpr Color kGullet = Hex(0x3A1F55);

constexpr float kWall = 0.8f;
constexpr float kRimHeight = 0.9f;
constexpr float kPitDepth = 5;
const float kMouthWidth = kShredderSize.x - 2 * kWall;

constexpr float kRollerRadius = 1.55f;
constexpr float kRollerSpeed = 95;
/// The rollers stand a little proud of the floor, so that no sliding body can skim them.
constexpr Vec3 kNearAxle{0, -1.15f, 1.85f};
// The axles are 3.2 apart and the colliders 1.55 in radius, which leaves 0.1 between them. Their
// tops stand at -1.15 + 1.55 = 0.4 above the floor. Moving an axle or changing the radius upsets
// both.
constexpr Vec3 kFarAxle{0, -1.15f, 5.05f};

constexpr IdleMotion::Plan kChomp{.rock = {7, 0, 0}, .period = 1.3f};
constexpr IdleMotion::Plan kBeaconSpin{.spin = 420};

/// Along z. Its spikes fall between those of a roller that is `shift`ed the other way.
Model Roller(float shift) {
    constexpr int kRings = 5;
    constexpr int kSpikes = 7;
    constexpr float kPitch = 1.62f;
    constexpr float kDrumRadius = kRollerRadius - 0.4f;

    const Model spike = Cone(0.46f, 1.05f, 0.03f, 4).Glossy(0xF4F7FF).At(0, kDrumRadius - 0.05f, 0);
    const Model collar =
        Lathe({{kDrumRadius + 0.04f, -0.5f}, {kDrumRadius + 0.04f, 0.5f}}, 0, 14).Decal(kCoral);
    const Model ring = collar.Turned(90) + spike.Around(kSpikes, kForward);

    Model roller = Cylinder(kDrumRadius, kMouthWidth, 0, 14).Decal(kNavy).Turned(90);
    // Rings are centred on the middle of the drum. Spikes are 360 / 7 degrees apart, so turning
    // each ring by 180 / 7 more than the last sets its spikes halfway between its neighbour's.
    for (int i = 0; i < kRings; ++i)
        roller += ring.Turned(0, 0, i * 180.f / kSpikes).At(0, 0, (i - (kRings - 1) / 2.f + shift) * kPitch);
    return roller;
}

void AddRoller(GameObject& shredder, Vec3 axle, int dir) {
    // The model lies along z, and the yaw of 90 lays it across the mouth. The sign of `dir` also
    // picks the shift: a quarter pitch one way and a quarter the other puts the two sets of rings
    // half a pitch, 0.81, apart, so the long spikes can pass.
    GameObject& roller = AddFlooring(shredder, Roller(0.25f * dir), {axle, 90});
    // It pushes nothing, so that what it has caught goes down between the two.
    roller.Add<CylinderCollider>(kRollerRadius, kMouthWidth, kZero, Axis::Z).isGhost = true;
    RigidBody& body = roller.Add<RigidBody>();
    body.SetKinematic(true);
    body.pushes = true;

    auto& crusher = roller.Add<Crusher>();
    crusher.dir = dir;
    crusher.speed = kRollerSpeed;
    crusher.myCrushVfx = AddCrushEffect(shredder);
    crusher.vfxDir = Normalized({0, 1, -0.3f});
}

Model BinWall(float width, float depth) {
    const Model rim = Box({width + 0.3f, 0.5f, depth + 0.3f}, 0.14f).Matte(kGold);
    return Box({width, kRimHeight + kPitDepth, depth}, 0.12f)
               .Standing(-kPitDepth)
               .Matte(kBinGreen)
               .Banded(kGullet, -kPitDepth - 1, -0.6f) +
           rim.Patterned(Pattern::Hazard, kNavy, 1.1f).At(0, kRimHeight, 0);
}

Model Eye() {
    const Model pupil = Ball({0.42f, 0.46f, 0.2f}, 10).Decal(0x2B1740).At(-0.15f, -0.12f, -0.72f) +
                        Ball(0.12f, 6).Glowing(kCream).Outlined(0).At(-0.28f, 0.08f, -0.9f);
    const Model brow = Box({2.1f, 0.5f, 0.8f}, 0.16f).Matte(kNavy).Turned(0, 0, 22).At(-0.05f, 0.72f, -0.5f);
    return Ball({0.95f, 0.95f, 0.85f}, 14).Glossy(kCream) + pupil + brow;
}

/// It stands open on its hinge, with its fangs bared towards -z.
Model Lid() {
    constexpr float kHeight = 2.1f;
    Model lid = Box({kShredderSize.x, kHeight, 0.6f}, 0.2f).Standing().Matte(kBinGreen);
    lid += Box({kMouthWidth, kHeight - 0.5f, 0.1f}, 0).Standing(0.1f).Decal(0xB83468).At(0, 0, -0.32f);
    lid += Box({kShredderSize.x + 0.4f, 1.1f, 1.7f}, 0.4f).Matte(kBinGreen).At(0, kHeight, -0.45f);

    const Model fang = Cone(0.55f, 1.15f, 0.05f, 6).Glossy(kCream).Turned(195);
    lid += fang.Row(7, {1.32f, 0, 0}).At(0, kHeight - 0.4f, -0.8f);
    return lid + Eye().At(1.9f, kHeight + 1.05f, -0.5f).Mirrored();
}

void AddBeacon(GameObject& shredder, Vec3 position) {
    // The stripes are what make the spin visible, as a plain round lamp looks nearly the same at
    // every angle.
    const Model lamp = Cone(0.42f, 0.8f, 0.3f, 8).Glowing(kCoral).Gored(0xFFF0A8, 4).At(0, 0.25f, 0);
    AddFlooring(shredder, Cylinder(0.52f, 0.3f, 0, 8).Standing().Matte(kNavy) + lamp, {position})
        .Add<IdleMotion>(kBeaconSpin);
}

}  // namespace

void AddShredder(Arena& arena, Vec3 brink) {
    const Vec3 side((kShredderSize.x - kWall) / 2, 0, kShredderSize.y / 2);
    const Vec3 back(0, 0, kShredderSize.y - kWall / 2);

    GameObject& bin = AddPiece(arena.Set(), "Bin", {brink});
    GameObject& shredder = arena.scene.Create("Shredder", brink);
    for (const float hand : {-1.f, 1.f}) {
        AddSolid(bin, BinWall(kWall, kShredderSize.y), {side * Vec3(hand, 1, 1)});
        AddBeacon(shredder, {hand * side.x, kRimHeight + 0.25f, 0.5f});
    }
    // The box is far taller than the wall it belongs to. It is 12 high about y = 0, so it reaches
    // 6 above the floor and stops bodies that are thrown over the rim.
    AddSolid(bin, BinWall(kMouthWidth, kWall), {back}, Bounds::Around(kZero, {kShredderSize.x, 12, kWall}));
    AddFlooring(bin, Plate(kMouthWidth, kShredderSize.y).Decal(kGullet), {{0, -3, side.z}});

    AddRoller(shredder, kNearAxle, 1);
    AddRoller(shredder, kFarAxle, -1);
    // The lid's origin is its lower edge, set on the rim of the back wall, so the rocking turns it
    // about that edge like a hinge. Its resting lean of 8 degrees is part of the model and
    // separate from that motion.
    AddProp(shredder, Lid().Turned(8), {back + kUp * kRimHeight}).Add<IdleMotion>(kChomp);
}

}  // namespace dustup
