/*
 * Builds a hospital's rooftop high over a city, with a helicopter hovering just off its edge.
 * BuildHospital makes the Arena first, since the rest hangs from its set or its scene. Still
 * scenery goes under the set, whose meshes are merged later, while the helicopter and the drifting
 * clouds go straight to the scene because they move. The fighters come last.
 */
#include "content/maps/hospital/helicopter.h"
#include "content/maps/kit/arena.h"
#include "content/maps/kit/props/roof_props.h"
#include "content/maps/kit/railing.h"
#include "content/maps/kit/scenery/city.h"
#include "content/maps/kit/scenery/clouds.h"
#include "content/maps/maps.h"

namespace dustup {
namespace {

using namespace map_palette;

const Vec2 kRoofSize{22, 22};
const CityPlan kCity;

Model Helipad() {
    constexpr Color kMarking = Hex(0x7FCDE0);
    const Model pad = Disc(6.2f).Decal(0x2F9BBC) + Ring(6.2f, 6.55f).Decal(0xFFDF7E);
    // An H: the uprights' inner edges are 2.2 apart, just the width of the crossbar, so the flat
    // pieces do not overlap.
    const Model letter = Plate(1, 5.2f).Row(2, {3.2f, 0, 0}) + Plate(2.2f, 1);
    // Each dash covers 14 of its 22.5 degrees. The markings lie 0.02 above the pad to keep the two
    // from flickering.
    const Model markings = Ring(5.3f, 5.68f, 0, 14).Around(16) + letter;
    return pad.At(0, 0.02f, 0) + markings.Decal(kMarking).At(0, 0.04f, 0);
}

Model StairHouse() {
    Model house = Box({5.6f, 4.4f, 3.4f}, 0.2f).Standing().Matte(kCream);
    house += Box({5.72f, 1, 3.52f}, 0.12f).Standing().Matte(kTeal);
    house += Box({6.3f, 0.5f, 4.1f}, 0.18f).Matte(kTeal).At(0, 4.5f, 0);

    Model door = Box({1.5f, 3.5f, 0.22f}).Standing().Matte(kCoral);
    door += Cylinder(0.38f, 0.1f).Glossy(0xA8E6FF).Outlined(0.6f).Turned(90).At(0, 2.45f, -0.12f);
    door += Box({0.14f, 0.6f, 0.12f}).Glossy(kGold).Outlined(0.5f).At(-0.5f, 1.5f, -0.16f);
    // One leaf of a double door. Its inner edge is at x = 0.03, so mirroring leaves a slit of 0.06
    // between the two.
    house += door.At(0.78f, 0, -1.72f).Mirrored();
    house += Box({0.16f, 1.3f, 1.8f}).Glossy(kGlass).At(2.8f, 2.6f, 0).Mirrored();

    const Model sign =
        Cylinder(1.45f, 0.45f, 0.14f).Matte(kCream).Turned(90) + CrossBadge().Scaled(1.2f).At(0, 0, -0.2f);
    return house + sign.Turned(18).At(0, 6, -0.3f);
}

Model Windsock() {
    // The stripes are measured along the upright cone, so they must be painted before Along tilts
    // it.
    const Model sock =
        Cone(0.42f, 2, 0.2f).Matte(kCoral).Banded(kCream, 0.4f, 0.8f).Banded(kCream, 1.2f, 1.6f);
    return Capsule(kZero, {0, 4.6f, 0}, 0.09f).Matte(kSteel) + Ball(0.19f).Glossy(kGold).At(0, 4.7f, 0) +
           sock.Along({1, -0.25f, -0.3f}).At(0.1f, 4.15f, 0);
}

Model Tower(const Contour& outline) {
    constexpr float kStorey = 3.6f;
    // Centred one storey below the top of the walls, at -4.4, and repeated at the same step as the
    // windows, so that the ledges keep to the storeys.
    const Model ledge =
        Slab(outline, 0.4f, 0).Scaled(1.025f, 1, 1.025f).Decal(0xCDC6F2).At(0, -kStorey - 0.6f, 0);
    const Model walls = WithWindows(Slab(outline, -kCity.street, 0), 0xB9B4EE, {2, kStorey});
    return walls.At(0, -0.8f, 0) + ledge.Repeated(8, {0, -kStorey, 0});
}

void AddRooftop(GameObject& set) {
    // The tower, the floor and the railing share this outline so that they line up. The eaves
    // reach half a unit further on each side, and the ground follows them.
    const Contour outline = Rectangle(kRoofSize, 3);
    const Contour eaves = Rectangle(kRoofSize + 1.f, 3.3f);
    AddGround(set, eaves, -kCity.street);
    AddBackdrop(set, Tower(outline));
    AddFlooring(set, Patch(outline).Decal(0xA9B7E6).Patterned(Pattern::Checker, 0xA1AFE0, 5.5f) + Helipad());
    AddFlooring(set, Slab(eaves, 0.9f).Matte(kTeal), {{0, -0.1f, 0}});

    // Anticlockwise from the near right corner. The widest gap opens on the rotor.
    AddRailing(set, outline, {"##", "##....##", "##", ".....###", "##", "##....##", "##", "###..###"});

    // The bounds stop at 4.8, just over the roof slab, which leaves the sign out of the solid
    // part.
    AddSolid(set, StairHouse(), {{-6.4f, 0, 8.2f}, -20}, Bounds::Around({0, 2.4f, 0}, {5.7f, 4.8f, 3.5f}));
    AddSolid(set, FanUnit(), {{8.2f, 0, 6.6f}, 45});
    AddSolid(set, FanUnit(), {{-5.6f, 0, -8.6f}});
    AddSolid(set, Skylight(), {{5.4f, 0, -8.5f}});
    AddSolid(set, VentPipes(), {{-8.8f, 0, -6.8f}});
    AddSolid(set, Planter(), {{9.6f, 0, -6.2f}, 90});
    AddProp(set, Windsock(), {{8, 0, 11}});
}

void AddCityBelow(Arena& arena) {
    AddBackdrop(arena.Set(), City(kCity));
    AddCloudBank(arena.Set(), kCity.radius + 12, -23);
    AddClouds(arena.Set(), {{-17, 15, 80, 3.4f}, {19, 8, 85, 3.8f}});  // For the home screen's lower view.
    AddDriftingClouds(arena.scene, {-1.2f, 0, 0},
                      {{-8, -4, 62, 2.4f}, {22, -9, 34, 2}, {-16, -8, 24, 1.8f}, {9, -9, -17, 1.5f}});
}

}  // namespace

void BuildHospital(Scene& scene) {
    Arena arena(scene, {.size = kRoofSize, .sky = kMorningSky, .timeScore = 300});
    AddRooftop(arena.Set());
    // The rotor's near edge is at z = 17.2 - 5.2 = 12, half a unit past the eaves. Its trigger
    // spans heights 0.5 to 3.7, across the path of a body leaving the roof.
    AddHelicopter(scene, {.position = {3, 2.1f, 17.2f}, .yaw = -125});
    AddCityBelow(arena);

    arena.AddPlayer({0, 0, -4});
    arena.AddBot({-4, 0, 3.5f});
    arena.AddBot({4, 0, 3.5f});
}

}  // namespace dustup
