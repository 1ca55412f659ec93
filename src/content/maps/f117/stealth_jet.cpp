#include "content/maps/f117/stealth_jet.h"

#include "content/maps/kit/map_palette.h"

namespace dustup {
namespace {

using namespace map_palette;

constexpr Color kSkin = Hex(0x8C94E6);
constexpr Color kTrim = Hex(0x7DF0E0);
constexpr float kRimHeight = -0.9f;

// The right half of the flat back, and of the knife edge below it. Their corners go together.
const Contour kDeck = {{0, -17.5f}, {13.6f, 12.4f}, {11.4f, 14.4f}, {8, 12.5f}, {0, 18}};
const Contour kRim = {{0, -22}, {16.2f, 13.2f}, {12, 17}, {8, 14.6f}, {0, 21}};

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

/// The right half of the back: facets that catch the light differently, and its markings.
Model Panels() {
    const Pigment skin = kSkin;
    const Vec2 waist{3.86f, -9};
    const Vec2 hub{3.6f, 1.5f};
    const Vec2 elbow{9.6f, 3.6f};
    Model panels = Patch({{0, -9}, hub, {2.6f, 11.5f}, {0, 11.5f}}).Decal(skin.Lighter(0.14f));
    panels += Patch({waist, elbow, hub}).Decal(skin.Darker(0.12f));
    panels += Patch({hub, elbow, kDeck[3]}).Decal(skin.Lighter(0.06f));
    panels += Patch({elbow, kDeck[1], kDeck[2], kDeck[3]}).Decal(skin.Darker(0.2f));

    const Model dart = Patch({{0, -1.1f}, {2, 1}, {2, 1.9f}, {0, -0.2f}}).Decal(skin.Lighter(0.34f));
    const Model bolt =
        Patch({{0.45f, 1.1f}, {-0.7f, -0.2f}, {-0.1f, -0.2f}, {-0.45f, -1.1f}, {0.7f, 0.25f}, {0.1f, 0.25f}});
    Model markings = dart.Repeated(3, {0, 0, 2.1f}).At(0, 0, 2.6f);
    markings += (Disc(1.45f).Decal(kTrim) + bolt.Decal(kNavy).At(0, 0.02f, 0)).At(10.2f, 0, 9);
    markings += Plate(1.3f, 0.2f).Decal(skin.Darker(0.4f)).Repeated(4, {0.22f, 0, 0.55f}).At(4.6f, 0, -2.6f);
    markings += Patch({kDeck[0], kDeck[1], {13.35f, 12.6f}, {0, -16.7f}}).Glowing(kTrim);
    return Patch(kDeck).Decal(skin) + panels.At(0, 0.02f, 0) + markings.At(0, 0.04f, 0);
}

/// The right half of the slope down to the knife edge. That is where a body is lost, and it is painted so.
Model Slope() {
    constexpr float kUnpainted = 0.68f;
    const auto stripe = [](std::size_t i) { return Lerp(OnDeck(kDeck[i]), OnRim(kRim[i]), kUnpainted); };
    Model slope;
    for (std::size_t i = 0, next = 1; next < kDeck.size(); i = next++) {
        slope += Facet({OnDeck(kDeck[i]), OnDeck(kDeck[next]), stripe(next), stripe(i)},
                       Pigment(kSkin).Darker(0.28f));
        slope += Facet({stripe(i), stripe(next), OnRim(kRim[next]), OnRim(kRim[i])}, kGold)
                     .Patterned(Pattern::Hazard, kCoral, 1.8f);
    }
    return slope;
}

/// The squadron's bolt, painted big where the fight starts, so that the deck reads as a place to stand.
Model Roundel() {
    constexpr float kRadius = 2.9f;
    const Model bolt =
        Patch({{0.45f, 1.1f}, {-0.7f, -0.2f}, {-0.1f, -0.2f}, {-0.45f, -1.1f}, {0.7f, 0.25f}, {0.1f, 0.25f}});
    Model roundel =
        Disc(kRadius + 0.35f).Decal(kTrim) + Disc(kRadius).Decal(Pigment(kSkin).Darker(0.3f)).At(0, 0.01f, 0);
    roundel += Ring(kRadius - 0.7f, kRadius - 0.45f).Decal(Pigment(kSkin).Lighter(0.2f)).At(0, 0.02f, 0);
    return roundel + bolt.Scaled(1.7f).Decal(kCream).At(0, 0.03f, 0);
}

Model Wings() {
    const Model edge = Slab(Symmetric(kRim), 0.7f, 0.3f).Matte(kNavy).Scaled(1.03f, 1, 1.02f);
    return (Panels() + Slope()).Mirrored() + Roundel().At(0, 0.05f, -1.8f) + edge.At(0, kRimHeight, 0);
}

Model Fins() {
    const Contour outline = {{-3.4f, 0}, {2.6f, 0}, {6.2f, 7.6f}, {3.2f, 8.2f}};
    const Model fin =
        Extrude(outline, 0.6f, 0.25f).Glossy(kSkin).Banded(kCoral, 6, 10).Banded(kCream, 5.2f, 6);
    return fin.Turned(0, -48).Turned(0, 0, -12).At(2, 1.8f, 16).Mirrored();
}

/// Each side is two convex pieces: the wing, and its half of the body.
void AddWing(GameObject& set, float side) {
    const Vec3 flip{side, 1, 1};
    for (const std::vector<int>& piece : {std::vector{0, 1, 2, 3}, std::vector{0, 3, 4}}) {
        std::vector<Vec3> corners;
        for (const int i : piece) {
            const Vec3 rim = OnRim(kRim[i]) * flip;
            corners.insert(corners.end(), {OnDeck(kDeck[i]) * flip, rim, rim + kDown});
        }
        AddGround(set, corners);
    }
    AddProp(set, Ball(0.45f).Glowing(side < 0 ? kLeaf : kCoral), {OnRim(kRim[1]) * flip});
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
    const Vec3 peak{0, 2.4f, 1.4f};
    const std::vector<Vec3> sill = {
        {0, 0, -3.4f}, {1.9f, 0, 0.4f}, {1.3f, 0, 2.2f}, {-1.3f, 0, 2.2f}, {-1.9f, 0, 0.4f}};
    Model frame = Patch(Symmetric({{0, -3.4f}, {1.9f, 0.4f}, {1.3f, 2.2f}})).Decal(0x2FA8B8).At(0, 0.06f, 0);
    Model glass;
    for (std::size_t i = 0; i < sill.size(); ++i) {
        const Vec3 next = sill[(i + 1) % sill.size()];
        frame += Beam(sill[i], next, 0.3f).Matte(kSteel);
        if (i > 0) frame += Beam(sill[i], peak, 0.18f).Matte(kSteel);
        glass += Facet({sill[i], next, peak}, i % 2 == 0 ? kTrim : kGlass).Faded(0.2f);
    }
    GameObject& cockpit = AddProp(set, frame + Pilot().Scaled(1.25f).At(0, 0.7f, 0.3f), {place});
    AddVeil(cockpit, glass);

    std::vector<Vec3> corners = sill;
    corners.push_back(peak);
    AddGround(cockpit, corners);
}

/// The spine between the engines, which the gale piles fighters against, and the two fins on it.
void AddTail(GameObject& set) {
    Model spine = Slab({{-2.5f, 11}, {2.5f, 11}, {2.5f, 16}, {0, 20}, {-2.5f, 16}}, 2.6f, 0.5f)
                      .Glossy(Pigment(kSkin).Lighter(0.1f))
                      .At(0, 2.3f, 0);
    spine += Box({0.5f, 0.9f, 0.2f}).Glowing(kTrim).At(0, 1.1f, 10.95f).Row(4, {0.9f, 0, 0});
    AddSolid(set, spine);
    AddProp(set, Fins());
}

}  // namespace

void AddStealthJet(GameObject& set) {
    AddFlooring(set, Wings());
    AddWing(set, -1);
    AddWing(set, 1);
    AddCockpit(set, {0, 0, -12});
    AddTail(set);
}

Model Wingman() {
    const Model canopy = Cone(2, 2, 0, 4).Scaled(1, 1, 1.8f).Glowing(kTrim, 0.5f).At(0, 0, -11);
    const Model engine = Cylinder(2.4f, 8, 0, 8).Decal(kSkin) + Disc(1.9f).Glowing(0xFF7A2E).At(0, 4.1f, 0);
    return Wings() + Fins() + canopy + engine.Turned(-90).At(5.2f, 2, 13).Mirrored();
}

}  // namespace dustup
