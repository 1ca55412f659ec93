/*
 * Models moving boxes, a desk, filing cabinets and a photocopier, with the small things found
 * round them. The helpers make single objects, some of them sized by their arguments, and the four
 * functions at the end arrange these into breakables, their stuff and throwables. Flat details lie
 * 0.01 to 0.02 off the surface behind them, so that the two do not flicker. Stacked things take
 * their height from the size of what is below, mostly as a written number.
 */
#include "content/room/decorations/decoration_kit.h"

namespace dustup::decorations {
namespace {

Model Carton(Vec3 size, Pigment card) {
    // Just in front of the face: -1.015 for a carton 2 deep. The glass on the label goes another
    // 0.015 out, to -1.03.
    const float front = -size.z / 2 - 0.015f;
    // Just the right half of the outline, from the foot up to the rim. Symmetric adds the left.
    const Contour wineGlass = Symmetric(
        {{0.2f, -0.34f}, {0.2f, -0.28f}, {0.04f, -0.24f}, {0.04f, -0.04f}, {0.22f, 0.1f}, {0.22f, 0.34f}});
    Model carton = Block(size, card, kZero, 0.1f);
    carton += Plate(0.42f, size.z - 0.1f).Decal(0xFFE9BE).At(0, size.y + 0.012f, 0);
    carton += Label(0.42f, 0.42f, 0xFFE9BE, {0, size.y - 0.28f, front});
    // Placed by fractions of the size, so that it suits any carton: 2.2 by 1.9 puts it at x -0.484
    // and y 0.722.
    carton += Label(0.8f, 0.95f, kCoral, {-size.x * 0.22f, size.y * 0.38f, front});
    carton += Sticker(Patch(wineGlass), kCream, {-size.x * 0.22f, size.y * 0.38f, front - 0.015f});
    return carton + Label(0.6f, 0.09f, kDarkWood, {size.x * 0.24f, 0.5f, front}).Repeated(2, {0, 0.2f, 0});
}

Model Parcel(Pigment paper, Pigment ribbon) {
    const Model bow = Torus(0.17f, 0.07f).Matte(ribbon).Turned(90).At(0.2f, 1.12f, 0).Mirrored();
    // The ribbon is 0.06 wider than the parcel and 0.04 taller, so it shows on the sides and the
    // top without cutting the parcel up.
    return Block({1.1f, 0.9f, 1.1f}, paper) + Block({1.16f, 0.94f, 0.24f}, ribbon).Around(4).Outlined(0.4f) +
           bow;
}

Model Mug(Pigment color) {
    return Cylinder(0.36f, 0.76f).Standing().Glossy(color) + Disc(0.28f).Decal(0x7A4426).At(0, 0.775f, 0) +
           Torus(0.2f, 0.07f).Glossy(color).Turned(90).At(0.42f, 0.4f, 0);
}

Model Monitor() {
    Model monitor = Block({0.9f, 0.12f, 0.6f}, kSteel) + Block({0.24f, 0.5f, 0.16f}, kSteel);
    // The front of the case is at z -0.12. Screen, window, mark and dot follow at -0.135, -0.15,
    // -0.165 and -0.18, and whatever is nearer to -z covers the rest.
    monitor += Block({2.1f, 1.45f, 0.24f}, kNavy, {0, 0.42f, 0});
    monitor += Label(1.82f, 1.16f, kSky, {0, 1.15f, -0.135f}).Glowing(kSky, 0.6f);
    monitor += Label(0.95f, 0.62f, kWhite, {0, 1.1f, -0.15f}).Glowing(kWhite, 0.6f);
    monitor += Sticker(Patch({{-0.44f, 0.3f}, {0, -0.08f}, {0.44f, 0.3f}}), kSteel, {0, 1.1f, -0.165f});
    return monitor + Sticker(Disc(0.2f), kCoral, {0.48f, 1.42f, -0.18f}) +
           Label(0.32f, 0.32f, kGold, {-0.86f, 0.62f, -0.16f});
}

Model SwivelChair() {
    // One foot, reaching from the middle out to +z, which Around then copies five times. The ball
    // has radius 0.14 at height 0.14, so it touches the floor.
    const Model foot = Capsule({0, 0.34f, 0}, {0, 0.26f, 0.62f}, 0.09f).Matte(kNavy) +
                       Ball(0.14f).Matte(kSlate).At(0, 0.14f, 0.64f);
    Model chair = foot.Around(5) + Cylinder(0.12f, 0.7f).Standing(0.3f).Matte(kSteel);
    chair += Block({1.45f, 0.36f, 1.4f}, kCoral, {0, 0.95f, 0}, 0.17f);
    chair += Beam({0, 1, 0.62f}, {0, 1.8f, 0.68f}, 0.16f).Matte(kNavy);
    return chair + Block({1.3f, 1.25f, 0.32f}, kCoral, {0, 1.5f, 0.56f}, 0.15f);
}

Model DeskLamp() {
    return Dome({0.36f, 0.18f, 0.36f}).Glossy(kTeal) +
           Pipe({{0, 0.1f, 0}, {0.2f, 0.8f, 0}, {-0.08f, 1.35f, 0}}, 0.06f).Matte(kSteel) +
           (Dome(0.38f).Glossy(kTeal) + Ball(0.18f).Glowing(0xFFF3B0))
               .Turned(25, 0, -25)
               .At(-0.14f, 1.2f, -0.1f);
}

// A sheaf is 0.13 thick, so 7 of them make 0.91. No sheaves give an empty model.
Model PaperStack(int sheaves) {
    Model stack;
    for (int i = 0; i < sheaves; ++i) {
        const auto level = static_cast<float>(i);
        // The sine makes the stack look untidy but the same each time it is built, and keeps the
        // turn within 9 degrees: 0 for the first sheaf, about 6 for the second and -9 for the
        // third.
        stack += Block({0.8f, 0.13f, 1.05f}, i % 3 == 1 ? kSky : kCream, {0, level * 0.13f, 0})
                     .Turned(0, 9 * std::sin(level * 2.4f));
    }
    return stack;
}

Model Cabinet(int drawers, Pigment color, Pigment front) {
    constexpr float kDrawer = 1.05f;
    Model drawer = Block({1.3f, 0.88f, 0.16f}, front, {0, 0.22f, -0.82f});
    drawer += Capsule({-0.26f, 0.5f, -0.95f}, {0.26f, 0.5f, -0.95f}, 0.07f).Glossy(kCream).Outlined(0.5f);
    drawer += Label(0.5f, 0.2f, kCream, {0, 0.82f, -0.915f});
    // The height is 1.05 for each drawer and 0.25 over: 2.35, 3.4 and 4.45 for 2, 3 and 4 drawers.
    // FilingCabinets puts its binders and papers at exactly these heights, so change them
    // together.
    return Block({1.62f, kDrawer * static_cast<float>(drawers) + 0.25f, 1.6f}, color) +
           drawer.Repeated(drawers, {0, kDrawer, 0});
}

Model Binder(Pigment color) {
    return Block({0.4f, 1.15f, 0.95f}, color) + Label(0.24f, 0.42f, kCream, {0, 0.76f, -0.49f}) +
           Sticker(Disc(0.08f), kNavy, {0, 0.26f, -0.49f});
}

Model Copier() {
    Model copier = Block({2.7f, 1.5f, 1.9f}, kSteel, {0, 0.12f, 0}) + Block({2.4f, 0.2f, 1.6f}, kNavy);
    copier += (Block({2.3f, 0.5f, 0.14f}, kCream, {0, 0.3f, -0.97f}) +
               Label(0.8f, 0.13f, kSlate, {0, 0.56f, -1.055f}))
                  .Repeated(2, {0, 0.62f, 0});
    copier += Block({2.9f, 1.05f, 2.05f}, kCream, {0, 1.6f, 0}, 0.16f);
    copier += Plate(2.2f, 1.3f).Glowing(0x8CF5D0, 0.7f).At(0, 2.665f, 0.1f);
    // The lid reaches from z -1.5 to 0 before the turn, so it swings about its back edge as if on
    // a hinge. Moving it to the back of the copier has to come last.
    copier += Block({2.7f, 0.16f, 1.5f}, kSlate, {0, 0, -0.75f}).Turned(48).At(0, 2.62f, 0.85f);

    // It scowls, and sticks out a sheet for a tongue.
    copier += Label(1.5f, 0.62f, kNavy, {-0.45f, 2.2f, -1.04f});
    // One slanting eye, mirrored into two while it is still round the origin, and then moved to
    // the dark panel.
    copier += Sticker(Patch({{0.12f, -0.14f}, {0.5f, -0.14f}, {0.5f, 0.2f}, {0.12f, 0}}).Mirrored(), kCoral,
                      {-0.45f, 2.2f, -1.06f})
                  .Glowing(kCoral);
    copier += Knob(0.2f, kLeaf, {1.05f, 2.2f, -1.04f}) + Knob(0.12f, kGold, {0.6f, 2.2f, -1.04f});
    return copier + Box({0.9f, 0.05f, 0.6f}).Matte(kWhite).Turned(-40).At(-0.45f, 1.55f, -1.12f);
}

Model Shredder() {
    // The sheet's middle is at 2.05, so its lower edge is near 1.75, inside the head that ends at
    // 1.8. It looks half swallowed.
    return Block({1.3f, 1.5f, 1.1f}, kSlate) + Block({1.45f, 0.35f, 1.25f}, kNavy, {0, 1.45f, 0}) +
           Label(0.8f, 0.9f, kSky, {0, 0.75f, -0.565f}).Patterned(Pattern::Bars, kWhite, 0.2f) +
           Box({0.8f, 0.6f, 0.05f}).Matte(kWhite).Turned(10).At(0, 2.05f, 0);
}

Model Ream(Pigment wrap) { return Block({1, 0.5f, 1.3f}, kCream).Banded(wrap, -0.28f, 0.28f, kForward); }

}  // namespace

Decoration MovingBoxes() {
    // The lower cartons are 1.9 tall and their tape lies at 1.912, which counts towards their
    // boxes. The third stands at 1.92, just clear of both, and is loose, so it can drop when they
    // go.
    return {{{Carton({2.2f, 1.9f, 2}, 0xE3A25E).At(-1.25f, 0, 0.6f)},
             {Carton({2.1f, 1.9f, 2}, 0xEEB673).At(1.05f, 0, 0.6f)},
             {.body = Carton({2, 1.7f, 1.9f}, 0xD9934F).At(-0.2f, 1.92f, 0.6f), .loose = true}},
            {Parcel(kTeal, kGold).At(1.7f, 0, -1.3f), Parcel(kPink, kCream).At(-1.5f, 0, -1.3f)}};
}

Decoration HotDesk() {
    // The height of the desk's surface. The board hangs 0.26 below it, and the drawers and the leg
    // fill the rest down to the floor.
    constexpr float kTop = 1.9f;
    Model desk = Block({4, 0.26f, 2}, kWood, {0, kTop - 0.26f, 0}, 0.1f);
    desk += Block({1.3f, kTop - 0.26f, 1.7f}, kCream, {1.2f, 0, 0}) +
            Block({0.24f, kTop - 0.26f, 1.7f}, kCream, {-1.72f, 0, 0});
    desk += (Block({1.06f, 0.6f, 0.12f}, kTeal, {1.2f, 0.16f, -0.86f}) +
             Knob(0.09f, kGold, {1.2f, 0.48f, -0.94f}))
                .Repeated(2, {0, 0.72f, 0});
    const Model keyboard =
        Block({1.4f, 0.12f, 0.5f}, kCream) +
        Plate(1.22f, 0.34f).Decal(kSteel).Patterned(Pattern::Tiles, kCream, 0.17f).At(0, 0.13f, 0);

    // The middle of the surface, in the decoration's space. The desk itself goes to the same x and
    // z with its foot at 0, and the things on it are offsets from here, so they move along with
    // it.
    const Vec3 top{-0.7f, kTop, 0.7f};
    return {{{.body = desk.At(WithY(top, 0)),
              .stuff = {Monitor().At(top + Vec3(0, 0, 0.45f)), keyboard.At(top + Vec3(0, 0, -0.5f)),
                        PaperStack(7).At(top + Vec3(1.52f, 0, 0.38f))}},
             {.body = SwivelChair().Turned(0, 35).At(2.3f, 0, -0.5f), .loose = true}},
            {Mug(kGold).At(top + Vec3(1.3f, 0, -0.6f)), DeskLamp().At(top + Vec3(-1.55f, 0, -0.4f))}};
}

Decoration FilingCabinets() {
    return {{{.body = Cabinet(3, kBlue, 0x74C4FF).At(-1.7f, 0, 0),
              .stuff = {Binder(kCoral).At(-2.1f, 3.4f, 0), Binder(kGold).At(-1.65f, 3.4f, 0),
                        Binder(kLeaf).At(-1.2f, 3.4f, 0)}},
             {.body = Cabinet(4, kCoral, 0xFF9088), .stuff = {PaperStack(5).At(0, 4.45f, 0)}},
             {Cabinet(2, kGold, 0xFFE080).At(1.7f, 0, 0)}},
            {Binder(kPlum).At(1.35f, 2.35f, -0.2f), Binder(kTeal).At(2, 2.35f, -0.2f)}};
}

Decoration Photocopier() {
    // The papers lie at 2.68, a little above the glowing plate at 2.665. The second ream is at 0.5
    // because the one below is 0.5 tall, and it is shifted by 0.05 to look casually stacked.
    return {{{.body = Copier().At(-0.9f, 0, 0.4f),
              .stuff = {PaperStack(2).Turned(0, 80).At(-0.9f, 2.68f, -0.05f)}},
             {.body = Shredder().At(1.6f, 0, 0.6f), .loose = true}},
            {Ream(kBlue).At(1.6f, 0, -1.1f), Ream(kCoral).At(1.55f, 0.5f, -1.05f)}};
}

}  // namespace dustup::decorations
