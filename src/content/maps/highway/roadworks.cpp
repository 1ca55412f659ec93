/*
 * Builds the models for the roadworks, each standing on y = 0 around its own origin so that the
 * caller can place it freely. Trestles is the one that takes a size, as it has to fill a given
 * length.
 */
#include "content/maps/highway/roadworks.h"

#include "content/maps/kit/map_palette.h"
#include "engine/graphics/modelling/shapes.h"

namespace dustup {

using namespace map_palette;

Model TrafficCone() {
    constexpr Color kOrange = Hex(0xFF7A1E);
    return Cone(0.36f, 1.1f, 0.08f, 10).Matte(kOrange).Banded(kCream, 0.45f, 0.72f) +
           Box({0.9f, 0.12f, 0.9f}, 0).Standing().Decal(kOrange);
}

Model DrainPipes() {
    // The last point repeats the first to close the outline, so turning it makes a hollow pipe
    // with a wall from 0.34 to 0.5 and not a solid rod.
    const Contour wall = {{0.34f, -1.6f}, {0.5f, -1.6f}, {0.5f, 1.6f}, {0.34f, 1.6f}, {0.34f, -1.6f}};
    const Model pipe = Lathe(wall, 0, 12).Matte(0x35B2FF).Banded(kCream, 1, 1.3f).Turned(90);
    // Two pipes lie side by side, their middles 1 apart. The third rests in the groove: 0.5 +
    // sqrt(1 - 0.25) is about 1.36.
    return pipe.AtEach({{-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0.2f}, {0, 1.36f, -0.1f}});
}

Model Digger() {
    const Model wheels = Cylinder(0.3f, 0.9f, 0, 8).Decal(kSteel).Turned(90).Row(4, {0.85f, 0, 0});
    // One track with its wheels at z = 1; mirroring along z makes the other.
    Model digger = (Box({3.8f, 1, 0.8f}, 0.45f).Matte(kNavy) + wheels).At(0, 0.5f, 1).Mirrored(kForward);
    digger += Box({3.5f, 1.2f, 2.6f}, 0.3f).Glossy(kGold).At(0.2f, 1.6f, 0);
    digger += Box({1.8f, 1.8f, 2}, 0.3f).Glossy(kGold).Banded(kGlass, -0.45f, 0.55f).At(0, 2.9f, -0.1f);
    digger += Dome(0.3f).Glowing(0xFF7A1E).At(0, 3.8f, 0) +
              Capsule({1.5f, 2, 0.6f}, {1.5f, 3.1f, 0.6f}, 0.14f).Matte(kNavy);

    // The beams, the pins and the bucket all use these two points, so moving one bends the arm
    // without pulling it apart.
    const Vec3 elbow{-2.9f, 4.4f, 0};
    const Vec3 wrist{-4.5f, 2.3f, 0};
    digger += (Beam({-1.1f, 1.8f, 0}, elbow, 0.65f) + Beam(elbow, wrist, 0.5f)).Glossy(kGold);
    digger += Cylinder(0.42f, 0.85f).Matte(kNavy).Turned(90).AtEach({elbow, wrist});
    const Contour bucket = {{0.3f, 0},      {-0.6f, 0},    {-0.9f, -0.8f},
                            {-0.3f, -1.4f}, {0.9f, -1.4f}, {0.1f, -0.8f}};
    return digger + Extrude(bucket, 1.4f).Matte(0x6E76B8).At(wrist);
}

Model Trestles(float length, int bays) {
    // Needs at least one bay. With a length of 9 and 3 bays, each is 3 long, its board is 2.8, and
    // its legs stand at -1.1 and 1.1, the lamp being right above the second.
    const float bay = length / static_cast<float>(bays);
    Model trestle =
        Box({0.2f, 0.6f, bay - 0.2f}).Matte(kCream).Patterned(Pattern::Hazard, kCoral, 1).At(0, 1.25f, 0);
    const Model leg = Box({0.14f, 1.6f, 0.2f}, 0).Standing().Decal(kNavy) +
                      Box({0.9f, 0.16f, 0.3f}, 0).Standing().Decal(kNavy);
    trestle += leg.Row(2, {0, 0, bay - 0.8f}) + Ball(0.2f, 6).Glowing(kGold).At(0, 1.75f, bay / 2 - 0.4f);
    return trestle.Row(bays, {0, 0, bay});
}

}  // namespace dustup
