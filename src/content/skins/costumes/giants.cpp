// Nine monsters on the broadest body.

#include "content/skins/costumes/accessories.h"
#include "content/skins/costumes/costumes.h"

namespace dustup::costumes {
namespace {

// Sets the defaults for the kind. The designs call this first and then overwrite what differs,
// such as the open eye of the Cyclops.
Costume Giant(Pigment skin) {
    Costume c(skin, BodyBuild::Brute);
    c.strap = 0x5A3040;
    c.features.mouth = Mouth::Teeth;
    c.features.gaze = Gaze::Stern;
    return c;
}

// The rounding grows with the size, so boulders keep their shape. A radius of 0.46 gives about
// 0.76 by 0.71 by 0.78, with edges rounded by 0.21.
Model Boulder(float radius) { return Box(Vec3(1.65f, 1.55f, 1.7f) * radius, radius * 0.45f); }

Model Toadstool(float radius) {
    // The spots are set out on a round ball and then flattened by 0.68, the same factor as the cap
    // below. The two must change together, or the spots float above the cap or sink into it.
    const Model spot = Ball(Vec3(0.2f, 0.08f, 0.2f) * radius, 6)
                           .Decal(kIvory)
                           .At(0, radius * 0.98f, 0)
                           .Turned(48)
                           .Around(5)
                           .Scaled(1, 0.68f, 1);
    const Model cap = Dome(Vec3(1, 0.68f, 1) * radius).Glossy(kRed) + spot;
    // The stem runs from 0.3 of the radius below the origin to 0.9 above it. Its foot thus sinks
    // into whatever it grows on, and its top ends inside the cap, which starts at 0.8.
    return Cylinder(radius * 0.33f, radius * 1.2f, 0, 8).Matte(kBoneWhite).At(0, radius * 0.3f, 0) +
           cap.At(0, radius * 0.8f, 0);
}

Costume Ogre() {
    Costume c = Giant(0xAE6BF7);
    c.Belly(0xE3B8FF);
    c.Trousers(0xFF9F3C, 0.85f);
    c.Cuffs(kGold, 0.85f, 1.08f);
    // Matte applies to the Crest alone, as Brows and Tusks bring their own colours.
    c.head += Brows(0x4A2490, 0.14f) + Tusks(0.32f) + Crest(4, 0.42f).Matte(0xFF6FAE);
    c.head += Horns({{0.54f, 0.36f, 0}, {1, 0.52f, 0.02f}, {1.19f, 0.9f, 0.06f}, {1, 1.3f, 0.1f}}, 0.25f);
    return c;
}

Costume Cyclops() {
    Costume c = Giant(0xFF9E6B);
    // Zero for x puts the eye on the middle line, and the larger size below lets it fill the space
    // of two.
    c.features.eyeAt = {0, 0.16f, 0.6f};
    c.features.eyeSize = 1.55f;
    c.features.iris = kTeal;
    c.features.gaze = Gaze::Open;
    c.features.mouth = Mouth::Grin;
    c.features.mouthHeight = -0.42f;
    c.Trousers(kGold, 0.85f);
    c.clothes.Dot(kLeather, {0, 1.1f}, 0.08f).Repeated({0.3f, 0.3f}).Tilted(30).Within();
    c.clothes.Patch(kGold, {0, 2.05f}, {0.62f, 2}).Tilted(38).Above(-0.5f).Inked();
    // These dots come after the strap across the chest, as the first set comes after the trousers;
    // paint laid later would cover them.
    c.clothes.Dot(kLeather, {0, 2}, 0.08f).Repeated({0.3f, 0.3f}).Tilted(10).Within();
    c.Cuffs(kLeather);
    c.head += Tube({{0, 0.6f, 0.1f}, {0, 1, 0.12f}, {0, 1.32f, -0.08f}}, 0.24f, 0.04f).Glossy(kBoneWhite);
    // A single brow that crosses the face from side to side, so it is not mirrored.
    c.head += Tube({{-0.42f, 0.54f, 0.5f}, {0, 0.63f, 0.58f}, {0.42f, 0.54f, 0.5f}}, 0.09f).Matte(kChestnut);
    c.head += PointedEars(c.skin, kCoral, 0.42f, 82);
    return c;
}

Costume Yeti() {
    Costume c = Giant(0xF4F6FF);
    c.strap = kDenim;
    c.features.lid = 0x6FC3FF;
    c.features.mouth = Mouth::Fangs;
    c.face.Patch(0x6FC3FF, {0, -0.08f}, {1.3f, 1.04f}, 0.46f).Front().Inked();
    c.Belly(0xC4E6FF);
    c.Gloves(0x6FC3FF);
    c.Boots(0x6FC3FF, 0.3f);
    // The fan turns about the forward axis and goes 22 degrees past horizontal on both sides,
    // framing the face with fur.
    c.head += Spike(0.25f, 0.44f).At(0, 0.68f, 0.05f).Fanned(9, -112, 112, kForward).Matte(c.skin) +
              Crest(3, 0.4f, 0.25f).Matte(c.skin);
    c.head += Horns({{0.6f, 0.42f, 0.25f}, {0.95f, 0.5f, 0.3f}, {1.1f, 0.2f, 0.42f}, {0.95f, -0.02f, 0.55f}},
                    0.18f, kSlate);
    // The step is the difference of two points on the arm, which leaves only a direction and a
    // length of 0.27. Passing one point alone would add the shoulder's own position to each step.
    c.upperArms += Spike(0.2f, 0.42f)
                       .Turned(0, 0, -62)
                       .Repeated(3, AlongArm(0.27f) - AlongArm(0))
                       .At(0.74f, 2.5f, 0)
                       .Matte(c.skin);
    return c;
}

Costume BogTroll() {
    Costume c = Giant(0x86B84A);
    c.features.gaze = Gaze::Sleepy;
    c.features.white = 0xFFF6B8;
    c.features.mouth = Mouth::Smirk;
    c.features.mouthHeight = -0.5f;
    c.Belly(0xC6DE82);
    c.Trousers(kLeather, 0.85f);
    c.clothes.Oval(0x3C8A4A, {0.6f, 2.62f}, {0.6f, 0.32f}).Mirrored().Inked();
    c.face.Oval(0x3C8A4A, {0, 0.8f}, {0.8f, 0.36f}).Inked();
    c.head += Ball({0.22f, 0.24f, 0.26f}).Glossy(0xB0C24E, 0.4f).At(0, -0.18f, 0.8f) +
              Tusks(0.24f).At(0, -0.06f, -0.04f);
    // A lean of 98 lets the ears droop 8 degrees below horizontal.
    c.head += PointedEars(c.skin, 0xD9A070, 0.72f, 98);
    // Each toadstool is turned about its foot first and moved afterwards, so the tilt does not
    // shift the place where it grows.
    c.head += Toadstool(0.5f).Turned(0, 0, 14).At(-0.15f, 0.66f, 0) +
              Toadstool(0.27f).Turned(0, 0, -35).At(0.44f, 0.58f, 0.1f);
    c.chest += Toadstool(0.22f).Turned(-20, 0, 30).At(-0.75f, 2.5f, -0.3f);
    return c;
}

Costume RockGolem() {
    Costume c = Giant(0x9A9EC4);
    c.ReplaceHead(Box({1.72f, 1.5f, 1.55f}, 0.3f).Tapered(0.88f), c.skin);
    c.features.eyes = Eyes::Flat;
    c.features.eyeAt = {0.34f, 0.06f, 0};
    c.features.white = kNavy;
    c.features.pupil = 0x7CF5FF;
    c.buckle = RoundBuckle(kSlate, 0x7CF5FF);
    // Stroked draws only the edges of the stones. The trousers are painted later and cover the
    // lower ones.
    c.clothes.Patch(kSlate, {0, 2.1f}, {0.62f, 0.5f}, 0.14f)
        .Repeated({0.7f, 0.58f})
        .Tilted(17)
        .Stroked(0.04f);
    c.Trousers(0x6E74A8, 0.8f);
    const Model crystal = Lathe({{0.13f, 0}, {0.19f, 0.42f}, {0, 0.68f}}, 0.02f, 6).Glowing(0x7CF5FF, 0.4f);
    c.head += Box({1.4f, 0.22f, 0.3f}).Matte(kSlate).At(0, 0.4f, 0.68f) +
              crystal.Fanned(3, -38, 30, kForward).At(0.1f, 0.58f, 0);
    c.upperArms += Boulder(0.46f).Turned(10, 15, -25).At(1, 2.42f, 0).Matte(0xB4B8DA) +
                   crystal.Scaled(0.7f).Turned(0, 0, -35).At(1.15f, 2.62f, 0);
    // Turned by the droop of the arm, the boulder lines up with it before it is moved out to the
    // fist.
    c.fists += Boulder(0.62f).Turned(0, 0, -kArmDroop).At(AlongArm(1.5f)).Matte(0xB4B8DA);
    return c;
}

Costume Minotaur() {
    Costume c = Giant(0xA85E3C);
    // Only the height changes, which makes room for the muzzle and keeps the default spacing of
    // the eyes.
    c.features.eyeAt.y = 0.18f;
    c.Belly(0xDDA070);
    c.Trousers(kRed, 0.85f);
    c.Boots(kCharcoal, 0.3f);
    c.Cuffs(kSteel, 0.8f, 1.08f);
    c.Muzzle(Ball({0.56f, 0.36f, 0.4f}).Matte(0xF5BE9A).At(0, -0.36f, 0.56f), -0.46f);
    c.features.mouthSize = 0.8f;
    // The nostrils lie on the muzzle's surface: at 0.2 sideways and 0.16 above its centre, the
    // ball reaches forward to 0.89. Reshaping the muzzle means placing them again.
    c.head += Ball({0.07f, 0.06f, 0.04f}, 6).Decal(kInk).At(0.2f, -0.2f, 0.89f).Mirrored();
    // The muzzle ends at 0.96, so the ring hangs just in front of it.
    c.head += Torus(0.15f, 0.035f).Turned(70).Glossy(kGold).Outlined(0.5f).At(0, -0.29f, 0.99f);
    c.head += Horns({{0.55f, 0.42f, 0}, {1.1f, 0.4f, 0.05f}, {1.48f, 0.6f, 0.25f}, {1.5f, 1, 0.42f}}, 0.22f,
                    kIvory);
    // A Leaf serves as an ear. Turned by 108 degrees it points outwards and 18 degrees down.
    c.head += Leaf(0.5f).Turned(0, 0, -108).At(0.76f, 0.08f, 0.05f).Matte(c.skin).Mirrored();
    c.head += Curls(kRaven, 0.21f, {{0.15f, 0.72f, 0.25f}, {0.17f, 0.78f, -0.05f}});
    c.hips += Tube({{0, 1.2f, -0.6f}, {0, 0.95f, -0.95f}, {0, 0.6f, -1.05f}}, 0.06f).Matte(c.skin) +
              Ball({0.14f, 0.22f, 0.14f}).Matte(kRaven).At(0, 0.48f, -1.05f);
    return c;
}

Costume LavaBrute() {
    Costume c = Giant(0x54405E);
    c.strap = kRed;
    c.buckle = RoundBuckle(kCharcoal, kGold);
    c.features.white = 0xFFE45C;
    c.features.mouth = Mouth::Jagged;
    c.features.mouthSize = 0.9f;
    c.clothes.Patch(0xFF7A1E, {0.3f, 2.2f}, {0.74f, 0.62f}, 0.16f)
        .Repeated({0.74f, 0.62f})
        .Tilted(28)
        .Stroked(0.07f);
    c.clothes.Oval(0xFFD23C, {0, 2.05f}, {0.26f, 0.26f}).Front().Inked();
    c.Gloves(0xFF7A1E);
    c.face.Line(0xFF7A1E, {0.62f, 0.5f}, {0.72f, -0.3f}, 0.06f).Mirrored();
    // The root is at the origin, so each copy can be scaled and turned before it is set in place
    // without leaving its spot.
    const Model flame =
        Tube({{0, 0, 0}, {0.06f, 0.3f, 0}, {-0.05f, 0.56f, 0}, {0.04f, 0.8f, 0}}, 0.25f, 0.03f)
            .Glowing(kOrange)
            .Graded(0xFFE45C, 0xFF4A2E);
    // The profile climbs outside to 0.86 and comes back down inside to 0.7, which makes a hollow
    // rim. The flames start at 0.78, so their roots stay hidden in it.
    c.head += Lathe({{0.62f, 0.45f}, {0.46f, 0.86f}, {0.36f, 0.86f}, {0.3f, 0.7f}})
                  .Matte(c.skin)
                  .Banded(0xFF7A1E, 0.72f, 1);
    // Mirrored belongs to the small flame only; the large one already stands in the middle.
    c.head += flame.At(0, 0.78f, 0) + flame.Scaled(0.65f).Turned(0, 0, -28).At(0.2f, 0.78f, 0).Mirrored();
    c.upperArms += flame.Scaled(0.8f).Turned(0, 0, -35).At(1, 2.4f, 0);
    return c;
}

Costume Dragon() {
    Costume c = Giant(0xF04A4A);
    c.features.eyeAt.y = 0.22f;
    c.features.iris = kGold;
    c.Belly(0xFFDF8A);
    c.clothes.Band(0xE8A54A, 1.8f, 1.84f).Repeated({0, 0.17f}).Within();
    c.Muzzle(Box({1.02f, 0.56f, 0.9f}, 0.26f).Matte(c.skin).At(0, -0.32f, 0.66f), -0.36f);
    c.features.mouth = Mouth::Jagged;
    c.features.mouthSize = 0.85f;
    // The snout's top is at -0.04, so nostrils centred at -0.05 are half sunk into its upper face.
    c.head += (Ball(0.11f).Matte(c.skin) + Ball(0.055f).Decal(kInk).At(0, 0.02f, 0.08f))
                  .At(0.23f, -0.05f, 0.96f)
                  .Mirrored();
    c.head += Horns({{0.42f, 0.55f, -0.1f}, {0.6f, 0.92f, -0.3f}, {0.62f, 1.15f, -0.65f}}, 0.17f) +
              Crest(4, 0.36f).Matte(kGold);
    // The shift inside the call is in the wing's own space, so it is turned and mirrored along
    // with the wing.
    c.chest += Wings(BatWing(1.6f, kGold, c.skin).At(0.25f, 0.1f, -0.1f));
    c.hips +=
        Tube({{0, 1.1f, -0.4f}, {0, 0.7f, -1}, {0.2f, 0.55f, -1.55f}, {0.4f, 0.8f, -1.85f}}, 0.32f, 0.06f)
            .Matte(c.skin);
    return c;
}

Costume Kraken() {
    Costume c = Giant(0x2FBFC4);
    c.ReplaceHead(
        Ball({0.88f, 1.02f, 0.82f}, 16).Tapered(1.14f).Turned(-10).At(0, 0.24f, -0.06f).Glossy(c.skin, 0.6f),
        0xF06FB0);
    c.features.eyeAt = {0.36f, 0.06f, 0.68f};
    c.features.eyeSize = 1.1f;
    c.features.white = 0xFFF6B8;
    c.features.mouth = Mouth::None;
    c.face.Dot(0xFFB3D9, {0.2f, 0.72f}, 0.1f).Repeated({0.46f, 0.36f}).Tilted(25).Above(-0.2f);
    c.Trousers(kNavy, 0.7f);
    c.Vest(kIvory);
    c.clothes.Band(kNavy, 1.75f, 1.87f).Repeated({0, 0.24f}).Within();
    c.buckle = RoundBuckle(kGold, kIvory);
    // Nothing reads this variable, so its effect lies in its lifetime. Keep it named and ahead of
    // the tentacles; an unnamed one would be gone at the end of its own line.
    const Detail coarse(0.75f);
    const Model tentacle =
        Tube({{0, -0.3f, 0.55f}, {0, -0.62f, 0.84f}, {0, -0.74f, 1.12f}, {0, -0.5f, 1.28f}}, 0.2f, 0.06f)
            .Matte(0xF06FB0);
    // The tentacle is modelled in front of the face. Six copies spread over 210 degrees cover the
    // mouth and cheeks and leave the back bare.
    c.head += tentacle.Fanned(6, -105, 105);
    return c;
}

}  // namespace

// The order is that of the ids, so an entry moved here changes the look of existing skins.
std::vector<Design> Giants() {
    return {Ogre, Cyclops, Yeti, BogTroll, RockGolem, Minotaur, LavaBrute, Dragon, Kraken};
}

}  // namespace dustup::costumes
