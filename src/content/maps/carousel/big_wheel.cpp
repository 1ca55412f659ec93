/*
 * Builds the parts of a big wheel around two origins: the frame and its stand are drawn about the
 * hub, and a cabin about the middle of its floor. The wheel lies in the plane of x and y, and a
 * single bay of it is modelled and then repeated once for each cabin, so `kCabins` sets both the
 * angle of a bay and the number of copies. `AddCabinBody` adds the looks and the rails to a cabin
 * that its caller has made.
 */
#include "content/maps/carousel/big_wheel.h"

#include "content/maps/kit/railing.h"
#include "content/maps/kit/riding.h"

namespace dustup {
namespace {

using namespace map_palette;

constexpr Color kBulb = Hex(0xFFF2A8);
constexpr Color kCandy = Hex(0xFF6FB0);
constexpr float kBay = 360.f / kCabins;
constexpr float kChamfer = 1.2f;

Model Bulb(float radius) { return Ball(radius, 6).Glowing(kBulb).Outlined(0); }

// Adding 90 makes 0 degrees point straight up, along the spoke of the bay.
Vec3 OnWheel(float degrees, float radius) { return {Polar(90 + degrees, radius), 0}; }

/// One bay of a ring, with its bulbs.
Model RingBay(float radius, float thickness, int pieces, Pigment color) {
    Model bay;
    const float step = kBay / pieces;
    for (int piece = 0; piece < pieces; ++piece) {
        // Neighbouring beams overlap by 0.6 degrees, which hides the notch that straight pieces
        // would leave at their joints.
        const Vec3 from = OnWheel(piece * step - 0.3f, radius);
        bay += Beam(from, OnWheel((piece + 1) * step + 0.3f, radius), thickness, 0).Decal(color);
        bay += Bulb(0.36f).At(OnWheel((piece + 0.5f) * step, radius) + kBack * (thickness * 0.6f));
    }
    return bay;
}

Model SmilingSun() {
    Model sun = Extrude(Star(12, 6.4f, 4.4f), 0.6f, 0.15f).Glowing(0xFF9A3C, 0.5f);
    sun += Ball({4, 4, 1.2f}, 20).Glowing(kGold, 0.6f).At(0, 0, -0.3f);
    // The depths of the features follow the curve of the face: at (1.3, 0.9) its surface is at
    // about z = -1.4, and at the cheeks about -1.25. A feature moved outwards needs a smaller
    // depth, or it floats.
    sun += Ball({0.4f, 0.65f, 0.2f}, 10).Decal(kNavy).At(1.3f, 0.9f, -1.4f).Mirrored();
    sun += Ball({0.6f, 0.42f, 0.15f}, 10).Decal(kCoral).At(2.4f, -0.4f, -1.2f).Mirrored();
    return sun + Tube({{-1.5f, -0.8f, -1.4f}, {0, -1.8f, -1.4f}, {1.5f, -0.8f, -1.4f}}, 0.2f).Decal(kNavy);
}

Model Hull(Pigment color) {
    // Kept 0.03 low, so that the boards of `FloorPaint` at 0 cover it.
    const Model tray = Slab(Rectangle(kCabinFloor, kChamfer), 0.7f).Matte(kCream).At(0, -0.03f, 0);
    const Model skirt = Slab(Rectangle(kCabinFloor - 0.7f, kChamfer), 1.1f, 0.35f).At(0, -0.5f, 0);
    return tray + skirt.Matte(color).Patterned(Pattern::Bars, color.Lighter(0.6f), 1.8f) +
           Bulb(0.24f).At(0, -0.4f, -kCabinFloor.y / 2 - 0.05f).Row(6, {1.6f, 0, 0});
}

/// Boards a shade lighter than the cabin, round a pinwheel and a star.
Model FloorPaint(Pigment color) {
    const Model boards = Patch(Rectangle(kCabinFloor - 0.8f, kChamfer))
                             .Decal(color.Lighter(0.42f))
                             .Patterned(Pattern::Planks, color.Lighter(0.32f), 1.6f);
    return boards + Ring(0, 4.1f, 0, 18).Around(10).Decal(color.Lighter(0.28f)).At(0, 0.01f, 0) +
           Ring(4.1f, 4.4f).Decal(kCream).At(0, 0.01f, 0) +
           Patch(Star(5, 1.7f, 0.85f)).Decal(kCream).At(0, 0.02f, 0);
}

/// The arch at the back, by which it hangs, under a striped awning.
Model Yoke(Pigment color) {
    const Detail detail(0.6f);
    const float back = kCabinFloor.y / 2 - 0.2f;
    const Vec3 top = WithY(kForward * back, kCabinPin.y);
    // Half an arch that ends at x = 0, so that its mirror image completes it at the top.
    Model yoke = Tube({{4, 0, back}, {3.6f, 3.8f, back}, top}, 0.26f).Matte(kCream).Mirrored();
    yoke += Beam(top, kCabinPin, 0.7f, 0).Decal(kSteel);
    const Model awning = Dome({3.9f, 2, 2.2f}, 16).Matte(color).Gored(kCream, 16);
    return yoke + awning.At(0, kCabinPin.y - 1.3f, back) + Ball(0.45f, 8).Glossy(kGold).At(top + kUp);
}

}  // namespace

Model WheelFrame() {
    // Teal outside, so that the rim stands clear of the rosy sky behind it.
    Model bay = RingBay(kWheelRadius, 1, 4, kTeal) + RingBay(kWheelRadius * 0.62f, 0.6f, 2, kCandy);
    bay += Beam(kZero, OnWheel(0, kWheelRadius), 0.6f, 0).Decal(kCream);
    // Runs from the spoke on the inner ring to the middle of the bay on the outer one. There it
    // meets the mirrored brace of the next bay, and together they zigzag round the wheel.
    const Model brace = Beam(OnWheel(0, kWheelRadius * 0.62f), OnWheel(kBay / 2, kWheelRadius), 0.3f, 0);
    bay += brace.Decal(0xE6DAFF).Mirrored() + Bulb(0.33f).At(0, 8, -0.4f).Repeated(5, {0, 3, 0});
    return bay.Around(kCabins, kForward);
}

Model WheelStand(float height) {
    const Vec3 foot(17, -height, 4);
    const Model leg =
        Beam({0, 0, 2}, foot, 2, 0.3f).Matte(0x6C5CE0) + Box({6, 2, 6}).Matte(kCream).At(foot + kUp);
    // The crossbeam joins the legs 0.6 of the way down. A leg starts at z = 2 and ends at 4, so it
    // is at 2 + 0.6 * 2 = 3.2 there, which is the foot's 4 times 0.8. Moving either end of the
    // legs calls for a new factor.
    return leg.Mirrored() +
           Beam(foot * Vec3(-0.6f, 0.6f, 0.8f), foot * Vec3(0.6f, 0.6f, 0.8f), 1.2f).Matte(0x6C5CE0) +
           SmilingSun().At(0, 0, -1);
}

void AddCabinBody(GameObject& cabin, Pigment color) {
    constexpr float kDoorway = 4.5f;
    // Draws the rails in by 0.4 from the edge of the floor.
    const Vec2 half = kCabinFloor / 2.f - 0.4f;
    // Its shadow would put the whole of the cabin below in the dark.
    AddFlooring(cabin, Hull(color) + Yoke(color) + FloorPaint(color));
    for (const float end : {-1.f, 1.f}) {
        const float x = end * (half.x - 0.15f);
        AddRailing(cabin, {x, 0, -kDoorway}, {x, 0, kDoorway}, ".");
        // Stops 0.9 short of each corner to leave room for the slanted rails, which end at 0.84 of
        // the half width. The two meet where that half is about 5.6, so a floor of another width
        // needs both numbers checked.
        AddGrabRail(cabin, {0.9f - half.x, 0, end * half.y}, {half.x - 0.9f, 0, end * half.y}, color);
        for (const float side : {-half.x, half.x}) {
            // Slanted, so that a bot slides along it to the doorway.
            AddGrabRail(cabin, {side, 0, end * kDoorway}, {side * 0.84f, 0, end * half.y}, color);
        }
    }
}

}  // namespace dustup
