// Fifteen trades.

#include "content/skins/costumes/accessories.h"
#include "content/skins/costumes/costumes.h"

namespace dustup::costumes {
namespace {

Costume Builder() {
    Costume c(kTan, BodyBuild::Stout);
    c.face.Oval(0xC98A62, {0, -0.52f}, {0.62f, 0.34f}).Front();
    c.Human(1.3f);
    c.Hair(kChestnut);
    c.Trousers(kDenim);
    c.Shirt(kIvory, Costume::kShortSleeves);
    c.Vest(kOrange);
    c.clothes.Band(0xF4FF8A, 1.82f, 1.96f).Within().Inked(0.02f);
    c.clothes.Patch(0xF4FF8A, {0.36f, 2.4f}, {0.14f, 0.88f}).Mirrored().Within().Inked(0.02f);
    c.Gloves(kStraw);
    c.Boots(kLeather);
    c.head +=
        Worn((Skullcap(0.66f) + Brim(0.88f) + Peak(0.45f) + Dome({0.15f, 0.74f, 0.76f}, 10)).Glossy(kGold));
    c.hips += Capsule({1.04f, 1.55f, 0.2f}, {1.02f, 0.95f, 0.25f}, 0.06f).Matte(kStraw) +
              Box({0.18f, 0.18f, 0.44f}).Glossy(kSteel).At(1.04f, 1.66f, 0.2f);
    return c;
}

Costume Gardener() {
    Costume c(kCocoa);
    c.Human();
    c.Hair(kSilver);
    c.features.mouth = Mouth::Smile;
    c.Trousers(0xC9A66B);
    c.Shirt(0xFFE9A8, Costume::kShortSleeves);
    c.clothes.Wedge(kLeaf, {0, 2.3f}, {1.5f, 2.7f}).Below(0).Front().Inked();
    c.clothes.Patch(0x86DE7A, {0, 1.92f}, {0.42f, 0.28f}, 0.08f).Front().Inked();
    c.Gloves(kPink);
    c.Boots(0x2C8A5A, 0.66f);
    const Model hat =
        Skullcap(0.62f) + Lathe({{0.6f, -0.02f}, {1.22f, -0.2f}, {1.25f, -0.12f}, {0.7f, 0.12f}}, 0.03f, 18);
    c.head += Worn(hat.Matte(0xB8E68A) + Headband().Matte(kPink).Scaled(1.04f).At(0, 0.1f, 0) +
                       Flower(kIvory, kGold, 0.42f).Turned(-5, 30).At(0.46f, 0.38f, 0.62f),
                   24);
    return c;
}

Costume Chef() {
    Costume c(kFair, BodyBuild::Stout);
    c.Human(1.4f);
    c.Hair(kRaven);
    c.features.mouth = Mouth::Smile;
    c.features.mouthHeight = -0.46f;
    c.strap = kRed;
    c.Trousers(kIvory);
    c.clothes.Patch(kCharcoal, {0, 1}, {0.15f, 0.15f}).Tilted(45).Repeated({0.21f, 0.21f}).Within();
    c.Shirt(kIvory, 0.85f);
    c.Buttons(kCharcoal, 0.22f);
    c.Boots(kCharcoal);
    c.chest += Scarf(kRed);
    c.head += Moustache(kRaven, 0.24f);
    c.head += Worn((Cone(0.7f, 0.6f, 0.66f) + Ball(0.42f, 10).At(0, 0.78f, 0.44f).Around(5) +
                    Ball(0.45f, 10).At(0, 0.95f, 0))
                       .Matte(kIvory));
    return c;
}

Costume SeaCaptain() {
    Costume c(kPeach, BodyBuild::Stout);
    c.Human(1.4f);
    c.Hair(kSilver);
    c.features.gaze = Gaze::Stern;
    c.features.mouth = Mouth::Smirk;
    c.features.mouthSize = 0.8f;
    c.strap = kInk;
    c.Trousers(kIvory);
    c.Shirt(kNavy);
    c.Collar(kIvory);
    c.Buttons(kGold, 0.26f);
    c.Cuffs(kGold, 0.84f, 0.96f);
    c.Boots(kCharcoal);
    c.Muzzle(Beard(kSilver), -0.45f);
    c.head += Worn(PeakedCap(kIvory, kNavy, kInk) + RoundBuckle(kGold, kNavy, 0.15f).At(0, 0.3f, 0.78f));
    c.upperArms += Box({0.44f, 0.12f, 0.4f}).Glossy(kGold).Turned(0, 0, -22).At(0.84f, 2.52f, 0);
    return c;
}

Costume Firefighter() {
    Costume c(kPeach, BodyBuild::Female);
    c.Human();
    c.Hair(kGinger);
    c.strap = kCharcoal;
    c.Trousers(0x4A55B0);
    c.Shirt(0xFFB62E);
    c.clothes.Band(0xF4F8FF, 1.8f, 1.95f, 0.8f).Inked();
    c.clothes.Band(kInk, 1.5f, 2.6f, 0.015f).Front();
    c.Cuffs(0xF4F8FF, 0.62f, 0.8f);
    c.Gloves(kRed);
    c.Boots(kGold, 0.6f);
    c.Boots(kCharcoal, 0.46f);
    const Model shield =
        Extrude(Symmetric({{0, -0.27f}, {0.24f, -0.15f}, {0.26f, 0.19f}, {0, 0.31f}}), 0.12f).Glossy(kGold) +
        Lathe({{0, -0.14f}, {0.1f, -0.1f}, {0.12f, 0}, {0, 0.21f}})
            .Scaled(1, 1, 0.4f)
            .Decal(0x35B2FF)
            .At(0, 0, 0.06f);
    const Model helmet =
        Skullcap(0.7f) + Brim(0.98f).Scaled(1, 1, 1.08f).At(0, 0, -0.15f) + Dome({0.11f, 0.82f, 0.82f}, 10);
    c.head += Plaits(kGinger, kGold) + Worn(helmet.Glossy(kRed) + shield.Turned(-10).At(0, 0.38f, 0.76f), 17);
    return c;
}

Costume Painter() {
    Costume c(kFair);
    c.Human();
    c.Hair(kChestnut);
    c.features.gaze = Gaze::Sleepy;
    c.features.mouth = Mouth::Smirk;
    c.face.Oval(kTeal, {-0.55f, -0.2f}, {0.13f, 0.07f}).Tilted(30).Front();
    c.Trousers(kCharcoal);
    c.Shirt(0xDCEBFF);
    c.clothes.Dot(kCoral, {0.3f, 2}, 0.11f).Repeated({0.9f, 0.7f}).Tilted(20).Within();
    c.clothes.Dot(kGold, {-0.35f, 1.85f}, 0.13f).Repeated({1.1f, 0.6f}).Tilted(-25).Within();
    c.clothes.Dot(kTeal, {-0.1f, 2.15f}, 0.08f).Repeated({0.75f, 0.5f}).Tilted(50).Within();
    c.Boots(kLeather);
    c.chest += Ball({0.22f, 0.14f, 0.08f}).Matte(kViolet).At(0.2f, 2.4f, 0.55f).Mirrored();
    c.head += Spike(0.12f, 0.28f).Turned(160).At(0, -0.58f, 0.52f).Matte(kChestnut);
    c.head += Worn((Ball({0.98f, 0.3f, 0.9f}, 16).At(0.12f, 0.26f, 0) +
                    Capsule({0.12f, 0.5f, 0}, {0.16f, 0.7f, 0}, 0.05f))
                       .Matte(0xD92F5E),
                   12, -14);
    c.head += Capsule({-0.9f, -0.05f, -0.4f}, {-0.88f, 0.25f, 0.35f}, 0.045f).Matte(kStraw) +
              Spike(0.1f, 0.3f).Turned(68).At(-0.88f, 0.25f, 0.35f).Glossy(kTeal);
    return c;
}

Costume PoliceOfficer() {
    Costume c(kBronze);
    c.Human();
    c.Hair(kRaven);
    c.features.eyes = Eyes::None;
    c.features.mouth = Mouth::Smirk;
    c.features.mouthHeight = -0.42f;
    c.strap = kInk;
    c.buckle = SquareBuckle(kSteel);
    c.Trousers(kNavy);
    c.Shirt(0x6FA8FF, Costume::kShortSleeves);
    c.clothes.Patch(kNavy, {0, 2.15f}, {0.15f, 0.7f}, 0.07f).Front().Inked();
    c.clothes.Star(kGold, {-0.36f, 2.08f}, 0.19f).Front().Inked(0.02f);
    c.Gloves(kIvory);
    c.Boots(kInk);
    c.head += Sunglasses(kGold, kNavy);
    c.head += Worn(PeakedCap(0x4A55B0, kIvory, kInk) + StarBadge(kGold, 0.21f).At(0, 0.36f, 0.84f));
    c.head += Worn(Cylinder(0.24f, 0.1f).Glossy(kSteel).At(0, 0.62f, 0) +
                   Dome({0.19f, 0.32f, 0.19f}).Glowing(0x35B2FF, 0.6f).At(0, 0.66f, 0));
    return c;
}

Costume Doctor() {
    Costume c(0xFFC9A0, BodyBuild::Stout);
    c.Human();
    c.features.gaze = Gaze::Sleepy;
    c.features.mouth = Mouth::Smirk;
    c.Trousers(kDenim);
    c.Shirt(kIvory);
    c.clothes.Band(kIvory, 1, 1.5f, 1.1f).Inked();
    c.Collar(kDenim);
    c.clothes.Band(kInk, 1, 2.1f, 0.014f).Front();
    c.clothes.Patch(0x7FE0F0, {-0.45f, 1.92f}, {0.24f, 0.18f}, 0.04f).Front().Inked();
    c.Gloves(0xB592FF);
    c.Boots(kIvory, 0.36f);
    c.head += Curls(0xE2DCF8, 0.27f,
                    {{0.76f, 0.24f, -0.1f},
                     {0.7f, 0.05f, -0.38f},
                     {0.5f, 0.16f, -0.58f},
                     {0.2f, 0.06f, -0.68f},
                     {0.19f, 0.73f, 0},
                     {0.45f, 0.6f, -0.15f}});
    c.head += Worn(Headband(0.13f).Matte(kNavy) +
                   RoundBuckle(kSteel, 0xFFFFFF, 0.25f).Turned(-6).At(0, 0.26f, 0.7f));
    c.chest +=
        Tube({{0.4f, 2.55f, 0.25f}, {0.34f, 2.32f, 0.56f}, {0.17f, 2.1f, 0.71f}, {0, 2.05f, 0.75f}}, 0.045f)
            .Matte(kNavy)
            .Outlined(0.4f)
            .Mirrored();
    c.chest += Cylinder(0.12f, 0.08f).Glossy(kSteel).Turned(70).At(0, 1.93f, 0.8f);
    return c;
}

Costume Pilot() {
    Costume c(kTan, BodyBuild::Female);
    c.Human();
    c.features.iris = kLeaf;
    c.features.mouth = Mouth::Smirk;
    c.strap = kCharcoal;
    c.face.Band(kLeather, -0.4f, 1).Back();
    c.Trousers(0xE8D2A0);
    c.Shirt(0xB8683E);
    c.clothes.Band(kGold, 1.5f, 2.6f, 0.025f).Front();
    c.clothes.Star(kGold, {0.32f, 2.02f}, 0.13f).Front();
    c.Cuffs(kBoneWhite);
    c.Gloves(kLeather);
    c.Boots(kLeather, 0.7f);
    c.head +=
        Worn(Skullcap(0.52f).Matte(kLeather) + Headband(0.14f).Scaled(1.08f).Matte(kCharcoal).At(0, 0.1f, 0) +
             Goggles(kGold, kSky).Turned(-22).At(0, 0.27f, 0.68f));
    c.head += Ball({0.15f, 0.44f, 0.28f}, 10).Matte(kLeather).At(0.82f, -0.04f, -0.02f).Mirrored() +
              Ponytail(kBlond);
    c.chest +=
        Scarf(kIvory) +
        Tube({{0.3f, 0, -0.4f}, {0.7f, 0.3f, -0.6f}, {1.05f, 0.1f, -0.8f}, {1.5f, 0.4f, -0.9f}}, 0.13f, 0.17f)
            .Matte(kIvory)
            .At(0, 2.45f, 0);
    return c;
}

Costume Farmer() {
    Costume c(kPeach);
    c.Human(1.3f);
    c.Hair(kGinger);
    c.face.Dot(0xD9824A, {0.52f, -0.2f}, 0.022f).Mirrored().Front();
    c.Shirt(kRed, 0.8f);
    c.clothes.Band(0xFF9A8A, 1.9f, 1.98f).Repeated({0, 0.24f}).Within();
    c.clothes.Patch(0xA82440, {0.12f, 2}, {0.07f, 3}).Repeated({0.24f, 0}).Within();
    c.Dungarees(kDenim);
    c.Boots(kLeather);
    const Model fringe = Spike(0.14f, 0.32f).Scaled(1, 1, 0.4f).Turned(90).At(0, 0, 1.06f).Around(14);
    c.head += Worn((Cone(0.72f, 0.62f, 0.52f) + Brim(1.16f) + fringe).Matte(kStraw) +
                       Headband(0.2f).Scaled(0.97f, 1, 1.04f).Matte(kRed),
                   20);
    c.head += Capsule({-0.18f, -0.4f, 0.66f}, {-0.7f, -0.3f, 0.95f}, 0.022f).Decal(kStraw) +
              Ball({0.16f, 0.06f, 0.06f}).Matte(kGold).Outlined(0.5f).At(-0.8f, -0.28f, 1);
    return c;
}

Costume Miner() {
    Costume c(kFair);
    c.Human(1.3f);
    c.Hair(kRaven);
    c.face.Oval(0x9A8496, {0.56f, -0.18f}, {0.2f, 0.1f}).Tilted(25).Front();
    c.face.Oval(0x9A8496, {-0.6f, -0.05f}, {0.12f, 0.16f}).Front();
    c.Shirt(0xB8BCD9, Costume::kShortSleeves);
    c.Dungarees(0x5E5480);
    c.Gloves(kOrange);
    c.Boots(kInk, 0.56f);
    c.Muzzle(Beard(kRaven, 0.34f), -0.42f);
    c.features.mouthSize = 0.85f;
    const Model lamp = Cone(0.17f, 0.26f, 0.27f).Glossy(kSteel) +
                       Dome({0.22f, 0.1f, 0.22f}).Glowing(0xFFF27A).Outlined(0).At(0, 0.25f, 0);
    c.head += Worn((Skullcap(0.62f) + Brim(0.92f)).Glossy(kTeal) + lamp.Turned(88).At(0, 0.33f, 0.56f));
    const Model pick = Capsule({0, -0.6f, 0}, {0, 1, 0}, 0.065f).Matte(kLeather) +
                       Horns({{0, 1, 0}, {0.35f, 0.95f, 0}, {0.66f, 0.74f, 0}}, 0.13f, kSteel);
    c.chest += pick.Turned(0, 0, -48).At(0.62f, 2.4f, -0.74f);
    return c;
}

Costume Postman() {
    Costume c(kCocoa);
    c.Human();
    c.Hair(kRaven);
    c.strap = kNavy;
    c.Trousers(kNavy, 0.9f);
    c.Shirt(kGold, Costume::kShortSleeves);
    c.Collar(kIvory);
    c.clothes.Line(kLeather, {0.5f, 2.55f}, {-0.75f, 1.55f}, 0.16f).Inked();
    c.Boots(kIvory, 0.6f);
    c.Boots(kInk, 0.34f);
    const Model flap = Capsule({0, -0.04f, 0.03f}, {0.18f, 0.11f, 0.03f}, 0.018f).Decal(kNavy).Mirrored();
    const Model letter = Box({0.42f, 0.28f, 0.05f}).Matte(kIvory).Outlined(0.6f) + flap;
    c.head += Worn(Cone(0.76f, 0.5f, 0.68f).Scaled(1, 1, 0.92f).Matte(kDenim).Banded(kGold, 0.06f, 0.15f) +
                   Peak().Glossy(kNavy) + letter.At(0, 0.32f, 0.69f));
    const Model satchel = Box({0.78f, 0.6f, 0.3f}, 0.1f).Matte(0xC97A45).Banded(kLeather, 0, 1) +
                          letter.Turned(0, 0, 20).At(-0.12f, 0.36f, 0) +
                          letter.Turned(0, 0, -30).At(0.18f, 0.36f, -0.06f);
    c.hips += satchel.Turned(0, -55).At(-0.82f, 1.25f, 0.5f);
    return c;
}

Costume Scientist() {
    Costume c(kFair);
    c.Human();
    c.features.eyeSize = 1.1f;
    c.features.eyeAt = {0.3f, 0.1f, 0.68f};
    c.features.white = 0xD9FFD0;
    c.features.mouth = Mouth::Teeth;
    c.strap = kCharcoal;
    c.buckle = RoundBuckle(kSteel, 0x7CFF5A);
    c.Trousers(kViolet);
    c.Shirt(0xE6FFF8);
    c.clothes.Band(0xE6FFF8, 0.9f, 1.5f, 1.1f).Inked();
    c.Buttons(kTeal, 0.3f);
    c.clothes.Oval(0x7CFF5A, {-0.05f, 1.95f}, {0.13f, 0.17f}).Front();
    c.Cuffs(kCharcoal, 0.7f, 1.1f);
    c.Gloves(kCharcoal);
    c.Boots(kCharcoal);
    c.face.Band(kCharcoal, 0.03f, 0.18f).Inked();
    c.head +=
        Torus(0.31f, 0.06f).Scaled(1, 1, 1.1f).Turned(85, 22).Glossy(kTeal).At(0.31f, 0.1f, 0.7f).Mirrored();
    c.Hair(kOrange);
    c.head += Curls(kOrange, 0.36f, {{0.92f, 0.42f, -0.15f}, {1.12f, 0.1f, -0.2f}, {0.62f, 0.3f, -0.62f}});
    const Model flask = Lathe({{0, 0}, {0.3f, 0}, {0.09f, 0.42f}, {0.09f, 0.6f}, {0, 0.6f}})
                            .Glossy(0xDDF6FF)
                            .Banded(0x7CFF5A, 0, 0.24f);
    c.head += flask.At(0, 0.72f, 0) +
              Ball(0.09f).Glowing(0x7CFF5A, 0.6f).AtEach({{0.08f, 1.45f, 0}, {-0.08f, 1.62f, 0}});
    return c;
}

Costume Mechanic() {
    Costume c(kBronze, BodyBuild::Female);
    c.Human();
    c.Hair(kRaven);
    c.face.Line(kCharcoal, {0.5f, -0.16f}, {0.68f, -0.1f}, 0.07f).Front();
    c.buckle = SquareBuckle(kSteel);
    c.Shirt(kIvory, Costume::kShortSleeves);
    c.Dungarees(kTeal);
    c.clothes.Oval(kCharcoal, {0.42f, 0.95f}, {0.13f, 0.09f}).Tilted(30);
    c.clothes.Oval(kCharcoal, {-0.14f, 1.82f}, {0.1f, 0.07f}).Front();
    c.Gloves(kGold);
    c.Boots(kCharcoal);
    c.hatPaint.Dot(kIvory, {0, 0.1f}, 0.06f).Repeated({0.25f, 0.25f}).Tilted(45);
    const Model knot = Leaf(0.5f).Turned(0, 0, -25).Fanned(2, 0, -55, kForward) + Ball(0.13f);
    c.head += Worn(
        Skullcap(0.56f).Matte(kViolet).Painted(kHatLayer) + knot.Matte(kViolet).At(0.55f, 0.36f, 0.25f), 20);
    c.head += Ponytail(kRaven).At(0, -0.15f, 0.05f);
    const Model spanner = Extrude(Symmetric({{0, -0.75f},
                                             {0.08f, -0.72f},
                                             {0.08f, -0.05f},
                                             {0.22f, 0.1f},
                                             {0.17f, 0.36f},
                                             {0.09f, 0.36f},
                                             {0.08f, 0.15f},
                                             {0, 0.12f}}),
                                  0.1f);
    c.hips += spanner.Glossy(kSteel).Turned(0, 60, -10).At(0.76f, 1.62f, 0.36f);
    return c;
}

Costume Astronaut() {
    Costume c(0xF4F6FF, BodyBuild::Stout);
    c.ReplaceHead(Ball({0.98f, 0.92f, 0.92f}, 18).Glossy(c.skin).At(0, 0.06f, 0), c.skin);
    c.face.Patch(kOrange, {0, -0.02f}, {1.6f, 1.26f}, 0.58f).Front().Inked();
    c.face.Patch(kNavy, {0, -0.02f}, {1.42f, 1.08f}, 0.5f).Front().Inked();
    c.face.Oval(kTan, {0, -0.1f}, {0.62f, 0.56f}).Within();
    c.features.eyes = Eyes::Flat;
    c.features.eyeAt.y = 0.05f;
    c.features.eyeSize = 0.85f;
    c.features.lid = kTan;
    c.features.mouthSize = 0.75f;
    c.features.mouthHeight = -0.3f;
    c.strap = kSlate;
    c.buckle = RoundBuckle(kSteel, kCoral);
    c.Cuffs(kOrange, 0.5f, 0.66f);
    c.clothes.Band(kOrange, 0.7f, 0.84f, 1).Inked();
    c.Gloves(kSlate);
    c.Boots(kSlate);
    c.head += Cylinder(0.24f, 0.2f).Glossy(kOrange).Turned(0, 0, 90).At(0.98f, 0, 0).Mirrored();
    c.head += Capsule({1.02f, 0.1f, 0}, {1.08f, 0.95f, 0}, 0.03f).Matte(kSlate) +
              Ball(0.1f).Glowing(kCoral).At(1.08f, 1, 0);
    c.chest += Box({0.66f, 0.36f, 0.2f}).Matte(kSteel).At(0, 1.98f, 0.72f) +
               Ball(0.065f).Glowing(kTeal).Outlined(0).Row(3, {0.19f, 0, 0}).At(0, 1.98f, 0.82f);
    c.chest += Capsule({0.3f, 2, -0.88f}, {0.3f, 2.5f, -0.84f}, 0.27f).Glossy(kOrange).Mirrored();
    return c;
}

}  // namespace

std::vector<Design> People() {
    return {Builder, Gardener, Chef,  SeaCaptain, Firefighter, Painter,  PoliceOfficer, Doctor,
            Pilot,   Farmer,   Miner, Postman,    Scientist,   Mechanic, Astronaut};
}

}  // namespace dustup::costumes
