/*
 * Models a water cooler, a sofa, a television and a snack machine, with the things that lie about
 * them. The helpers build parts round their own origin, mostly with the foot at y = 0 and the
 * front to -z, and the four functions at the end move them into place. In what those return, the
 * first list holds the breakables and the second the throwables. Heights are plain numbers that
 * depend on one another, so a part that grows taller needs whatever stands on it moved too.
 */
#include "content/room/decorations/decoration_kit.h"

namespace dustup::decorations {
namespace {

/// Neck up.
Model Jug() {
    // The points are radius and height, turned round the upright axis. The outline starts and ends
    // at radius 0, which closes the foot and the mouth. The neck is the stretch of radius 0.2 from
    // 1.42 to 1.62, and the cream band runs on to 1.7 so that it covers the end.
    const Model jug =
        Lathe({{0, 0}, {0.62f, 0}, {0.62f, 1.1f}, {0.2f, 1.42f}, {0.2f, 1.62f}, {0, 1.62f}}, 0.1f);
    return jug.Glossy(0x5CC4FF)
        .Banded(kSky, 0.32f, 0.42f)
        .Banded(kSky, 0.72f, 0.82f)
        .Banded(kCream, 1.46f, 1.7f);
}

Model PaperCup(Pigment stripe) {
    return Cone(0.16f, 0.42f, 0.23f).Matte(kWhite).Banded(stripe, 0.14f, 0.28f);
}

Model Cooler() {
    Model cooler = Block({1.6f, 2.6f, 1.5f}, kCream, kZero, 0.18f) + Block({1.68f, 0.35f, 1.58f}, kSteel);
    cooler +=
        Label(1.1f, 1, kNavy, {0, 1.7f, -0.765f}) + Block({1.1f, 0.12f, 0.3f}, kSteel, {0, 1.1f, -0.8f});
    return cooler + Knob(0.16f, kCoral, {-0.27f, 1.9f, -0.82f}) + Knob(0.16f, kBlue, {0.27f, 1.9f, -0.82f});
}

// `height` is the surface that things stand on: the plate takes up the 0.2 below it. A leg ends at
// 0.1 with radius 0.1, so it just touches the floor.
Model SideTable(float radius, float height, Pigment top) {
    return Cylinder(radius, 0.2f).Standing(height - 0.2f).Matte(top) +
           Capsule({0, height - 0.25f, radius * 0.4f}, {0, 0.1f, radius * 0.8f}, 0.1f)
               .Matte(kDarkWood)
               .Around(3);
}

/// The right half.
Model SofaHalf() {
    constexpr Color kCloth = Hex(0x9A68EE);
    constexpr Color kCushion = Hex(0xB78CFA);
    // The seat spans x from 0.01 to 2.11, so it stops short of the middle and does not cut into
    // its mirror image.
    Model half = Block({2.1f, 0.7f, 1.9f}, kCloth, {1.06f, 0.25f, 0}, 0.16f);
    half += Block({0.55f, 1.5f, 2}, kCloth, {1.9f, 0.25f, 0}, 0.25f);
    half += Block({1.6f, 0.42f, 1.5f}, kCushion, {0.82f, 0.92f, -0.24f}, 0.2f);
    half += Block({1.7f, 1.6f, 0.6f}, kCushion, {0.87f, 0.9f, 0.66f}, 0.27f);
    half += Knob(0.08f, kCloth, {0.55f, 1.95f, 0.36f}).Repeated(2, {0.62f, 0, 0});
    // Row spreads its copies evenly about the model's place, which puts the feet at z -0.7 and
    // 0.7. Repeated, used for the buttons above, starts at the model and steps away from it.
    return half + Cone(0.1f, 0.3f, 0.16f).Matte(kDarkWood).At(1.8f, 0, 0).Row(2, {0, 0, 1.4f});
}

Model Pillow(Pigment color, Pigment dots) {
    return Block({1.05f, 0.42f, 1.05f}, color, kZero, 0.2f).Patterned(Pattern::Dots, dots, 0.35f);
}

Model FloorLamp() {
    return Dome({0.5f, 0.2f, 0.5f}).Matte(kNavy) + Cylinder(0.07f, 3).Standing().Matte(kNavy) +
           Cone(0.66f, 1, 0.4f).Glowing(0xFFE9A0, 0.6f).Banded(kCoral, 0, 0.16f).At(0, 2.9f, 0);
}

Model Speaker() {
    // Built lying flat and then turned by -90 to face -z, as Sticker does. At -0.52 its middle is
    // level with the front of the box at -0.525, so half of the ring stands out.
    const auto cone = [](float radius, float height) {
        return (Torus(radius, 0.07f).Matte(kGold) +
                Dome({radius * 0.5f, 0.12f, radius * 0.5f}).Glossy(kSlate))
            .Outlined(0.5f)
            .Turned(-90)
            .At(0, height, -0.52f);
    };
    return Block({1.05f, 2.5f, 1.05f}, kNavy) + cone(0.33f, 0.7f) + cone(0.33f, 1.5f) + cone(0.15f, 2.15f);
}

Piece Television() {
    // The front of the set is at z -0.7, and the layers step out from there: dark screen -0.712,
    // picture -0.73, cracks -0.75. Keep that order, or one layer hides or flickers through
    // another.
    constexpr Vec3 kScreen{-0.28f, 2.3f, -0.72f};
    Model set = Block({3.3f, 2.4f, 1.4f}, kOrange, {0, 1.1f, 0}, 0.28f);
    set += Label(2.36f, 1.86f, kNavy, kScreen + Vec3(0, 0, 0.008f));
    set += Knob(0.17f, kCream, {1.22f, 2.85f, -0.72f}).Repeated(2, {0, -0.5f, 0});
    set += Label(0.36f, 0.06f, kNavy, {1.22f, 1.55f, -0.712f}).Repeated(3, {0, 0.15f, 0});
    set += Capsule({1.05f, 1.15f, 0}, {1.35f, 0.1f, 0}, 0.15f, 0.09f)
               .Matte(kDarkWood)
               .Row(2, {0, 0, 0.8f})
               .Mirrored();
    set += Dome(0.3f).Matte(kNavy).At(0, 3.48f, 0);
    set += (Capsule({0, 3.6f, 0}, {0.75f, 4.6f, 0}, 0.05f).Matte(kSteel) +
            Ball(0.13f).Glossy(kCoral).At(0.75f, 4.6f, 0))
               .Mirrored();

    Model picture;
    // The middle of the first bar. Six bars of 0.36 have their middles from -0.9 to 0.9 and cover
    // 2.16 of the screen's 2.36.
    float x = -0.9f;
    for (const Color bar : {kCream, kGold, kSky, kLeaf, kPink, kBlue}) {
        picture += Label(0.36f, 1.66f, bar, kScreen + Vec3(x, 0, -0.01f)).Glowing(bar, 0.8f);
        x += 0.36f;
    }
    const Model rays =
        Patch(Star(7, 0.8f, 0.09f)) + Patch(Star(5, 0.3f, 0.15f)) + Ring(0.42f, 0.46f, 20, 250);
    // The picture stays apart from the body so that it can have its own material. A piece with a
    // picture is what AddBreakable treats as a television.
    return {.body = set, .picture = picture, .cracks = Sticker(rays, kSky, kScreen + Vec3(0.1f, 0, -0.03f))};
}

Model Popcorn() {
    return Cone(0.34f, 0.85f, 0.48f).Matte(kCream).Gored(kCoral, 12) +
           (Ball(0.19f).At(0.26f, 0.92f, 0).Around(5) + Ball(0.22f).At(0, 1.08f, 0)).Matte(0xFFF0B8);
}

Model Remote() {
    return Block({0.55f, 0.26f, 1.3f}, kNavy) + Disc(0.12f).Decal(kCoral).At(0, 0.275f, 0.4f) +
           Disc(0.06f).Decal(kCream).At(0.11f, 0.275f, -0.42f).Repeated(3, {0, 0, 0.24f}).Mirrored();
}

Model Can(Pigment color) {
    return Cylinder(0.22f, 0.62f).Standing().Glossy(color).Banded(kCream, 0.22f, 0.4f);
}

Model Crisps(Pigment color) {
    return Block({0.52f, 0.66f, 0.24f}, color, kZero, 0.11f) +
           Sticker(Disc(0.14f), kCream, {0, 0.33f, -0.135f});
}

Piece Vendor() {
    // The cabinet is put together from slabs, not one block, to leave a hollow that shows the
    // goods. The hollow runs from x -1.26 to 0.68 and from y 1.25 to 4.05, which is what the pane
    // of 1.95 by 2.8 covers.
    Model body = Block({3, 4.8f, 0.9f}, kCoral, {0, 0, 0.5f}) + Block({3, 1.25f, 1.9f}, kCoral);
    body +=
        Block({3, 0.75f, 1.9f}, kCoral, {0, 4.05f, 0}) + Block({0.22f, 4, 1.84f}, kCoral, {-1.37f, 0.4f, 0});
    body += Block({0.8f, 4, 1.84f}, kCoral, {1.08f, 0.4f, 0});
    body += Label(2, 2.9f, kNavy, {-0.3f, 2.65f, 0.03f}) + Label(1.7f, 0.5f, kNavy, {-0.3f, 0.65f, -0.965f});
    // The shelves are 0.08 thick, so their tops are at 2.18 and 3.1. The last two calls of `stock`
    // use those heights, and the first uses the top of the base, 1.25.
    body += Block({2, 0.08f, 0.8f}, kSteel, {-0.3f, 2.1f, -0.4f}).Repeated(2, {0, 0.92f, 0});
    body += Label(2.6f, 0.45f, kGold, {0, 4.42f, -0.965f}).Glowing(kGold, 0.7f);
    body += Sticker(Patch(Star(5, 0.2f, 0.09f)).Row(4, {0.6f, 0, 0}), kCoral, {0, 4.42f, -0.98f});
    body += Label(0.5f, 0.3f, kLeaf, {1.08f, 3.5f, -0.935f}).Glowing(kLeaf);
    body += Knob(0.12f, kCream, {1.08f, 1.9f, -0.93f}).Repeated(3, {0, 0.45f, 0});

    Piece vendor{.body = body, .glass = Pane(1.95f, 2.8f, {-0.3f, 2.65f, -0.88f})};
    const auto stock = [&](const Model& left, const Model& right, float height) {
        vendor.stuff.push_back(left.At(-0.75f, height, -0.55f));
        vendor.stuff.push_back(right.At(0.15f, height, -0.55f));
    };
    stock(Can(kTeal), Can(kOrange), 1.25f);
    stock(Crisps(kGold), Crisps(kLeaf), 2.18f);
    stock(Can(kPink), Crisps(kBlue), 3.1f);
    return vendor;
}

Model GumballMachine() {
    // The gumballs sit about 0.54 from the middle of a globe of radius 0.66. With their own 0.2
    // they stick out by some 0.08, enough to be seen on a globe that is not clear.
    const Model gum = Ball(0.2f).Glossy(kGold).At(0.5f, 0.2f, 0).Around(4) +
                      Ball(0.2f).Glossy(kPink).At(0.37f, -0.16f, 0.37f).Around(4);
    return Cone(0.62f, 1.5f, 0.42f).Glossy(kTeal) + Knob(0.2f, kSteel, {0, 0.95f, -0.5f}) +
           (Ball(0.66f).Glossy(kSky) + gum.Outlined(0.3f)).At(0, 2.05f, 0) +
           Dome({0.36f, 0.24f, 0.36f}).Glossy(kTeal).At(0, 2.6f, 0);
}

Model Doughnut() {
    // The icing is banded before Standing, while the ring's middle is still at 0, so it covers the
    // upper half. Standing then lifts the top to 0.5, where the sprinkles lie.
    return Torus(0.42f, 0.25f).Matte(kWood).Banded(kPink, 0, 1).Standing() +
           Box({0.16f, 0.05f, 0.06f}, 0).Decal(kCream).At(0.42f, 0.5f, 0).Around(7);
}

}  // namespace

Decoration WaterCooler() {
    // The jug is turned upside down, so its neck hangs from 3.95 to 2.33 and sinks 0.27 into the
    // cooler, whose top is at 2.6.
    return {{{.body = Cooler().At(0, 0, 0.4f), .stuff = {Jug().Turned(180).At(0, 3.95f, 0.4f)}},
             {.body = SideTable(0.8f, 1.7f, kWood).At(1.8f, 0, 0.3f),
              .stuff = {PaperCup(kCoral).At(1.5f, 1.7f, 0.1f), PaperCup(kTeal).At(2.1f, 1.7f, 0.1f),
                        PaperCup(kGold).At(1.8f, 1.7f, 0.65f)}}},
            {Jug().At(-1.6f, 0, 0.4f), Jug().At(-1.3f, 0, -1.2f)}};
}

Decoration BreakSofa() {
    const Model right = SofaHalf();
    // The left half is the right one mirrored about x = 0, which has to happen before the move to
    // -0.6. The halves are separate pieces and break one at a time.
    return {{{right.Scaled(-1, 1, 1).At(-0.6f, 0, 0.5f)},
             {right.At(-0.6f, 0, 0.5f)},
             {FloorLamp().At(2.3f, 0, 0.8f)}},
            {Pillow(kGold, kCream).At(-1.3f, 0, -1.2f), Pillow(kTeal, kCream).At(1, 0, -1.25f)}};
}

Decoration BigTelly() {
    return {{Television(), {Speaker().At(-2.3f, 0, 0)}, {Speaker().At(2.3f, 0, 0)}},
            {Popcorn().At(-1.1f, 0, -1.6f), Remote().Turned(0, 60).At(1, 0, -1.6f)}};
}

Decoration SnackMachine() {
    // The can is scaled before it is placed, since scaling afterwards would move it away from its
    // spot as well.
    return {{Vendor(), {GumballMachine().At(2.35f, 0, -0.2f)}},
            {Doughnut().At(-2.25f, 0, -0.9f), Can(kPlum).Scaled(1.7f).At(-2.1f, 0, 0.4f)}};
}

}  // namespace dustup::decorations
