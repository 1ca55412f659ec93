// One colour all over, and something on top. They share one body, so only the head may differ.

#include "content/skins/costumes/accessories.h"
#include "content/skins/costumes/costumes.h"

namespace dustup::costumes {
namespace {

Costume Solid(Pigment color, Pigment strap) {
    Costume c(color);
    c.strap = strap;
    c.features.eyeSize = 1.22f;
    c.features.eyeAt = {0.32f, 0.1f, 0.62f};
    c.Cheeks(color.Towards(0xFFB3D0, 0.6f));
    return c;
}

Costume Cherry() {
    Costume c = Solid(0xFF5C7A, 0x4A55B0);
    c.head += (Ball({0.24f, 0.24f, 0.16f}, 12).Matte(c.skin) +
               Ball({0.13f, 0.13f, 0.07f}, 10).Decal(0xFFB3C4).At(0, 0.02f, 0.12f))
                  .At(0.6f, 0.64f, -0.03f)
                  .Mirrored();
    return c;
}

Costume Mango() {
    Costume c = Solid(0xFFC22E, kViolet);
    c.features.mouth = Mouth::Smile;
    c.head += Capsule({0, 0.2f, 0}, {0, 0.55f, 0}, 0.07f, 0.14f)
                  .Fanned(3, -36, 36, kForward)
                  .Matte(kOrange)
                  .At(0, 0.55f, 0.05f);
    return c;
}

Costume Lime() {
    Costume c = Solid(0x4FD154, kLeather);
    c.head += Capsule({0, 0.7f, 0}, {0, 1.02f, 0}, 0.06f).Matte(0x2C9A52);
    c.head += Leaf(0.62f).Matte(0xA5EB5A).Turned(-25, 0, -62).At(0, 1, 0).Mirrored();
    return c;
}

Costume Blueberry() {
    Costume c = Solid(0x35B2FF, kCoral);
    c.head +=
        Tube({{0, 0.66f, 0}, {0.04f, 0.98f, 0}, {-0.16f, 1.18f, 0}, {-0.35f, 1.06f, 0}, {-0.24f, 0.94f, 0}},
             0.125f, 0.055f)
            .Matte(c.skin);
    return c;
}

Costume Grape() {
    Costume c = Solid(0xAE6BF7, kTeal);
    c.features.gaze = Gaze::Sleepy;
    c.features.mouth = Mouth::Smirk;
    c.head += (Tube({{0.25f, 0.66f, 0}, {0.33f, 0.95f, 0}, {0.52f, 1.12f, 0.05f}}, 0.05f).Matte(c.skin) +
               Ball(0.15f).Glossy(kGold).At(0.56f, 1.15f, 0.05f))
                  .Mirrored();
    return c;
}

Costume Tangerine() {
    Costume c = Solid(0xFF8A1E, kNavy);
    c.features.mouth = Mouth::Fangs;
    c.head += PointedEars(c.skin, 0xFFD9B0, 0.52f, 38);
    return c;
}

Costume Bubblegum() {
    Costume c = Solid(0xFF9AD5, kViolet);
    const Model ear = Ball({0.18f, 0.48f, 0.12f}, 10).Matte(c.skin) +
                      Ball({0.09f, 0.33f, 0.05f}, 8).Decal(0xFFE0F0).At(0, 0.03f, 0.09f);
    c.head += ear.At(0, 1.08f, -0.05f).Turned(0, 0, -19).Mirrored();
    return c;
}

Costume Mint() {
    Costume c = Solid(0x4FE3C8, kPink);
    c.features.mouth = Mouth::Smile;
    c.head += Crest(4, 0.44f, 0.21f).Matte(0x1A9FA8);
    return c;
}

Costume Liquorice() {
    Costume c = Solid(0x554A78, kPink);
    c.features.gaze = Gaze::Stern;
    c.head += Horns({{0.42f, 0.55f, 0.1f}, {0.6f, 0.78f, 0.12f}, {0.56f, 1.02f, 0.14f}}, 0.16f, kGold);
    return c;
}

Costume Vanilla() {
    Costume c = Solid(0xFFF0CF, kLeather);
    c.head +=
        Ball({0.19f, 0.42f, 0.24f}, 10).Matte(0xC98A55).Turned(0, 0, 24).At(0.88f, 0.16f, -0.02f).Mirrored();
    c.head += Ball(0.15f).Glossy(kRed).At(0, 0.88f, 0);
    return c;
}

}  // namespace

std::vector<Design> Solids() {
    return {Cherry, Mango, Lime, Blueberry, Grape, Tangerine, Bubblegum, Mint, Liquorice, Vanilla};
}

}  // namespace dustup::costumes
