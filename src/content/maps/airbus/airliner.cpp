/*
 * Builds an airliner from lathed, extruded and cut shapes and adds its drawn parts and its ground
 * to one parent. The hull and its ground corners both follow from a single profile of radius
 * against z, and the wing outline likewise serves both the drawn wing and its ground, so a change
 * to either moves sight and touch together. The flattened back lies at y = 0. Side parts are
 * modelled on the right and then mirrored, so their x offsets count outwards on both sides.
 */
#include "content/maps/airbus/airliner.h"

#include "content/maps/kit/map_palette.h"

namespace dustup {
namespace {

using namespace map_palette;

constexpr float kRadius = 6.6f;
// Together with the radius this fixes the width of the flat back. The cut at y = 0 lies 4.3 above
// the axis, and the root of 6.6 squared less 4.3 squared is about 5.0, which is kCabinHalfWidth;
// change one and the others must follow.
constexpr float kAxisHeight = -4.3f;
constexpr float kWingDepth = 1.1f;
constexpr Color kLivery = kCoral;
constexpr Color kHullPaint = Hex(0xF5EDE6);
constexpr Color kWingSkin = Hex(0xD9E2FF);
constexpr Color kSeam = Hex(0xC9C4F0);

/// Radius and z, from the nose back.
const Contour kProfile = {{0, -23.5f},    {2.2f, -22.6f}, {4.2f, -20},   {5.8f, -15.5f},
                          {kRadius, -10}, {kRadius, 0},   {kRadius, 8},  {5.9f, 14},
                          {4.3f, 20},     {2.4f, 25},     {1.2f, 26.6f}, {0, 27}};
/// The right one.
const Contour kWing = {{4, -7}, {23, 4}, {24, 6}, {24, 10}, {4, 8.5f}};

/// Round, but pressed flat on top. It keeps its normals there, and so still looks round.
Model Hull(const Contour& profile, int sides) {
    Model hull = Lathe(profile, 0, sides).Turned(90).At(0, kAxisHeight, 0);
    for (Vertex& vertex : hull.vertices) vertex.position.y = std::min(vertex.position.y, 0.f);
    return hull;
}

/// Some of the passengers have come to watch.
Model Porthole(bool watcher) {
    Model pane =
        Cylinder(0.55f, 0.3f, 0, 10).Decal(kCream) + Disc(0.42f).Glowing(0x4DB8F5, 0.5f).At(0, 0.17f, 0);
    if (watcher) pane += Disc(0.27f).Decal(0xFFC79E).At(0, 0.2f, 0);
    return pane.Along({0.86f, 0.5f, 0}).At(5.65f, -1.05f, 0);
}

/// Four panes, cut from the slope of the nose.
Model Windscreen(const Model& hull) {
    const Model band = hull.Above(-21.5f, kForward).Below(-19.6f, kForward).Above(-2.4f);
    // The strips left out become the pillars. After mirroring, the middle one is 2 * 0.14 = 0.28
    // wide, like those between 1.75 and 2.03.
    const Model panes = band.Above(0.14f, kRight).Below(1.75f, kRight) + band.Above(2.03f, kRight);
    return panes.Graded(0x2F7FE8, 0x5CC8FF).Outlined(0).At(0.03f, 0.05f, -0.05f).Mirrored();
}

Model Fuselage() {
    // The colours of the tail sweep forward along the belly, and so does the stripe that the portholes sit
    // in.
    constexpr float kTail = 10;
    constexpr float kCabin = -12;
    // Distances along this axis mix height with z, so a cut across it leans. The one at 10 meets
    // the back, y = 0, at z = 11.2, but the belly, y = -10.9, at z = 5.7.
    const Vec3 sweep = Normalized({0, -0.5f, 1});
    const Model hull = Hull(Spline(kProfile), 48).Matte(kHullPaint);

    Model fuselage = hull.Below(kCabin, sweep).Banded(kLivery, -30, -22.3f, kForward) + Windscreen(hull);
    fuselage += hull.Above(kCabin, sweep).Below(kTail, sweep).Banded(kLivery, -2.1f, -0.3f);
    fuselage += hull.Above(kTail, sweep)
                    .Matte(kLivery)
                    .Banded(kGold, kTail, kTail + 1.2f, sweep)
                    .Banded(0xFF9A3D, kTail + 1.2f, kTail + 2.4f, sweep);
    // The row runs from z = -10 to 8, the stretch where the profile holds its full radius. A
    // porthole's x and y are fixed, so further out it would stand off the skin.
    for (int i = 0; i < 11; ++i) fuselage += Porthole(i % 3 == 1).At(0, 0, -10 + 1.8f * i).Mirrored();
    return fuselage;
}

Model Markings() {
    const Model hatch = Patch(Rectangle({2.8f, 2.2f}, 0.5f)).Decal(kSeam) +
                        Patch(Rectangle({2.4f, 1.8f}, 0.4f)).Decal(kHullPaint).At(0, 0.01f, 0) +
                        Plate(1.1f, 0.28f).Decal(kLivery).At(0, 0.02f, 0);
    const Model seam = Plate(2 * kCabinHalfWidth, 0.1f) + Disc(0.09f).At(0, 0, 0.35f).Row(10, {0.95f, 0, 0});
    const Model beacon = Dome({0.55f, 0.35f, 0.55f}).Glowing(kLivery);
    // The airline's sun, in calm blue, so that nobody takes it for something that burns.
    Model sun = Patch(Star(12, 3.4f, 2.4f)).Decal(0x86C8FF);
    sun += Disc(2).Decal(kCream).At(0, 0.01f, 0) + Disc(1.6f).Decal(0xFFD685).At(0, 0.02f, 0);
    // The walkway along the crown, edged with dashes.
    const Model walkway =
        Plate(0.22f, 1).Decal(kSeam).Row(12, {0, 0, 1.8f}).At(kCabinHalfWidth - 0.9f, 0, -1.5f);
    return (hatch.At(0, 0, -12) + seam.Decal(kSeam).AtEach({{0, 0, -9.5f}, {0, 0, -4.5f}, {0, 0, 6}}) +
            beacon.At(0, 0, 8.2f) + sun.At(0, 0, 0.9f) + walkway.Mirrored())
        .At(0, 0.02f, 0);
}

Model Wing() {
    Model wing = Slab(kWing, kWingDepth, 0.45f)
                     .Matte(kWingSkin)
                     .Banded(kLivery, 20.5f, 30, kRight)
                     .Banded(kGold, 19.6f, 20.5f, kRight);
    const Model slat = Patch({{6, -5.2f}, {19.6f, 2.68f}, {19.6f, 3.4f}, {6, -4.48f}});
    wing += slat.Decal(kGold).Patterned(Pattern::Hazard, kLivery, 1.2f).At(0, 0.03f, 0);
    wing += Plate(2.5f, 1.6f).Decal(kSeam).Repeated(2, {2.8f, 0, 0.2f}).At(15, 0.03f, 8);

    const Model winglet =
        Extrude({{6, -0.6f}, {10, -0.6f}, {11.6f, 4}, {10.2f, 4}}, 0.5f, 0.2f).Glossy(kLivery);
    // The first turn swings the outline's x onto z, which brings its foot, 6 to 10, onto the wing
    // tip's edge at z = 6 to 10. The lean and the move outwards have to come after it.
    wing += winglet.Turned(0, -90).Turned(0, 0, -18).At(23.7f, 0, 0);
    return wing.At(0, kWingHeight, 0);
}

Model Tail() {
    const Model sun = Extrude(Star(12, 2.4f, 1.7f), 1.3f).Glowing(kGold, 0.5f).Outlined(0.5f) +
                      Cylinder(1.25f, 1.5f).Glowing(kCream, 0.5f).Outlined(0.5f).Turned(90);
    const Model fin = Extrude({{14, -1}, {24.5f, -3}, {27.5f, 8}, {22.5f, 8}}, 1.1f, 0.45f)
                          .Glossy(kLivery)
                          .Banded(kCream, 7, 9) +
                      sun.At(22.2f, 3.2f, 0);
    const Model stabiliser = Slab({{0, 17}, {12, 24.5f}, {12, 27.5f}, {0, 25}}, 0.7f, 0.3f)
                                 .Matte(kWingSkin)
                                 .Banded(kLivery, 10, 14, kRight);
    return fin.Turned(0, -90) + stabiliser.At(0, -2.6f, 0).Mirrored();
}

/// The upper half of the hull.
std::vector<Vec3> HullCorners() {
    std::vector<Vec3> corners;
    for (const Vec2& ring : Symmetric(kProfile)) {
        const float radius = std::abs(ring.x);
        // The cap keeps corners from rising above y = 0 and the number under the root from going
        // negative. A radius of 6.6 gives a rise of 4.3 and a top corner 5.0 from the middle; a
        // radius of 2.2 rises 2.2 and ends in a point.
        const float rise = std::min(-kAxisHeight, radius);
        for (const float height : {0.f, 0.55f * rise, rise}) {
            const float halfWidth = std::sqrt(Square(radius) - Square(height));
            corners.emplace_back(std::copysign(halfWidth, ring.x), kAxisHeight + height, ring.y);
        }
    }
    return corners;
}

}  // namespace

void AddAirliner(GameObject& parent) {
    AddFlooring(parent, Fuselage() + Markings() + Wing().Mirrored());
    AddProp(parent, Tail());
    AddGround(parent, HullCorners());
    AddGround(parent, Bounds::Around({0, 3, 21}, {1.1f, 8, 10}));

    Contour wing = kWing;
    AddGround(parent, wing, kWingDepth, {kUp * kWingHeight});
    for (Vec2& corner : wing) corner.x = -corner.x;
    AddGround(parent, wing, kWingDepth, {kUp * kWingHeight});
}

}  // namespace dustup
