#include "content/layers.h"
#include "content/maps/kit/arena.h"
#include "content/maps/kit/clouds.h"
#include "content/maps/kit/idle_motion.h"
#include "content/maps/kit/railing.h"
#include "content/maps/maps.h"
#include "content/maps/turbine/great_fan.h"
#include "engine/base/random.h"
#include "game/fighters/locomotion/character_hover.h"

namespace dustup {
namespace {

using namespace map_palette;

/// The tunnel is two round chambers that open into each other: the deck, and the fan's well. The deck is
/// convex, so a bot that walks straight at somebody on it never steps off.
struct Chamber {
    Vec3 center;
    float radius;
    float opening;  ///< Degrees of its wall that are missing to either side of the neck.
    float facing;   ///< The neck's yaw.
};

constexpr Chamber kDeck{{0, 0, -4}, 9, 40, 0};
constexpr Chamber kWell{{0, 0, 7.4f}, 7.33f, 52.1f, 180};
constexpr float kHubDepth = -1.7f;
constexpr float kGlassHeight = 3.4f;
constexpr float kCeiling = 11;
constexpr float kValley = -26;

constexpr Color kCasing = Hex(0xFF8A3C);
constexpr Color kSnow = Hex(0xF4F8FF);

const Sky kAlpineSky{.zenith = Hex(0x3F86F5),
                     .lowSky = Hex(0x9CD6FF),
                     .horizon = Hex(0xEAF6FF),
                     .depths = Hex(0xAFC4F7),
                     .horizonHeight = 0.86f,
                     .fogDistances = {30, 200},
                     .fogDepths = {20, 70}};

/// Points of a chamber's wall in x and z, from one side of the neck round to the other.
Contour Arc(const Chamber& chamber, int sides, float extraRadius = 0) {
    Contour arc;
    for (int i = 0; i <= sides; ++i) {
        const float share = static_cast<float>(i) / static_cast<float>(sides);
        const float yaw = chamber.facing + Lerp(chamber.opening, 360 - chamber.opening, share);
        arc.push_back(Vec2(chamber.center.x, chamber.center.z) +
                      Polar(90 - yaw, chamber.radius + extraRadius));
    }
    return arc;
}

/// A lathed model round a chamber, cut off at the neck.
Model Lining(const Chamber& chamber, const Model& ring) {
    const float neck = chamber.radius * std::cos(Radians(chamber.opening));
    return ring.Below(neck, kForward).Turned(0, chamber.facing).At(chamber.center);
}

void AddWall(GameObject& set, const Chamber& chamber) {
    const float r = chamber.radius;
    const Model casing = Lathe(
        {{r + 1.4f, -5}, {r + 1.4f, 0.3f}, {r + 1, 0.7f}, {r + 0.2f, 0.7f}, {r, 0.4f}, {r, -5}}, 0.08f, 40);
    AddFlooring(set,
                Lining(chamber, casing.Glossy(kCasing, 0.4f).Gored(kCream, 20).Banded(kNavy, -6, -0.5f)));
    const Model pane = Lathe({{r + 0.3f, 0.7f}, {r + 0.3f, kGlassHeight}}, 0, 40).Decal(0xD8F4FF).Faded(0.1f);
    const Model edge = Lathe({{r + 0.3f, kGlassHeight}, {r + 0.3f, kGlassHeight + 0.14f}}, 0, 40)
                           .Decal(0xFFFFFF)
                           .Faded(0.55f);
    AddVeil(set, Lining(chamber, pane + edge));

    const Contour corners = Arc(chamber, 12, 0.7f);
    for (std::size_t i = 1; i < corners.size(); ++i) {
        const Vec2 side = corners[i] - corners[i - 1];
        const Vec2 middle = corners[i] - side / 2.f;
        AddGround(set, Bounds::Around(kUp * (kCeiling / 2 - 2), {1.2f, kCeiling + 4, glm::length(side)}),
                  {{middle.x, 0, middle.y}, Degrees(std::atan2(side.x, side.y))})
            .SetLayer(kDefaultLayer);
    }
}

Model DeckPlates() {
    constexpr Color kPlate = Hex(0x8FA6E4);
    constexpr Color kGrille = Hex(0x6F86D2);
    const Model grille =
        Ring(2, 5.6f, 4, 56).Decal(kGrille).Patterned(Pattern::Dots, 0x5468B6, 0.62f).Around(6);
    const Model swirl = Ring(0.75f, 1.3f, 0, 85).Around(3) + Disc(0.4f) + Ring(6.2f, 6.45f);
    const Model vents = Plate(0.28f, 1.1f).At(0, 0, -7.6f).Fanned(27, -125, 125).Decal(kGrille);
    return Patch(Arc(kDeck, 36, 0.1f)).Decal(kPlate) +
           (grille + vents + swirl.Decal(0xC4D4FA)).At(kDeck.center + kUp * 0.02f);
}

Model Floodlight() {
    const Model lamp =
        Cylinder(0.55f, 0.7f, 0.1f, 10).Matte(kNavy) + Disc(0.42f).Glowing(0xFFF3B0).At(0, 0.37f, 0);
    return Box({0.9f, 4.2f, 0.9f}, 0.15f).Standing().Matte(kCream).Banded(kCoral, 2.8f, 3.5f) +
           lamp.Turned(-110).At(0, 4.6f, -0.2f);
}

Model Dial() {
    const Model face = Disc(1.25f).Decal(kCream) + Ring(0.75f, 1.1f, -110, 10).Decal(kLeaf).At(0, 0.02f, 0) +
                       Ring(0.75f, 1.1f, 15, 60).Decal(kGold).At(0, 0.02f, 0) +
                       Ring(0.75f, 1.1f, 65, 110).Decal(kCoral).At(0, 0.02f, 0);
    const Model needle =
        Patch({{-0.16f, -0.2f}, {0.16f, -0.2f}, {0, 1.05f}}).Decal(kNavy).Turned(0, 70).At(0, 0.05f, 0);
    return (Cylinder(1.5f, 0.6f, 0.12f, 20).Glossy(kNavy) + (face + needle).At(0, 0.31f, 0)).Turned(-75);
}

/// The engineers watch from behind the well.
Model ControlRoom() {
    Model room = Box({9, 3.6f, 4.4f}, 0.7f).Standing().Matte(kCream).Banded(kCasing, 0, 1);
    room += Box({2.2f, 1.5f, 0.3f}, 0.14f).Glossy(0x4DB8F5).Row(3, {2.5f, 0, 0}).At(0, 2.2f, -2.15f);
    room += Box({9.5f, 0.6f, 4.9f}, 0.28f).Matte(kSnow).At(0, 3.7f, 0) + Dial().At(-2.4f, 5.2f, -0.8f);
    const Model duct = Pipe({{4, 1.8f, 0}, {7.2f, 1.8f, 0}, {7.2f, -6, -1.5f}}, 1.05f);
    return room + duct.Glossy(kSteel, 0.5f).Mirrored() +
           Box({17.5f, 5, 6}, 0.3f).Matte(kNavy).At(0, -2.5f, 0);
}

void AddTunnel(Arena& arena) {
    GameObject& set = arena.Set();
    const Contour deck = Arc(kDeck, 16, 0.3f);
    AddGround(set, deck, 1);
    AddFlooring(set,
                DeckPlates() + Disc(kWell.radius + 0.5f).Decal(0x2B1F5C).At(kWell.center + kDown * 3.4f));
    AddRailing(set, {deck.front().x, 0, deck.front().y - 0.4f}, {deck.back().x, 0, deck.back().y - 0.4f},
               ".");
    AddWall(set, kDeck);
    AddWall(set, kWell);
    AddProp(set, Floodlight().Turned(0, 30).At(6.7f, 0, 3.1f).Mirrored());
    AddProp(set, ControlRoom(), {{0, 0, 18.4f}});
    AddGreatFan(arena, kWell.center + kUp * kHubDepth, kWell.radius - 0.4f,
                Bounds{{-10, -1, -14}, {10, 3.6f, 15.5f}});

    const Model cups =
        (Ball(0.36f, 8).Glossy(kCoral).At(0, 0, 1.1f) + Beam(kZero, {0, 0, 1}, 0.12f, 0).Decal(kNavy))
            .Around(3);
    AddProp(arena.scene.Create("Wind gauge"), cups.At(0, 1.8f, 0) + Cone(0.2f, 1.9f, 0.1f, 6).Matte(kNavy),
            {{2.8f, 4, 18}})
        .Add<IdleMotion>(IdleMotion::Plan{.spin = 240});
}

Model Peak(float radius, float height) {
    const auto crag = [](Vec3 p) {
        return p + kUp * (0.1f * Length(Flat(p)) * std::sin(5 * std::atan2(p.x, p.z)));
    };
    const Model cone =
        Cone(radius, height, 0.06f * radius, 20).Decal(0x8D9BE0).Banded(kSnow, 0.58f * height, 2 * height);
    return cone.Warped(crag);
}

Model SnowyFir(float height) {
    const Model tier =
        Cone(0.32f * height, 0.6f * height, 0, 6).Decal(0x2FA596).Banded(kSnow, 0.3f * height, height);
    return tier + tier.Scaled(0.72f).At(0, 0.42f * height, 0);
}

void AddWindmill(Arena& arena, Vec3 hub) {
    const float height = hub.y - kValley;
    AddBackdrop(arena.Set(), Cone(0.9f, height, 0.4f, 8).Decal(kCream), {WithY(hub, kValley) + kForward});
    const Model blade = Patch({{-0.25f, 0}, {0.7f, 1.4f}, {0.1f, 7}, {-0.25f, 7}})
                            .Decal(kCream)
                            .Banded(kCoral, 5.4f, 8, kForward);
    AddBackdrop(arena.scene.Create("Windmill", hub, Euler(-90, 0, 0)),
                blade.Around(3) + Ball(0.8f, 8).Decal(kCasing), {.yaw = hub.x})
        .Add<IdleMotion>(IdleMotion::Plan{.spin = 50 + hub.z / 3});
}

void AddMountains(Arena& arena) {
    Model land = Plate(400, 400).Decal(0xDCE8FF).Patterned(Pattern::Speckles, 0xC2D2FA, 14);
    land += Cone(20, -kValley - 4, 10.5f, 14).Decal(0x8D9BE0).Scaled(1, 1, 1.6f).At(0, 0, 3);
    for (const Vec4& peak : {Vec4(-42, 95, 30, 36), Vec4(-8, 120, 34, 38), Vec4(30, 100, 28, 33),
                             Vec4(62, 84, 26, 34), Vec4(-70, 70, 24, 28)}) {
        land += Peak(peak.z, peak.w).At(peak.x, -2, peak.y);
    }
    Random random(17);
    for (int i = 0; i < 90; ++i) {
        const Vec3 place(random.Range(-55.f, 55.f), 0, random.Range(-10.f, 75.f));
        land += SnowyFir(random.Range(5.f, 8.f)).At(place);
    }
    AddBackdrop(arena.Set(), land, {kUp * kValley});
    for (const Vec3& hub : {Vec3(-17, -5, 36), Vec3(19, -6, 42), Vec3(-29, -8, 60), Vec3(27, -10, 16)})
        AddWindmill(arena, hub);
    AddDriftingClouds(arena.scene, {2, 0, 0}, {{-20, -12, 20, 2}, {10, 9, 80, 3}, {16, -12, -6, 1.6f}});
}

}  // namespace

void BuildTurbine(Scene& scene) {
    Arena arena(scene, {.size = {18, 24},
                        .sky = kAlpineSky,
                        .timeScore = 400,
                        .navigation = false,
                        .weaponDrop = kDeck.center + kUp * 6.f,
                        .view = {.halfWidth = 9}});
    AddTunnel(arena);
    AddMountains(arena);

    arena.AddPlayer({0, 0, -8}).Add<CharacterHover>();
    for (const Vec3& place : {Vec3(-5.5f, 0, -3), Vec3(-2, 0, 0.5f), Vec3(4.2f, 0, -0.5f)}) {
        arena.AddBot<CharacterHover>(place, {.steering = BotSteering::Physical});
    }
}

}  // namespace dustup
