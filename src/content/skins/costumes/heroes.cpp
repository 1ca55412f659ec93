// Seventeen heroes, and the golden champion.

#include "content/skins/costumes/accessories.h"
#include "content/skins/costumes/costumes.h"
#include "game/presentation/effects/outline_remover.h"

namespace dustup::costumes {
namespace {

// Builds one costume by value: a Costume starts from a base colour, feature fields and paint calls
// change its surface, and models are added to the group of the body part they belong to. Paint
// goes on in call order, so a shape painted later covers an earlier one, and base garments have to
// come before their trim. Head models and face paint are placed around the head's own origin,
// while clothes, chest and hips use heights on the whole figure, which is why a chest piece sits
// near y 2 and a hat near y 1.
Costume CaptainKettle() {
    Costume c(kTeal);
    c.ReplaceHead(
        Lathe(Spline(
                  {{0, -0.72f}, {0.75f, -0.68f}, {0.98f, -0.3f}, {0.84f, 0.35f}, {0.48f, 0.68f}, {0, 0.74f}}),
              kAuto, 16)
            .Scaled(1, 1, 0.9f)
            .Glossy(kCoral),
        kCoral);
    // Only the depth changes here; x and y keep the values that Costume gave them.
    c.features.eyeAt.z = 0.72f;
    c.Cheeks(0xFFB0A0);
    c.strap = kIvory;
    c.buckle = RoundBuckle(kSteel, kCoral);
    c.Trousers(kNavy);
    c.clothes.Dot(kCoral, {0, 2.03f}, 0.3f).Front().Inked();
    // Below(0) counts from the patch's own centre, not from the ground. The centre is at 2.12 and
    // the height 0.46, so only the half from 1.89 to 2.12 remains.
    c.clothes.Patch(kIvory, {0, 2.12f}, {0.32f, 0.46f}, 0.15f).Below(0).Front().Inked(0.02f);
    c.Gloves(kIvory);
    c.Boots(kCoral, 0.6f);
    c.head += Tube({{0.8f, -0.25f, 0}, {1.15f, -0.08f, 0}, {1.28f, 0.3f, 0}, {1.45f, 0.45f, 0}}, 0.24f, 0.11f)
                  .Glossy(kSteel);
    c.head += (Ball(0.15f).At(1.58f, 0.72f, 0) + Ball(0.22f).At(1.5f, 1.02f, 0)).Matte(kIvory);
    c.head += Dome({0.48f, 0.18f, 0.44f}).Glossy(kSteel).At(0, 0.64f, 0) +
              Ball(0.11f).Matte(kCharcoal).At(0, 0.88f, 0);
    c.head += Tube({{-0.64f, 0.5f, 0}, {-0.56f, 1.1f, 0}, {0, 1.34f, 0}, {0.56f, 1.1f, 0}, {0.64f, 0.5f, 0}},
                   0.075f)
                  .Matte(kCharcoal);
    // The band is 0.1 high and repeats every 0.3, and the upright patch below is 0.1 wide with the
    // same step, so the two cross as an even check with gaps of 0.2. The cape shows it because it
    // is painted with kCapeLayer.
    c.capePaint.Band(kRed, 1.3f, 1.4f).Repeated({0, 0.3f});
    c.capePaint.Patch(kRed, {0.15f, 2}, {0.1f, 4}).Repeated({0.3f, 0});
    c.chest += Cape(kIvory, kIvory).Painted(kCapeLayer);
    return c;
}

Costume ThunderBean() {
    Costume c(0x7BD650);
    c.features.gaze = Gaze::Stern;
    c.face.Patch(kGold, {0, 0.1f}, {2, 0.5f}).Inked();
    // The lid takes the colour of the mask painted behind the eyes. Change both together, or the
    // lids stand out as patches.
    c.features.lid = kGold;
    c.strap = kGold;
    c.buckle = RoundBuckle(kNavy, kGold);
    c.Trousers(kNavy, 1.05f);
    c.Gloves(kGold);
    c.Boots(kGold, 0.6f);
    // One outline serves both the chest emblem and the pair on the head. It is 0.92 tall, so the
    // 0.72 scale gives about 0.66 on the chest and 1.15 gives about 1.06 on the head. A change to
    // these points alters all of them.
    const Model bolt = Extrude({{0.2f, 0.42f},
                                {-0.14f, 0.42f},
                                {-0.24f, -0.06f},
                                {-0.04f, -0.04f},
                                {-0.14f, -0.5f},
                                {0.24f, 0.12f},
                                {0.04f, 0.1f}},
                               0.1f, 0.02f)
                           .Glowing(0xFFE45C, 0.6f);
    c.chest += bolt.Scaled(0.72f).Turned(-17).At(0, 2.05f, 0.66f);
    c.head += Curls(0x8A86C4, 0.42f, {{0.34f, 0.72f, 0.2f}, {0.78f, 0.58f, -0.05f}, {0.36f, 0.6f, -0.42f}}) +
              Curls(0xB0AEE0, 0.45f, {{0.28f, 1.02f, -0.1f}});
    c.head += bolt.Scaled(1.15f).Turned(0, 0, 28).At(1.2f, 0.08f, 0).Mirrored();
    return c;
}

Costume MidnightMoth() {
    Costume c(0x5A4AA8);
    c.features.eyeSize = 1.35f;
    c.features.eyeAt = {0.36f, 0.1f, 0.6f};
    c.features.white = 0xFFE98A;
    c.features.mouth = Mouth::Smile;
    c.features.mouthHeight = -0.42f;
    c.features.mouthSize = 0.7f;
    c.strap = kInk;
    c.buckle = RoundBuckle(kSteel, 0xFFE98A);
    c.Belly(0xB9A6F5);
    // The stripes are 0.08 high with a step of 0.2, leaving 0.12 of belly between them. They use
    // c.skin, so they follow the base colour, and they must come after Belly, the shape they are
    // drawn within.
    c.clothes.Band(c.skin, 1.78f, 1.86f).Repeated({0, 0.2f}).Within();
    c.Gloves(0xB9A6F5);
    c.Boots(0xB9A6F5);
    c.chest += Ball(0.23f, 8).At(0, 2.48f, 0.5f).Around(9).Matte(kBoneWhite);
    c.capePaint.Dot(kGold, {1.15f, 0.62f}, 0.3f).Inked();
    // Same centre as the gold dot but a radius of 0.14 against 0.3, so a gold ring 0.16 wide stays
    // visible. Painted first, it would vanish under the gold.
    c.capePaint.Dot(kInk, {1.15f, 0.62f}, 0.14f);
    c.capePaint.Dot(kPink, {0.85f, -0.55f}, 0.18f).Inked();
    const Model wing = Ball({0.92f, 0.58f, 0.06f}, 14).Turned(0, 0, 32).At(0.9f, 0.48f, 0) +
                       Ball({0.66f, 0.42f, 0.06f}, 12).Turned(0, 0, -35).At(0.65f, -0.4f, 0.02f);
    const Model wings = Wings(wing.Matte(0x9A7CF0).Painted(kCapeLayer));
    // The wings are modelled in figure coordinates, but the piece hangs from the spine bone.
    // Subtracting the bone's bind centre makes them relative to it; without that the offset would
    // count twice. The feelers below need no such step, as they are already modelled around the
    // head.
    c.finePieces.push_back({OutlineRemover::kMothWings, Bone::Spine, wings.At(-BindOf(Bone::Spine).center)});
    const Model feeler = Capsule({0, 0, 0}, {0, 0.35f, 0}, 0.04f).Matte(kBoneWhite) +
                         Leaf(0.72f).Matte(kBoneWhite).Turned(0, 0, -16).At(0, 0.28f, 0);
    // Mirrored comes last, after the turn and the move, so the second feeler reflects the finished
    // pose of the first.
    c.finePieces.push_back(
        {OutlineRemover::kFeelers, Bone::Head, feeler.Turned(10, 0, -20).At(0.22f, 0.68f, 0.15f).Mirrored()});
    return c;
}

Costume SirClanks() {
    Costume c(kSteel);
    // The profile lists radius and height from bottom to top. Its first and last points have
    // radius 0, which closes the helmet at both ends.
    c.ReplaceHead(
        Lathe({{0, -0.72f}, {0.84f, -0.72f}, {0.88f, 0}, {0.8f, 0.45f}, {0.48f, 0.8f}, {0, 0.92f}}, kAuto, 16)
            .Scaled(1, 1, 0.92f)
            .Glossy(kSteel),
        kSteel);
    c.face.Patch(kGold, {0, 0.1f}, {0.16f, 2}).Inked(0.02f);
    c.face.Patch(kInk, {0, 0.1f}, {1.34f, 0.46f}, 0.2f).Front();
    c.face.Patch(kInk, {0.2f, -0.42f}, {0.06f, 0.26f}, 0.03f).Mirrored().Front();
    c.face.Patch(kInk, {0.4f, -0.42f}, {0.06f, 0.26f}, 0.03f).Mirrored().Front();
    c.face.Oval(kSlate, {-0.42f, 0.55f}, {0.13f, 0.08f}).Stroked(0.03f).Below(0.02f);
    c.features.eyes = Eyes::Flat;
    c.features.eyeSize = 0.72f;
    c.features.lid = kInk;
    c.features.mouth = Mouth::None;
    c.clothes.Band(kSlate, 0.7f, 0.76f, 1).Repeated({0, 0.3f}).Below(0.7f);
    c.Cuffs(kSlate, 0.5f, 0.66f);
    // The tabard has to be painted before the gold wedge, which is clipped to it by Within().
    c.clothes.Band(kDenim, 1, 2.6f, 0.46f).Inked();
    c.clothes.Wedge(kGold, {0, 1.98f}, {0.6f, 0.5f}).Within().Inked(0.02f);
    c.Gloves(kSlate);
    // Modelled on the +x side alone and without Mirrored(), unlike paired pieces on the head. The
    // same holds for the other costumes' upperArms, fists and feet.
    c.upperArms += Dome({0.44f, 0.36f, 0.42f})
                       .Glossy(kSteel)
                       .Banded(kGold, 0, 0.07f)
                       .Turned(0, 0, -32)
                       .At(0.8f, 2.3f, 0);
    c.head += Cylinder(0.13f, 0.2f).Glossy(kGold).At(0, 0.94f, 0);
    // The plume is modelled from its own origin, the kZero at the start of the tube, and
    // floppyPivot says where on the head that origin sits. To move the root, change the pivot and
    // leave the tube's points alone, so that it still bends from its base.
    c.floppyPivot = {0, 1, 0};
    c.floppy =
        Tube({kZero, {0, 0.4f, -0.1f}, {0, 0.5f, -0.55f}, {0, 0.1f, -0.92f}}, 0.12f, 0.26f).Matte(kRed);
    return c;
}

Costume SheriffCactus() {
    Costume c(0x3EB86A);
    c.features.gaze = Gaze::Sleepy;
    c.features.mouth = Mouth::Smirk;
    for (const float width : {0.5f, 0.74f}) c.face.Oval(0x2C8A5A, {0, 0}, {width, 1}).Stroked(0.03f);
    c.clothes.Patch(0x2C8A5A, {0, 2}, {0.03f, 5}).Repeated({0.26f, 0});
    c.Trousers(kDenim);
    // Each panel is 0.46 wide around x 0.5, so it runs from 0.27 to 0.73, and the mirrored pair
    // leaves an opening 0.54 wide down the middle.
    c.clothes.Patch(0xC97A45, {0.5f, 2.05f}, {0.46f, 1.1f}, 0.1f).Mirrored().Inked();
    c.Boots(kLeather, 0.62f);
    c.buckle = RoundBuckle(kGold, kTeal, 0.25f);
    const Model spine = Spike(0.045f, 0.24f).Matte(kBoneWhite).Outlined(0.5f);
    c.head += spine.At(0, 0.82f, 0).Fanned(3, -120, -76, kForward).Mirrored();
    c.upperArms += spine.Turned(0, 0, -25).Repeated(2, {0.24f, -0.12f, 0}).At(0.92f, 2.4f, 0);
    c.fists += spine.At(0, 0.37f, 0).Fanned(3, -95, -5, kForward).At(AlongArm(1.4f));
    c.chest += Scarf(kRed) + StarBadge(kGold, 0.2f).Turned(-12, -28).At(-0.42f, 2, 0.58f);
    // The two balls are offset by 0.22 but have a half-width of 0.4, so they overlap across the
    // centre and leave a crease along the top. Above(0) cuts off the lower halves, which would
    // otherwise reach down into the head.
    const Model crown = Ball({0.4f, 0.62f, 0.62f}, 12).At(0.22f, 0.35f, 0).Mirrored().Above(0);
    c.head += Worn((crown + Brim(1.32f, 0.42f)).Matte(0xD99A5B) +
                       Headband(0.16f).Scaled(0.86f, 1, 0.94f).Matte(kLeather).At(0, 0.05f, 0) +
                       Flower(kPink, kGold, 0.3f).Turned(0, 30).At(0.42f, 0.34f, 0.58f),
                   16);
    return c;
}

Costume WindUpTin() {
    Costume c(0x8FC4E8);
    c.ReplaceHead(Box({1.7f, 1.42f, 1.5f}, 0.18f).Glossy(c.skin), c.skin);
    c.face.Patch(kNavy, {0, 0.14f}, {1.42f, 0.7f}, 0.2f).Front().Inked();
    c.features.eyes = Eyes::Flat;
    // Flat eyes are drawn on the face, so only x and y place them and z is left at 0. The y of
    // 0.14 matches the centre of the navy screen; move the two together.
    c.features.eyeAt = {0.34f, 0.14f, 0};
    c.features.eyeSize = 0.92f;
    c.features.white = 0xFFE45C;
    c.features.lid = kNavy;
    c.features.mouth = Mouth::Teeth;
    c.features.mouthHeight = -0.38f;
    c.strap = kRed;
    c.buckle = SquareBuckle(kSteel);
    c.clothes.Band(kSlate, 0.6f, 0.66f, 1).Repeated({0, 0.18f}).Below(0.5f);
    // Three separate rings, each 0.08 wide: 0.4 to 0.48, 0.62 to 0.7 and 0.84 to 0.92 along the
    // arm.
    for (const float at : {0.4f, 0.62f, 0.84f}) c.Cuffs(kSlate, at, at + 0.08f);
    c.Gloves(kRed);
    c.Boots(kRed);
    // This costume has no cape, so the cape layer carries the gauge and the labels for the chest
    // box instead. The box is centred at y 2.08 and is 0.82 high, so paint meant for it must stay
    // between about 1.67 and 2.49.
    c.capePaint.Dot(kIvory, {0.25f, 2.08f}, 0.17f).Front().Inked();
    c.capePaint.Line(kRed, {0.25f, 2.08f}, {0.17f, 2.16f}, 0.04f).Front();
    c.capePaint.Patch(kGold, {-0.24f, 2.17f}, {0.34f, 0.1f}).Front().Inked(0.02f);
    c.capePaint.Patch(kCoral, {-0.24f, 1.98f}, {0.34f, 0.1f}).Front().Inked(0.02f);
    c.chest += Box({1.36f, 0.82f, 1.42f}, 0.16f).Glossy(c.skin).At(0, 2.08f, 0.03f).Painted(kCapeLayer);
    // The winding key. Its shaft is 0.5 long and is moved to z -1.15, so the near end reaches
    // -0.65. The box is 1.42 deep around z 0.03 and its back face is at -0.68, so the shaft just
    // enters it. Making the box shallower would leave the key floating.
    c.chest +=
        (Capsule({0, 0, 0.5f}, {0, 0, 0}, 0.08f) + Torus(0.24f, 0.09f).Turned(90).At(0.32f, 0, 0).Mirrored())
            .Glossy(kGold)
            .Turned(0, 0, 25)
            .At(0, 2.25f, -1.15f);
    c.head += Cone(0.26f, 0.22f, 0.15f).Glossy(kRed).Turned(0, 0, -90).At(0.84f, 0, 0).Mirrored() +
              Dome(0.18f).Glossy(kSteel).At(0, 0.7f, 0);
    // The pivot is at 0.8, inside the dome that rises from 0.7 to about 0.88, so the root of the
    // aerial stays hidden when it bends.
    c.floppyPivot = {0, 0.8f, 0};
    c.floppy = Capsule(kZero, {0, 0.45f, 0}, 0.035f).Matte(kSlate) +
               Ball(0.15f).Glowing(kCoral, 0.6f).At(0, 0.55f, 0);
    return c;
}

Costume ElPepino() {
    Costume c(kTan, BodyBuild::Brute);
    c.face.Fill(0x1FA85A);
    c.face.Patch(0xC8F03C, {0, 0.8f}, {0.24f, 1}).Inked(0.02f);
    c.face.Oval(kIvory, {0.38f, 0.17f}, {0.44f, 0.33f}).Tilted(32).Mirrored().Front().Inked();

    // Uncovers the lower face by painting the skin colour over the mask. It must match the kTan
    // given to the constructor and come after Fill, or the mask would cover it. Its top edge is at
    // -0.2, half its height above -0.7.
    c.face.Patch(kTan, {0, -0.7f}, {1.1f, 1}, 0.4f).Front().Inked();
    c.face.Band(kIvory, -0.4f, -0.35f, 0.14f).Repeated({0, 0.16f}).Back();
    c.features.lid = 0x1FA85A;
    c.features.gaze = Gaze::Stern;
    c.features.mouth = Mouth::Teeth;
    c.features.mouthHeight = -0.38f;
    c.features.mouthSize = 0.85f;
    c.strap = kInk;
    c.buckle = RoundBuckle(0x1FA85A, 0xE4FFC2, 0.32f);
    // Below is measured from the oval's centre at 2.2, so everything above 2.16 is dropped and
    // only the lower curve of the outline is left.
    c.clothes.Oval(0xB8703E, {0.3f, 2.2f}, {0.3f, 0.2f}).Stroked(0.03f).Below(-0.04f).Mirrored().Front();
    c.Trousers(0x1FA85A);
    c.clothes.Star(0xC8F03C, {0.45f, 1}, 0.18f);
    c.Cuffs(kIvory);
    c.Boots(kIvory, 0.66f);
    // The star is extruded facing forward. The turn of 90 degrees about the upright axis sets it
    // edge-on, so it runs from front to back as a crest.
    c.head += Extrude(Star(7, 0.62f, 0.42f), 0.12f).Matte(0xC8F03C).Turned(0, 90).At(0, 0.52f, -0.12f);
    // Both Brute builds widen the cape by the same 1.12 and 1.15, while its height stays as made.
    c.chest += Cape(kRed, kGold, 1.5f).Scaled(1.12f, 1, 1.15f);
    return c;
}

Costume ShadowNoodle() {
    Costume c(0x45407A);
    c.face.Patch(kFair, {0, 0.08f}, {1.34f, 0.56f}, 0.27f).Front().Inked();
    c.features.lid = kFair;
    c.features.eyeSize = 0.9f;
    c.features.gaze = Gaze::Stern;
    c.features.mouth = Mouth::None;
    c.strap = kRed;
    c.buckle = RoundBuckle(kIvory, kPink);
    c.clothes.Line(kSlate, {0.4f, 2.5f}, {-0.3f, 1.6f}, 0.1f).Front();
    // This strap ends at (0, 2) because the first one crosses x 0 at about y 1.99, so it stops on
    // that strap and looks tucked under the fold. If either line moves, work out the meeting point
    // again.
    c.clothes.Line(kSlate, {-0.4f, 2.5f}, {0, 2}, 0.1f).Front();
    c.Cuffs(kSteel, 0.75f, 1.1f);
    c.clothes.Band(kSteel, 0.4f, 0.68f, 1).Inked();
    const Model bowl = Lathe({{0, 0.05f},
                              {0.98f, 0},
                              {0.88f, 0.32f},
                              {0.55f, 0.62f},
                              {0.34f, 0.66f},
                              {0.36f, 0.8f},
                              {0, 0.78f}},
                             0.03f, 16)
                           .Glossy(kIvory)
                           .Banded(kRed, 0.1f, 0.24f);
    const Model noodle =
        Tube({{0, 0.05f, 0.84f}, {0.06f, -0.2f, 0.92f}, {-0.05f, -0.45f, 0.9f}, {0.04f, -0.7f, 0.93f}},
             0.055f)
            .Matte(0xFFE08A)
            .Outlined(0.6f);
    // The noodle is modelled at the front, and the four copies swing from 62 to 140 degrees. With
    // their mirror images they hang at the sides and back, leaving 62 degrees clear on each side
    // of the centre for the eyes.
    c.head += Worn(bowl + noodle.Fanned(4, 62, 140).Mirrored());
    c.chest += Capsule({-0.55f, 1.7f, -0.74f}, {1.1f, 3.1f, -0.85f}, 0.04f, 0.075f)
                   .Matte(kCoral)
                   .Repeated(2, {0.2f, -0.1f, 0});
    return c;
}

Costume BarnacleBeard() {
    Costume c(kTan, BodyBuild::Stout);
    c.Human(1.4f);
    c.Hair(0x1A9F98);
    c.features.gaze = Gaze::Stern;
    c.features.mouthSize = 0.85f;
    c.strap = kInk;
    c.Trousers(kCharcoal);
    c.Shirt(0xC92F4E);
    c.clothes.Band(kIvory, 1.5f, 2.6f, 0.3f).Front().Inked();
    // Stripes and gaps are both 0.1 high, as the step is 0.2. Within() holds them to the ivory
    // shirt front painted just before.
    c.clothes.Band(kDenim, 1.7f, 1.8f).Repeated({0, 0.2f}).Within();
    c.Cuffs(kGold);
    c.Boots(kLeather, 0.62f);
    c.Muzzle(Beard(0x1A9F98, 0.5f), -0.44f);
    c.head += Cone(0.1f, 0.12f, 0.055f, 6)
                  .Matte(kBoneWhite)
                  .Outlined(0.5f)
                  .Turned(90)
                  .AtEach({{0.34f, -0.72f, 0.68f}, {-0.2f, -0.88f, 0.7f}, {-0.48f, -0.55f, 0.6f}});
    c.head += StarBadge(kOrange, 0.42f).Scaled(1, 1, 1.6f).Turned(-5, 20, 15).At(0.3f, 0.1f, 0.8f);
    // Only the right half is listed; Symmetric supplies the left, so the outline starts and ends
    // on x 0. The gold trim starts at -1, well under the lower edge at 0, so that it covers the
    // edge fully up to 0.09.
    const Model brim =
        Extrude(Symmetric({{0, 0}, {1.25f, 0}, {1.2f, 0.25f}, {0.7f, 0.42f}, {0.45f, 0.82f}, {0, 0.92f}}),
                0.16f)
            .Matte(kCharcoal)
            .Banded(kGold, -1, 0.09f);
    const Model bones = Capsule({-0.24f, 0, 0}, {0.24f, 0, 0}, 0.045f).Fanned(2, -30, 30, kForward) +
                        Ball({0.15f, 0.15f, 0.07f}).At(0, 0.14f, 0.02f);
    // The emblem gets the same -10 degree turn as the brim, so the two stay parallel, and its z of
    // 0.69 against 0.66 brings it towards the front face.
    c.head += Worn(Skullcap().Matte(kCharcoal) + brim.Turned(-10).At(0, 0, 0.66f) +
                   bones.Decal(kIvory).Turned(-10).At(0, 0.4f, 0.69f));
    return c;
}

Costume Frostbraid() {
    Costume c(kFair, BodyBuild::Stout);
    c.Human(1.4f);
    c.Hair(0xC4EEFF);
    c.features.iris = 0x35B2FF;
    c.features.mouthSize = 0.85f;
    c.buckle = RoundBuckle(kSteel, kSky, 0.27f);
    c.Trousers(kCharcoal);
    c.Vest(0x2F8FC9);
    // Each wedge is 0.24 wide and repeats every 0.24, so they touch and form an unbroken zigzag.
    c.clothes.Wedge(kIvory, {0, 1.76f}, {0.24f, 0.22f}).Repeated({0.24f, 0}).Within();
    c.Cuffs(kLeather, 0.75f, 1.1f);
    // Two calls make one boot with a cuff: the silver reaches 0.66, then leather covers it up to
    // 0.42, leaving silver from 0.42 to 0.66. In the other order the silver would hide the
    // leather.
    c.Boots(kSilver, 0.66f);
    c.Boots(kLeather, 0.42f);
    c.Muzzle(Beard(0xC4EEFF, 0.36f), -0.43f);
    c.head += (Ball(0.17f, 8).Matte(0xC4EEFF) + Spike(0.14f, 0.55f).Turned(180).Glossy(kSky).At(0, -0.1f, 0))
                  .At(0.36f, -0.86f, 0.72f)
                  .Mirrored();
    c.head += Worn(Skullcap(0.66f).Glossy(kSteel) + Headband(0.2f).Scaled(1.05f).Glossy(kGold) +
                   Horns({{0.62f, 0.3f, 0}, {1.08f, 0.42f, 0}, {1.2f, 0.98f, 0}}, 0.22f, 0xC4EEFF));
    c.upperArms += Ball({0.42f, 0.3f, 0.42f}).Matte(kSilver).Turned(0, 0, -25).At(0.8f, 2.44f, 0);
    return c;
}

Costume WizardFizz() {
    Costume c(kPeach);
    c.Human(1.5f);
    c.features.mouth = Mouth::Round;
    c.features.mouthHeight = -0.36f;
    c.strap = kGold;
    c.buckle = RoundBuckle(kViolet, kSky);
    c.Hair(kSilver);
    c.Trousers(0x4A55D0);
    c.Shirt(0x4A55D0);
    c.clothes.Star(kGold, {0.3f, 2.1f}, 0.12f).Repeated({0.5f, 0.45f}).Tilted(20).Within();
    c.Cuffs(kGold);
    c.Boots(kViolet, 0.34f);
    c.hatPaint.Star(kGold, {0.2f, 0.3f}, 0.14f).Repeated({0.5f, 0.42f}).Tilted(20);
    // The skirt, the hat cone and the floppy tip share the hat layer, so a change to the stars in
    // hatPaint shows on all three.
    c.hips += Skirt(1, 0.7f).Matte(0x4A55D0).Painted(kHatLayer);
    c.head +=
        Curls(
            0xF4FAFF, 0.24f,
            {{0.62f, -0.36f, 0.42f}, {0.4f, -0.58f, 0.56f}, {0.14f, -0.74f, 0.62f}, {0.24f, -0.95f, 0.68f}}) +
        Ball(0.18f).Matte(0xF4FAFF).At(0, -1.16f, 0.74f);
    c.head +=
        Brows(kSilver, -0.04f) +
        Worn(Brim(1.15f).Matte(0x4A55D0) + Cone(0.72f, 0.7f, 0.42f).Matte(0x4A55D0).Painted(kHatLayer), 18);
    // The tip is not part of the Worn hat, so its pivot has to repeat the hat's 18 degree lean by
    // hand. A point 0.97 up the axis, leaned back 18 degrees, lands at y 0.92 and z -0.3. A
    // different lean needs a new pivot. The tube starts at radius 0.43, just over the cone's top
    // of 0.42, to hide the joint.
    c.floppyPivot = {0, 0.92f, -0.3f};
    c.floppy = Tube({kZero, {0, 0.42f, -0.14f}, {0.2f, 0.76f, -0.3f}, {0.56f, 0.78f, -0.36f}}, 0.43f, 0.06f)
                   .Matte(0x4A55D0)
                   .Painted(kHatLayer) +
               Ball(0.14f).Glowing(kGold, 0.5f).At(0.66f, 0.72f, -0.36f);
    return c;
}

Costume DiscoComet() {
    Costume c(kCocoa);
    c.ReplaceHead(Ball(0.94f, 18).Glossy(kSteel).At(0, 0.1f, 0), 0xD9E4FF);
    // The tiles sit on a grid of 0.26. Pink repeats every 3 columns and 2 rows, blue every 2
    // columns and 3 rows, which makes the pattern look scattered. Where both fall on one cell, the
    // later blue wins. The slate outlines repeat in every cell and go on last, so they cover the
    // seams.
    c.face.Patch(0xFFB3E6, {0.13f, 0.13f}, {0.26f, 0.26f}).Repeated({0.78f, 0.52f});
    c.face.Patch(0x8FF0FF, {-0.13f, 0.39f}, {0.26f, 0.26f}).Repeated({0.52f, 0.78f});
    c.face.Patch(kSlate, {0.13f, 0.13f}, {0.26f, 0.26f}).Repeated({0.26f, 0.26f}).Stroked(0.025f);
    c.features.eyes = Eyes::None;
    c.features.mouthSize = 1.2f;
    c.strap = kGold;
    c.buckle = RoundBuckle(kIvory, kPink);
    c.Trousers(kIvory);
    c.Shirt(0xFF4FA8);
    c.clothes.Wedge(kGold, {0, 2.25f}, {1.1f, 1}).Tilted(180).Front().Inked();
    // The smaller wedge repeats the constructor's cocoa to look like bare skin, and what remains
    // of the gold one around it reads as a collar.
    c.clothes.Wedge(kCocoa, {0, 2.35f}, {0.62f, 0.8f}).Tilted(180).Front().Inked();
    c.Cuffs(kGold);
    c.Boots(kViolet, 0.3f);
    // The flare starts at 0.28, slightly below the boot top at 0.3, so no gap shows between them.
    c.feet += Cone(0.44f, 0.5f, 0.27f).Matte(kIvory).Banded(0xFF4FA8, 0, 0.1f).At(0.42f, 0.28f, 0);
    const Model lens = Extrude(Star(5, 0.44f, 0.29f), 0.1f).Glossy(0xFF4FA8) +
                       Ball({0.22f, 0.22f, 0.06f}).Glossy(kInk).Outlined(0).At(0, 0, 0.04f);
    c.head += lens.Turned(0, 18, -10).At(0.36f, 0.2f, 0.88f).Mirrored();
    // Each spike is raised to the top of the head before the fan, so the fan swings them around
    // the head. The last turn then leans the whole row back as one.
    c.head += Spike(0.3f, 0.95f)
                  .At(0, 0.78f, 0)
                  .Glowing(kGold, 0.5f)
                  .Graded(kGold, 0xFF4FA8)
                  .Fanned(3, -26, 26, kForward)
                  .Turned(-38);
    return c;
}

Costume DeepDiver() {
    constexpr uint32_t kBrass = 0xE8A23C;
    Costume c(0x5E9AA8, BodyBuild::Stout);
    c.ReplaceHead(Ball(0.95f, 18).Glossy(kBrass).At(0, 0.08f, 0), kBrass);
    // The window has the same radius, 0.62, and the same height, 0.04, as the brass ring added to
    // the head below. Resize or move both together, or the painted edge slips out from under the
    // ring.
    c.face.Dot(0x4FC9F5, {0, 0.04f}, 0.62f).Front();
    c.face.Wedge(kOrange, {0.44f, 0.2f}, {0.34f, 0.3f}).Tilted(100).Within().Inked(0.02f);
    // The body is painted after the wedge and overlaps it, so the wedge shows only as a tail at
    // one side.
    c.face.Oval(kOrange, {0, -0.02f}, {0.43f, 0.37f}).Within().Inked(0.02f);
    c.face.Dot(0xFFFFFF, {-0.3f, 0.46f}, 0.05f).Within();
    c.features.eyes = Eyes::Flat;
    c.features.eyeAt = {0.18f, 0.08f, 0};
    c.features.eyeSize = 0.66f;
    c.features.lid = kOrange;
    c.features.mouth = Mouth::Round;
    c.features.mouthHeight = -0.18f;
    c.features.mouthSize = 0.55f;
    c.Gloves(kCharcoal);
    c.Cuffs(kBrass);
    c.clothes.Band(kBrass, 2.15f, 3, 0.72f).Inked();
    c.clothes.Dot(kLeather, {0, 2.25f}, 0.04f).Repeated({0.22f, 0}).Within();
    c.feet += Box({0.7f, 0.42f, 1}, 0.14f).Glossy(kBrass).At(0.42f, 0.21f, 0.14f);
    c.head += Torus(0.62f, 0.09f).Turned(90).Glossy(0xFFD98A).At(0, 0.04f, 0.74f);
    c.head += RoundBuckle(0xFFD98A, kSky, 0.28f).Turned(0, 90).At(0.92f, 0.08f, 0).Mirrored() +
              Cylinder(0.2f, 0.2f).Glossy(0xFFD98A).At(0, 1.06f, 0);
    // The hose belongs to the head and the tank to the chest. Nothing joins them but their
    // placement, so moving one means checking the other.
    c.head +=
        Tube({{0, 1.1f, 0}, {0, 1.36f, -0.35f}, {0, 0.9f, -1.05f}, {0, -0.3f, -1}}, 0.09f).Matte(kCoral);
    c.chest += Capsule({0, 2.1f, -0.92f}, {0, 2.6f, -0.92f}, 0.32f).Glossy(kCoral);
    return c;
}

Costume BigDumpling() {
    Costume c(0xFFF0DA, BodyBuild::Stout);
    // The profile stops at radius 0.14 instead of closing on the axis. The red ring added further
    // down at y 0.92 sits over that rim.
    const Model bun =
        Lathe(
            Spline(
                {{0, -0.72f}, {0.8f, -0.62f}, {1.05f, -0.2f}, {0.8f, 0.42f}, {0.28f, 0.78f}, {0.14f, 0.95f}}),
            kAuto, 16)
            .Scaled(1, 1, 0.85f);
    c.ReplaceHead(bun.Glossy(c.skin, 0.4f), c.skin);
    // Above(0.36f) counts from the oval's centre at 0.1, so only the arcs higher than 0.46 remain,
    // as folds running to the top of the bun.
    for (const float width : {0.2f, 0.58f})
        c.face.Oval(0xE0B890, {0, 0.1f}, {width, 0.85f}).Stroked(0.035f).Above(0.36f);
    c.face.Oval(0xFFA8A8, {0.66f, -0.22f}, {0.18f, 0.12f}).Mirrored().Front();
    c.features.eyeAt = {0.32f, 0.04f, 0.76f};
    c.features.eyeSize = 0.85f;
    c.features.gaze = Gaze::Sleepy;
    c.features.mouth = Mouth::Smile;
    c.strap = kRed;
    c.buckle = RoundBuckle(kGold, kRed);
    c.clothes.Oval(0xE0B890, {0.32f, 2.2f}, {0.3f, 0.2f}).Stroked(0.035f).Below(-0.04f).Mirrored().Front();
    c.clothes.Wedge(kRed, {0, 1.05f}, {1.9f, 0.8f}).Tilted(180).Inked();
    c.Cuffs(kIvory);
    // The order matters for the petals: the ball is first lifted off the origin, so the 35 degree
    // turn swings it outwards, then Around sets five of them in a circle, and the last At raises
    // the finished tuft.
    c.head +=
        Torus(0.17f, 0.07f).Matte(kRed).At(0, 0.92f, 0) +
        Ball({0.13f, 0.24f, 0.13f}, 8).At(0, 0.2f, 0).Turned(35).Around(5).Matte(c.skin).At(0, 0.92f, 0);
    const Model chopstick =
        Capsule({-0.6f, 0.98f, 0.05f}, {0.7f, 1.22f, 0.05f}, 0.03f, 0.05f).Matte(kLeather);
    c.finePieces.push_back({OutlineRemover::kChopsticks, Bone::Head, chopstick.Fanned(2, 0, -22)});
    c.hips +=
        Capsule({0, 1.35f, 0.92f}, {0, 0.85f, 0.98f}, 0.04f).Matte(kGold).Outlined(0.6f).Fanned(5, -36, 36);
    return c;
}

Costume SunnyPharaoh() {
    Costume c(kBronze);
    c.Human();
    c.features.eyes = Eyes::None;
    c.strap = kTeal;
    c.buckle = RoundBuckle(kGold, kRed);
    c.clothes.Oval(kGold, {0, 2.55f}, {0.72f, 0.62f}).Inked();
    c.clothes.Oval(kTeal, {0, 2.55f}, {0.58f, 0.46f}).Stroked(0.11f);
    c.Cuffs(kGold, 0.8f, 1.1f);
    c.Boots(kGold, 0.16f);
    c.hips += Skirt(0.95f, 0.85f).Matte(kIvory).Banded(kGold, 0.8f, 0.97f);
    c.hatPaint.Band(0x2F5FD9, 0.1f, 0.24f).Repeated({0, 0.28f});
    const Model cloth =
        Extrude(Symmetric(
                    {{0, 0.95f}, {0.62f, 0.85f}, {1.05f, 0.3f}, {1.3f, -0.5f}, {0.85f, -0.75f}, {0, -0.6f}}),
                0.7f, 0.2f)
            .At(0, 0, -0.42f);
    // The brackets give the cloth and the cap one colour and one striped layer. The sunglasses are
    // added outside them and keep their own colours.
    c.head += (cloth + Worn(Skullcap(0.58f))).Matte(kGold).Painted(kHatLayer) + Sunglasses(kCoral, kInk);
    c.head += Tube({{0, 0.52f, 0.64f}, {0, 0.7f, 0.8f}, {0, 0.92f, 0.7f}, {0, 0.98f, 0.86f}}, 0.06f, 0.1f)
                  .Glossy(kTeal);
    c.head += Capsule({0, -0.68f, 0.45f}, {0, -1, 0.66f}, 0.1f, 0.12f).Matte(0x2F5FD9);
    return c;
}

Costume Zorp() {
    Costume c(0xFF8AD0);
    c.features.eyeAt = {0.42f, 0, 0.56f};
    c.features.eyeSize = 0.88f;
    c.features.thirdEyeAt = Vec3(0, 0.16f, 0.68f);
    c.features.iris = kTeal;
    c.features.mouthHeight = -0.4f;
    c.features.mouthSize = 0.8f;
    c.strap = kViolet;
    c.buckle = RoundBuckle(kSteel, c.skin);
    c.Trousers(0xB8EB4A);
    c.Shirt(0xB8EB4A);
    c.clothes.Dot(kGold, {0, 2}, 0.17f).Front().Inked(0.02f);
    c.clothes.Oval(kViolet, {0, 2}, {0.33f, 0.08f}).Tilted(20).Stroked(0.04f).Front();
    c.Boots(kSteel, 0.6f);
    c.chest += Scarf(kSteel);

    c.head += Leaf(0.42f).At(0, 0.74f, 0).Fanned(3, -125, -85, kForward).Matte(kTeal).Mirrored();
    const Model saucer = Lathe({{0.5f, 0}, {1.25f, 0.2f}, {0.55f, 0.44f}}, 0.05f, 18).Glossy(kSteel) +
                         Dome(0.55f).Glossy(kSky).At(0, 0.42f, 0);
    // The lamps rest on the upper slope of the saucer, which falls from radius 0.55 at 0.44 to
    // radius 1.25 at 0.2. At radius 1.02 that slope is at about 0.28, the height used here.
    c.head += Worn(saucer + Ball(0.09f).Glowing(kGold).Outlined(0).At(0, 0.28f, 1.02f).Around(8), 12, 6);
    // As the aerial is added outside Worn, this pivot includes the saucer's tilt of 12 and 6
    // degrees. A point 1.3 up the axis lands at about (-0.13, 1.26, -0.27) after both. Change the
    // tilt and the pivot together.
    c.floppyPivot = {-0.13f, 1.26f, -0.27f};
    c.floppy = Capsule(kZero, {0, 0.3f, 0}, 0.03f).Matte(kSlate) + Ball(0.11f).Glowing(kGold).At(0, 0.38f, 0);
    return c;
}

Costume Chomps() {
    Costume c(0x5E94E0, BodyBuild::Stout);
    const Model hood =
        Lathe(Spline({{0, -0.78f}, {0.8f, -0.6f}, {0.98f, 0}, {0.78f, 0.7f}, {0.34f, 1.25f}, {0, 1.38f}}),
              kAuto, 16)
            .Scaled(1, 1, 0.9f);
    c.ReplaceHead(hood.Glossy(c.skin, 0.5f), c.skin);
    c.face.Oval(kIvory, {0, -0.15f}, {0.86f, 0.86f}).Front();
    c.face.Dot(kInk, {0.44f, 0.78f}, 0.085f).Mirrored().Front();
    // The mouth is built from back to front: red opening, then the peach face, then the teeth over
    // both. The face and teeth are clipped to the opening, so it has to come first.
    c.face.Patch(0xC92F4E, {0, -0.06f}, {1.42f, 1.1f}, 0.46f).Front().Inked();
    c.face.Oval(kPeach, {0, -0.06f}, {0.58f, 0.48f}).Within().Inked(0.02f);
    c.face.Wedge(kIvory, {0, 0.4f}, {0.24f, 0.22f}).Tilted(180).Repeated({0.24f, 0}).Within().Inked(0.02f);
    // Starts at x 0.12, half of the 0.24 step, so the lower teeth point into the gaps between the
    // upper ones.
    c.face.Wedge(kIvory, {0.12f, -0.53f}, {0.24f, 0.18f}).Repeated({0.24f, 0}).Within().Inked(0.02f);
    c.features.eyes = Eyes::Flat;
    c.features.eyeAt = {0.22f, 0.04f, 0};
    c.features.eyeSize = 0.78f;
    c.features.lid = kPeach;
    c.features.mouth = Mouth::Smile;
    c.features.mouthHeight = -0.26f;
    c.features.mouthSize = 0.65f;
    c.strap = kCoral;
    c.clothes.Oval(kIvory, {0, 1.8f}, {0.6f, 0.85f}).Front().Inked();
    const Model fin = Extrude({{-0.3f, 0}, {0.3f, 0}, {0.12f, 0.45f}, {-0.42f, 0.8f}, {-0.26f, 0.36f}}, 0.16f)
                          .Matte(c.skin);
    // Two separate turns fix their order: the first sets the flat fin edge-on to the front, the
    // second leans it back from there.
    c.head += fin.Scaled(1.3f).Turned(0, -90).Turned(-62).At(0, 0.4f, -0.62f) +
              fin.Turned(0, 0, -85).Turned(180).At(0.85f, -0.25f, 0).Mirrored();
    // The tail narrows from 0.34 to 0.13 and ends at z -1.3, where the fin is attached slightly
    // behind. Mirroring the fin along kUp gives it an upper and a lower lobe, and this happens
    // before the tilt so that both lean together.
    c.hips += Capsule({0, 1.05f, -0.5f}, {0, 0.7f, -1.3f}, 0.34f, 0.13f).Matte(c.skin) +
              fin.Turned(0, -90).Mirrored(kUp).Scaled(0.7f).Turned(-20).At(0, 0.68f, -1.36f);
    return c;
}

Costume GoldenChamp() {
    Costume c(0xFFC526, BodyBuild::Brute);
    c.metallic = true;
    c.features.iris = 0xE8861E;
    c.strap = kRed;
    // Only the round plate is stretched to 1.25; the star is added afterwards and keeps its
    // proportions. It stands 0.14 forward to clear the plate.
    c.buckle =
        RoundBuckle(0xFFE98A, 0xFFE98A, 0.36f).Scaled(1.25f, 1, 1) + StarBadge(kRed, 0.24f).At(0, 0, 0.14f);
    c.Cheeks(0xFFE98A);
    c.clothes.Oval(0xE8961E, {0.3f, 2.22f}, {0.3f, 0.2f}).Stroked(0.035f).Below(-0.04f).Mirrored().Front();
    c.Trousers(0xFFF3C4, 0.92f);
    c.Cuffs(0xFFF3C4);
    c.Boots(0xE8961E, 0.6f);
    c.fists += Ball({0.56f, 0.54f, 0.58f}, 14).Glossy(0xFFD23C).At(AlongArm(1.48f));
    const Model point =
        Spike(0.2f, 0.5f).Scaled(1, 1, 0.5f).Glossy(0xFFD23C) + Ball(0.08f).Glossy(kIvory).At(0, 0.52f, 0);
    // The points start at 0.24, a little under the rim at 0.28, so their bases are sunk into the
    // band. The turn of 10 degrees comes before the move and Around, so each of the six leans
    // outwards in its own direction.
    const Model crown = Cone(0.6f, 0.28f, 0.66f).Glossy(0xFFD23C) +
                        Dome({0.55f, 0.36f, 0.55f}).Matte(kRed).At(0, 0.25f, 0) +
                        point.Turned(10).At(0, 0.24f, 0.57f).Around(6);
    // The jewel is at height 0.14, where the band's radius is 0.63, so its z of 0.64 sets it right
    // on the surface.
    c.head +=
        Worn((crown + Ball({0.1f, 0.1f, 0.05f}).Glossy(kTeal).At(0, 0.14f, 0.64f)).At(0, 0.1f, 0), 10, -8);
    c.chest += Cape(kRed, kIvory).Scaled(1.12f, 1, 1.15f);
    return c;
}

}  // namespace

// The list holds the builder functions themselves, not finished costumes, so nothing is built
// until a caller invokes an entry. The builders are local to the unnamed namespace, so a new one
// can be reached from outside only once it is added here.
std::vector<Design> Heroes() {
    return {CaptainKettle, ThunderBean,  MidnightMoth,  SirClanks,  SheriffCactus, WindUpTin,
            ElPepino,      ShadowNoodle, BarnacleBeard, Frostbraid, WizardFizz,    DiscoComet,
            DeepDiver,     BigDumpling,  SunnyPharaoh,  Zorp,       Chomps,        GoldenChamp};
}

}  // namespace dustup::costumes
