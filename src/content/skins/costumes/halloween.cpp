// Ten for Halloween.

#include "content/skins/costumes/accessories.h"
#include "content/skins/costumes/costumes.h"

namespace dustup::costumes {
namespace {

/// Shorts with a torn hem.
void Rags(Costume& c, Pigment color, float hem) {
    // The teeth are as wide as their spacing, 0.22, so they stand side by side without gaps.
    // Turned by 180 degrees, they point down.
    c.clothes.Wedge(color, {0, hem + 0.1f}, {0.22f, 0.24f}).Tilted(180).Repeated({0.22f, 0}).Inked();
    // Painted second to hide the tops of the teeth and their ink lines. For a hem of 0.62 the
    // teeth span 0.6 to 0.84 and the band begins at 0.81; without that overlap the skin would show
    // between them.
    c.clothes.Band(color, hem + 0.19f, kWaistHeight, 1.1f);
}

Costume Vampire() {
    Costume c(0xE4DCFA);
    c.Hair(kInk);
    // A wedge turned upside down brings the hairline to a point at 0.34, in the middle of the
    // forehead.
    c.face.Wedge(kInk, {0, 0.62f}, {1.3f, 0.56f}).Tilted(180).Front();
    c.features.iris = kRed;
    c.features.gaze = Gaze::Sleepy;
    c.features.lid = 0xB9A6F5;
    c.features.mouth = Mouth::Fangs;
    c.strap = 0xC92F4E;
    c.buckle = RoundBuckle(kGold, kRed);
    c.Trousers(kCharcoal);
    c.Shirt(kCharcoal);
    c.clothes.Wedge(kIvory, {0, 2.15f}, {0.9f, 1.1f}).Tilted(180).Front().Inked();
    c.Gloves(kIvory);
    c.Boots(kInk);
    c.head += PointedEars(c.skin, kPink, 0.42f, 78);
    // The cut along the forward axis keeps only the part behind -0.05, so the collar stands open
    // at the face.
    const Model collar =
        Lathe({{0.55f, 2.45f}, {0.98f, 2.75f}, {1.32f, 3.4f}}, kAuto, 12).Below(-0.05f, kForward);
    // The collar is lined in the same way as the Cape, with a small shift that keeps the cloth and
    // its lining apart.
    c.chest += Cape(0x5A3A96, kRed, 0.85f) + collar.Matte(0x5A3A96) +
               collar.InsideOut().Matte(kRed).At(0, 0.01f, 0.02f);
    // A bow tie made of two spikes lying on their sides. Each is 0.22 long and starts 0.2 from the
    // middle, so the tips just cross there and the broad ends face outwards.
    c.chest += Spike(0.12f, 0.22f).Turned(0, 0, 90).At(0.2f, 2.36f, 0.56f).Mirrored().Matte(kRed);
    return c;
}

Costume Mummy() {
    Costume c(0xF2E6C9);
    // The same two sets of wrappings go on the body and the face. Their opposite tilts make them
    // cross.
    for (PaintLayer* layer : {&c.clothes, &c.face}) {
        layer->Band(0xDCC9A0, 0.5f, 0.62f).Tilted(-16).Repeated({0, 0.52f});
        layer->Band(0x9A8070, 0.5f, 0.525f).Tilted(12).Repeated({0, 0.24f});
    }
    // Has to follow the wrappings, as it is the dark gap between them from which the eyes look
    // out.
    c.face.Patch(kCharcoal, {0, 0.1f}, {1.4f, 0.5f}, 0.2f).Tilted(12).Front();
    c.features.white = 0xE4FF8A;
    c.features.lid = kCharcoal;
    c.features.mouth = Mouth::Round;
    c.strap = kTeal;
    c.buckle = RoundBuckle(kGold, kDenim);
    // Widened to clear the head: the band's radius of 0.79 becomes about 0.92 sideways and 0.89 in
    // depth.
    const Model bandage = Headband(0.3f).Scaled(1.17f, 1, 1.22f).Matte(c.skin);
    c.head +=
        bandage.Turned(0, 0, 38).At(0.16f, -0.08f, 0.02f) + Worn(Headband(0.24f).Matte(c.skin), 10, -12);
    // The strip starts at zero, its fastened end, so both uses below can turn it without moving
    // that end.
    const Model tail = Tube({kZero, {0.3f, 0.12f, 0}, {0.55f, -0.12f, 0}, {0.85f, -0.05f, 0}}, 0.1f)
                           .Scaled(1, 1, 0.4f)
                           .Matte(c.skin);
    c.fists += tail.Turned(0, 60, -40).At(AlongArm(1.05f) + Vec3(0, 0, -0.2f));
    // The floppy part is modelled around its own origin, and this is the point of the costume
    // where that origin sits. The two must be changed together.
    c.floppyPivot = {0.5f, 0.62f, -0.1f};
    c.floppy = tail.Turned(0, 0, 25);
    return c;
}

Costume Zombie() {
    Costume c(0x8FD19A);
    c.face.Oval(0x6A9A8A, {0.3f, 0}, {0.32f, 0.32f}).Mirrored().Front();
    c.face.Line(kInk, {-0.68f, -0.08f}, {-0.5f, -0.4f}, 0.03f).Front();
    // The short stitches follow the scar drawn above, which moves 0.18 sideways over a drop of
    // 0.32. That slope is the 0.56 here, so a change to the scar needs a new factor.
    for (const float y : {-0.16f, -0.3f})
        c.face.Line(kInk, {-0.78f - y * 0.56f, y - 0.04f}, {-0.65f - y * 0.56f, y + 0.04f}, 0.025f).Front();
    c.features.white = 0xFFF6B8;
    c.features.gaze = Gaze::Sleepy;
    c.features.lid = 0x6A9A8A;
    c.features.mouth = Mouth::Stitched;
    c.features.mouthSize = 0.85f;
    c.buckle = SquareBuckle(kSteel).Turned(0, 0, 14);
    // The rags come before the shirt so that its lower edge lies over their waistband.
    Rags(c, kLeather, 0.62f);
    c.Shirt(0xB08AD9, Costume::kShortSleeves);
    // Painted in the colour of the skin, the star looks like a hole in the shirt.
    c.clothes.Star(c.skin, {0.3f, 1.9f}, 0.22f).Tilted(20).Within().Inked(0.02f);
    c.clothes.Patch(kCoral, {-0.06f, 2.15f}, {0.15f, 0.6f}, 0.07f).Tilted(-14).Front().Inked();
    // The curls are placed in the hat's space, so Worn tips them together with the strip of scalp
    // that they grow from.
    c.head +=
        Worn(Headband(0.1f).Scaled(0.84f).Matte(c.skin).At(0, 0.16f, 0) +
                 Curls(0xFF9AC0, 0.26f,
                       {{0.18f, 0.38f, 0.28f}, {0.34f, 0.34f, 0}, {0.18f, 0.38f, -0.26f}, {0.14f, 0.52f, 0}}),
             6, 12);
    c.head += Ball({0.12f, 0.17f, 0.1f}, 8).Matte(c.skin).At(0.85f, -0.08f, 0);
    return c;
}

Costume Werewolf() {
    Costume c(0x7A76A8, BodyBuild::Brute);
    c.features.white = 0xFFE45C;
    c.features.eyeAt.y = 0.18f;
    c.features.eyeSize = 0.9f;
    c.features.gaze = Gaze::Stern;
    c.features.mouth = Mouth::Fangs;
    c.Belly(0xCFCBE8);
    Rags(c, kDenim, 0.66f);
    c.Muzzle(Ball({0.44f, 0.32f, 0.52f}).Matte(0xCFCBE8).At(0, -0.32f, 0.6f), -0.38f);
    // The nose sits on the upper front of the muzzle, whose surface at that height is at about
    // 1.05. The inner 1.12 is reached only lower down, at its middle.
    c.head +=
        Ball({0.16f, 0.11f, 0.12f}).Glossy(kInk).At(0, -0.16f, 1.06f) + PointedEars(c.skin, kPink, 0.72f, 32);
    // Negative angles fall on the right cheek, and Mirrored supplies the left one.
    c.head += Spike(0.22f, 0.46f).At(0, 0.72f, 0.08f).Fanned(3, -128, -82, kForward).Matte(c.skin).Mirrored();
    c.fists += Spike(0.07f, 0.24f).Turned(0, 0, -130).Row(3, {0, 0, 0.23f}).Matte(kIvory).At(AlongArm(1.92f));
    // The second radius is the larger, so the tail swells towards its end. The pale band takes in
    // only what lies more than 1.45 behind the body, which is the tip.
    c.hips += Tube({{0, 1.1f, -0.55f}, {0, 0.85f, -1.05f}, {0.2f, 0.9f, -1.5f}}, 0.12f, 0.28f)
                  .Matte(c.skin)
                  .Banded(0xCFCBE8, 1.45f, 3, kBack);
    return c;
}

Costume PumpkinHead() {
    Costume c(0xFFE3A0);
    // The profile begins and ends on the axis, so the head is closed. Both ends lie a little
    // inside the rings next to them, 0.64 against 0.78 at the top, and that makes the hollow where
    // the stem sits.
    const Contour profile = {{0, -0.66f},    {0.55f, -0.76f}, {1.02f, -0.2f},
                             {0.95f, 0.42f}, {0.5f, 0.78f},   {0, 0.64f}};
    c.ReplaceHead(Lathe(Spline(profile), kAuto, 18).Scaled(1, 1, 0.88f).Glossy(kOrange, 0.35f), kOrange);
    // Ovals of equal height and growing width share one centre, and their outlines read as the
    // ribs of the pumpkin.
    for (const float width : {0.25f, 0.66f, 0.95f})
        c.face.Oval(0xE5621A, {0, 0}, {width, 0.8f}).Stroked(0.035f);
    c.features.eyes = Eyes::Carved;
    c.features.eyeAt = {0.38f, 0.14f, 0};
    c.features.white = 0x5A1E3C;
    c.features.pupil = 0xFFF27A;
    c.features.mouth = Mouth::Jagged;
    c.features.mouthSize = 1.25f;
    c.features.mouthHeight = -0.22f;
    c.Trousers(0x6A45B8);
    c.Shirt(0x3E9E5A);
    c.clothes.Band(0x2C7A52, 1.76f, 1.89f).Repeated({0, 0.27f}).Within();
    c.Boots(kCharcoal);
    c.head += Tube({{0, 0.6f, 0}, {-0.02f, 0.96f, 0}, {-0.22f, 1.14f, 0}}, 0.19f, 0.1f).Matte(0x3E9E5A) +
              Leaf(0.66f).Matte(0x7BD650).Turned(-30, 0, -65).At(0.05f, 0.78f, 0.08f);
    c.chest += Ruff(9).Matte(kGold);
    return c;
}

Costume Skeleton() {
    Costume c(0x3D3460);
    // A wide ball for the skull and a box for the jaw, joined before they become the head so that
    // they share one colour.
    c.ReplaceHead(Ball({0.88f, 0.72f, 0.78f}, 16).At(0, 0.1f, 0) +
                      Box({1.14f, 0.64f, 1.16f}, 0.26f).At(0, -0.46f, 0.1f),
                  kIvory);
    c.face.Wedge(kInk, {0, -0.22f}, {0.18f, 0.17f}).Front();
    c.face.Line(kInk, {0.3f, 0.78f}, {0.22f, 0.56f}, 0.025f).Front();
    c.features.eyes = Eyes::Flat;
    c.features.eyeAt = {0.35f, 0.1f, 0};
    c.features.eyeSize = 1.08f;
    c.features.white = kInk;
    c.features.pupil = 0x7CF5FF;
    c.features.mouth = Mouth::Teeth;
    c.features.mouthHeight = -0.46f;
    c.features.mouthSize = 1.15f;
    c.strap = kViolet;
    c.buckle = SquareBuckle(kSteel);
    c.clothes.Band(kIvory, 1.6f, 2.6f, 0.06f);
    // The ribs shorten towards the neck, ending 0.51 from the middle at a height of 1.85 and 0.42
    // at 2.29. Their outer ends hang 0.07 lower.
    for (const float y : {1.85f, 2.07f, 2.29f})
        c.clothes.Line(kIvory, {0, y}, {0.92f - y * 0.22f, y - 0.07f}, 0.11f).Mirrored();
    c.clothes.Oval(kIvory, {0.2f, 1.2f}, {0.24f, 0.13f}).Tilted(20).Mirrored();
    for (const float y : {0.5f, 0.85f})
        c.clothes.Line(kIvory, {0.39f, y}, {0.39f, y + 0.16f}, 0.15f).Mirrored();
    // Two bones of 0.3 on each arm, from 0.15 to 0.45 and from 0.66 to 0.96. The space between
    // them marks the elbow.
    for (const float at : {0.15f, 0.66f})
        c.clothes.Line(kIvory, AlongArm(at), AlongArm(at + 0.3f), 0.15f).Mirrored();
    c.Gloves(kIvory);
    c.Boots(kIvory, 0.32f);
    return c;
}

Costume Ghost() {
    Costume c(0xF0F2FF);
    // The profile is open at the bottom and closes on the axis at the top.
    c.ReplaceHead(
        Lathe(Spline({{0.8f, -0.9f}, {0.86f, -0.3f}, {0.8f, 0.3f}, {0.5f, 0.72f}, {0, 0.85f}}), kAuto, 16)
            .Scaled(1.04f, 1, 0.94f),
        c.skin);
    c.Cheeks(0xC9C2FF);
    c.face.Patch(kPink, {-0.45f, 0.55f}, {0.28f, 0.24f}, 0.03f).Tilted(25).Front().Inked(0.02f);
    c.features.eyes = Eyes::Flat;
    c.features.eyeAt.x = 0.3f;
    c.features.white = kInk;
    c.features.pupil = 0xC9F2FF;
    c.features.mouth = Mouth::Round;
    c.features.mouthSize = 1.4f;
    c.strap = kSlate;
    c.buckle = RoundBuckle(kSteel, kInk);
    c.clothes.Band(kCoral, 0.36f, 0.46f, 1).Repeated({0, 0.2f}).Below(0.4f);
    c.Boots(kViolet, 0.3f);
    const Model frill = Ball({0.26f, 0.3f, 0.16f}, 8).Turned(-14);
    // The frill's balls hang down to about 0.55, below the hem at 0.8, so they hide the skirt's
    // straight edge.
    c.hips += (Skirt(1, 0.8f) + frill.At(0, 0.84f, 0.86f).Around(10).Scaled(1.05f, 1, 0.97f)).Matte(c.skin);
    c.floppyPivot = {0, 0.68f, -0.05f};
    c.floppy =
        Tube({kZero, {0.05f, 0.32f, -0.08f}, {0.3f, 0.5f, -0.15f}, {0.52f, 0.42f, -0.18f}}, 0.3f, 0.05f)
            .Matte(c.skin);
    return c;
}

Costume Scarecrow() {
    Costume c(0xE0B87A);
    c.face.Dot(kCoral, {0.58f, -0.22f}, 0.12f).Mirrored().Front();
    c.features.eyes = Eyes::Flat;
    c.features.eyeSize = 0.85f;
    c.features.eyeAt.x = 0.3f;
    c.features.mouth = Mouth::Stitched;
    c.strap = kStraw;
    c.Trousers(0x8A6AC4);
    c.clothes.Patch(kGold, {0.4f, 0.85f}, {0.26f, 0.26f}).Tilted(15).Inked(0.02f);
    c.Shirt(0xD9622E);
    c.clothes.Patch(kTeal, {-0.3f, 1.95f}, {0.3f, 0.28f}).Tilted(-12).Inked(0.02f);
    c.Gloves(kStraw);
    c.Boots(kLeather);
    c.chest += Ruff(9).Matte(kBlond);
    c.head += Spike(0.1f, 0.4f).Turned(90).Matte(kOrange).At(0, -0.14f, 0.68f);
    c.head += Spike(0.1f, 0.52f).At(0, 0.72f, 0).Fanned(4, -112, -70, kForward).Matte(kBlond).Mirrored();
    // The negative curl makes the sides of the brim droop. The hat band is added inside the call
    // so that it tips with the rest.
    c.head += Worn((Brim(1.15f, -0.18f) + Cone(0.72f, 0.66f, 0.36f)).Matte(0x6E5A48) +
                       Headband(0.15f).Scaled(0.94f, 1, 1).Matte(kRed).At(0, 0.04f, 0),
                   14, 8);
    // The pupil reaches forward to 0.08 and the white only to 0.065, so the pupil shows.
    const Model eye =
        Ball(0.065f).Glowing(kIvory).Outlined(0) + Ball(0.035f).Decal(kInk).At(0.01f, 0, 0.045f);
    // The top of the hat after Worn has moved it: 0.37 plus the cone's 0.66 is 1.03, which a tip
    // of 14 and a cock of 8 carry to about -0.14, 0.99, -0.25. Change the hat and the bird loses
    // its footing.
    c.floppyPivot = {-0.13f, 1, -0.25f};
    c.floppy = (Ball({0.22f, 0.22f, 0.3f}).At(0, 0.2f, 0) + Ball(0.18f).At(0, 0.46f, 0.14f) +
                Leaf(0.4f).Turned(-65).At(0, 0.22f, -0.2f))
                   .Glossy(kCharcoal, 0.4f) +
               Spike(0.07f, 0.22f).Turned(95).Matte(kGold).At(0, 0.43f, 0.28f) +
               eye.At(0.09f, 0.52f, 0.26f).Mirrored();
    // Turned as a whole once it is complete, so the body, beak and eyes keep their places while
    // the bird looks aside.
    c.floppy = c.floppy.Turned(0, 40);
    return c;
}

Costume LittleDevil() {
    Costume c(0xFF4A4A);
    c.features.white = 0xFFF6B8;
    c.features.gaze = Gaze::Stern;
    c.features.mouth = Mouth::Jagged;
    c.features.mouthSize = 0.85f;
    c.strap = kGold;
    c.buckle = RoundBuckle(kInk, kOrange);
    c.Belly(0xFF9A7A);
    c.Trousers(kCharcoal, 0.62f);
    c.Boots(kInk, 0.28f);
    c.head += Horns({{0.4f, 0.55f, 0.2f}, {0.66f, 0.8f, 0.24f}, {0.58f, 1.16f, 0.26f}}, 0.18f, kGold) +
              PointedEars(c.skin, kOrange, 0.4f, 84);
    // Turned by 155 degrees, the spike points down and slightly forward as a beard.
    c.head += Spike(0.13f, 0.32f).Turned(155).At(0, -0.62f, 0.45f).Matte(kInk);
    c.chest += Wings(BatWing(1.3f, kViolet, kCharcoal));
    c.hips += Tube({{0, 1.15f, -0.6f}, {0.4f, 0.8f, -1}, {1.05f, 0.75f, -0.9f}, {1.3f, 1.1f, -0.8f}}, 0.065f)
                  .Matte(c.skin);
    // Only half of the arrowhead is listed. It is turned about its own origin and then moved to
    // the end of the tail, so it must follow if the tail's last point changes.
    c.hips += Extrude(Symmetric({{0, 0.3f}, {0.22f, -0.1f}, {0, 0}}), 0.1f)
                  .Matte(c.skin)
                  .Turned(0, 0, -20)
                  .At(1.3f, 1.12f, -0.8f);
    return c;
}

Costume Witch() {
    Costume c(0x9AE07A, BodyBuild::Female);
    c.Hair(kOrange);
    c.features.iris = kViolet;
    c.features.lid = 0xB08AD9;
    c.features.gaze = Gaze::Sleepy;
    c.features.mouthHeight = -0.4f;
    c.strap = kOrange;
    c.Trousers(kIvory);
    // Stripes of 0.1 every 0.2 divide the legs evenly. They come before the shirt and boots, which
    // cover them at both ends.
    c.clothes.Band(kInk, 0.45f, 0.55f).Repeated({0, 0.2f}).Within();
    c.Shirt(0x6A45B8);
    c.Collar(c.skin);
    c.Boots(kInk, 0.38f);
    c.hips += Skirt(1, 0.85f).Matte(0x6A45B8);
    c.head += Tube({{0, -0.12f, 0.7f}, {0, -0.14f, 0.95f}, {0, -0.28f, 1.12f}}, 0.11f, 0.05f)
                  .Matte(c.skin)
                  .Outlined(0.6f);
    c.head += LongHair(kOrange);
    // The buckle is fixed to the band first, so the two move with the hat as one piece.
    const Model band = Headband(0.2f).Scaled(0.95f, 1, 1.02f).Matte(kViolet) +
                       SquareBuckle(kGold).Scaled(0.7f).At(0, 0.12f, 0.69f);
    c.head +=
        Worn((Brim(1.35f, -0.12f) + Cone(0.7f, 0.68f, 0.38f)).Matte(kCharcoal) + band.At(0, 0.04f, 0), 18);
    // The cone ends 1.05 above the hat's origin before it is tipped, and at about 1 in height and
    // -0.32 in depth afterwards. The pivot lies slightly below that, and the tube starts with the
    // cone's upper radius of 0.38, so the bent tip continues the hat without a gap.
    c.floppyPivot = {0, 0.92f, -0.3f};
    c.floppy =
        Tube({kZero, {0.06f, 0.45f, -0.14f}, {-0.2f, 0.78f, -0.26f}, {-0.66f, 0.66f, -0.3f}}, 0.38f, 0.04f)
            .Matte(kCharcoal);
    return c;
}

}  // namespace

// Listed in the order of the ids, so a new costume belongs at the end if the others are to keep
// theirs.
std::vector<Design> Halloween() {
    return {Vampire, Mummy, Zombie, Werewolf, PumpkinHead, Skeleton, Ghost, Scarecrow, LittleDevil, Witch};
}

}  // namespace dustup::costumes
