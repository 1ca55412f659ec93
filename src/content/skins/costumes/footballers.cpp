// Eight kits. They share one body, so only the paint and the head may differ.

#include "content/skins/costumes/accessories.h"
#include "content/skins/costumes/costumes.h"

namespace dustup::costumes {
namespace {

// Filled by position, and all four members have the same type, so two swapped colours still
// compile.
struct Kit {
    Pigment shirt;
    Pigment shorts;
    Pigment socks;
    Pigment boots;
};

/// Leaves the shirt as the last garment, ready for its design.
Costume Footballer(Pigment skin, Pigment hair, const Kit& kit) {
    Costume c(skin);
    c.strap = kNavy;
    c.Human();
    c.Hair(hair);
    // Socks are a taller pair of boots. The real boots go over them up to 0.34, which leaves the
    // sock showing from there to 0.68; in the opposite order the socks would hide the boots.
    c.Boots(kit.socks, 0.68f);
    c.Boots(kit.boots, 0.34f);
    c.Trousers(kit.shorts, 0.98f);
    // The designs that follow rely on Within to stay on this shirt, so no other garment may come
    // after it here.
    c.Shirt(kit.shirt, Costume::kShortSleeves);
    return c;
}

/// The strokes of a digit in a cell 2 wide and 4 high, seen from behind.
Contour StrokesOf(int digit) {
    // The points are joined in order, as if the pen were never lifted. For 6 and 9 they give only
    // the tail, since Number adds the loop, and 8 has no strokes because it is two loops.
    switch (digit) {
        case 1: return {{-0.7f, 1.2f}, {0.2f, 2}, {0.2f, -2}};
        case 2: return {{-1, 1.5f}, {0, 2}, {1, 1.1f}, {-1, -2}, {1.1f, -2}};
        case 3: return {{-1, 2}, {1, 2}, {-0.2f, 0.3f}, {1, -0.8f}, {-0.8f, -2}};
        case 4: return {{0.6f, -2}, {0.6f, 2}, {-1.2f, -0.8f}, {1.2f, -0.8f}};
        case 6: return {{-1, -0.7f}, {0.2f, 2}};
        case 7: return {{-1, 2}, {1.1f, 2}, {-0.3f, -2}};
        case 9: return {{1, 0.7f}, {-0.2f, -2}};
        default: return {};
    }
}

/// Paints a digit on the chest and on the back.
void Number(Costume& c, int digit, Pigment color) {
    constexpr Vec2 kCenter{0, 2.02f};
    // A cell of 2 by 4 becomes 0.2 by 0.4, whose corners lie 0.22 from the centre, well inside the
    // Roundel's radius of 0.33.
    constexpr float kUnit = 0.1f;
    constexpr float kPen = 0.075f;
    // The ring is not limited to Front or Back, and being centred it reads the same from both
    // sides, so one call serves chest and back.
    const auto loop = [&](float y, float radius) {
        c.clothes.Dot(color, kCenter + Vec2(0, y * kUnit), radius * kUnit).Stroked(kPen);
    };
    // In an 8 the upper loop spans 0 to 2.1 and the lower one -2.25 to 0.05, so they touch in the
    // middle.
    if (digit == 8 || digit == 9) loop(1.05f, 1.05f);
    if (digit == 8 || digit == 6) loop(-1.1f, 1.15f);

    const Contour strokes = StrokesOf(digit);
    // Starting at 1 pairs each point with the one before it, and skips the loop when there are no
    // strokes.
    for (size_t i = 1; i < strokes.size(); ++i) {
        const Vec2 from = strokes[i - 1] * kUnit;
        const Vec2 to = strokes[i] * kUnit;
        c.clothes.Line(color, kCenter + from, kCenter + to, kPen).Back();
        // The strokes are given as seen from behind, so x is flipped for the chest; otherwise the
        // digit would read backwards there. The 7 that starts at -1 on the back starts at 1 on the
        // front.
        c.clothes.Line(color, kCenter + from * Vec2(-1, 1), kCenter + to * Vec2(-1, 1), kPen).Front();
    }
}

/// A plain round field for the number, on a busy shirt.
void Roundel(Costume& c, Pigment color) { c.clothes.Dot(color, {0, 2.02f}, 0.33f).Inked(); }

Costume GreenStripes() {
    Costume c = Footballer(kBronze, kRaven, {0x27C45C, kIvory, 0x27C45C, kGold});
    c.clothes.Patch(kIvory, {0.4f, 2}, {0.15f, 2}).Mirrored().Within();
    c.Cuffs(kIvory, 0.44f, 0.55f);
    Number(c, 8, kIvory);
    // Eight balls in a ring make the outline of the hair, and a larger one fills the hole between
    // them.
    c.head += Worn(Headband(0.19f).Matte(kCoral) + (Ball(0.3f, 10).At(0, 0.36f, 0.48f).Around(8) +
                                                    Ball({0.53f, 0.42f, 0.53f}, 10).At(0, 0.5f, 0))
                                                       .Matte(kRaven));
    return c;
}

Costume RedHoops() {
    Costume c = Footballer(kFair, kGinger, {kRed, kIvory, kRed, kInk});
    // Each hoop is 0.15 high and repeats every 0.3, so red and white take equal shares.
    c.clothes.Band(kIvory, 1.72f, 1.87f).Repeated({0, 0.3f}).Within();
    Roundel(c, kIvory);
    Number(c, 9, kRed);
    c.features.mouth = Mouth::Smirk;
    c.head += Tube({{0, 0.5f, -0.35f}, {0, 0.72f, 0.15f}, {0, 0.8f, 0.55f}, {0, 1.08f, 0.66f}}, 0.36f, 0.1f)
                  .Scaled(1.5f, 1, 1)
                  .Matte(kGinger);
    return c;
}

Costume SkySash() {
    Costume c = Footballer(kTan, kChestnut, {0x7CCBFF, kNavy, kIvory, kCoral});
    // The strip is far longer than the shirt, so its ends never show once it is tilted and
    // clipped.
    c.clothes.Patch(kIvory, {0, 2}, {0.42f, 3}).Tilted(42).Within().Inked(0.02f);
    Number(c, 4, kNavy);
    c.features.mouthSize = 0.8f;
    c.Muzzle(Beard(kChestnut, 0.3f), -0.42f);
    c.head += Worn(Skullcap(0.46f).Matte(kChestnut) + Ball(0.28f).Matte(kChestnut).At(0, 0.66f, -0.1f), 24);
    return c;
}

Costume YellowHornets() {
    Costume c = Footballer(kCocoa, kRaven, {kGold, kInk, kGold, kIvory});
    c.clothes.Patch(kInk, {0, 2}, {0.18f, 3}).Repeated({0.4f, 0}).Within();
    Roundel(c, kGold);
    Number(c, 7, kInk);
    c.features.gaze = Gaze::Stern;
    c.head += Crest(6, 0.52f, 0.22f).Scaled(0.7f, 1, 1).Matte(kBlond);
    return c;
}

Costume OrangeChecks() {
    Costume c = Footballer(kPeach, kBlond, {kOrange, kOrange, kIvory, kTeal});
    c.clothes.Patch(kIvory, {0, 2}, {0.2f, 0.2f}).Repeated({0.4f, 0.4f}).Within();
    // The second set is shifted by one square both ways. Squares of 0.2 repeated every 0.4 then
    // meet at their corners as a chequerboard.
    c.clothes.Patch(kIvory, {0.2f, 2.2f}, {0.2f, 0.2f}).Repeated({0.4f, 0.4f}).Within();
    // The field has to follow the pattern and precede the number, as later paint covers earlier
    // paint.
    Roundel(c, kNavy);
    Number(c, 6, kIvory);
    c.head += Worn(Skullcap(0.52f).Matte(kBlond) + Headband(0.1f).Scaled(1.08f).Matte(kNavy));
    c.head += LongHair(kBlond);
    return c;
}

Costume VioletHalves() {
    Costume c = Footballer(kCocoa, kRaven, {kViolet, kViolet, kPink, kGold});
    // A width of 4 centred on 2 runs from 0 to 4, which puts its inner edge on the middle line of
    // the shirt.
    c.clothes.Patch(kPink, {2, 2}, {4, 4}).Within().Inked(0.02f);
    Number(c, 2, kIvory);
    c.features.mouth = Mouth::Smile;
    const Model lock = Tube({{0, 0.72f, 0.3f}, {0, 0.5f, 0.72f}, {0, -0.1f, 0.88f}}, 0.14f).Matte(kRaven) +
                       Ball(0.1f).Glossy(kGold).At(0, -0.28f, 0.88f);
    // The lock is modelled in front of the face and then fanned from 72 round to 288 degrees,
    // which leaves 144 degrees open for the face.
    c.head += lock.Fanned(7, 72, 288).Scaled(1.08f, 1, 0.95f) + Worn(Skullcap(0.5f).Matte(kRaven), 18);
    return c;
}

Costume SnowStars() {
    Costume c = Footballer(kFair, 0x35B2FF, {kIvory, kDenim, kIvory, kPink});
    c.clothes.Star(kDenim, {0.5f, 2.2f}, 0.13f).Repeated({0.36f, 0.4f}).Mirrored().Within();
    Roundel(c, kDenim);
    Number(c, 3, kIvory);
    // Each spike leans out by 32 degrees before the ring is formed, and the finished ring then
    // tips back by 10. The single spike fills its middle.
    c.head += Spike(0.26f, 0.55f).At(0, 0.55f, 0).Turned(32).Around(6).Turned(-10).Matte(0x35B2FF) +
              Spike(0.3f, 0.7f).At(0, 0.6f, -0.1f).Matte(0x35B2FF);
    return c;
}

Costume Goalkeeper() {
    Costume c = Footballer(kTan, kRaven, {0xC8F03C, kCharcoal, kCharcoal, kOrange});
    // Painted again to cover the short sleeves that Footballer gives everyone.
    c.Shirt(0xC8F03C);
    c.clothes.Wedge(kTeal, {0, 1.8f}, {0.36f, 0.4f}).Repeated({0.36f, 0}).Within();
    c.Cuffs(kCharcoal, 0.48f, 0.7f);
    c.Gloves(kIvory);
    // Laid after the gloves so that they cannot cover it.
    c.Cuffs(kOrange, 1, 1.24f);
    Number(c, 1, kInk);
    c.features.mouth = Mouth::Teeth;
    // Only the cap goes through Worn. The moustache is already in the head's space and would be
    // lifted and tipped with it.
    c.head += Worn((Skullcap() + Ball(0.08f).At(0, 0.56f, 0)).Matte(kCharcoal) + Peak(0.6f).Matte(kOrange)) +
              Moustache(kRaven, -0.1f).At(0, 0.05f, 0);
    return c;
}

}  // namespace

// The position in this list decides the id of a skin, so reordering it gives existing ids another
// look.
std::vector<Design> Footballers() {
    return {GreenStripes, RedHoops,     SkySash,   YellowHornets,
            OrangeChecks, VioletHalves, SnowStars, Goalkeeper};
}

}  // namespace dustup::costumes
