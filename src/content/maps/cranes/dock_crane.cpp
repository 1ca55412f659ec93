/*
 * Models the parts of a dock crane, each about an origin that suits the object it is hung on. The
 * pedestal and the jib both use the pivot, where the one ends and the other turns, while the sling
 * uses the middle of the load's top. Repeated parts are made once, then mirrored or turned into
 * place.
 */
#include "content/maps/cranes/dock_crane.h"

#include "content/maps/kit/map_palette.h"

namespace dustup {
namespace {

using namespace map_palette;

constexpr float kHookHeight = 12.5f;
constexpr float kTipHeight = 23;  ///< Above the camera, so the jib never comes between it and the fight.

Model Cable(Vec3 from, Vec3 to, float thickness = 0.14f) { return Beam(from, to, thickness, 0).Decal(kNavy); }

/// A square truss up the y axis.
Model Lattice(float length, float width, int bays) {
    const float half = width / 2;
    const float bay = length / bays;
    const Model chord = Beam({half, 0, half}, {half, length, half}, 0.42f).Matte(kGold);
    // Two braces zigzag across one face and end on the side where they began, so the bays join
    // when stacked. Around(4) then copies the face, and with it the single corner chord.
    const Model braces = Beam({-half, 0, half}, {half, bay / 2, half}, 0.24f, 0) +
                         Beam({half, bay / 2, half}, {-half, bay, half}, 0.24f, 0);
    return (chord + braces.Decal(0xF5A623).Repeated(bays, {0, bay, 0})).Around(4);
}

Model EngineHouse() {
    Model house =
        Box({6, 3.8f, 7.5f}, 0.5f).Standing().Glossy(kGold, 0.5f).Banded(kCoral, 0.5f, 1.1f).At(0, 0, 1);
    house += Box({6.6f, 2.8f, 2.2f}, 0.3f).Standing(0.3f).Matte(kNavy).At(0, 0, 5.4f);
    house +=
        Box({3, 2.9f, 3}, 0.45f).Standing(-0.3f).Glossy(kCream).Banded(0x4DB8F5, 0.8f, 2).At(0, 0, -3.4f);
    return house + Ball(0.4f, 10).Glowing(kCoral).At(2.2f, 4, -1.8f).Mirrored();
}

}  // namespace

Model CranePedestal(float depth) {
    // Built upwards from the water line and lowered by `depth` at the end. The cone starts at 2
    // and is depth - 2 tall, so its top comes to the origin; `depth` must therefore be more than
    // 2. The collar is added after the lowering, and is placed from the origin.
    Model pedestal = Cylinder(5, 2.6f, 0.3f, 16).Standing(-0.4f).Matte(0xD9D2F0);
    pedestal += Ring(5, 5.9f).Decal(0xE4FAFF).At(0, 0.1f, 0);
    pedestal += Ring(4, 4.7f).Decal(kGold).Patterned(Pattern::Hazard, kNavy, 1.2f).At(0, 2.22f, 0);
    pedestal += Cone(2.8f, depth - 2, 1.9f, 14)
                    .Matte(kCoral)
                    .Banded(kCream, 2, 3.6f)
                    .Banded(kCream, 5.2f, 6.8f)
                    .At(0, 2, 0);
    return pedestal.At(0, -depth, 0) + Cylinder(2.9f, 0.9f, 0.15f, 16).Matte(kNavy).At(0, -0.45f, 0);
}

Model CraneJib(float reach) {
    const Vec3 heel(0, 3.2f, -1);
    const Vec3 tip(0, kTipHeight, -reach);
    const Vec3 mastTop(0, 9.5f, 3.6f);
    // The lattice grows up y, so it is turned along the line from heel to tip before it is moved
    // to the heel. A reach of 27.4 makes it 33 long, in nine bays of about 3.7.
    Model jib = EngineHouse() + Lattice(Distance(heel, tip), 1.7f, 9).Along(tip - heel).At(heel);
    jib += Beam({2, 3.6f, 3.6f}, mastTop, 0.4f).Matte(kGold).Mirrored() + Cable(mastTop, tip);
    return jib + Cylinder(1.2f, 2.2f, 0.2f, 12).Matte(kCoral).Turned(0, 0, 90).At(tip);
}

Model Sling(Vec2 size) {
    const Vec3 hook = kUp * kHookHeight;
    // Half the width of the 0.8 foot, which keeps it flush with the load's edges. One leg,
    // mirrored in x and then in z, makes all four.
    const Vec3 corner(size.x / 2 - 0.4f, 0, size.y / 2 - 0.4f);
    Model block =
        Cylinder(0.75f, 0.6f, 0.15f, 14).Matte(kGold).Turned(90).Patterned(Pattern::Hazard, kNavy, 0.7f);
    block += Torus(0.36f, 0.13f).Glossy(kSteel).Turned(90).At(0, -1, 0);
    const Model leg = Cable(hook, corner, 0.085f) + Box({0.8f, 0.5f, 0.8f}).Matte(kNavy).At(corner);
    return block.At(hook + kUp * 1.3f) + Cable(hook + kUp * 1.5f, kUp * kTipHeight).Row(2, {0.6f, 0, 0}) +
           leg.Mirrored().Mirrored(kForward);
}

}  // namespace dustup
