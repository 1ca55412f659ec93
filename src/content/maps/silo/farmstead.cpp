/*
 * Builds the farm around the silos, whose roofs are at y = 0, with the fields kSiloHeight below.
 * Models of buildings and machines are put together first and then placed, either near the roofs
 * or down on the ground. Moving things get a scene object of their own, because IdleMotion turns
 * the whole object it is added to. AddFarmstead places everything and is the one entry point.
 */
#include "content/maps/silo/farmstead.h"

#include "content/maps/kit/idle_motion.h"
#include "content/maps/kit/map_palette.h"
#include "content/maps/kit/scenery/birds.h"
#include "content/maps/kit/scenery/clouds.h"
#include "content/maps/kit/scenery/farmland.h"
#include "engine/graphics/particles/particle_effect.h"

namespace dustup {
namespace {

using namespace map_palette;

constexpr Color kBarnRed = Hex(0xF0544F);
constexpr Color kWheat = Hex(0xFFCF4D);

constexpr Vec3 kElevator{0, 0, 33};
constexpr Vec3 kSpout{8.6f, 4.6f, -7.6f};  ///< The right one, from the elevator.

/// A gambrel-roofed shed, its gable towards -z.
Model Barn(Vec3 size) {
    const float x = size.x / 2;
    const float y = size.y;
    const Contour gable = Symmetric({{x, 0}, {x, y}, {0.62f * x, y + 0.62f * x}, {0, y + 0.9f * x}});
    Model barn = Extrude(gable, size.z).Matte(kBarnRed).Patterned(Pattern::Bars, 0xE2474A, 1.4f);
    // A band that follows the gable. Its lower line meets the ridge at 0.86 of the half width,
    // under the wall's 0.9, so roof and wall overlap and no gap shows. The extra length of 1 gives
    // an overhang of 0.5 at either end.
    const Contour eaves = Symmetric({{0, y + 0.86f * x},
                                     {0.6f * x, y + 0.58f * x},
                                     {1.04f * x, y - 0.2f * x},
                                     {1.17f * x, y - 0.15f * x},
                                     {0.68f * x, y + 0.69f * x},
                                     {0, y + x}});
    barn += Extrude(eaves, size.z + 1).Matte(kNavy);

    const float half = 0.42f * x;
    // One beam turned in quarter steps makes the square frame, and one diagonal with its mirror
    // image makes the cross.
    const Model frame = Beam({half, -half, 0}, {half, half, 0}, 0.13f * x).Around(4, kForward) +
                        Beam({-half, -half, 0}, {half, half, 0}, 0.1f * x).Mirrored();
    return barn + frame.Matte(kCream).At(0, y - 0.1f * x, -size.z / 2);
}

Model WheatEar() {
    const Model grain = Ball({0.3f, 0.55f, 0.2f}, 8).Turned(0, 0, -32).At(0.33f, -0.55f, 0).Mirrored();
    const Model ear = grain.Repeated(3, {0, 0.62f, 0}) + Ball({0.28f, 0.52f, 0.2f}, 8).At(0, 1.25f, 0);
    return (ear + Box({0.14f, 2, 0.14f}).At(0, -0.7f, 0)).Glossy(kWheat).Outlined(0.5f);
}

/// The tall house that lifts the grain, with a chute down to each of the far silos.
Model Elevator() {
    // Sunk by the height of the silos, so that the building stands on the ground while its walls
    // rise 5 above the roofs.
    Model elevator = Barn({9, kSiloHeight + 5, 7}).At(0, -kSiloHeight, 0);
    const Model sign =
        Cylinder(1.9f, 0.4f).Matte(kTeal).Turned(90) + WheatEar().Scaled(0.9f).At(0, 0, -0.25f);
    elevator += sign.At(0, -0.4f, -3.6f);
    // The pipe stops 1 above the spout, where the cone, which is 1 high, takes over. Mirroring
    // makes the left chute, so AddFarmstead has to mirror the place of its grain as well.
    const Model chute = Pipe({{4, 8.5f, -1}, kSpout + 2.4f * kUp, kSpout + kUp}, 0.55f).Glossy(kSteel) +
                        Cone(0.95f, 1, 0.6f).Glossy(kCoral).At(kSpout);
    return elevator + chute.Mirrored();
}

/// Grain pours from `spout` onto a heap on the roof below.
void AddGrainFall(GameObject& set, Vec3 spout) {
    const Model heap = Lathe(Spline({{2.1f, 0}, {1.2f, 0.3f}, {0.45f, 0.85f}, {0, 1}}), 0, 16)
                           .Matte(kWheat)
                           .Patterned(Pattern::Speckles, 0xE89A2E, 0.4f);
    AddFlooring(set, heap.Outlined(0), {WithY(spout, 0.03f)});

    // The life of 0.7 is matched to a spout 4.6 above the roof. At speed 2 a grain falls 2 * 0.7 +
    // 5 * 0.49 = 3.85, and at speed 3 it falls 4.55, so it vanishes inside the heap, which is 1
    // high. A spout at another height needs another life.
    auto& grain =
        AddPiece(set, "Grain", {spout})
            .Add<ParticleEffect>(ParticleRecipe{
                .emission =
                    {.rate = 60, .loop = true, .axis = kDown, .angle = {0, 6}, .box = {0.7f, 0, 0.7f}},
                .motion = {.life = {0.7f}, .speed = {2, 3}, .gravity = 10},
                .look = {.colors = {kWheat, Hex(0xFFB02E), Hex(0xFFE68F)},
                         .size = {0.16f, 0.28f},
                         .growth = {.start = 1, .end = 0.7f}}});
    grain.playOnAwake = true;
    grain.UseUnscaledTime();
}

Model DomedSilo(float radius, float height, Pigment cap) {
    // The dome is 1.06 times as wide as the wall, so its edge hangs over. Its ten gores take two
    // of the twenty sides each.
    return Cylinder(radius, height, 0, 20).Standing().Matte(0xEDEBFA).Patterned(Pattern::Bands, 0xD5D5F0, 3) +
           Dome(Vec3(1.06f, 0.7f, 1.06f) * radius, 20)
               .Matte(cap)
               .Gored(cap.Lighter(0.2f), 10)
               .At(0, height, 0);
}

Model Tractor(Pigment paint) {
    const auto wheel = [](float radius) {
        // Raised by its own radius, so that large and small wheels touch the same ground.
        return (Cylinder(radius, 0.8f, 0, 10).Decal(kNavy) + Cylinder(radius / 2, 0.9f, 0, 8).Decal(kGold))
            .Turned(0, 0, 90)
            .At(1.3f, radius, 0)
            .Mirrored();
    };
    Model tractor = Box({1.8f, 1.3f, 4}, 0).Decal(paint).At(0, 1.5f, 0.3f) + wheel(1.3f).At(0, 0, -1) +
                    wheel(0.8f).At(0, 0, 1.7f);
    return tractor + Box({1.7f, 1.3f, 1.6f}, 0).Decal(kGlass).At(0, 2.8f, -0.8f) +
           Box({2.1f, 0.25f, 2}, 0).Decal(kCream).At(0, 3.5f, -0.8f);
}

Model Yard() {
    Model yard = Patch(Loop({{-8, -4}, {-19, 20}, {-12, 38}, {13, 40}, {20, 22}, {8, -4}}))
                     .Decal(0xF2CFA0)
                     .At(0, 0.4f, 0);
    yard += Barn({12, 6, 16}).Turned(0, 25).At(-25, 0, 62);
    yard += DomedSilo(4.5f, 22, kTeal).At(-19, 0, 43) + DomedSilo(4, 15, kCoral).At(21, 0, 8) +
            DomedSilo(3.5f, 12, kGold).At(-19, 0, 4);
    const Model bale = Cylinder(1.2f, 2, 0, 10).Decal(kWheat).Turned(0, 0, 90).At(0, 1.3f, 0);
    return yard +
           bale.AtEach(
               {{14, 0, -6}, {17, 0, -3}, {15, 0, 1}, {-14, 0, 13}, {30, 0, 52}, {34, 0, 57}, {27, 0, 60}});
}

void AddWindPump(Arena& arena, Vec3 hub) {
    const float height = hub.y + kSiloHeight;
    Model tower = Beam({3, -height, 3}, {0.3f, -0.5f, 0.3f}, 0.4f, 0);
    for (int drop = 4; drop < height; drop += 5) {
        // Keeps the crossbars on the slanting legs: the reach grows from 0.3 at the hub to 3 at
        // the ground. Halfway down it is 1.65.
        const float reach = 0.3f + 2.7f * drop / height;
        tower += Beam({-reach, -drop, reach}, {reach, -drop, reach}, 0.3f, 0);
    }
    const Model vane =
        Extrude({{0, -0.2f}, {4.5f, -1.3f}, {3.8f, 0}, {4.5f, 1.3f}, {0, 0.2f}}, 0.2f).Decal(kCoral);
    // One leg and one set of bars were built, and the four copies close the tower. The vane is
    // added afterwards, so there is one of it.
    AddBackdrop(arena.Set(), tower.Around(4).Decal(kCream) + vane.Turned(0, -50), {hub});

    const Model sail = Slab({{-0.15f, 1}, {0.15f, 1}, {0.75f, 4.2f}, {-0.75f, 4.2f}}, 0.15f, 0);
    // The sails are laid out flat round the y axis, which is the axis of the spin. Tilting the
    // finished wheel by -90 degrees then stands it upright with its axis level.
    const Model sails = sail.Decal(kCream).Banded(kCoral, 3.3f, 5, kForward).Around(12);
    GameObject& wheel =
        AddBackdrop(arena.scene.Create("Wind pump", hub), sails + Dome(1.1f).Decal(kGold), {kBack});
    wheel.SetLocalRotation(Euler(-90, 15, 0));
    wheel.Add<IdleMotion>(IdleMotion::Plan{.spin = 70});
}

/// It goes round and round its field.
void AddTractor(Scene& scene, Vec3 center, float radius, Pigment paint) {
    // The object stands at the centre of the field and the model is moved out by the radius, so a
    // plain spin drives it in a circle. It faces +z at x = -radius, which is the way the spin
    // carries it.
    const Model tractor = Tractor(paint).At(-radius, 0.4f, 0);
    AddBackdrop(scene.Create("Tractor", center), tractor).Add<IdleMotion>(IdleMotion::Plan{.spin = 14});
}

}  // namespace

void AddFarmstead(Arena& arena) {
    GameObject& set = arena.Set();
    // The set's origin is level with the roofs, so whatever stands on the land needs this offset.
    const Vec3 ground = kDown * kSiloHeight;
    const FarmlandPlan harvest{
        .crops = {kWheat, Hex(0xFFE07A), Hex(0xFFB547), Hex(0x9CDB5E), Hex(0xFFD95E), Hex(0x6FCF6A)},
        .lanes = Hex(0xFFF0C2)};
    AddBackdrop(set, Farmland(harvest) + Yard(), {ground});
    AddProp(set, Elevator(), {kElevator});
    AddGrainFall(set, kElevator + kSpout);
    // Flips x alone, to the mirrored chute at x = -8.6.
    AddGrainFall(set, kElevator + kSpout * Vec3(-1, 1, 1));
    AddWindPump(arena, {17, 1, 47});
    AddTractor(arena.scene, ground, 10.5f, kBarnRed);
    AddTractor(arena.scene, ground + Vec3(20, 0, 80), 12, kTeal);
    AddCloudBank(set, 128, -26);
    AddBirds(arena.scene, {0, -7, 16}, 30, kNavy);
    AddClouds(set, {{-26, 16, 110, 4.5f}, {30, 11, 120, 5}});
    AddDriftingClouds(arena.scene, {1, 0, 0}, {{-22, -6, 80, 3}, {18, -8, 100, 3.5f}});
}

}  // namespace dustup
