/*
 * Models clock faces, a bell and cogwheels, and places them in an arena. Faces are drawn flat and
 * then scaled; WallClockFace turns one upright, while AddDial lays one on the floor. The parts
 * that move, which are the dial's hands, the bell and the wheels, are objects of their own with an
 * IdleMotion, apart from the still models around them.
 */
#include "content/maps/tower/clockwork.h"

#include <array>
#include <string_view>

#include "content/maps/kit/idle_motion.h"
#include "content/maps/kit/map_palette.h"

namespace dustup {
namespace {

using namespace map_palette;

constexpr Color kEnamel = Hex(0xFFF0D2);
constexpr Color kIvory = Hex(0xFAE0B4);
constexpr Color kEngraving = Hex(0xD3A878);
constexpr Color kBrass = Hex(0xF2B640);
constexpr Color kBluedSteel = Hex(0x9C92CC);
constexpr Color kBrick = Hex(0xE0806E);
constexpr Color kVerdigris = Hex(0x3FC4B4);

constexpr std::array<std::string_view, 12> kHours = {"XII", "I",   "II",   "III", "IV", "V",
                                                     "VI",  "VII", "VIII", "IX",  "X",  "XI"};

// --- Faces. They lie flat, with a radius of 1 and noon towards +z. ---

Model Numeral(std::string_view letters) {
    constexpr float kHeight = 0.16f;
    const Model stroke = Plate(0.022f, kHeight);
    Model numeral;
    float width = 0;
    for (const char letter : letters) {
        const float advance = letter == 'I' ? 0.042f : 0.095f;
        const Model slant = stroke.Turned(0, letter == 'V' ? 11 : 20).At(letter == 'V' ? 0.017f : 0, 0, 0);
        numeral += (letter == 'I' ? stroke : slant.Mirrored()).At(width + advance / 2, 0, 0);
        width += advance;
    }
    return numeral.At(-width / 2, 0, 0) + Plate(width + 0.01f, 0.014f).Row(2, {0, 0, kHeight});
}

Model Engraving() {
    Model marks = Plate(0.008f, 0.04f).At(0, 0, 0.93f).Around(60);
    float yaw = 0;
    for (const std::string_view hour : kHours) {
        // The numerals cover 0.69 to 0.85 of the radius, between the two thin rings that AddDial
        // draws.
        marks += Numeral(hour).At(0, 0, 0.77f).Turned(0, yaw);
        yaw += 30;
    }
    return marks;
}

// Gives the right half of the outline, which Symmetric mirrors. `length` has to exceed 0.15, or
// the neck at length - 0.21 would fall below the tail point at -0.06.
Model Hand(float length) {
    const float spade = length - 0.17f;
    return Patch(Symmetric({{0, -0.16f},
                            {0.04f, -0.12f},
                            {0.016f, -0.06f},
                            {0.016f, spade - 0.04f},
                            {0.05f, spade + 0.02f},
                            {0, length}}));
}

// --- The belfry ---

/// Lying flat.
Model Cogwheel(float radius, int teeth) {
    Contour rim;
    for (int tooth = 0; tooth < teeth; ++tooth) {
        const float pitch = 360.f / static_cast<float>(teeth);
        // Each pair is a fraction of the pitch and an offset from the tip radius: the tooth rises
        // until 0.14, stays flat to 0.44, falls until 0.58, and the rest is gap. With 14 teeth the
        // pitch is 25.7 degrees.
        for (const Vec2& corner : {Vec2(0, -0.42f), Vec2(0.14f, 0), Vec2(0.44f, 0), Vec2(0.58f, -0.42f)}) {
            rim.push_back(Polar((static_cast<float>(tooth) + corner.x) * pitch, radius + corner.y));
        }
    }
    // Five dark patches of 48 degrees in steps of 72 leave spokes of 24. They lie on the disc and
    // don't pierce it.
    const Model openings =
        Ring(radius * 0.3f, radius - 0.8f, 0, 48).Around(5).Decal(0x9A5A48).At(0, 0.02f, 0);
    return Slab(rim, 0.45f, 0.05f).Glossy(kBrass, 0.5f) + openings +
           Dome({0.4f, 0.3f, 0.4f}, 8).Glossy(kSteel);
}

/// It hangs from the origin.
Model Bell() {
    const Contour profile = Spline({{1.75f, -3}, {1.35f, -2.4f}, {1.1f, -1.3f}, {0.8f, -0.5f}, {0, -0.25f}});
    return Lathe(profile, 0, 18).Glossy(kGold).Banded(0xE8952E, -2.6f, -2.35f) +
           Ball(0.42f, 8).Glossy(kNavy).At(0, -3.15f, 0) + Box({2, 0.5f, 0.7f}).Matte(0x9A5F4A);
}

Model Arch() {
    Model pier = Box({1.3f, 6.4f, 2.4f}).Standing().Matte(kBrick).Patterned(Pattern::Bricks, 0xF2B09A, 1.3f);
    pier += Box({1.7f, 0.9f, 2.8f}).Standing().Matte(kCream) +
            Box({1.6f, 0.4f, 2.7f}).Matte(kCream).At(0, 4.4f, 0);
    pier += Ball(0.36f, 8).Glowing(0xFFE9A0).At(0, 3.2f, -1.35f);

    Model arch = pier.At(3, 0, 0).Mirrored() + Box({8, 0.6f, 3.2f}).Matte(kCream).At(0, 6.5f, 0);
    // Four sides make a pyramid, and the turn of 45 degrees brings a flat side to the front. The
    // squash in depth has to follow the turn, as before it the square base would be skewed.
    const Model roof = Lathe({{5.6f, 0}, {3.2f, 1.3f}, {1.3f, 3.6f}, {0, 7}}, 0.05f, 4).Turned(0, 45);
    arch +=
        roof.Scaled(1, 1, 0.5f).Matte(kVerdigris).Patterned(Pattern::Bands, 0x35B0A8, 0.9f).At(0, 6.8f, 0);
    return arch + WallClockFace(1.35f).At(0, 7.5f, -2);
}

void AddWheel(Scene& scene, Vec3 position, float radius, int teeth, float direction) {
    constexpr float kTeethPerSecond = 0.9f;
    GameObject& axle = scene.Create("Wheel", position, Euler(-90, 0, 0));
    // The rate is fixed in teeth, not degrees, so meshing wheels keep pace: 14 teeth give 23.1
    // degrees a second and 10 teeth give 32.4.
    const float spin = direction * kTeethPerSecond * 360 / static_cast<float>(teeth);
    AddFlooring(axle, Cogwheel(radius, teeth)).Add<IdleMotion>(IdleMotion::Plan{.spin = spin});
}

}  // namespace

Model WallClockFace(float radius) {
    const Model hands = Hand(0.85f).Scaled(2, 1, 1).Turned(0, 60) + Hand(0.6f).Scaled(2, 1, 1).Turned(0, -58);
    const Model marks = Plate(0.06f, 0.16f).At(0, 0, 0.84f).Around(12) + hands;
    // The marks are scaled before they are lifted, so the gap of 0.03 is the same at any radius.
    const Model face = Disc(radius).Glowing(kEnamel) + marks.Decal(kNavy).Scaled(radius).At(0, 0.03f, 0);
    return (Cylinder(radius * 1.16f, 0.4f, 0.08f).Glossy(kBrass).At(0, -0.23f, 0) + face).Turned(-90);
}

void AddDial(Arena& arena, float radius) {
    Model face = Disc(radius).Decal(kEnamel) + Ring(radius, radius + 0.4f).Decal(kBrass);
    face += Patch(Star(12, radius * 0.6f, radius * 0.4f)).Decal(kIvory).At(0, 0.01f, 0);
    const Model rings = Ring(radius * 0.63f, radius * 0.642f) + Ring(radius * 0.895f, radius * 0.905f);
    face += (Engraving().Scaled(radius) + rings).Decal(kEngraving).At(0, 0.015f, 0);
    // The boss ends up at 0.065, above the hands at 0.04 and 0.05, and covers their pivots.
    AddFlooring(arena.Set(), face + Disc(0.65f).Decal(kBrass).At(0, 0.05f, 0), {{0, 0.015f, 0}});

    GameObject& hands = arena.scene.Create("Hands");
    AddFlooring(hands, Hand(0.55f).Scaled(radius).Decal(kBluedSteel), {{0, 0.04f, 0}, -55})
        .Add<IdleMotion>(IdleMotion::Plan{.spin = 1});
    AddFlooring(hands, Hand(0.88f).Scaled(radius).Decal(kBluedSteel), {{0, 0.05f, 0}, 50})
        .Add<IdleMotion>(IdleMotion::Plan{.spin = 12});
}

void AddBelfry(Arena& arena, Vec3 position) {
    // One box spans both piers and the opening, so the arch can't be walked through.
    AddSolid(arena.Set(), Arch(), {position}, Bounds::Around({0, 4, 0}, {7.6f, 8, 2.8f}));
    AddProp(arena.scene.Create("Bell", position + kUp * 5.9f), Bell())
        .Add<IdleMotion>(IdleMotion::Plan{.rock = {0, 0, 15}, .period = 2.4f});

    // The middle wheel turns against the two beside it. Seen from the front, the centres are
    // slightly closer than the sum of the radii, 4.96 against 5 and 4.24 against 4.4, so the teeth
    // reach into each other's gaps.
    AddWheel(arena.scene, position + Vec3(0, 0.6f, 1.2f), 2.5f, 14, 1);
    AddWheel(arena.scene, position + Vec3(-4.7f, 2.2f, 1.6f), 2.5f, 14, -1);
    AddWheel(arena.scene, position + Vec3(4, 2, 1.6f), 1.9f, 10, -1);
}

}  // namespace dustup
