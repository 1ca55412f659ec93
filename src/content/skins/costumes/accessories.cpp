/*
 * Builds the hats, hair, face pieces, garments and ornaments that the costume functions add to a
 * head, chest, hips or arms. The functions compose primitives into a new model and keep no state
 * of their own, so they may be called in whatever order suits the costume. Hat shapes are modelled
 * around the origin and reach the head through Worn, while hair, face and body pieces come already
 * placed. Plain shapes such as Skullcap, Crest and Spike are returned without a finish, for the
 * caller to paint. Paired pieces are modelled on the right side only and end in Mirrored.
 */
#include "content/skins/costumes/accessories.h"

namespace dustup::costumes {
namespace {

/// The head's half width where a hat sits on it, and its depth relative to that.
constexpr float kHatRadius = 0.76f;
constexpr float kHatDepth = 0.92f;

}  // namespace

// The lift comes before the turn, so the hat swings about the centre of the head instead of
// pivoting on its own base. With a tip of 14 the base, 0.37 up, moves about 0.09 towards the nape.
// The minus sign makes a positive tip lean back.
Model Worn(const Model& hat, float tip, float cock) { return hat.At(0, 0.37f, 0).Turned(-tip, 0, cock); }

Model Skullcap(float height) { return Dome({kHatRadius + 0.03f, height, (kHatRadius + 0.03f) * kHatDepth}); }

// Keep the radius above 0.625, or the ring at 0.8 of it falls inside the hole of radius 0.5 and
// the profile folds over.
Model Brim(float radius, float curl) {
    const Model flat = Lathe({{0.5f, -0.04f},
                              {radius * 0.8f, -0.04f},
                              {radius, -0.04f},
                              {radius, 0.05f},
                              {radius * 0.8f, 0.05f},
                              {0.5f, 0.05f}},
                             0.03f, 18);
    // The lift grows with the cube of the sideways distance, so front and back stay flat. A radius
    // of 1.15 with a curl of -0.18 drops the side edge by 0.18, but a point halfway out by only
    // 0.02.
    return flat.Warped(
        [&](Vec3 p) { return p + kUp * (curl * Square(p.x / radius) * std::abs(p.x / radius)); });
}

Model Peak(float length) { return Ball({0.58f, 0.06f, length}, 12).Turned(8).At(0, 0.02f, 0.62f); }

Model Headband(float height) {
    return Lathe({{0.6f, 0}, {kHatRadius + 0.03f, 0}, {kHatRadius - 0.01f, height}, {0.55f, height}}, 0.03f,
                 16)
        .Scaled(1, 1, kHatDepth);
}

Model PeakedCap(Pigment crown, Pigment band, Pigment peak) {
    // The crown starts at 0.16, below the band's top at 0.22 and inside its wall, so the band
    // hides the joint.
    const Model top = Lathe({{0.72f, 0.16f}, {0.95f, 0.42f}, {0.88f, 0.52f}, {0, 0.6f}}, 0.05f, 16)
                          .Scaled(1, 1, kHatDepth)
                          .Turned(-5);
    return top.Matte(crown) + Headband(0.22f).Matte(band) + Peak(0.42f).Glossy(peak);
}

Model Goggles(Pigment frame, Pigment glass) {
    const Model lens = Cylinder(0.24f, 0.18f, 0.04f, 12).Glossy(frame) +
                       Dome({0.17f, 0.06f, 0.17f}, 10).Glowing(glass, 0.5f).Outlined(0).At(0, 0.085f, 0);
    return lens.Turned(90, 16).At(0.25f, 0, 0).Mirrored();
}

// Small balls make do with a coarser mesh: a radius of 0.21 takes 8, one of 0.26 takes 10.
Model Curls(Pigment color, float radius, const std::vector<Vec3>& rightSide) {
    return Ball(radius, radius < 0.25f ? 8 : 10).Matte(color).AtEach(rightSide).Mirrored();
}

Model Plaits(Pigment color, Pigment ties) {
    const Model plait = Ball(0.22f, 8).At(0.8f, 0.08f, 0.05f) + Ball(0.21f, 8).At(0.93f, -0.18f, -0.08f) +
                        Ball(0.17f, 8).At(1.08f, -0.42f, -0.1f);
    return (plait.Matte(color) + Ball(0.09f).Matte(ties).At(1.17f, -0.57f, -0.1f)).Mirrored();
}

Model Ponytail(Pigment color) {
    return Tube({{0, 0.2f, -0.75f}, {0, 0.22f, -1.08f}, {0, -0.2f, -1.25f}, {0, -0.55f, -1.15f}}, 0.24f,
                0.07f)
        .Matte(color);
}

Model LongHair(Pigment color) {
    const Model lock =
        Tube({{0, 0.1f, -0.66f}, {0, -0.2f, -0.76f}, {0, -0.5f, -0.8f}}, 0.18f, 0.25f).Matte(color);
    return lock.Fanned(5, -78, 78).Scaled(1.1f, 1, 0.95f);
}

// Only the outer end follows the curl. At 0.1 it lies at -0.23, above the middle point at -0.33,
// and turns up; at -0.1 it lies at -0.43 and droops. The inner ends start 0.1 from the middle with
// a radius of 0.11, so the halves meet.
Model Moustache(Pigment color, float curl) {
    return Tube({{0.1f, -0.27f, 0.76f}, {0.3f, -0.33f, 0.71f}, {0.52f, curl - 0.33f, 0.62f}}, 0.11f, 0.035f)
        .Matte(color)
        .Outlined(0.6f)
        .Mirrored();
}

Model Beard(Pigment color, float length) {
    // The length is both the half height and part of the drop, which pins the top at -0.16 and
    // lets a longer beard grow downwards only. A length of 0.42 reaches down to -1.
    const Model chin = Ball({0.62f, length, 0.46f}, 12).At(0, -0.16f - length, 0.36f);
    return (chin + Ball({0.24f, 0.33f, 0.3f}, 8).At(0.62f, -0.34f, 0.24f).Mirrored()).Matte(color);
}

Model Brows(Pigment color, float slope) {
    return Capsule({0.14f, 0.38f, 0.72f}, {0.52f, 0.38f + slope, 0.54f}, 0.09f, 0.07f)
        .Matte(color)
        .Outlined(0.5f)
        .Mirrored();
}

Model Sunglasses(Pigment frame, Pigment glass) {
    const Model lens =
        Box({0.58f, 0.44f, 0.08f}, 0.04f).Glossy(frame) +
        Box({0.46f, 0.32f, 0.06f}, 0.03f).Glossy(glass).Outlined(0).At(0, 0, 0.03f) +
        Box({0.05f, 0.26f, 0.02f}, 0).Glowing(0xFFFFFF).Outlined(0).Turned(0, 0, 25).At(0.08f, 0, 0.06f);
    const Model arm = Capsule({0.57f, 0.18f, 0.64f}, {0.84f, 0.1f, 0.05f}, 0.04f).Matte(frame).Outlined(0.5f);
    return (lens.Turned(0, 17).At(0.3f, 0.08f, 0.74f) + arm).Mirrored();
}

Model Horns(const std::vector<Vec3>& rightPath, float radius, Pigment color) {
    return Tube(rightPath, radius, 0.035f).Glossy(color).Mirrored();
}

Model Tusks(float length) {
    return Horns({{0.35f, -0.5f, 0.62f}, {0.41f, -0.5f + length / 2, 0.74f}, {0.43f, -0.5f + length, 0.77f}},
                 0.095f, kIvory);
}

Model PointedEars(Pigment color, Pigment inside, float length, float lean) {
    // The inner spike is pushed forward by 0.09 so that it just breaks the surface: its front lies
    // near 0.15, the outer ear's near 0.143.
    const Model ear = Spike(0.26f, length).Scaled(1, 1, 0.55f).Matte(color) +
                      Spike(0.15f, length * 0.7f).Scaled(1, 1, 0.4f).Decal(inside).At(0, 0.08f, 0.09f);
    // Turning after the lift carries the ear around the head: a lean of 0 points it straight up,
    // 90 straight out to the side.
    return ear.At(0, 0.7f, 0).Turned(0, 0, -lean).Mirrored();
}

Model Crest(int count, float height, float radius) {
    return Spike(radius, height).At(0, 0.66f, 0).Fanned(count, 22, -85, kRight);
}

Model Scarf(Pigment color) {
    return Torus(0.47f, 0.15f).Scaled(1.05f, 1, 1).Turned(7).At(0, 2.52f, 0.04f).Matte(color);
}

Model Cape(Pigment color, Pigment lining, float hem) {
    const Model cloth =
        Lathe({{1.12f, hem}, {0.98f, 1.8f}, {0.8f, 2.35f}, {0.62f, 2.56f}, {0.4f, 2.62f}}, kAuto, 16)
            .Below(-0.2f, kForward)
            .Scaled(1.08f, 1, 0.92f);
    // The lining is the same cloth turned inside out. Its small shift forward keeps the two
    // surfaces from coinciding.
    return cloth.Matte(color) + cloth.InsideOut().Matte(lining).At(0, 0, 0.02f);
}

Model Skirt(float radius, float hem) {
    // The profile starts on the axis, so the skirt is closed underneath, with the middle 0.1
    // higher than the hem. The hem has to stay below the waist.
    return Lathe({{0, hem + 0.1f},
                  {radius, hem},
                  {radius * 0.93f, (hem + kWaistHeight) / 2 - 0.08f},
                  {0.68f, kWaistHeight - 0.05f}},
                 0.05f, 16)
        .Scaled(1, 1, 0.92f);
}

Model Ruff(int count) {
    return Spike(0.19f, 0.5f).Scaled(1, 1, 0.5f).Turned(122).At(0, 2.56f, 0.34f).Around(count);
}

Model Wings(const Model& right) { return right.Turned(0, 24).At(0.15f, 2.25f, -0.62f).Mirrored(); }

Model BatWing(float span, Pigment web, Pigment bones) {
    const Contour outline = {{0, 0},    {0.2f, -0.18f}, {0.38f, 0.08f}, {0.58f, -0.05f}, {0.72f, 0.28f},
                             {1, 0.3f}, {0.82f, 0.68f}, {0.45f, 0.88f}, {0, 0.25f}};
    // This wrist and the finger tips below repeat points of the outline, so a change to the
    // outline must be made here too. They are multiplied by the span themselves, which leaves the
    // bones equally thick on wings of different size.
    const Vec3 wrist = Vec3(0.45f, 0.88f, 0) * span;
    Model wing = Extrude(outline, 0.05f).Scaled(span, span, 1).Matte(web) +
                 Capsule(kUp * (0.25f * span), wrist, 0.07f).Matte(bones);
    for (const Vec3& tip : {Vec3(0.2f, -0.18f, 0), Vec3(0.58f, -0.05f, 0), Vec3(1, 0.3f, 0)})
        wing += Capsule(wrist, tip * span, 0.06f, 0.035f).Matte(bones).Outlined(0.4f);
    return wing;
}

Model Spike(float radius, float height) {
    return Lathe({{radius, 0}, {radius * 0.68f, height * 0.5f}, {radius * 0.2f, height * 0.93f}, {0, height}},
                 0, radius < 0.22f ? 6 : 8);
}

Model Leaf(float length) {
    // Stood on end and raised by half its length, the leaf runs from the origin to its full
    // length, so callers turn it about its stem.
    return Ball(Vec3(0.3f, 0.08f, 0.5f) * length, 12).Turned(90).At(0, length / 2, 0);
}

Model Flower(Pigment petals, Pigment heart, float radius) {
    const Model petal =
        Ball(Vec3(0.32f, 0.42f, 0.14f) * radius, 6).Matte(petals).Outlined(0.6f).At(0, radius * 0.6f, 0);
    return petal.Around(6, kForward) +
           Ball(Vec3(0.36f, 0.36f, 0.25f) * radius, 8).Decal(heart).At(0, 0, radius * 0.1f);
}

Model StarBadge(Pigment color, float radius) {
    return Extrude(Star(5, radius, radius * 0.52f), 0.09f).Glossy(color).Outlined(0.6f);
}

// A buckle is drawn without an outline, and sits on a plate of ink instead.

Model SquareBuckle(Pigment color) {
    // Each layer must reach further forward than the last to be seen: the plate ends at 0.04, the
    // metal at 0.09 and the dark middle at 0.1.
    return Box({0.5f, 0.41f, 0.08f}, 0.04f).Glowing(kInk) +
           Box({0.44f, 0.35f, 0.12f}, 0.05f).Glossy(color).At(0, 0, 0.03f) +
           Box({0.2f, 0.13f, 0.02f}, 0).Matte(kInk).At(0, 0, 0.09f);
}

Model RoundBuckle(Pigment color, Pigment gem, float radius) {
    const Model disc = Cylinder(radius + 0.03f, 0.08f, 0, 14).Glowing(kInk) +
                       Cylinder(radius, 0.14f, 0.04f, 14).Glossy(color).At(0, 0.02f, 0);
    // The parts are stacked along y, so this last turn makes the buckle face forward.
    return (disc + Dome({radius * 0.55f, 0.07f, radius * 0.55f}, 10).Glossy(gem).At(0, 0.08f, 0)).Turned(90);
}

}  // namespace dustup::costumes
