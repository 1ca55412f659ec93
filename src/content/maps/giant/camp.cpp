/*
 * Shapes the props of the giant's camp from simple solids and returns them as models, leaving
 * placement and collision to the caller. Props are built standing on y = 0, and some sink in
 * slightly so that no gap shows beneath them. Boulder also serves as the building block of Cave,
 * and OldBone as the spoon in Cauldron.
 */
#include "content/maps/giant/camp.h"

#include "content/maps/kit/map_palette.h"
#include "engine/base/random.h"

namespace dustup {
namespace {

using namespace map_palette;

constexpr Color kRock = Hex(0xC2A8A8);
constexpr Color kMoss = Hex(0x7CCB6A);
constexpr Color kLog = Hex(0xC98A52);
constexpr Color kSoot = Hex(0x4A4270);

}  // namespace

// `seed` picks the tumble, so that boulders of one size need not look alike. The turn comes before
// the scaling, which keeps `radii` along the axes however the lump lies.
Model Boulder(Vec3 radii, std::uint64_t seed) {
    Random random(seed);
    const Model lump =
        Box(Vec3(1.7f), 0.3f)
            .Turned(random.Range(-18.f, 18.f), random.Range(0.f, 90.f), random.Range(-18.f, 18.f));
    return lump.Scaled(radii)
        .Matte(kRock)
        .Banded(kMoss, radii.y * 0.78f, radii.y * 2)
        .At(0, radii.y * 0.6f, 0);
}

Model Cave() {
    // The dark dome reaches forward to z = 0, and the boulders around it overlap its edges to form
    // the mouth.
    Model cave = Dome({5.5f, 8.5f, 1.5f}, 12).Decal(0x33224E).At(0, 0, 1.5f);
    cave += Boulder({2.4f, 4.4f, 2.6f}, 1).At(-5.8f, 0, 0) + Boulder({2.4f, 4.6f, 2.6f}, 2).At(5.9f, 0, 0);
    cave += Boulder({7, 1.7f, 3}, 3).At(0, 6.6f, 0.6f) + Boulder({8, 7.5f, 4}, 8).At(0, 0, 7.5f);
    cave += Boulder({3.4f, 3.2f, 3}, 4).At(-10.5f, 0, -0.5f) + Boulder({3.2f, 2.6f, 3}, 5).At(10.6f, 0, -1);
    return cave + Boulder({4, 5.4f, 3}, 6).At(-9, 0, 5) + Boulder({4, 5, 3}, 7).At(9.5f, 0, 4.5f);
}

Model Cauldron() {
    const Contour profile = Spline({{0, 0.9f}, {1.4f, 1.3f}, {1.9f, 2.3f}, {1.55f, 3.3f}});
    Model pot = Lathe(profile, 0, 12).Glossy(kSoot, 0.5f) + Torus(1.6f, 0.2f).Matte(kSoot).At(0, 3.3f, 0);
    pot += Disc(1.55f).Glowing(0xC95CFF).Patterned(Pattern::Dots, 0xE6A8FF, 0.9f).At(0, 3.25f, 0);
    pot += OldBone().Turned(0, 0, 60).At(0.7f, 3.7f, 0.2f);
    // Each log passes through the middle, so three at 0, 60 and 120 degrees make six evenly spread
    // ends.
    return pot + Box({0.9f, 0.7f, 0.8f}).Matte(kRock).At(0, 0.3f, 2.2f).Around(9) +
           Box({0.5f, 0.5f, 3.2f}).Matte(kLog).At(0, 0.4f, 0).Fanned(3, 0, 120);
}

Model CheeseStack() {
    const Model wheel =
        Cylinder(1.3f, 0.9f, 0.2f, 14).Matte(0xFFD75A).Patterned(Pattern::Dots, 0xF0B030, 0.8f).Standing();
    // Scaling about the origin keeps the small wheel's base at 0, so a lift of 0.9 rests it on the
    // large one.
    return wheel + wheel.Scaled(0.8f).At(0.15f, 0.9f, 0.1f);
}

Model OldBone() {
    const Model knuckles = Ball(0.3f, 6).Row(2, {0, 0, 0.4f}).Row(2, {1.9f, 0, 0});
    return (Cylinder(0.18f, 1.9f, 0, 6).Turned(0, 0, 90) + knuckles).Matte(kCream).At(0, 0.2f, 0);
}

Model Sheep() {
    Model sheep =
        Ball(0.62f, 8).At(0, 0, 0.45f).Around(5).Scaled(0.9f, 1, 1.2f) + Ball(0.66f, 8).At(0, 0.3f, 0);
    sheep = sheep.Matte(kCream).At(0, 1.1f, 0);
    sheep += Box({0.2f, 0.7f, 0.2f}, 0).Decal(kSoot).Standing().Row(2, {0.7f, 0, 0}).Row(2, {0, 0, 1});

    Model head = Ball({0.38f, 0.42f, 0.5f}, 8).Matte(kSoot) +
                 Box({1.3f, 0.16f, 0.22f}).Matte(kSoot).At(0, 0.12f, 0.2f);
    head += (Ball(0.14f, 6).Decal(kWhite) + Ball(0.07f, 4).Decal(kNavy).At(0, 0.05f, -0.1f))
                .At(0.17f, 0.22f, -0.3f)
                .Mirrored();
    return sheep + head.At(0, 1.5f, -1.25f);
}

// Takes the number of stakes from the length and ignores the second argument, which the signature
// of a `Barrier` requires. A length of 3 gives 3 gaps and 4 stakes, 0.87 apart. The length must be
// enough for one gap, about 0.6, since it is divided by their count.
Model Paling(float length, int) {
    const int count = static_cast<int>(std::round(length / 1.15f));
    const Model stake =
        Lathe({{0.3f, 0}, {0.3f, 1.55f}, {0, 2}}, 0.03f, 6).Matte(kLog).Banded(0xF2D4A0, 1.55f, 2.1f);
    return stake.Row(count + 1, {0, 0, (length - 0.4f) / static_cast<float>(count)}) +
           Box({0.22f, 0.32f, length}).Matte(0x9A5F42).Row(2, {0, 0.65f, 0}).At(0, 0.85f, 0);
}

}  // namespace dustup
