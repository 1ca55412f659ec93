/*
 * Assembles outdoor-themed weapon models from simple solids. A builder shapes parts around the
 * origin, gives them a finish, moves them into place and joins them with +, mostly stacking along
 * Y with decorated fronts facing negative Z. Turns and ring copies act about the origin, so
 * whether they come before or after At decides the result. The builders take no arguments and
 * share no state, and callers reach them through the table that OutdoorWeapons returns.
 */
#include "content/weapons/weapon_kit.h"

namespace dustup::weapons {
namespace {

// The letters share one pen radius and a centre-line height of 0.52, and are drawn around x = 0
// before being spaced out in a row.
Model StopLetters() {
    constexpr float kPen = 0.055f;
    const Model stem = Rod(-0.26f, 0.26f, kPen);
    const Model s = Tube({{0.12f, 0.21f, 0},
                          {-0.02f, 0.26f, 0},
                          {-0.12f, 0.12f, 0},
                          {0.12f, -0.12f, 0},
                          {0.02f, -0.26f, 0},
                          {-0.12f, -0.21f, 0}},
                         kPen);
    const Model t = stem + Capsule({-0.13f, 0.26f, 0}, {0.13f, 0.26f, 0}, kPen);
    // Half an outline is enough here: both ends lie on x = 0, so the mirrored half closes the
    // ring. Moving an end off the axis would break the join.
    const Model o =
        Pipe({{0, 0.26f, 0}, {0.12f, 0.26f, 0}, {0.12f, -0.26f, 0}, {0, -0.26f, 0}}, kPen).Mirrored();
    // The stem moves to x = -0.11, where the bowl starts and ends, so these values have to change
    // together.
    const Model p = stem.At(-0.11f, 0, 0) + Tube({{-0.11f, 0.26f, 0},
                                                  {0.06f, 0.25f, 0},
                                                  {0.13f, 0.11f, 0},
                                                  {0.06f, -0.02f, 0},
                                                  {-0.11f, -0.03f, 0}},
                                                 kPen);
    return (s.At(-0.6f, 0, 0) + t.At(-0.21f, 0, 0) + o.At(0.19f, 0, 0) + p.At(0.61f, 0, 0)).Decal(kCream);
}

Model StopSign() {
    // The red octagon is smaller but deeper (0.2 against 0.16), so it stands 0.02 proud on both
    // faces and leaves a cream rim 0.13 wide at the corners.
    Model sign =
        Extrude(Polygon(8, 1.12f), 0.16f).Matte(kCream) + Extrude(Polygon(8, 0.99f), 0.2f).Decal(kRed);
    // Octagon corners are 45 degrees apart, so 22.5 is half a step and swaps corners for flat
    // edges. The letters join after this turn to stay level with the sign, while the later 10
    // degree tilt moves both.
    sign = sign.Turned(0, 0, 22.5f) + OnBothSides(StopLetters().At(0, 0, -0.09f));
    return Pipe({{0, -0.6f, 0}, {0, 0.7f, 0}, {0.2f, 1, 0}, {0.1f, 1.4f, 0}}, 0.12f).Glossy(kSteel) +
           sign.Turned(0, 0, 10).At(-0.05f, 2.3f, 0);
}

Model Cactus() {
    constexpr Color kFlesh = Hex(0x3CC76A);
    Model plant = Rod(0.6f, 2.55f, 0.45f).Matte(kFlesh).Gored(0x2AAE5C, 10);
    plant +=
        Tube({{0.2f, 1.3f, 0}, {0.75f, 1.35f, 0}, {0.92f, 1.7f, 0}, {0.92f, 2.1f, 0}}, 0.25f).Matte(kFlesh);
    plant += Tube({{-0.2f, 1.65f, 0}, {-0.72f, 1.7f, 0}, {-0.88f, 2.05f, 0}, {-0.88f, 2.45f, 0}}, 0.23f)
                 .Matte(kFlesh);
    const Model spine = Cone(0.05f, 0.26f, 0, 4).Matte(kCream).Outlined(0.5f).Turned(0, 0, -70);
    // Five spines stand 72 degrees apart, so turning the second ring by 36 puts its spines in the
    // gaps of the first.
    plant += spine.At(0.42f, 0.95f, 0).Around(5) + spine.At(0.42f, 1.45f, 0).Around(5).Turned(0, 36) +
             spine.At(0.38f, 2.68f, 0).Around(4).Turned(0, 20);
    // The small ring is formed at the origin and then copied to the arm tips, so the spines circle
    // the arm rather than the trunk.
    plant += spine.At(0.2f, 0, 0).Around(3).AtEach({{0.92f, 2.05f, 0}, {-0.88f, 2.4f, 0}});
    plant += OnBothSides(SmilingFace(0.62f).At(0, 2.15f, -0.44f));
    plant += (Ball({0.19f, 0.08f, 0.12f}, 8).Matte(kPink).Turned(0, 0, 25).At(0.2f, 0, 0).Around(5) +
              Ball(0.11f).Matte(kYellow))
                 .Turned(-25)
                 .At(0, 3.04f, -0.1f);
    return plant + Cone(0.36f, 0.9f, 0.54f).Matte(0xE8784A).At(0, -0.5f, 0) +
           Cylinder(0.64f, 0.26f).Matte(0xF58E5C).At(0, 0.45f, 0);
}

Model TrafficCone() {
    // The cone is modelled wide end up: radius 0.15 at y = 0 grows to 0.8 at y = 2.9, where the
    // square plate covers 2.83 to 3.07. The disc at 3.08 sits just clear of the plate's top face.
    // Band heights are measured before the final shift of -0.45.
    const Model cone = Cone(0.15f, 2.9f, 0.8f)
                           .Glossy(0xFF7426, 0.5f)
                           .Banded(kCream, 1.05f, 1.45f)
                           .Banded(kCream, 1.85f, 2.3f);
    return (cone + Box({2, 0.24f, 2}, 0.1f).Matte(0xF0601E).At(0, 2.95f, 0) +
            Disc(0.62f).Decal(0x8A3020).At(0, 3.08f, 0))
        .At(0, -0.45f, 0);
}

Model Wrench() {
    const Contour jaws = Symmetric({{0, 1.6f},
                                    {0.45f, 1.72f},
                                    {0.78f, 2.1f},
                                    {0.86f, 2.55f},
                                    {0.7f, 3},
                                    {0.38f, 3.25f},
                                    {0.36f, 2.55f},
                                    {0, 2.32f}});
    // Lowering by 1.9, turning and raising again pivots the jaws about y = 1.9. Turned directly,
    // that point would swing about 0.49 sideways (1.9 times sin 15) and leave the shaft.
    Model wrench = Extrude(jaws, 0.42f, 0.1f).At(0, -1.9f, 0).Turned(0, 0, -15).At(0, 1.9f, 0) +
                   Box({0.5f, 2.2f, 0.26f}).At(0, 0.8f, 0);
    wrench += Hoop(0.3f, 0.15f).At(0, -0.62f, 0);
    // The grip joins after the metal finish, so that call does not touch its red. Its stripes
    // start at -0.45, -0.19, 0.07 and 0.33 and end at 0.46, centred on the box before it is
    // raised.
    return wrench.Glossy(0xB4CCF5) +
           Striped(Box({0.62f, 1.5f, 0.38f}, 0.16f).Matte(kRed), 0xC22E45, -0.45f, 0.13f, 4).At(0, 0.55f, 0);
}

Model LawnFlamingo() {
    constexpr Color kPlume = Hex(0xFF7FAE);
    Model bird = (Tube({{0.05f, -0.6f, 0}, {0.08f, 0.4f, 0}, {0.1f, 1.3f, 0}}, 0.07f) +
                  Pipe({{-0.1f, 1.3f, 0}, {-0.55f, 0.85f, 0}, {0, 0.55f, 0}}, 0.07f))
                     .Matte(kIron);
    // The body is a round profile spun about Y, then tipped 102 degrees so that it lies on its
    // side, 12 degrees past level.
    bird += Vase({{0, -1.05f}, {0.22f, -0.7f}, {0.52f, -0.1f}, {0.48f, 0.4f}, {0, 0.72f}})
                .Glossy(kPlume)
                .Turned(0, 0, -102)
                .At(0, 1.6f, 0);
    bird += Ball({0.52f, 0.27f, 0.12f})
                .Matte(0xF5558F)
                .Turned(0, 8, -18)
                .At(-0.12f, 1.66f, -0.46f)
                .Mirrored(kForward);
    bird += Tube({{0.5f, 1.6f, 0}, {0.78f, 2, 0}, {0.4f, 2.5f, 0}, {0.28f, 2.95f, 0}, {0.55f, 3.15f, 0}},
                 0.19f, 0.14f)
                .Glossy(kPlume);
    bird += Ball(0.3f).Glossy(kPlume).At(0.62f, 3.12f, 0) +
            GooglyEye(0.16f).At(0.62f, 3.17f, -0.25f).Mirrored(kForward);
    // The beak curves down from y = 3.08 to 2.66, so a band ending at 2.86 inks its tip. The lower
    // bound of 2 merely has to be below the beak.
    return bird + Tube({{0.82f, 3.08f, 0}, {1.12f, 2.98f, 0}, {1.2f, 2.66f, 0}}, 0.18f, 0.06f)
                      .Matte(kCream)
                      .Banded(kInk, 2, 2.86f);
}

Model Shovel() {
    Model shovel = Rod(-0.2f, 1.8f, 0.13f).Matte(kWood);
    shovel += Pipe({{0, -0.15f, 0}, {0.38f, -0.45f, 0}, {0.38f, -0.85f, 0}, {0, -0.85f, 0}}, 0.1f)
                  .Glossy(kGreen)
                  .Mirrored();
    // The rust edge is slanted because the band is measured along a tilted axis. At y = 2.85 the
    // right edge (x = 0.62) measures about 2.91 and is coloured, while the left edge measures
    // about 2.55 and is not. The upper bound of 4 lies beyond the blade's tip.
    shovel +=
        Extrude(
            Symmetric({{0, 1.7f}, {0.75f, 1.7f}, {0.78f, 2.4f}, {0.62f, 2.85f}, {0.32f, 3.18f}, {0, 3.35f}}),
            0.16f)
            .Glossy(kSteel)
            .Banded(0xA86A48, 2.85f, 4, Normalized({0.3f, 1, 0}));
    shovel += Capsule({0, 1.4f, 0}, {0, 2.1f, 0}, 0.19f, 0.12f).Glossy(kGreen);
    const Model worm = Tube({{-0.52f, 2.15f, 0},
                             {-0.35f, 2.5f, 0},
                             {-0.05f, 2.38f, 0},
                             {0.25f, 2.35f, 0},
                             {0.36f, 2.65f, -0.12f}},
                            0.09f, 0.14f)
                           .Glossy(kPink);
    return shovel +
           OnBothSides(
               (worm + GooglyEye(0.1f).At(0.36f, 2.72f, -0.24f).Row(2, {0.18f, 0, 0})).At(0, 0, -0.14f));
}

Model Sunflower() {
    Model flower = Tube({{0, -0.6f, 0}, {0.05f, 0.3f, 0}, {-0.08f, 1, 0}, {0, 1.8f, 0}}, 0.12f).Matte(kGreen);
    const Model leaf = Slab(Symmetric({{0, 0}, {0.24f, 0.35f}, {0, 0.85f}}), 0.1f).Matte(kGreen);
    flower += leaf.Turned(0, 0, -62).At(0, 0.55f, 0) + leaf.Turned(0, 0, 75).At(-0.05f, 0.8f, 0);

    const Model petal = Ball({0.2f, 0.38f, 0.08f}, 8).At(0, 0.84f, 0);
    // Twelve petals sit 30 degrees apart around the origin, and the disc of radius 0.66 hides
    // their inner ends, which reach in to 0.46. The head has to be complete before it is lifted to
    // 2.3, or the ring would centre on the foot of the stem.
    Model head = petal.Matte(kYellow).Around(12, kForward) + Ball({0.66f, 0.66f, 0.24f}).Matte(0xB8703C);
    head += OnBothSides(SmilingFace(0.9f).At(0, 0.03f, -0.22f));
    return flower + head.At(0, 2.3f, 0);
}

Model DinosaurBone() {
    constexpr Color kIvory = Hex(0xFFF1D6);
    Model bone = Vase(
        {{0, -0.6f}, {0.32f, -0.5f}, {0.22f, 0.1f}, {0.25f, 1.2f}, {0.38f, 2.1f}, {0.58f, 2.55f}, {0, 2.8f}});
    bone += Ball(0.54f).At(-0.42f, 2.72f, 0) + Ball(0.48f).At(0.45f, 2.62f, 0) +
            Ball(0.33f).At(0.26f, -0.62f, 0).Mirrored();
    // The crack's depth follows the shaft. At y = 2.1 the profile radius is 0.38, so at x = 0.2
    // the surface lies near z = -0.32, and a 0.03 pipe centred at -0.31 just breaks through.
    // Reshaping the bone means adjusting these points.
    const Model crack =
        Pipe({{0.2f, 2.1f, -0.31f}, {0, 1.9f, -0.34f}, {0.1f, 1.72f, -0.3f}, {-0.06f, 1.5f, -0.28f}}, 0.03f)
            .Decal(kBrown);
    return bone.Graded(0xF0D5A8, kIvory) + OnBothSides(crack);
}

Model Mailbox() {
    const Contour arch =
        Symmetric({{0, -0.5f}, {0.48f, -0.5f}, {0.48f, 0.1f}, {0.42f, 0.33f}, {0.25f, 0.5f}, {0, 0.57f}});
    // Scaling comes before the move, so the caps grow by a tenth without their 0.85 offset growing
    // too.
    Model box = Extrude(arch, 1.7f).Glossy(kBlue) +
                Extrude(arch, 0.12f).Scaled(1.1f).Glossy(kNavy).At(0, 0, -0.85f).Mirrored(kForward);
    box += Extrude(arch, 0.04f).Scaled(0.85f).Decal(kInk).At(0, 0, -0.92f);
    // The box is extruded along Z and then turned to lie along X, which brings the dark opening
    // from z = -0.92 to x = 0.92. The letter and flag are placed after this turn, in final
    // directions, so the letter at x = 1.1 sticks out of the opening.
    box = box.Turned(0, -90);
    const Model letter = Box({0.75f, 0.52f, 0.07f}).Matte(kCream) +
                         Box({0.16f, 0.16f, 0.09f}, 0).Decal(kRed).At(0.22f, 0.11f, 0);
    box += letter.Turned(0, 0, 18).At(1.1f, 0.05f, -0.05f);
    box += (Rod(0, 1, 0.07f) + Box({0.55f, 0.36f, 0.1f}).At(-0.25f, 0.88f, 0) + Medal(0.14f, 0.14f))
               .Glossy(kRed)
               .At(-0.15f, -0.1f, -0.53f);
    return Box({0.32f, 2.5f, 0.32f}).Matte(kWood).At(0, 0.65f, 0) +
           Beam({0, 1.25f, 0}, {0.6f, 1.85f, 0}, 0.18f).Matte(kWood) + box.At(0, 2.3f, 0);
}

Model Anchor() {
    Model anchor = Rod(-0.2f, 2.8f, 0.18f) + Hoop(0.3f, 0.12f).At(0, -0.55f, 0) +
                   Capsule({-0.65f, 0.65f, 0}, {0.65f, 0.65f, 0}, 0.13f);
    Model arm = Tube({{0, 2.85f, 0}, {0.55f, 2.72f, 0}, {0.95f, 2.35f, 0}, {1.08f, 1.95f, 0}}, 0.23f, 0.15f) +
                Ball(0.2f).At(0.68f, 0.65f, 0);
    arm += Extrude({{-0.36f, 0.1f}, {0, -0.5f}, {0.36f, 0.1f}, {0, 0}}, 0.26f)
               .Turned(0, 0, 10)
               .At(1.08f, 1.95f, 0);
    // The arm carries one side's parts and is mirrored, while the cone is on the centre line and
    // is added once.
    anchor += arm.Mirrored() + Cone(0.24f, 0.34f).At(0, 2.95f, 0);

    std::vector<Vec3> weed;
    // Quarter turns over nine knots give two full turns, climbing from y = 0.95 to 2.31. The coil
    // radius of 0.22 less the tube's 0.08 is under the shank's 0.18, so the weed presses into the
    // metal instead of floating.
    for (int i = 0; i < 9; ++i) {
        const Vec2 round = Polar(90.f * static_cast<float>(i), 0.22f);
        weed.emplace_back(round.x, 0.95f + 0.17f * static_cast<float>(i), round.y);
    }
    const Model starfish =
        Extrude(Star(5, 0.34f, 0.16f), 0.14f).Matte(kOrange).Turned(0, 0, 15).At(-0.55f, 2.68f, -0.24f);
    return anchor.Glossy(0x6C78C4) + Tube(weed, 0.08f).Matte(kLime) + OnBothSides(starfish);
}

Model FireworkRocket() {
    // Stripe positions are relative to the cylinder's own middle, which is why the stripes are
    // painted before the body is raised to 1.95.
    Model rocket =
        Striped(Cylinder(0.45f, 1.5f).Matte(kRed), kCream, -0.75f, 0.22f, 4, {0.6f, 1, 0}).At(0, 1.95f, 0);
    rocket += Cone(0.64f, 0.85f, 0.04f).Glossy(kNavy).At(0, 2.65f, 0);
    // The 35 degree lean matches the nose cone, which narrows by 0.6 over a height of 0.85. At y =
    // 2.93 the cone's radius is about 0.44, so z = -0.45 lays the star on its surface.
    rocket += Extrude(Star(5, 0.2f, 0.09f), 0.06f).Decal(kYellow).Turned(35).At(0, 2.93f, -0.45f).Around(4);
    rocket += Extrude({{0.4f, 1.9f}, {0.4f, 1.25f}, {0.85f, 0.95f}, {0.82f, 1.45f}}, 0.12f)
                  .Glossy(kNavy)
                  .Around(3)
                  .Turned(0, 30);
    rocket +=
        Tube({{0.2f, 1.25f, -0.1f}, {0.28f, 0.9f, -0.2f}, {0.5f, 0.72f, -0.25f}, {0.68f, 0.55f, -0.25f}},
             0.05f)
            .Matte(kIron);
    // The inner star is deeper than the outer one (0.14 against 0.08), so it shows on both faces.
    const Model spark = Extrude(Star(7, 0.32f, 0.15f), 0.08f).Glowing(kOrange) +
                        Extrude(Star(7, 0.19f, 0.09f), 0.14f).Glowing(kYellow).Outlined(0);
    return rocket + spark.At(0.74f, 0.48f, -0.25f) + Rod(-0.6f, 1.3f, 0.1f).Matte(kWood);
}

}  // namespace

std::vector<WeaponDesign> OutdoorWeapons() {
    // Builders are named here, not called. The numbers ascend and none of them appears in the
    // ToyWeapons table.
    return {{1011, StopSign, 3.6f},     {1017, Cactus, 3.4f},
            {1018, TrafficCone, 3},     {1021, Wrench, 4},
            {1022, LawnFlamingo, 2.4f}, {1026, Shovel, 3.4f},
            {1029, Sunflower, 2.2f},    {1032, DinosaurBone, 3.6f},
            {1039, Mailbox, 3.8f},      {1046, FireworkRocket, 2.6f},
            {1047, Anchor, 4.4f}};
}

}  // namespace dustup::weapons
