#include "content/maps/airbus/airliner.h"

#include "content/layers.h"
#include "content/maps/kit/map_palette.h"
#include "engine/physics/colliders.h"

namespace dustup {
namespace {

using namespace map_palette;

constexpr float kRadius = 6.6f;
constexpr float kAxisHeight = -4.3f;
constexpr float kWingDepth = 1.1f;
constexpr Color kWingSkin = Hex(0xDCE4F7);
constexpr Color kWalkway = Hex(0xBFD3F5);

/// Radius and z, from the nose back.
const Contour kProfile = {{0, -24.5f},    {2.2f, -23.6f}, {4.3f, -20.8f}, {5.9f, -16.5f},
                          {kRadius, -11}, {kRadius, 0},   {kRadius, 10},  {5.9f, 16},
                          {4.2f, 23},     {2.2f, 29},     {1.2f, 30.6f},  {0, 31}};
const Contour kDeck = Symmetric({{1.6f, -20.4f},
                                 {3.5f, -18.2f},
                                 {4.7f, -14.6f},
                                 {kCabinHalfWidth, -11},
                                 {kCabinHalfWidth, 10},
                                 {4.5f, 15},
                                 {2.9f, 20},
                                 {1, 22.6f}});
/// The right one.
const Contour kWing = {{4, -7}, {23, 4}, {24, 6}, {24, 10}, {4, 8.5f}};

Model Hull(int sides) { return Lathe(kProfile, 0, sides).Turned(90).At(0, kAxisHeight, 0).Below(-0.1f); }

/// Some of the passengers have come to watch.
Model Porthole(bool watcher) {
    Model pane = Cylinder(0.52f, 0.3f, 0, 10).Decal(kNavy) + Disc(0.4f).Glowing(kGlass, 0.5f).At(0, 0.17f, 0);
    if (watcher) pane += Disc(0.27f).Decal(0xFFC79E).At(0, 0.2f, 0);
    return pane.Along({0.88f, 0.48f, 0}).At(5.75f, -1.2f, 0);
}

Model Fuselage() {
    Model fuselage = Hull(28).Glossy(kCream).Banded(kLivery, -12, -3.1f).Banded(kGold, -3.1f, -2.6f);
    fuselage += Hull(28)
                    .Below(-19.2f, kForward)
                    .Above(-2.1f)
                    .Below(-0.6f)
                    .Glossy(0x3F8FE8)
                    .Outlined(0)
                    .At(0, 0.04f, -0.1f);
    for (int i = 0; i < 12; ++i) fuselage += Porthole(i % 3 == 1).At(0, 0, -10.4f + 1.85f * i).Mirrored();
    return fuselage;
}

Model Back() {
    const Model walkway =
        Patch(kDeck).Scaled(0.86f, 1, 0.9f).Decal(kWalkway).Patterned(Pattern::Tiles, 0xB0C5EE, {3, 1, 4.5f});
    const Model hatch = Ring(1.5f, 1.75f).Decal(kCream) + Disc(1.5f).Decal(0xA9BFEC) +
                        Plate(1.6f, 0.3f).Decal(kCream).At(0, 0.02f, 0);
    const Model centerline = Plate(0.35f, 1.4f).Decal(kCream).Row(5, {0, 0, 2.8f});
    return Slab(kDeck, 0.4f, 0.15f).Matte(kCream).Outlined(0) + walkway.At(0, 0.02f, 0) +
           (hatch.Row(2, {0, 0, 19}) + centerline).At(0, 0.04f, 0);
}

Model Wing() {
    Model wing = Slab(kWing, kWingDepth, 0.45f)
                     .Matte(kWingSkin)
                     .Banded(kLivery, 21.5f, 30, kRight)
                     .Banded(kGold, 20.7f, 21.5f, kRight);
    const Model slat = Patch({{6.5f, -4.9f}, {20.4f, 3.15f}, {20.4f, 4}, {6.5f, -4.05f}});
    wing += slat.Decal(kGold).Patterned(Pattern::Hazard, kNavy, 1.2f).At(0, 0.03f, 0);
    wing += Plate(2.6f, 1.6f).Decal(kWalkway).Repeated(2, {2.9f, 0, 0.2f}).At(15.8f, 0.03f, 8);

    const Model winglet =
        Extrude({{6, -0.6f}, {10, -0.6f}, {11.6f, 4}, {10.2f, 4}}, 0.5f, 0.2f).Glossy(kLivery);
    wing += winglet.Turned(0, -90).Turned(0, 0, -18).At(23.7f, 0, 0);
    return wing.At(0, kWingHeight, 0);
}

Model Tail() {
    const Model sun = Extrude(Star(10, 2.5f, 1.7f), 1.3f).Glossy(kGold).Outlined(0.5f) +
                      Cylinder(1.25f, 1.5f).Glossy(kCream).Outlined(0.5f).Turned(90);
    const Model fin = Extrude({{16, -1}, {28, -3}, {31, 10}, {26, 10}}, 1.1f, 0.45f).Glossy(kLivery) +
                      sun.At(25.6f, 4.6f, 0);
    const Model stabiliser = Slab({{0, 21}, {12, 28.5f}, {12, 31.5f}, {0, 29}}, 0.7f, 0.3f)
                                 .Matte(kWingSkin)
                                 .Banded(kLivery, 10, 14, kRight);
    return fin.Turned(0, -90) + stabiliser.At(0, -2.6f, 0).Mirrored();
}

void AddHullCollider(GameObject& parent) {
    std::vector<Vec3> corners;
    for (const Vec2& corner : kDeck) corners.emplace_back(corner.x, 0, corner.y);
    for (const Vec2& ring : Symmetric(kProfile)) {
        corners.emplace_back(ring.x, kAxisHeight, ring.y);
        corners.emplace_back(ring.x * 0.93f, kAxisHeight + std::abs(ring.x) * 0.36f, ring.y);
    }
    GameObject& hull = AddPiece(parent, "Hull");
    hull.SetLayer(kGroundLayer);
    hull.Add<ConvexCollider>(corners);
}

}  // namespace

void AddAirliner(GameObject& parent) {
    AddFlooring(parent, Fuselage() + Back() + Wing().Mirrored());
    AddProp(parent, Tail());
    AddHullCollider(parent);
    AddGround(parent, Bounds::Around({0, 3, 24}, {1.1f, 8, 11}));

    Contour wing = kWing;
    AddGround(parent, wing, kWingDepth, {kUp * kWingHeight});
    for (Vec2& corner : wing) corner.x = -corner.x;
    AddGround(parent, wing, kWingDepth, {kUp * kWingHeight});
}

}  // namespace dustup
