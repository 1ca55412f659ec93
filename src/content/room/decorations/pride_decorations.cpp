/*
 * Models a group of plants, an aquarium, a pair of trophy cases and a golden statue between two
 * columns. As a rule the helpers build a thing with its foot at y = 0 and its front to -z, while
 * the fish are built round their middle. The four functions at the end place them and sort them
 * into breakables and throwables. Cups and stars serve as stock for the cases, and larger cups as
 * throwables. The heights at which things rest are written out by hand, so they have to follow any
 * change to what is below.
 */
#include "content/room/decorations/decoration_kit.h"

namespace dustup::decorations {
namespace {

constexpr Color kDeepLeaf = Hex(0x2FB36B);

// `radius` is that of the rim, and `height` the middle of the rim, not its top. The rim is 0.22 of
// the height thick, so it ends at 1.11 times the height: 1.443 for a pot of 1.3, with the disc
// 0.012 above that.
Model Pot(float radius, float height, Pigment color) {
    return Cone(radius * 0.72f, height, radius * 0.92f).Matte(color) +
           Cylinder(radius, height * 0.22f).Matte(color).At(0, height, 0) +
           Disc(radius * 0.8f).Decal(0x7A4A32).At(0, height * 1.11f + 0.012f, 0);
}

Model Palm() {
    // The leaf reaches from z -0.12 to 1.32, so it starts a little behind the axis and the leaves
    // overlap where they meet. Tilt it before Around, so that the copies all lean outwards alike.
    const Model frond = Ball({0.36f, 0.09f, 0.72f}).At(0, 0, 0.6f);
    return Pot(0.85f, 1.3f, kCream) +
           Tube({{0, 1.3f, 0}, {0.14f, 2.4f, 0}, {0, 3.5f, 0}}, 0.19f, 0.13f).Matte(kDarkWood) +
           frond.Matte(kDeepLeaf).Turned(22).Around(6).At(0, 3.5f, 0) +
           frond.Matte(kLeaf).Scaled(0.9f).Turned(-30, 30).Around(4).At(0, 3.55f, 0);
}

Model Topiary() {
    // The trunk runs from 1 to 2.8. Its foot is hidden in the pot, which ends at 1.22, and its top
    // inside the lower ball.
    return Pot(0.75f, 1.1f, kBlue) + Cylinder(0.11f, 1.8f).Standing(1).Matte(kDarkWood) +
           Ball(0.78f).Matte(kDeepLeaf).Patterned(Pattern::Dots, kOrange, 0.6f).At(0, 2.15f, 0) +
           Ball(0.52f).Matte(kLeaf).At(0, 3.3f, 0);
}

Model Cactus() {
    // The stem is round at the ends and starts at 0.56, inside the pot. Its top is at 2.94, which
    // is where the flowers go.
    Model cactus = Capsule({0, 1, 0}, {0, 2.5f, 0}, 0.44f) +
                   Pipe({{0, 1.6f, 0}, {0.7f, 1.6f, 0}, {0.7f, 2.3f, 0}}, 0.19f) +
                   Pipe({{0, 1.9f, 0}, {-0.68f, 1.9f, 0}, {-0.68f, 2.55f, 0}}, 0.18f);
    return Pot(0.7f, 0.9f, kCoral) + cactus.Matte(kLeaf) + Eyes(0.36f, 0.15f, {0, 2.35f, -0.36f}) +
           Ball(0.14f).Matte(kPink).At(0.16f, 2.95f, 0).Around(5) + Ball(0.12f).Matte(kGold).At(0, 3.04f, 0);
}

Model Daisy() {
    const Model head =
        Ball({0.16f, 0.07f, 0.16f}).Matte(kCream).At(0.26f, 0, 0).Around(6) + Ball(0.16f).Matte(kGold);
    // The head is made facing up. A turn of -90 would face it straight to -z, so -55 leaves it
    // looking forwards and partly up.
    return Pot(0.42f, 0.55f, kPlum) + Cylinder(0.05f, 0.7f).Standing(0.5f).Matte(kDeepLeaf) +
           head.Turned(-55).At(0, 1.25f, 0);
}

Model WateringCan() {
    return Cylinder(0.42f, 0.85f).Standing().Glossy(kGold) +
           Torus(0.3f, 0.07f).Glossy(kGold).Turned(90).At(0.45f, 0.5f, 0) +
           Capsule({-0.3f, 0.25f, 0}, {-0.8f, 0.85f, 0}, 0.1f).Glossy(kGold) +
           Ball(0.17f).Glossy(kCream).At(-0.82f, 0.88f, 0);
}

// Looks to -x, with its tail at +x and its middle at the origin. Turned(0, 180) makes it swim the
// other way, and the eye is mirrored along z so that it shows from both sides.
Model Fish(Pigment color) {
    return Ball({0.42f, 0.3f, 0.2f}).Glossy(color).Banded(kCream, -0.02f, 0.12f, kRight) +
           Extrude({{0.3f, 0}, {0.7f, -0.26f}, {0.7f, 0.26f}}, 0.1f).Matte(color) +
           Ball(0.07f).Decal(kNavy).At(-0.22f, 0.07f, -0.14f).Mirrored(kForward);
}

Piece Aquarium() {
    Model body = Block({3.7f, 1.45f, 1.7f}, kNavy) + Block({3.8f, 0.2f, 1.8f}, kCream, {0, 1.4f, 0});
    body +=
        (Block({1.55f, 1, 0.1f}, kSlate, {0.86f, 0.22f, -0.86f}) + Knob(0.09f, kGold, {0.3f, 0.75f, -0.92f}))
            .Mirrored();
    body += Block({3.5f, 0.28f, 1.5f}, 0xFFE3A0, {0, 1.58f, 0}) +
            Block({3.6f, 2, 0.12f}, 0x2FB8F0, {0, 1.6f, 0.76f});
    // Half of the top rail, from the middle of the front round to the middle of the back. Its
    // corners at x 1.8 and z -0.8 and 0.8 are where the posts below end, so move the two together.
    body += Pipe({{0, 3.6f, -0.8f}, {1.8f, 3.6f, -0.8f}, {1.8f, 3.6f, 0.8f}, {0, 3.6f, 0.8f}}, 0.09f)
                .Matte(kCream)
                .Mirrored();
    body += Cylinder(0.07f, 2).Standing(1.6f).Matte(kCream).At(1.8f, 0, 0).Row(2, {0, 0, 1.6f}).Mirrored();
    // The weeds start at 1.8, under the top of the sand at 1.86. Lowering two of them by 0.2 and
    // 0.1 makes them look shorter without leaving a gap at the foot.
    body += Tube({{0, 1.8f, 0}, {0.14f, 2.2f, 0}, {-0.1f, 2.65f, 0}, {0.08f, 3.1f, 0}}, 0.14f, 0.06f)
                .Matte(kLeaf)
                .AtEach({{-1.4f, 0, 0.4f}, {-1.05f, -0.2f, 0.45f}, {1.45f, -0.1f, 0.4f}});
    body += Cylinder(0.28f, 0.7f).Standing(1.8f).Matte(kPink).At(0.8f, 0, 0.35f) +
            Cone(0.36f, 0.45f).Matte(kPlum).At(0.8f, 2.5f, 0.35f);

    // The water goes with the glass, not the body, so it gets the see-through material and the
    // fish can be seen in it. The collider is measured from the body alone, whose posts and rail
    // already reach higher than the water.
    const Model water = Box({3.55f, 1.75f, 1.55f}, 0).Standing(1.62f).Decal(0x5CD0FF).Faded(0.12f);
    return {
        .body = body,
        .glass = water + Pane(3.55f, 1.95f, {0, 2.6f, -0.82f}),
        .stuff = {Fish(kOrange).At(-0.95f, 2.35f, -0.35f), Fish(kPink).Turned(0, 180).At(0.2f, 2.95f, -0.3f),
                  Fish(kGold).At(0.85f, 2.25f, -0.4f)}};
}

Model Lifebuoy() { return Torus(0.48f, 0.21f).Matte(kCream).Gored(kCoral, 8).Standing(); }

Model FishFood() {
    return Cylinder(0.38f, 1).Standing().Matte(kGold).Banded(kTeal, 0.78f, 1.1f) +
           Sticker(Disc(0.17f), kCoral, {0, 0.42f, -0.39f});
}

Model Cup(Pigment metal) {
    // The outline begins at 0.2, just inside the block that ends at 0.22. Its last point is lower
    // than the rim, 0.94 against 1, which makes a shallow hollow at the top.
    const Model bowl =
        Lathe({{0, 0.2f}, {0.2f, 0.2f}, {0.07f, 0.36f}, {0.1f, 0.5f}, {0.3f, 0.66f}, {0.35f, 1}, {0, 0.94f}});
    return Block({0.52f, 0.22f, 0.52f}, kNavy) +
           (bowl + Torus(0.14f, 0.05f).Turned(90).At(0.38f, 0.78f, 0).Mirrored()).Glossy(metal);
}

Model StarAward() {
    return Block({0.5f, 0.25f, 0.4f}, kNavy) +
           Extrude(Star(5, 0.44f, 0.21f), 0.16f).Glossy(kGold).At(0, 0.58f, 0);
}

// `x` moves the whole case. The body is built at 0 and shifted at the end, while the glass and the
// prizes are placed at `x` directly, so a new part has to do one or the other. The prizes stand at
// 2.6, the top of the shelf, and at 1.3, the top of the base.
Piece Showcase(const Model& upper, const Model& lower, float x) {
    Model body = Block({2, 1.3f, 1.4f}, kDarkWood) + Block({2.1f, 0.26f, 1.5f}, kDarkWood, {0, 4.05f, 0});
    body += Block({1.9f, 3, 0.14f}, 0xD8456B, {0, 1.2f, 0.6f}) +
            Block({0.14f, 3, 1.36f}, kDarkWood, {0.92f, 1.2f, 0}).Mirrored();
    body +=
        Block({1.8f, 0.1f, 1.1f}, kWood, {0, 2.5f, 0}) + Block({1.6f, 0.85f, 0.1f}, kWood, {0, 0.22f, -0.7f});
    body += Knob(0.1f, kGold, {0, 0.68f, -0.76f});
    return {.body = body.At(x, 0, 0),
            .glass = Pane(1.72f, 2.75f, {x, 2.68f, -0.66f}),
            .stuff = {upper.At(x, 2.6f, -0.25f), lower.At(x, 1.3f, -0.25f)}};
}

/// Hands on hips, with a large moustache and a very small crown.
Model Boss() {
    constexpr Color kBrass = Hex(0xE89A1C);
    Model boss = Ball({0.88f, 0.9f, 0.72f}).At(0, 1.25f, 0) + Ball(0.68f).At(0, 2.55f, -0.05f);
    boss +=
        (Capsule({0.38f, 0.2f, 0}, {0.36f, 0.8f, 0}, 0.26f) + Dome({0.32f, 0.3f, 0.46f}).At(0.4f, 0, -0.14f))
            .Mirrored();
    boss += Tube({{0.6f, 1.8f, 0}, {1.15f, 1.45f, 0}, {0.85f, 1.05f, -0.2f}}, 0.21f).Mirrored();
    // Gilds all that has been added so far in one go. Parts of another colour have to come after
    // this line, or they would turn gold too.
    boss = (boss + Ball(0.17f).At(0, 2.5f, -0.74f)).Glossy(kGold);
    boss += Tube({{0.04f, 2.33f, -0.68f}, {0.3f, 2.26f, -0.64f}, {0.54f, 2.42f, -0.54f}}, 0.12f, 0.05f)
                .Glossy(kBrass)
                .Mirrored();
    boss += (Capsule({0.12f, 2.78f, -0.68f}, {0.42f, 2.92f, -0.52f}, 0.06f).Glossy(kBrass) +
             Ball(0.075f).Decal(kNavy).At(0.26f, 2.66f, -0.66f))
                .Mirrored();
    boss += Extrude(Symmetric({{0, -0.5f}, {0.2f, -0.28f}, {0.08f, 0.3f}, {0.14f, 0.44f}}), 0.1f)
                .Glossy(kCoral)
                .Turned(16)
                .At(0, 1.48f, -0.72f);
    // The head ends at 3.23, and the crown's band reaches from 3.15 to 3.35, so it sits down on
    // the head a little.
    return boss + (Cylinder(0.28f, 0.2f) + Cone(0.1f, 0.3f).At(0.2f, 0.05f, 0).Around(5))
                      .Glossy(kBrass)
                      .At(0, 3.25f, 0);
}

Model Column() {
    // The blocks end at 0.25 and 1.8, and the shaft runs from 0.15 to 1.65, with its ends buried
    // in them. The flat top at 1.8 carries a vase.
    return Block({1.15f, 0.25f, 1.15f}, kCream).Repeated(2, {0, 1.55f, 0}) +
           Cylinder(0.4f, 1.5f).Standing(0.15f).Matte(kCream).Gored(kSteel, 16);
}

Model Vase(Pigment color) {
    return Lathe(Spline({{0, 0}, {0.26f, 0.02f}, {0.46f, 0.5f}, {0.2f, 1}, {0.3f, 1.25f}, {0, 1.2f}}))
        .Glossy(kCream)
        .Banded(color, 0.3f, 0.68f)
        .Standing();
}

}  // namespace

Decoration OfficeJungle() {
    return {{{Palm().At(0, 0, 0.9f)}, {Topiary().At(-2.1f, 0, 0.2f)}, {Cactus().At(2.2f, 0, 0)}},
            {Daisy().At(-0.9f, 0, -1.3f), WateringCan().At(0.9f, 0, -1.4f)}};
}

Decoration FishTank() {
    return {{Aquarium()}, {Lifebuoy().At(-1.9f, 0, -1.75f), FishFood().At(2.45f, 0, -0.5f)}};
}

Decoration TrophyCase() {
    // The cases are 2.1 wide at their tops and stand 2.14 apart, which leaves a gap of 0.04. Cup
    // and star change places between them.
    return {{Showcase(Cup(kGold), StarAward(), -1.07f), Showcase(StarAward(), Cup(kSteel), 1.07f)},
            {Cup(kGold).Scaled(1.6f).At(-1.9f, 0, -1.45f), Cup(kOrange).Scaled(1.3f).At(1.9f, 0, -1.4f)}};
}

Decoration GoldenBoss() {
    // The top of the plinth is at 1.35 + 0.25 = 1.6, and the statue is placed from that height. It
    // is loose, so its body is not kinematic: it rests on the plinth and is not fixed in the air.
    const Model plinth = Block({2.4f, 0.3f, 2}, kSlate) + Block({2.1f, 1.2f, 1.7f}, kNavy, {0, 0.2f, 0}) +
                         Block({2.4f, 0.25f, 2}, kSlate, {0, 1.35f, 0}) +
                         Label(1.1f, 0.45f, kGold, {0, 0.82f, -0.865f});
    return {{{plinth},
             {.body = Boss().At(0, 1.61f, 0), .loose = true},
             {Column().At(-2.15f, 0, -0.3f)},
             {Column().At(2.15f, 0, -0.3f)}},
            {Vase(kBlue).At(-2.15f, 1.8f, -0.3f), Vase(kCoral).At(2.15f, 1.8f, -0.3f)}};
}

}  // namespace dustup::decorations
