#include "content/maps/f117/stealth_jet.h"

#include "content/layers.h"
#include "content/maps/kit/map_palette.h"
#include "engine/physics/colliders.h"

namespace dustup {
namespace {

using namespace map_palette;

constexpr Color kSkin = Hex(0x595FA8);
constexpr Color kTrim = Hex(0x7DF0E0);
constexpr float kRimHeight = -0.9f;

// The right half of the flat back, and of the knife edge below it. Their corners go together.
const Contour kDeck = {{0, -17.5f}, {13.6f, 12.4f}, {11.4f, 14.4f}, {8, 11.5f}, {0, 18}};
const Contour kRim = {{0, -22}, {16.2f, 13.2f}, {12, 17}, {8, 13.8f}, {0, 21}};

Vec3 OnDeck(Vec2 point) { return {point.x, 0, point.y}; }
Vec3 OnRim(Vec2 point) { return {point.x, kRimHeight, point.y}; }

/// One flat, convex face, turned upwards.
Model Facet(const std::vector<Vec3>& corners, Pigment color) {
    const Vec3 normal = Normalized(Cross(corners[1] - corners[0], corners[2] - corners[0]));
    Model facet;
    for (const Vec3& corner : corners) facet.AddVertex(corner, normal.y < 0 ? -normal : normal);
    for (std::uint32_t i = 2; i < corners.size(); ++i) facet.AddTriangle(0, i - 1, i);
    return facet.Decal(color);
}

void AddHull(GameObject& parent, const std::vector<Vec3>& corners) {
    GameObject& hull = AddPiece(parent, "Hull");
    hull.SetLayer(kGroundLayer);
    hull.Add<ConvexCollider>(corners);
}

Model Panels() {
    const Pigment skin = kSkin;
    Model half = Patch(kDeck).Decal(skin);
    half += Patch({{0, -9}, {3.4f, 0}, {2.6f, 10}, {0, 10}}).Decal(skin.Lighter(0.09f)).At(0, 0.02f, 0);
    half +=
        Patch({{3.86f, -9}, {9.6f, 3.6f}, {8, 11.5f}, {3.4f, 0}}).Decal(skin.Darker(0.16f)).At(0, 0.02f, 0);

    const Model dart = Patch({{0, -1.1f}, {2, 1}, {2, 1.9f}, {0, -0.2f}}).Decal(skin.Lighter(0.24f));
    half += dart.Repeated(3, {0, 0, 2.1f}).At(0, 0.04f, -0.5f);
    const Model roundel = Disc(1.5f).Decal(kTrim) + Patch(Star(4, 1.3f, 0.42f)).Decal(kNavy).At(0, 0.02f, 0);
    half += roundel.At(10.2f, 0.04f, 9);
    half += Patch({{0, -17.5f}, {13.6f, 12.4f}, {13.35f, 12.6f}, {0, -16.7f}}).Glowing(kTrim).At(0, 0.04f, 0);
    return half.Mirrored();
}

/// The slope from the back down to the knife edge. It is where a body is lost, and is painted so.
Model Brink() {
    Model half;
    for (std::size_t i = 0; i + 1 < kDeck.size(); ++i) {
        half += Facet({OnDeck(kDeck[i]), OnDeck(kDeck[i + 1]), OnRim(kRim[i + 1]), OnRim(kRim[i])}, kGold);
    }
    const Model edge = Slab(Symmetric(kRim), 0.7f, 0.3f).Matte(kNavy).Scaled(1.04f, 1, 1.03f);
    return half.Patterned(Pattern::Hazard, kNavy, 2.2f).Mirrored() + edge.At(0, kRimHeight, 0);
}

void AddWings(GameObject& set) {
    AddFlooring(set, Panels() + Brink());
    for (const float side : {-1.f, 1.f}) {
        for (const auto& piece : {std::vector<int>{0, 1, 2, 3}, std::vector<int>{0, 3, 4}}) {
            std::vector<Vec3> corners;
            for (const int i : piece) {
                const Vec3 flip{side, 1, 1};
                corners.insert(corners.end(), {OnDeck(kDeck[i]) * flip, OnRim(kRim[i]) * flip,
                                               (OnRim(kRim[i]) + kDown) * flip});
            }
            AddHull(set, corners);
        }
    }
    for (const float side : {-1.f, 1.f}) {
        AddProp(set, Ball(0.45f).Glowing(side < 0 ? kLeaf : kCoral), {{side * 16.2f, -0.7f, 13.2f}});
    }
}

/// He has just noticed what is going on behind him.
Model Pilot() {
    const Model eye = Ball({0.2f, 0.25f, 0.1f}).Glowing(kCream).Outlined(0.5f) +
                      Ball(0.1f).Decal(0x2B1740).At(0.04f, 0.1f, -0.06f);
    Model head = Ball(0.8f).Glossy(kCoral) + Ball({0.6f, 0.48f, 0.4f}).Matte(0xFFC79E).At(0, 0, -0.48f);
    head += eye.At(0.22f, 0.05f, -0.84f).Mirrored() + Cylinder(0.3f, 1.8f).Glossy(kCream).Turned(0, 0, 90);
    return head.Turned(28);
}

void AddCockpit(GameObject& set, Vec3 place) {
    const Vec3 peak{0, 2.3f, 0.6f};
    const std::vector<Vec3> sill = {
        {0, 0, -3.4f}, {1.9f, 0, 0.4f}, {1.3f, 0, 2.2f}, {-1.3f, 0, 2.2f}, {-1.9f, 0, 0.4f}};
    Model frame = Patch(Symmetric({{0, -3.4f}, {1.9f, 0.4f}, {1.3f, 2.2f}})).Decal(0x2F2A5E).At(0, 0.06f, 0);
    Model glass;
    for (std::size_t i = 0; i < sill.size(); ++i) {
        const Vec3 next = sill[(i + 1) % sill.size()];
        frame += (Beam(sill[i], next, 0.3f) + Beam(sill[i], peak, i == 0 ? 0.1f : 0.18f)).Matte(kSteel);
        glass += Facet({sill[i], next, peak}, i % 2 == 0 ? kTrim : kGlass).Faded(0.3f);
    }
    GameObject& cockpit = AddProp(set, frame + Pilot().At(0, 0.6f, 0.2f), {place});
    AddVeil(cockpit, glass);

    std::vector<Vec3> corners = sill;
    corners.push_back(peak);
    AddHull(cockpit, corners);
}

/// The spine between the engines, which the gale piles fighters against, and the two fins on it.
void AddTail(GameObject& set) {
    Model spine = Slab({{-2.5f, 9.6f}, {2.5f, 9.6f}, {2.5f, 16}, {0, 20}, {-2.5f, 16}}, 2.6f, 0.5f)
                      .Glossy(Pigment(kSkin).Lighter(0.1f))
                      .At(0, 2.3f, 0);
    spine += Box({0.5f, 0.9f, 0.2f}).Glowing(kTrim).At(0, 1.1f, 9.55f).Row(4, {0.9f, 0, 0});
    AddSolid(set, spine);

    const Contour outline = {{-3, 0}, {2.2f, 0}, {6.4f, 8.5f}, {4, 9}};
    const Model fin =
        Extrude(outline, 0.6f, 0.25f).Glossy(kSkin).Banded(kCoral, 6.6f, 10).Banded(kCream, 5.8f, 6.6f);
    AddProp(set, fin.Turned(0, -62).Turned(0, 0, -20).At(1.6f, 1.8f, 15.5f).Mirrored());
}

}  // namespace

void AddStealthJet(GameObject& set) {
    AddWings(set);
    AddCockpit(set, {0, 0, -12});
    AddTail(set);
}

}  // namespace dustup
