/*
 * Models the furniture of the street court from simple solids, with no colliders or placing of its
 * own. Pictures such as the mural and the front of the boombox are drawn lying flat, with z as
 * their height, and then turned by -90 degrees to face -z. What was a small step up between two
 * painted layers thereby becomes a step out from the wall.
 */
#include "content/maps/basketball/street_props.h"

#include "content/maps/kit/map_palette.h"

namespace dustup {
namespace {

using namespace map_palette;

/// A shape in x and z with the ink line that a spray can would give it.
Model Sprayed(const Model& shape, Pigment paint) {
    return shape.Scaled(1.14f).Decal(0x2B1740) + shape.Glowing(paint, 0.4f).At(0, 0.02f, 0);
}

/// Lies flat, with the wall's foot along z = 0.
Model Mural() {
    const Contour bolt = {{0.5f, 1.4f},   {-0.8f, -0.2f}, {-0.1f, -0.2f},
                          {-0.5f, -1.4f}, {0.8f, 0.3f},   {0.1f, 0.3f}};
    const Contour crown = Symmetric({{1, -0.7f}, {1.35f, 0.7f}, {0.55f, 0.1f}, {0, 0.95f}});

    // The painting has a fixed size, whatever wall it is put on: it reaches about 11.7 to each
    // side and 4.6 up, which suits a wall of 24 by 4.6.
    Model mural;
    float radius = 4.2f;
    for (const Color& band : {Hex(0x7A5CE0), Hex(0xFF7DAE), Hex(0xFFB62E), Hex(0xFFF0A8)}) {
        mural += Ring(radius - 0.7f, radius, -90, 90).Glowing(band, 0.3f).Scaled(1.25f, 1, 1);
        // Steps in by the width of a band, so that the next one begins where this one ends. The
        // last stops at 1.4 and leaves the middle open.
        radius -= 0.7f;
    }
    Model tags = Sprayed(Patch(Star(8, 1.9f, 1.25f)), kTeal).At(-7.6f, 0, 2.4f);
    // Starts at 0.04 to clear both layers of the star beneath, which lie at 0 and 0.02.
    tags += Sprayed(Patch(bolt), kGold).At(-7.6f, 0.04f, 2.4f);
    tags += Sprayed(Disc(1.6f), 0x35B2FF).At(7.4f, 0, 2.3f) +
            Sprayed(Patch(crown), kGold).Scaled(0.85f).Turned(0, 14).At(7.4f, 0.04f, 2.3f);
    tags += Sprayed(Patch(Star(5, 0.8f, 0.4f)), 0xFF7DAE)
                .AtEach({{-10.8f, 0, 3.3f}, {10.4f, 0, 1.4f}, {4.9f, 0, 3.7f}});
    tags += Sprayed(Disc(0.4f), kCream).AtEach({{-10.2f, 0, 1.3f}, {-4.9f, 0, 3.8f}, {10.2f, 0, 3.4f}});
    return mural + tags.At(0, 0.02f, 0);
}

}  // namespace

Model MuralWall(float width, float height) {
    const Model bricks = Box({width, height, 1}, 0.08f).Standing().Matte(0xC9607A);
    return bricks.Patterned(Pattern::Bricks, 0xE08C98, {1.4f, 0.6f, 1.4f}) +
           Box({width + 0.4f, 0.45f, 1.4f}, 0.1f).Matte(kCream).At(0, height + 0.1f, 0) +
           Mural().Turned(-90).At(0, 0, -0.53f);
}

Model ParkBench() {
    const Model slat = Box({4.2f, 0.16f, 0.5f}).Matte(kTeal);
    const Model frame =
        Box({0.22f, 0.8f, 1.1f}).Standing() + Box({0.22f, 1.8f, 0.2f}).Standing().At(0, 0, 0.65f);
    // The same slat serves as the backrest, and turning it by 80 degrees instead of 90 leans it
    // away from the sitter.
    return slat.Row(2, {0, 0, 0.58f}).At(0, 0.88f, 0) + slat.Turned(-80).At(0, 1.55f, 0.5f) +
           frame.Matte(kNavy).Row(2, {3.2f, 0, 0});
}

Model Boombox() {
    const Model speaker = Disc(0.42f).Decal(kNavy) + Disc(0.17f).Glowing(kGold).At(0, 0.02f, 0);
    const Model face = speaker.Row(2, {1.25f, 0, 0}) + Plate(0.3f, 0.5f).Glowing(0xA8F0FF);
    return Box({2.2f, 1.15f, 0.7f}, 0.14f).Standing().Glossy(0xFF5C7A) +
           face.Turned(-90).At(0, 0.58f, -0.37f) +
           Pipe({{-0.7f, 1.1f, 0}, {-0.7f, 1.5f, 0}, {0.7f, 1.5f, 0}, {0.7f, 1.1f, 0}}, 0.07f).Decal(kSteel);
}

Model Hydrant() {
    // Runs from the foot up and ends at radius 0, which closes the top.
    const Contour profile = {{0.55f, 0},     {0.4f, 0.2f}, {0.4f, 1.05f},
                             {0.55f, 1.12f}, {0.3f, 1.5f}, {0, 1.6f}};
    return Lathe(profile, 0, 8).Glossy(kCoral) +
           Cylinder(0.2f, 1.25f, 0, 6).Glossy(kCream).Turned(0, 0, 90).At(0, 0.75f, 0);
}

Model StreetLamp() {
    const Model mast = Pipe({kZero, {0, 7, 0}, {0, 7, -1.6f}}, 0.15f) + Cone(0.4f, 1.1f, 0.16f, 8);
    const Model shade = Cone(0.75f, 0.55f, 0.15f, 8).At(0, 6.45f, -1.6f);
    return (mast + shade).Matte(kNavy) + Ball(0.46f, 8).Glowing(0xFFF6C0).Outlined(0).At(0, 6.35f, -1.6f);
}

Model ParkedCar(Pigment paint) {
    const Model cabin = Box({2.6f, 1, 3.4f}, 0.2f).Tapered(0.72f).Glossy(kGlass) +
                        Box({2.1f, 0.25f, 2.6f}, 0.1f).Glossy(paint).At(0, 0.55f, 0);
    // One cylinder makes a pair of wheels. At 3.1 long it shows 0.05 on each side of the body, and
    // its centre is one radius up, so that it rests on the ground.
    const Model wheel = Cylinder(0.6f, 3.1f, 0, 10).Decal(kNavy).Turned(0, 0, 90).At(0, 0.6f, 0);
    return Box({3, 1.2f, 6}, 0.4f).Glossy(paint).At(0, 1.1f, 0) + cabin.At(0, 2.1f, 0.3f) +
           wheel.Row(2, {0, 0, 3.6f}) +
           Box({0.6f, 0.35f, 0.1f}, 0).Glowing(0xFFF6C0).At(0.9f, 1.25f, -3).Mirrored();
}

}  // namespace dustup
