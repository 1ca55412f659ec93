/*
 * Models the household weapons with the same kit as the food weapons and lists each builder with
 * its id. Parts are often built about their own origin, where mirrors and rings are simple, and
 * moved into place at the end. Neighbouring parts overlap a little so that no gap shows between
 * them. Where a shape has gores or a ring of trimmings, the counts are matched and need to change
 * together.
 */
#include "content/weapons/weapon_kit.h"

namespace dustup::weapons {
namespace {

Model FryingPan() {
    // The pan is modelled lying flat, with its inside facing up, and is stood upright by the last
    // turn of -90 degrees.
    Model dish =
        Lathe({{0, -0.14f}, {0.75f, -0.14f}, {0.98f, 0.18f}, {0.86f, 0.2f}, {0.7f, -0.02f}, {0, -0.02f}})
            .Glossy(kIron, 0.5f);
    // The egg white is drawn upright and turned 90 degrees to lie in the flat pan. The pan's final
    // turn undoes this, so the outline appears in the finished weapon as it is drawn here.
    dish += Slab({{0.55f, 0.05f},
                  {0.3f, 0.3f},
                  {0.05f, 0.52f},
                  {-0.35f, 0.35f},
                  {-0.5f, -0.1f},
                  {-0.15f, -0.45f},
                  {0.3f, -0.38f}},
                 0.1f)
                .Turned(90)
                .Matte(kCream)
                .Outlined(0.5f);
    dish += Dome({0.22f, 0.18f, 0.22f}).Glossy(0xFFB020).Outlined(0.5f).At(0.03f, 0.04f, 0);
    dish += Torus(0.45f, 0.035f).Decal(kSteel).At(0, -0.14f, 0);
    // The pan's rim reaches down to 2 - 0.98 = 1.02, and the steel rod runs up to 1.15 to meet it.
    return Rod(-0.5f, 0.65f, 0.16f).Matte(kCoral) + Rod(0.7f, 1.15f, 0.1f).Glossy(kSteel) +
           dish.Turned(-90).At(0, 2, 0);
}

Model Plunger() {
    // The profile climbs the outside to the rim at 2.8 and comes back down the inside to 2.3,
    // which leaves the cup hollow. The torus below rounds off the rim.
    Model cup = Vase({{0, 1.7f},
                      {0.24f, 1.72f},
                      {0.27f, 2.02f},
                      {0.6f, 2.25f},
                      {0.78f, 2.8f},
                      {0.66f, 2.8f},
                      {0.45f, 2.4f},
                      {0, 2.3f}})
                    .Glossy(kRed);
    cup += Torus(0.76f, 0.12f).Glossy(kRed).At(0, 2.84f, 0);
    return Rod(-0.5f, 1.8f, 0.13f).Matte(kWood) + Ball(0.19f).Matte(kWood).At(0, -0.58f, 0) + cup;
}

Model RollingPin() {
    const Model handle =
        Vase({{0, 0.9f}, {0.13f, 0.95f}, {0.12f, 1.15f}, {0.21f, 1.55f}, {0.16f, 1.8f}, {0, 1.87f}})
            .Glossy(kTeal);
    const Model dough =
        Ball({0.3f, 0.34f, 0.12f}).AtEach({{0, 0.3f, -0.39f}, {0.08f, 0.05f, -0.39f}}) +
        Ball({0.11f, 0.11f, 0.05f}, 8).AtEach({{-0.14f, -0.48f, -0.44f}, {0.14f, -0.68f, -0.44f}});
    const Model barrel =
        Cylinder(0.47f, 2, 0.14f).Matte(kWood).Banded(0xD99552, 0.72f, 0.8f).Banded(0xD99552, -0.8f, -0.72f);
    // All parts are centred on the origin until the final lift of 1.4, because the mirror gives
    // the lower handle by reflecting the upper one through y 0. The handles start at 0.9, inside a
    // barrel that ends at 1.
    return (barrel + handle.Mirrored(kUp) + dough.Decal(kCream).Around(3)).At(0, 1.4f, 0);
}

Model Umbrella() {
    Model brolly = Tube({{0, 1, 0},
                         {0, 0.2f, 0},
                         {0, -0.4f, 0},
                         {-0.28f, -0.72f, 0},
                         {-0.6f, -0.5f, 0},
                         {-0.62f, -0.3f, 0}},
                        0.12f)
                       .Glossy(kBrown);
    // The 16 given to Vase is twice the 8 gores, the same ratio as on the lampshade and the
    // pencil. The eight beads below hang at the hem, one for each gore.
    brolly += Vase({{0, 1.15f},
                    {0.68f, 0.9f},
                    {0.56f, 1.3f},
                    {0.43f, 1.7f},
                    {0.36f, 2.3f},
                    {0.1f, 3.05f},
                    {0, 3.07f}},
                   16)
                  .Matte(kYellow)
                  .Gored(kNavy, 8);
    brolly += Ball(0.08f, 8).Glossy(kCream).At(0.7f, 0.85f, 0).Around(8);
    brolly +=
        Cylinder(0.47f, 0.17f).Matte(kCoral).At(0, 1.7f, 0) + Ball(0.1f).Glossy(kCream).At(0, 1.7f, -0.47f);
    return brolly + Rod(3, 3.35f, 0.07f).Glossy(kSteel);
}

Model Mop() {
    Model mop = Rod(-0.55f, 2, 0.12f).Glossy(kBlue) + Box({0.9f, 0.34f, 0.46f}).Glossy(kYellow).At(0, 2, 0);
    const Model strand = Tube(
        {{0.1f, 2.1f, 0}, {0.35f, 2.65f, 0}, {0.75f, 2.75f, 0}, {0.95f, 2.3f, 0.1f}, {1.1f, 2, 0}}, 0.14f);
    const Model tuft =
        Tube({{0.05f, 2.1f, 0}, {0.1f, 2.8f, 0}, {0.36f, 3.15f, 0.05f}, {0.68f, 3.08f, 0}}, 0.14f);
    // The strands and tufts are squashed in z after they have been arranged in rings, so the rings
    // themselves become oval and match the shallow head. Squashing a strand first would flatten
    // that strand and leave the ring round.
    return mop + (strand.Matte(0xF2ECDA).Around(7) + tuft.Matte(kCream).Around(5)).Scaled(1, 1, 0.75f);
}

Model GiantPencil() {
    // A cylinder is centred on its position, so this one spans 0.1 to 2.3, and the cone, which
    // grows up from its base, starts right at 2.3.
    Model pencil = Cylinder(0.38f, 2.2f, 0.03f, 12).Matte(kYellow).Gored(kGold, 6).At(0, 1.2f, 0);
    // The band is measured before the move, from 0.6 up the cone, so the lead begins at 2.9. Its
    // upper limit of 2 lies past the cone's end and takes in the tip.
    pencil += Cone(0.37f, 1, 0.04f).Matte(0xFFE2B8).Banded(kNavy, 0.6f, 2).At(0, 2.3f, 0);
    pencil += Striped(Cylinder(0.41f, 0.45f).Glossy(kSteel), kIron, -0.1f, 0.06f, 2).At(0, -0.1f, 0);
    return pencil + Cylinder(0.37f, 0.6f, 0.18f).Matte(kPink).At(0, -0.55f, 0);
}

Model Toothbrush() {
    Model brush = Vase({{0, -0.65f}, {0.22f, -0.45f}, {0.27f, 0.3f}, {0.15f, 1.3f}, {0.13f, 1.9f}, {0, 2.1f}})
                      .Glossy(kViolet);
    // Striped before the head, bristles and paste are joined, so the stripes stay on the handle.
    brush = Striped(brush, kCream, 0.45f, 0.11f, 3, {0.4f, 1, 0});
    brush += Box({0.3f, 1.45f, 0.62f}, 0.14f).Glossy(kViolet).At(0, 2.5f, 0);
    // The four blocks spread about 2.52 and sit at 2.07, 2.37, 2.67 and 2.97, within a head that
    // spans roughly 1.78 to 3.23.
    brush += Box({0.55f, 0.26f, 0.5f})
                 .Matte(kCream)
                 .Banded(kBlue, 0.1f, 1, kRight)
                 .At(0.38f, 2.52f, 0)
                 .Row(4, {0, 0.3f, 0});
    const Model paste =
        Tube({{0.82f, 2.1f, 0}, {0.92f, 2.4f, 0}, {0.84f, 2.75f, 0}, {0.98f, 3.02f, 0}, {1.25f, 3.05f, 0}},
             0.27f, 0.08f);
    return brush + Striped(paste.Glossy(0x7CF0D0), kCream, 1.2f, 0.12f, 9, {1, 0.5f, 0});
}

Model FlySwatter() {
    Model swatter = Rod(-0.4f, 1.6f, 0.1f).Glossy(kLime) + Rod(-0.4f, 0.4f, 0.16f).Glossy(kLime) +
                    Hoop(0.16f, 0.07f).Glossy(kLime).At(0, -0.68f, 0);
    swatter +=
        Extrude(Symmetric({{0, 1.35f}, {0.62f, 1.6f}, {0.82f, 3.05f}, {0.65f, 3.22f}, {0, 3.22f}}), 0.14f)
            .Glossy(kLime);
    // Two rows in turn make a grid of five by five, centred on 2.42. The blocks are 0.16 deep
    // against a frame of 0.14, so they show on both faces and pass for holes.
    swatter += Box({0.17f, 0.2f, 0.16f}, 0)
                   .Decal(0x3F9A45)
                   .At(0, 2.42f, 0)
                   .Row(5, {0.25f, 0, 0})
                   .Row(5, {0, 0.29f, 0});

    Model fly =
        Ball({0.22f, 0.32f, 0.12f}).Glossy(0x4A3F78) + CrossedEye(0.16f).At(0.14f, 0.3f, -0.07f).Mirrored();
    fly += Ball({0.28f, 0.15f, 0.04f}).Matte(0xD8F4FF).Turned(0, 0, -20).At(0.4f, -0.04f, -0.03f).Mirrored();
    return swatter + OnBothSides(fly.Turned(0, 0, 25).At(0, 2.4f, -0.12f));
}

Model FloorLamp() {
    Model lamp = Dome({0.52f, 0.24f, 0.52f}).At(0, -0.8f, 0) + Rod(-0.6f, 2.1f, 0.09f) +
                 Ball(0.18f).AtEach({{0, 0.65f, 0}, {0, 1.25f, 0}, {0, 3.12f, 0}});
    // Colours the base, pole and knobs in one go; the shade, fringe and bulb come later and keep
    // their own colours.
    lamp = lamp.Glossy(kGold);
    lamp += Vase({{0, 2.15f}, {0.95f, 2}, {0.66f, 2.4f}, {0.47f, 2.95f}, {0, 2.97f}}, 24)
                .Glowing(0xFFB0C8, 0.4f)
                .Gored(0xFF86AC, 12);
    lamp +=
        Torus(0.93f, 0.07f).Matte(kViolet).At(0, 2, 0) +
        Capsule({0.93f, 1.9f, 0}, {0.95f, 1.72f, 0}, 0.04f, 0.08f).Matte(kYellow).Outlined(0.6f).Around(12);
    // The bulb's centre is below the shade's hem at 2, so its lower half shows.
    return lamp + Ball(0.3f).Glowing(0xFFF6B0).At(0, 1.85f, 0);
}

Model Paintbrush() {
    constexpr Color kPaint = Hex(0xFF5CA8);
    Model brush =
        Extrude(Spline(Symmetric(
                    {{0, -0.7f}, {0.24f, -0.5f}, {0.22f, 0.2f}, {0.17f, 0.8f}, {0.6f, 1.2f}, {0.68f, 1.5f}})),
                0.3f)
            .Glossy(kNavy);
    brush += Box({1.45f, 0.45f, 0.42f}).Glossy(kSteel).At(0, 1.62f, 0) +
             Box({0.08f, 0.08f, 0.46f}, 0).Decal(kIron).At(0, 1.62f, 0).Row(3, {0.45f, 0, 0});
    brush += Box({1.36f, 1, 0.38f}).Matte(0xFFE2A8).Patterned(Pattern::Bars, 0xE8B870, 0.2f).At(0, 2.25f, 0);
    brush += Box({1.55f, 0.6f, 0.52f}, 0.24f).Glossy(kPaint).At(0, 2.88f, 0);
    // The drips share a top at 2.8, hidden in the block of paint that begins at 2.58, and differ
    // in how far down they run. Without outlines and in the same colour, they look like one mass
    // with it.
    const Model drips = Rod(2.25f, 2.8f, 0.13f).At(-0.45f, 0, 0) + Rod(2.5f, 2.8f, 0.13f).At(0, 0, 0) +
                        Rod(2.05f, 2.8f, 0.13f).At(0.42f, 0, 0);
    return brush + OnBothSides(drips.Glossy(kPaint).Outlined(0).At(0, 0, -0.15f));
}

Model ToiletBrush() {
    Model brush =
        Vase({{0, -0.6f}, {0.2f, -0.45f}, {0.14f, 0.4f}, {0.1f, 1.2f}, {0.1f, 2}, {0, 2.2f}}).Glossy(kCream);
    brush += Cone(0.12f, 0.22f, 0.42f).Glossy(kTeal).At(0, 0.6f, 0) +
             Ball({0.42f, 0.6f, 0.42f}).Matte(kTeal).At(0, 2.4f, 0);
    // Lifted by 0.3 before any turn, so tilting a tuft swings it outwards round the centre of the
    // head instead of spinning it on the spot.
    const Model tuft =
        Cone(0.08f, 0.5f, 0.13f, 6).Matte(kCream).Banded(kBlue, 0.33f, 1).Outlined(0.6f).At(0, 0.3f, 0);
    // The tiers tilt further the lower they sit: 45, 85, 98 and 130 degrees, the last two pointing
    // below the horizontal. With the single one on top they make 32 tufts.
    brush += tuft.At(0, 2.62f, 0) + tuft.Turned(45).Around(6).At(0, 2.62f, 0) +
             tuft.Turned(85).Around(9).At(0, 2.55f, 0);
    // Nine tufts stand 40 degrees apart, so the turn of 20 sets this tier in the gaps of the one
    // above.
    brush +=
        tuft.Turned(98).Around(9).Turned(0, 20).At(0, 2.27f, 0) + tuft.Turned(130).Around(7).At(0, 2.15f, 0);
    return brush;
}

Model KitchenSink() {
    // The basin, taps and water are modelled level about their own origin and are scaled, tilted
    // and moved as one at the end.
    Model basin = Lathe(Spline({{0, 0}, {0.6f, 0.12f}, {0.95f, 0.55f}, {1.02f, 0.9f}})) +
                  Torus(0.98f, 0.14f).At(0, 0.9f, 0);
    basin = basin.Glossy(kCream) + Disc(0.92f).Decal(0x5CC8FF).At(0, 0.9f, 0);
    basin += Box({1.2f, 0.3f, 0.5f}).Glossy(kCream).At(0, 0.9f, 0.95f);
    basin += Ball(0.2f).Matte(kWhite).Outlined(0.5f).AtEach(
        {{-0.55f, 1, -0.3f}, {-0.35f, 0.95f, -0.55f}, {-0.72f, 1.08f, -0.55f}, {-0.62f, 0.85f, -0.85f}});

    // Two bars at 45 and 135 degrees form the cross of a tap. It has no colour yet, so the red and
    // blue taps can share it.
    const Model knob =
        Rod(0, 0.3f, 0.08f) + Capsule({-0.2f, 0.32f, 0}, {0.2f, 0.32f, 0}, 0.08f).Fanned(2, 45, 135);
    basin += knob.Glossy(kRed).At(-0.5f, 1.05f, 0.9f) + knob.Glossy(kBlue).At(0.5f, 1.05f, 0.9f);
    basin += Tube({{0, 1, 0.9f}, {0, 1.7f, 0.85f}, {0.1f, 1.98f, 0.5f}, {0.2f, 1.7f, 0.15f}}, 0.13f)
                 .Glossy(kSteel);
    // The drop narrows upwards and hangs under the mouth of the spout, which ends at x 0.2 and
    // height 1.7; move the two together.
    basin += Capsule({0.2f, 1.25f, 0.12f}, {0.2f, 1.48f, 0.12f}, 0.12f, 0.03f).Glossy(kBlue);

    Model drain = Tube({{0.55f, 1.5f, 0},
                        {0.55f, 0.9f, 0},
                        {0.42f, 0.55f, 0},
                        {0.12f, 0.8f, 0},
                        {0, 0.4f, 0},
                        {0, -0.5f, 0}},
                       0.16f)
                      .Glossy(kSteel);
    drain += Cylinder(0.25f, 0.18f).Glossy(kIron).AtEach({{0.55f, 1.2f, 0}, {0, -0.55f, 0}});
    // Only the basin is scaled and tilted. Its move to x 0.55 puts it over the start of the drain,
    // which uses the same x.
    return drain + basin.Scaled(1.15f, 1, 0.9f).Turned(-20).At(0.55f, 1.38f, 0);
}

}  // namespace

// Lists builders uncalled, as FoodWeapons does, and no id may appear in both lists.
std::vector<WeaponDesign> HouseholdWeapons() {
    return {{1000, FryingPan, 3.4f},  {1004, Plunger, 2.6f},     {1006, RollingPin, 3.2f},
            {1009, Umbrella, 2.4f},   {1014, Mop, 2.8f},         {1016, GiantPencil, 2.8f},
            {1023, Toothbrush, 2.4f}, {1031, FlySwatter, 2},     {1034, FloorLamp, 3.2f},
            {1037, Paintbrush, 2.6f}, {1044, ToiletBrush, 2.2f}, {1048, KitchenSink, 4.4f}};
}

}  // namespace dustup::weapons
