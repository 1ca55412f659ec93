/*
 * Builds three balloons: a detailed one to fight on, a plain one for the distance and one shaped
 * as a chick. Their envelopes are turned from contours of radius and height, which run from the
 * mouth up to the crown at y = 0, and the same basket hangs from the first point of each contour.
 * For the fighting balloon the contour also yields the collider of the shoulders, so that what is
 * seen and what is touched change together. Its crown ground is made first, because the shoulders,
 * cloth, basket and bunting are then added to that object.
 */
#include "content/maps/balloon/hot_air_balloon.h"

#include <array>

#include "content/maps/kit/map_palette.h"
#include "engine/physics/colliders.h"

namespace dustup {
namespace {

using namespace map_palette;

// Shared by the seams of the cloth and by the polygons of the crown and shoulders, so a change
// here alters both looks and colliders.
constexpr int kGores = 16;
constexpr float kShoulderFriction = 0.05f;
constexpr float kPoleHeight = 2.6f;
constexpr Color kWicker = Hex(0xD9954F);

/// Radius and height, from the mouth up.
const Contour kEnvelope = {{2.3f, -22},   {4.6f, -18.6f}, {7.8f, -14},
                           {9.8f, -9.6f}, {10.3f, -6.4f}, {10, -3.8f},
                           {9.3f, -1.9f}, {8.5f, -0.7f},  {kCrownRadius + 0.1f, -0.02f}};
// Ends at radius 0 and so closes by itself, whereas `kEnvelope` stops at the crown's rim and needs
// `Crown` as its lid.
const Contour kRoundEnvelope = {{1.1f, -12},   {2.6f, -9.8f}, {4.4f, -7}, {5, -4.8f},
                                {4.5f, -2.5f}, {2.8f, -0.7f}, {0, 0}};

/// Hangs from a mouth of radius 1 at the origin.
Model Basket() {
    Model basket = Box({1.6f, 1.2f, 1.6f}, 0).Decal(kWicker).At(0, -2.8f, 0);
    basket += Box({1.8f, 0.25f, 1.8f}, 0).Decal(0xA8653A).At(0, -2.2f, 0);
    basket += Beam({0.7f, -2.2f, 0.7f}, {0.7f, 0.1f, 0.7f}, 0.08f, 0).Decal(kNavy).Around(4);
    return basket + Cone(0.4f, 1.5f, 0, 6).Glowing(0xFFB02E).At(0, -1.6f, 0);
}

Model Envelope(const BalloonColors& colors) {
    // Each gore bulges between its seams.
    const auto quilt = [](Vec3 point) {
        // Eight times the angle brings |sin| to 0 once in 22.5 degrees, the width of one gore, and
        // to 1 halfway between.
        const float bulge = std::abs(std::sin(std::atan2(point.x, point.z) * kGores / 2));
        // Swells the cloth by up to 3.5% of its radius, so by 0.35 where that is 10. The last
        // factor fades this out over the top 2 units, to a hundredth of it at y = -0.02, so that
        // the cloth still meets the round crown.
        return point + Flat(point) * (0.035f * bulge * Clamp01(-point.y / 2));
    };
    return Lathe(kEnvelope, 0, 4 * kGores)
        .Warped(quilt)
        .Matte(colors.cloth)
        .Gored(colors.gores, kGores)
        .Banded(colors.sash, -9.2f, -7.2f);
}

Model Crown(const BalloonColors& colors) {
    const Pigment calm = colors.cloth.Lighter(0.42f);
    Model crown = Disc(kCrownRadius).Decal(calm).Gored(calm.Lighter(0.2f), kGores);
    // The layers rise in steps of 0.02, since flat faces at one height would flicker through each
    // other.
    crown += (Disc(2.7f).Decal(colors.cloth.Lighter(0.2f)) + Ring(2.7f, 3).Decal(kCream)).At(0, 0.02f, 0);
    crown += Patch(Star(8, 2.3f, 1.2f)).Decal(colors.cloth.Lighter(0.55f)).At(0, 0.04f, 0);
    const Model piping = Lathe({{kCrownRadius + 0.35f, -0.3f},
                                {kCrownRadius + 0.2f, 0.12f},
                                {kCrownRadius - 0.15f, 0.16f},
                                {kCrownRadius - 0.35f, 0}},
                               0, 48);
    return crown + piping.Matte(kGold).Gored(kNavy, 48);
}

/// A sagging string of pennants between two poles, along x.
Model Bunting(float span) {
    constexpr int kPennants = 5;
    const auto onString = [span](float x) {
        return Vec3(x, kPoleHeight - 0.7f + 0.55f * Square(2 * x / span), 0);
    };
    const Model pole = Cylinder(0.12f, kPoleHeight, 0, 6).Standing().Matte(kCream) +
                       Ball(0.25f, 8).Glossy(kGold).At(0, kPoleHeight, 0);
    Model bunting = pole.At(span / 2, 0, 0).Mirrored() +
                    Tube({onString(-span / 2), onString(0), onString(span / 2)}, 0.04f).Decal(kNavy);
    const std::array colors = {kCoral, kGold, kTeal, Hex(0x35B2FF), Hex(0xAE6BF7)};
    for (int i = 0; i < kPennants; ++i) {
        // Splits the span into six equal parts and hangs a pennant on each inner division: a span
        // of 5.4 puts them at -1.8, -0.9, 0, 0.9 and 1.8, clear of the poles at 2.7. `colors`
        // needs an entry for each pennant.
        const float x = span * ((static_cast<float>(i) + 1) / (kPennants + 1) - 0.5f);
        bunting += Extrude({{-0.36f, 0}, {0.36f, 0}, {0, -1}}, 0.06f, 0)
                       .Glowing(colors[i], 0.7f)
                       .Outlined(0)
                       .At(onString(x));
    }
    return bunting;
}

void AddShoulders(GameObject& balloon) {
    std::vector<Vec3> corners;
    // The widest ring, one halfway up the slope and the rim. The rim lies 0.02 below the crown, so
    // its low friction stays off the floor that is fought on.
    for (const Vec2& ring : {kEnvelope[4], kEnvelope[6], kEnvelope.back()}) {
        for (const Vec2& corner : Polygon(kGores, ring.x)) corners.emplace_back(corner.x, ring.y, corner.y);
    }
    AddGround(balloon, corners).Require<ConvexCollider>().friction = kShoulderFriction;
}

}  // namespace

void AddFightingBalloon(GameObject& set, Vec3 top, const BalloonColors& colors) {
    // The crown has no lip, so that one who slips can scramble back.
    GameObject& balloon = AddGround(set, Polygon(kGores, kCrownRadius), 3, {top});
    AddShoulders(balloon);
    AddFlooring(balloon, Envelope(colors) + Crown(colors));
    AddBackdrop(balloon, Basket().Scaled(kEnvelope.front().x), {kUp * kEnvelope.front().y});

    // With the middle of the string 6.9 out, the poles stand sqrt(6.9² + 2.7²) = 7.41 from the
    // centre, just within the crown's 7.6. A longer span would push them over the edge.
    constexpr float kSpan = 5.4f;
    for (const float yaw : {-68.f, 68.f}) {
        AddSolid(balloon, Bunting(kSpan), {AngleAxis(yaw, kUp) * kForward * (kCrownRadius - 0.7f), yaw});
    }
}

Model FarBalloon(const BalloonColors& colors) {
    const Model envelope = Lathe(kRoundEnvelope, 0, 20)
                               .Decal(colors.cloth)
                               .Gored(colors.gores, 10)
                               .Banded(colors.sash, -7, -5.8f);
    return envelope + Basket().At(0, kRoundEnvelope.front().y, 0);
}

Model ChickBalloon() {
    constexpr Color kFluff = Hex(0xFFDC4D);
    constexpr Color kBeak = Hex(0xFF8A1E);
    Model chick =
        Lathe(Spline(kRoundEnvelope), 0, 24).Decal(kFluff) + Basket().At(0, kRoundEnvelope.front().y, 0);
    const Model eye = Ball({0.55f, 0.75f, 0.3f}, 12).Decal(0x2B1740) +
                      Ball(0.2f, 8).Glowing(kCream).At(-0.12f, 0.25f, -0.22f);
    chick += (eye.At(0, -3.7f, -4.75f).Turned(0, 22) +
              Ball({0.8f, 0.5f, 0.2f}, 10).Decal(0xFF9D8A).At(0, -5.2f, -4.9f).Turned(0, 38))
                 .Mirrored();
    // Turning by 98 degrees rather than 90 makes the beak droop a little below the horizontal.
    chick += Cone(1, 1.7f, 0, 10).Decal(kBeak).Scaled(1.1f, 1, 0.7f).Turned(-98).At(0, -4.8f, -4.7f);
    chick += Ball({2, 1.1f, 0.7f}, 12).Decal(0xFFC933).Turned(0, 0, 28).At(5.6f, -5, 0).Mirrored();
    return chick + Ball({0.45f, 1.1f, 0.45f}, 8)
                       .Decal(kCoral)
                       .At(0, 2.4f, 0)
                       .Fanned(3, -24, 24, kForward)
                       .At(0, -1.8f, 0);
}

}  // namespace dustup
