/*
 * Assembles toy, sport and music themed weapon models in the same way as the outdoor set, from
 * finished parts joined with +. Many builders shape one half, one end or one unit and then mirror,
 * fan or repeat it, so a single edit changes the copies too. Painting bands before a part is
 * turned or moved keeps their positions in that part's own coordinates. ToyWeapons returns the
 * table through which the builders are reached.
 */
#include "content/weapons/weapon_kit.h"

namespace dustup::weapons {
namespace {

Model BaseballBat() {
    Model bat = Vase({{0, -0.5f},
                      {0.13f, -0.45f},
                      {0.15f, 0.6f},
                      {0.29f, 1.5f},
                      {0.39f, 2.3f},
                      {0.34f, 2.8f},
                      {0, 2.98f}})
                    .Glossy(0xF7C27A);
    // The thin cream bands leave the same 0.06 gap below and above the coral one, so moving one
    // band means moving all three.
    bat = bat.Banded(kCoral, 1.75f, 2.1f).Banded(kCream, 1.62f, 1.69f).Banded(kCream, 2.16f, 2.23f);
    bat += Striped(Rod(-0.4f, 0.65f, 0.17f).Matte(kNavy), 0x6C78D8, -0.4f, 0.11f, 5, {0.4f, 1, 0});
    return bat + Ball({0.27f, 0.15f, 0.27f}).Glossy(0xF7C27A).At(0, -0.58f, 0);
}

Model SqueakyMallet() {
    Model head = Cylinder(0.58f, 0.6f).Glossy(kYellow);
    // The head is built upright along Y, so mirroring across kUp supplies the second bellows and
    // striking face.
    head += (Torus(0.48f, 0.15f).At(0, 0.42f, 0).Repeated(2, {0, 0.25f, 0}) +
             Cylinder(0.66f, 0.32f, 0.14f).At(0, 0.94f, 0))
                .Glossy(kRed)
                .Mirrored(kUp);
    // The turn lays the head across the handle. The stars join afterwards, since turning them as
    // well would take them off their upright pose.
    head = head.Turned(0, 0, 90) +
           OnBothSides(Extrude(Star(5, 0.27f, 0.13f), 0.12f).Matte(kBlue).Outlined(0.5f).At(0, 0, -0.57f));
    return Rod(-0.45f, 1.8f, 0.15f).Glossy(kYellow) + Ball(0.23f).Glossy(kBlue).At(0, -0.55f, 0) +
           head.At(0, 2.25f, 0);
}

Model Guitar() {
    const Contour waist = Symmetric({{0, 1.2f},
                                     {0.55f, 1.35f},
                                     {0.64f, 1.7f},
                                     {0.54f, 2.05f},
                                     {0.86f, 2.5f},
                                     {0.72f, 3.05f},
                                     {0, 3.25f}});
    // The lighter panel shrinks about y = 2.25, near the body's middle, so its border stays nearly
    // even: the top goes from 3.25 to 3.15 and the bottom from 1.2 to about 1.31. Its depth is
    // left unscaled, so at 0.47 against 0.42 it stands proud of both faces.
    Model guitar = Slab(waist, 0.42f).Glossy(0xC7562E) +
                   Slab(waist, 0.47f).At(0, -2.25f, 0).Scaled(0.86f, 0.9f, 1).At(0, 2.25f, 0).Decal(0xFFB648);
    guitar += Box({0.3f, 1.9f, 0.2f}).Matte(kBrown).At(0, 0.55f, -0.12f) +
              Box({0.44f, 0.55f, 0.2f}).Matte(0xC7562E).At(0, -0.6f, -0.1f);
    guitar += Ball(0.09f, 8).Glossy(kCream).At(0.31f, -0.6f, -0.1f).Row(2, {0, 0.26f, 0}).Mirrored();
    // Depths rise in small steps, 0.47 for the panel, 0.49 for teal and 0.51 for ink, so the inner
    // disc shows within the outer ring and no two faces share a plane.
    guitar +=
        Medal(0.34f, 0.49f).Decal(kTeal).At(0, 1.95f, 0) + Medal(0.26f, 0.51f).Decal(kInk).At(0, 1.95f, 0);
    guitar += Box({0.6f, 0.15f, 0.6f}).Matte(kBrown).Outlined(0.5f).At(0, 2.7f, 0);
    // The strings run from about y = -0.48 to 2.68, ending inside the bridge. At z = -0.28 they
    // clear the ink disc, whose front is at -0.255.
    guitar +=
        Box({0.028f, 3.15f, 0.03f}, 0).Decal(kCream).At(-0.08f, 1.1f, -0.28f).Repeated(2, {0.08f, 0, 0});
    return guitar + Stroke({{0.09f, 2.68f, -0.3f},
                            {0.2f, 2.2f, -0.4f},
                            {0.7f, 1.9f, -0.45f},
                            {1, 2.05f, -0.45f},
                            {0.85f, 2.2f, -0.45f}},
                           0.025f, kCream);
}

Model TennisRacket() {
    constexpr float kRadius = 0.8f;
    Model strings;
    for (const float x : {-0.55f, -0.28f, 0.f, 0.28f, 0.55f}) {
        // A string is a chord of the hoop, so its length is 2 * sqrt(r^2 - x^2): 1.6 at x = 0 and
        // about 1.16 at x = 0.55. An x beyond kRadius would put a negative number under the root
        // and give NaN.
        strings += Box({0.045f, 2 * std::sqrt(Square(kRadius) - Square(x)), 0.045f}, 0).At(x, 0, 0);
    }
    // Fanning the same five strings to 0 and 90 degrees makes the crossing set. This works while
    // the hoop is still a circle, so the stretch to an oval comes later.
    const Model head = Hoop(kRadius, 0.12f).Glossy(kBlue) + strings.Decal(kCream).Fanned(2, 0, 90, kForward);
    // The throat ends at (0.4, 1.4) because the stretched hoop passes x = 0.4 at about y = 1.42.
    // Changing the radius, stretch or height of the head moves that meeting point.
    Model racket = head.Scaled(1, 1.2f, 1).At(0, 2.25f, 0) +
                   Capsule({0, 0.6f, 0}, {0.4f, 1.4f, 0}, 0.1f).Glossy(kBlue).Mirrored();
    racket += Striped(Rod(-0.5f, 0.6f, 0.17f).Matte(kCream), kCoral, -0.5f, 0.12f, 5, {0.4f, 1, 0});
    // The seams are painted while the ball is level, so they tilt with it. Centred at z = 0 with
    // radius 0.34, the ball bulges through the strings on both sides.
    return racket + Ball(0.34f)
                        .Matte(0xD4F53C)
                        .Banded(kCream, 0.13f, 0.18f)
                        .Banded(kCream, -0.18f, -0.13f)
                        .Turned(20, 0, 40)
                        .At(0.15f, 2.45f, 0);
}

Model FoamFinger() {
    constexpr Color kFoam = Hex(0x35B2FF);
    Model hand = Box({1.5f, 1.4f, 0.5f}, 0.24f).At(0, 1.25f, 0) + Rod(1.8f, 3.1f, 0.27f).At(-0.48f, 0, 0);
    // The curled fingers stop at 2.02 while the raised one reaches 3.1. The depth stretch can
    // follow the placement because the offsets have z = 0.
    hand += Rod(1.6f, 2.02f, 0.21f)
                .AtEach({{-0.04f, 0.05f, 0}, {0.3f, 0, 0}, {0.6f, -0.1f, 0}})
                .Scaled(1, 1, 1.3f);
    hand += Capsule({-0.6f, 1, 0}, {-1, 1.55f, 0}, 0.25f);
    // This outline is not symmetric, so all of it is listed. OnBothSides turns it to the back,
    // where a mirrored copy would read backwards.
    const Model one = Extrude({{-0.25f, 0.2f},
                               {-0.02f, 0.42f},
                               {0.14f, 0.42f},
                               {0.14f, -0.26f},
                               {0.28f, -0.26f},
                               {0.28f, -0.42f},
                               {-0.24f, -0.42f},
                               {-0.24f, -0.26f},
                               {-0.09f, -0.26f},
                               {-0.09f, 0.14f}},
                              0.1f, 0.02f);
    return hand.Matte(kFoam) +
           Box({1.05f, 0.95f, 0.58f}, 0.2f).Matte(kCream).Banded(kCoral, -0.1f, 0.1f).At(0, 0.18f, 0) +
           OnBothSides(one.Matte(kYellow).Outlined(0.5f).At(0, 1.18f, -0.26f));
}

Model Trumpet() {
    // The profile climbs the outside to the rim at (0.78, 3), then comes back down inside to the
    // axis at 2.6, which hollows the bell.
    Model horn = Vase({{0, -0.7f},
                       {0.19f, -0.68f},
                       {0.09f, -0.45f},
                       {0.11f, 1},
                       {0.17f, 2},
                       {0.34f, 2.6f},
                       {0.78f, 3},
                       {0.4f, 2.85f},
                       {0, 2.6f}});
    horn += Torus(0.77f, 0.07f).At(0, 3, 0);
    // Dents the rim around (0.8, 3, 0). The push is (-0.25, -0.2) at that point, a quarter of it
    // 0.4 away and nothing from 0.8 on. The clamp matters because squaring a negative weight would
    // make the push grow again farther out. The rim ring is joined earlier so that it bends with
    // the bell, and the pipes later so that they stay straight.
    horn = horn.Warped([](Vec3 point) {
        return point - Vec3(0.25f, 0.2f, 0) * Square(Clamp01(1 - Distance(point, {0.8f, 3, 0}) / 0.8f));
    });
    horn += Pipe({{0, 0.3f, 0}, {0.62f, 0.3f, 0}, {0.62f, 1.95f, 0}, {0, 1.95f, 0}}, 0.11f);
    horn += Capsule({-0.22f, 1.15f, 0}, {0.7f, 1.15f, 0}, 0.12f).Row(3, {0, 0.33f, 0});
    const Model key =
        Rod(0, 0.25f, 0.05f).Glossy(kSteel) + Cylinder(0.13f, 0.1f).Glossy(kCream).At(0, 0.28f, 0);
    // Keys use the same row count and spacing as the valves, so the two stay lined up. Change both
    // together.
    return horn.Glossy(0xFFB93C) + key.Turned(0, 0, 90).At(-0.3f, 1.15f, 0).Row(3, {0, 0.33f, 0});
}

Model BowlingPin() {
    const Model pin = Vase({{0, -0.6f},
                            {0.28f, -0.48f},
                            {0.35f, -0.15f},
                            {0.23f, 0.45f},
                            {0.38f, 1.05f},
                            {0.68f, 1.8f},
                            {0.62f, 2.4f},
                            {0.42f, 2.85f},
                            {0.3f, 2.9f},
                            {0, 2.9f}});
    // The strips cross at 80 degrees rather than a right angle, and are crossed at the origin
    // before being set against the pin's widest part.
    const Model plaster = Box({0.55f, 0.18f, 0.08f})
                              .Matte(kWood)
                              .Outlined(0.5f)
                              .Fanned(2, -35, 45, kForward)
                              .At(0, 1.95f, -0.67f);
    return pin.Glossy(kCream).Banded(kRed, 0.45f, 0.62f).Banded(kRed, 0.76f, 0.93f) + OnBothSides(plaster);
}

Model BoxingGloveOnASpring() {
    std::vector<Vec3> coil;
    // Seventeen knots at quarter turns make four full turns, from y = 0.55 to 1.83. The ends hide
    // in the plate below (top at 0.6) and the cuff above (bottom at 1.77). One knot fewer would
    // end the centre line at 1.75, short of the cuff.
    for (int i = 0; i <= 16; ++i) {
        const Vec2 round = Polar(90.f * static_cast<float>(i), 0.28f);
        coil.emplace_back(round.x, 0.55f + 0.08f * static_cast<float>(i), round.y);
    }
    Model glove = (Ball({0.66f, 0.7f, 0.56f}).At(0, 2.68f, 0) +
                   Capsule({0.38f, 2.3f, -0.1f}, {0.68f, 2.62f, -0.15f}, 0.26f))
                      .Glossy(kRed);
    glove += Cylinder(0.44f, 0.42f, 0.12f).Matte(kCream).Banded(kRed, -0.05f, 0.05f).At(0, 1.98f, 0);
    return Rod(-0.45f, 0.4f, 0.17f).Matte(kNavy) + Cylinder(0.42f, 0.16f).Glossy(kYellow).At(0, 0.52f, 0) +
           Tube(coil, 0.07f).Glossy(kSteel) + glove;
}

Model HobbyHorse() {
    constexpr Color kCoat = Hex(0xC98552);
    Model horse = Striped(Rod(-0.6f, 1.7f, 0.12f).Matte(kCream), kRed, -0.6f, 0.2f, 6, {0.5f, 1, 0});
    horse += Capsule({0, 1.8f, 0}, {0, 2.6f, 0}, 0.42f, 0.46f).Matte(kCoat) +
             Torus(0.38f, 0.09f).Matte(kTeal).At(0, 1.62f, 0);
    // The band axis follows the muzzle, which drops 0.3 over 0.78, so the colours cut squarely
    // across it. Along that axis the muzzle's end point measures about -0.01, which puts the pale
    // nose from -0.1 outwards and the red strap just behind it.
    horse += Capsule({0.1f, 2.65f, 0}, {0.88f, 2.35f, 0}, 0.46f, 0.38f)
                 .Matte(kCoat)
                 .Banded(0xFFE2C4, -0.1f, 2, Normalized({1, -0.38f, 0}))
                 .Banded(kRed, -0.25f, -0.1f, Normalized({1, -0.38f, 0}));
    // The tufts fan out around the origin and are then lifted to the head. That lift applies to
    // the tufts alone, while the neck balls are already in final coordinates.
    horse += Ball({0.2f, 0.26f, 0.2f}, 8)
                 .Matte(kYellow)
                 .At(0, 0.55f, 0)
                 .Fanned(4, -15, 85, kForward)
                 .At(0, 2.62f, 0) +
             Ball(0.22f, 8).Matte(kYellow).At(-0.5f, 2.32f, 0).Repeated(2, {0.03f, -0.32f, 0});
    Model side = GooglyEye(0.21f).At(0.25f, 2.75f, -0.4f) +
                 Cone(0.15f, 0.48f, 0.03f).Matte(kCoat).Turned(-18).At(-0.05f, 2.95f, -0.24f);
    side += Ball(0.07f, 6).Decal(kInk).At(1.1f, 2.42f, -0.26f) +
            Ball(0.1f, 8).Glossy(kGold).At(0.68f, 2.3f, -0.37f);
    return horse + side.Mirrored(kForward);
}

Model BalloonSword() {
    Model sword =
        Tube({{0, 0.85f, 0}, {0.03f, 1.7f, 0}, {0.14f, 2.5f, 0}, {0.32f, 3.05f, 0}}, 0.29f).Glossy(0x5CC8FF);
    sword += Capsule({0.38f, 3.25f, 0}, {0.46f, 3.48f, 0}, 0.07f).Glossy(kBlue);
    // The loop starts and ends at x = 0.12, less than its own radius of 0.18, so the mirrored
    // loops overlap at the centre and hide their open ends.
    sword +=
        Tube({{0.12f, 0.58f, 0}, {0.55f, 0.85f, 0}, {0.9f, 0.58f, 0}, {0.55f, 0.3f, 0}, {0.12f, 0.52f, 0}},
             0.18f)
            .Glossy(kYellow)
            .Mirrored();
    sword += Rod(-0.3f, 0.2f, 0.22f).Glossy(kViolet) + Ball(0.25f).Glossy(kCoral).At(0, -0.7f, 0);
    const Model shine =
        Stroke({{-0.08f, 1.4f, -0.27f}, {-0.04f, 1.9f, -0.27f}, {0.03f, 2.35f, -0.27f}}, 0.04f, kWhite);
    // Mirrored front to back instead of using OnBothSides, because the blade leans towards
    // positive X and a half turn would put the rear shine on the wrong side.
    return sword + shine.Mirrored(kForward);
}

Model Dumbbell() {
    const Model end = Cylinder(0.92f, 0.42f, 0.14f).Glossy(kIron, 0.6f) +
                      Cylinder(0.72f, 0.36f, 0.12f).Glossy(kRed).At(0, 0.38f, 0) +
                      Cylinder(0.3f, 0.2f).Glossy(kSteel).AtEach({{0, -0.3f, 0}, {0, 0.66f, 0}});
    // Both ends come from one model built around its own middle. The small one is flipped so that
    // its red plate faces outwards: offset 0.38 becomes 0.27 after scaling, then lands at about y
    // = -0.89.
    return Rod(-0.6f, 2, 0.14f).Glossy(kSteel) + end.Scaled(1, 1.2f, 1).At(0, 1.9f, 0) +
           end.Scaled(0.7f).Turned(180).At(0, -0.62f, 0);
}

Model GoldenTrophy() {
    // As with a real cup, the profile passes over the lip and back down inside, closing on the
    // axis at y = 2.1.
    Model cup = Vase({{0, -0.4f},
                      {0.42f, -0.38f},
                      {0.16f, -0.1f},
                      {0.14f, 0.6f},
                      {0.3f, 0.8f},
                      {0.17f, 1.02f},
                      {0.62f, 1.4f},
                      {0.82f, 2},
                      {0.88f, 2.7f},
                      {0.74f, 2.66f},
                      {0.6f, 2.3f},
                      {0, 2.1f}});
    cup += Torus(0.86f, 0.1f).At(0, 2.72f, 0);
    cup += Tube({{0.8f, 2.35f, 0}, {1.22f, 2.52f, 0}, {1.38f, 2.1f, 0}, {1.05f, 1.62f, 0}, {0.6f, 1.45f, 0}},
                0.11f)
               .Mirrored();
    cup = cup.Glossy(kGold).Graded(0xFFAA1E, 0xFFDC48);
    // The star leans 10 degrees because the wall flares by 0.26 between y = 1.4 and 2.7, about 11
    // degrees. It joins after the gold gradient and so keeps its own glow.
    cup += OnBothSides(Extrude(Star(5, 0.42f, 0.2f), 0.16f)
                           .Glowing(0xFFF8D0)
                           .Outlined(0.6f)
                           .Turned(-10)
                           .At(0, 2.05f, -0.82f));
    return cup + Cylinder(0.56f, 0.36f).Glossy(kViolet).Banded(kGold, -0.05f, 0.05f).At(0, -0.56f, 0);
}

}  // namespace

std::vector<WeaponDesign> ToyWeapons() {
    // The entries follow their numbers, not the order of the builders above.
    return {{1007, SqueakyMallet, 2.6f}, {1010, Guitar, 3.2f},
            {1013, TennisRacket, 2.2f},  {1019, FoamFinger, 2},
            {1025, Trumpet, 3},          {1028, BowlingPin, 3.4f},
            {1033, BaseballBat, 3},      {1035, BoxingGloveOnASpring, 3},
            {1038, HobbyHorse, 2.8f},    {1041, BalloonSword, 2},
            {1042, Dumbbell, 4.4f},      {1049, GoldenTrophy, 4}};
}

}  // namespace dustup::weapons
