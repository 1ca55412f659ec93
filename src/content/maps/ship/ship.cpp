/*
 * Builds a cargo ship at sea as an arena to fight in. Small functions return models, and the Add
 * functions put them into the arena's set as ground, solids, props or backdrop. BuildShip runs
 * these in turn, then adds the fighters and, last of all, the press. One outline, Deck, shapes the
 * ground, the boards, the hull and the railing, while kSeaLevel ties the hull's paint to the water
 * and to whatever floats on it.
 */
#include "content/effects/effect_kit.h"
#include "content/maps/kit/arena.h"
#include "content/maps/kit/idle_motion.h"
#include "content/maps/kit/props/cargo.h"
#include "content/maps/kit/railing.h"
#include "content/maps/kit/scenery/birds.h"
#include "content/maps/kit/scenery/clouds.h"
#include "content/maps/kit/scenery/shore.h"
#include "content/maps/kit/set_pieces/water.h"
#include "content/maps/maps.h"
#include "content/maps/ship/deck_press.h"
#include "engine/graphics/particles/particle_effect.h"

namespace dustup {
namespace {

using namespace map_palette;

constexpr float kSeaLevel = -3.4f;
constexpr float kHullDepth = 6;
constexpr Vec3 kBridge{0, 0, 19.5f};
constexpr Vec3 kFunnelTop{4, 8.2f, 22};

const Sky kOpenSeaSky{.zenith = Hex(0x2E9BFF),
                      .lowSky = Hex(0x9FE0FF),
                      .horizon = Hex(0xE8FBFF),
                      .depths = Hex(0x7FD0F8),
                      .horizonHeight = 0.9f,
                      .fogDistances = {40, 190}};

/// The bow points at the camera.
Contour Deck() {
    // Half the outline, from bow to stern; the other half is its mirror image. The bow lies on the
    // axis, so seven points make thirteen corners, and AddVessel lists thirteen stretches of
    // railing to match. A point added here needs new stretches there.
    return Symmetric(
        {{0, -16.5f}, {4.4f, -13}, {7.2f, -8.5f}, {8.2f, -3}, {8.2f, 5.5f}, {8.2f, 22}, {5.5f, 26}});
}

Model Hull() {
    // Widening makes the plating 8.2 * 1.06 = 8.69 from the middle to the side, so it juts out
    // past the boards, and Wash counts on that width. The drop of 0.08 keeps its top beneath them.
    const Model plating = Slab(Deck(), kHullDepth, 0.2f).Scaled(1.06f, 1, 1.04f).At(0, -0.08f, 0);
    // The coral ends at -3.4 + 0.9 = -2.5, just above the water, and starts at -7, which is deeper
    // than the hull, so no bare strip is left at the bottom.
    return plating.Matte(kNavy)
        .Banded(kCream, -1.3f, -0.7f)
        .Banded(kCoral, -kHullDepth - 1, kSeaLevel + 0.9f);
}

Model DeckBoards() {
    constexpr Color kWood = Hex(0xF3CB93);
    constexpr Color kHatch = Hex(0x3FB8A8);
    // Turned, patterned and then turned back below: the outline ends up where it began, but the
    // planks run along the ship.
    const Model boards =
        Patch(Deck()).Turned(0, 90).Decal(kWood).Patterned(Pattern::Planks, 0xDDAE78, {6, 1, 1.7f});
    // The heights 0.015, 0.03 and 0.045 keep the flat layers apart, as layers at one height would
    // flicker.
    const Model hatch = Patch(Rectangle({9.6f, 11.6f}, 1.2f)).Decal(kCream).At(0, 0.015f, 0) +
                        Patch(Rectangle({9, 11}, 1)).Decal(kHatch).At(0, 0.03f, 0);
    const Model anchor = Ring(2.1f, 2.7f, 110, 250).At(0, 0, -0.4f) + Plate(0.6f, 4.8f).At(0, 0, -0.4f) +
                         Plate(2.8f, 0.55f).At(0, 0, 1.1f) + Ring(0.45f, 0.95f).At(0, 0, 2.7f) +
                         Patch({{1.45f, -1.2f}, {3, -1.7f}, {2.65f, -0.2f}}).Mirrored();
    return boards.Turned(0, -90) + (hatch + anchor.Decal(0x74D2C4).At(0, 0.045f, 0)).At(0, 0, -2);
}

Model Bridge() {
    Model bridge = Box({13.5f, 3.4f, 7}, 0.4f).Standing().Matte(kCream).Banded(kCoral, 0, 0.6f);
    const Model porthole =
        Cylinder(0.58f, 0.2f, 0, 12).Decal(kGold) + Cylinder(0.42f, 0.3f, 0, 12).Decal(kGlass);
    bridge += porthole.Turned(90).Row(6, {2.1f, 0, 0}).At(0, 2.1f, -3.5f);
    bridge += Box({15.5f, 0.4f, 7.6f}, 0.15f).Matte(0x86C8FF).At(0, 3.5f, 0);

    Model wheelhouse = Box({8, 2.4f, 3.6f}, 0.35f).Standing().Matte(kCream);
    wheelhouse += Box({1.45f, 1.1f, 0.2f}, 0.08f).Glossy(0x4DB8F5).Row(4, {1.75f, 0, 0}).At(0, 1.35f, -1.8f);
    wheelhouse += Box({8.8f, 0.4f, 4.3f}, 0.15f).Matte(kCoral).At(0, 2.5f, 0);
    // The roof slab is centred on 3.5 and 0.4 thick, so the wheelhouse stands on its top at 3.7.
    return bridge + wheelhouse.At(0, 3.7f, -1.2f) + Lifebuoy().At(5.6f, 4.6f, -3.4f).Mirrored();
}

Model Funnel() {
    const Model stack =
        Cone(1.9f, 4.8f, 1.6f, 18).Glossy(kCoral, 0.4f).Banded(kCream, 2.9f, 3.7f).Banded(kNavy, 4.2f, 5);
    // Moved down so that the mouth is at the origin, which lets kFunnelTop place both the funnel
    // and its smoke. The foot comes to 8.2 - 4.8 = 3.4, the height of the bridge's walls.
    return (stack + Disc(1.25f).Decal(0x2B1740).At(0, 4.82f, 0)).At(0, -4.8f, 0);
}

Model Bollards() {
    const Model post = Lathe({{0.32f, 0}, {0.28f, 0.7f}, {0.45f, 0.8f}, {0.4f, 1}, {0, 1.05f}}, 0, 8);
    return (post.Row(2, {0, 0, 1.2f}) + Box({1, 0.2f, 2.3f}, 0.05f).Standing()).Glossy(0x6F76B8, 0.5f);
}

Model Windlass() {
    const Model drum = Cylinder(0.6f, 2, 0, 10).Matte(0xE9D2A8).Patterned(Pattern::Bands, 0xC9A977, 0.4f);
    const Model cheeks = Cylinder(0.85f, 0.3f, 0.08f, 12).Glossy(kCoral).Row(2, {0, 2.2f, 0});
    // The turn has to come first: it lays the drum on its side, and that is the pose which must
    // rest on the deck.
    return (drum + cheeks).Turned(0, 0, 90).Standing();
}

void AddVessel(GameObject& set) {
    AddGround(set, Deck(), kHullDepth);
    AddFlooring(set, DeckBoards() + Hull());
    // Anticlockwise from the bow. Amidships the railing is down for loading.
    AddRailing(set, Deck(),
               {"###", "###", "##.", "..##", "#####", "#", "###", "#", "#####", "##..", ".##", "###", "###"},
               {.kerb = Hex(0x86C8FF), .rails = kCoral});
    AddSolid(set, Bridge(), {kBridge});
    AddProp(set, Funnel(), {kFunnelTop});
    // Right in the bow, so that no fighter fits in front of it: a body knocked in there could not walk out
    // past it, nor could a bot walk in to finish the fight.
    AddSolid(set, Windlass(), {{0, 0, -13.75f}});
    // Set along the edge of the bow, which moves 2.8 outwards over a length of 4.5 between two
    // points of Deck: atan(2.8 / 4.5) is about 32 degrees.
    AddSolid(set, Bollards(), {{5, 0, -9.8f}, 32});
    AddSolid(set, Bollards(), {{-5, 0, -9.8f}, -32});
}

void AddFreight(GameObject& set) {
    AddSolid(set, CargoContainer(0x35B2FF), {{5.9f, 0, 12.6f}});
    AddSolid(set, CargoContainer(0xAE6BF7), {{2.7f, 0, 12.9f}});
    AddSolid(set, CargoContainer(0xFF8A1E, {3, 2.4f, 4.6f}), {{5.6f, 2.8f, 12.9f}, 7});
    AddSolid(set, CargoCrate(), {{6.3f, 0, 8.2f}, 14});
    AddSolid(set, OilDrum(kTeal, kCream), {{4.2f, 0, 8.7f}});
    AddSolid(set, CargoContainer(0x27C45C, {3, 2.8f, 7.5f}), {{-3.4f, 0, 14.2f}, 90});
    // Whoever flew over the freight could neither come back nor be followed.
    AddGround(set, Bounds{{-8.2f, 0, 12.8f}, {8.2f, 16, 26}});
}

void AddRadarAndSmoke(Scene& scene) {
    GameObject& top = scene.Create("Top deck");
    const Model scanner =
        Box({2.6f, 0.4f, 0.4f}).Matte(kCream).At(0, 1, 0) + Cone(0.3f, 1, 0.15f, 8).Matte(kNavy);
    // 6.4 is the top of the wheelhouse roof: 3.7 for its floor, 2.5 up to the middle of the roof
    // and 0.2 for half its thickness.
    AddProp(top, scanner, {kBridge + Vec3(0.5f, 6.4f, -1.2f)}).Add<IdleMotion>(IdleMotion::Plan{.spin = 110});

    const ParticleRecipe puffs{
        .emission = {.rate = 3, .loop = true, .axis = {0.4f, 1, 0.8f}, .angle = {0, 12}},
        .motion = {.life = {2, 2.6f}, .speed = {2.5f, 3.5f}},
        .look = {.outlined = true, .size = {1, 1.6f}}};
    effects::AddEffect(AddPiece(top, "Funnel", {kFunnelTop}), "Smoke", {puffs}).playOnAwake = true;
}

/// Scallops of foam along one side of the hull, which spread towards the stern.
Model Wash() {
    Model wash;
    // Whole tenths keep rounding errors from adding up. The steps are 0.9 long near the bow, where
    // the hull widens fast, and 2 long after that.
    for (int tenths = -170; tenths < 460; tenths += tenths < -120 ? 9 : 20) {
        const float z = tenths / 10.f;
        // Follows the hull from 0 at z = -17 to the full 8.7 at z = -4. Halfway, at z = -10.5, the
        // sine of 45 degrees gives 6.15.
        const float beam = 8.7f * std::sin(kPi / 2 * Clamp01((z + 17) / 13));
        // At z = 40 this is 2.4, so the disc moves out to 11.1, loses 0.4 of its radius and is
        // stretched 3.8 times along the ship.
        const float spread = std::max(z, 0.f) * 0.06f;
        wash += Disc(1.15f + 0.3f * std::sin(z * 1.7f) - spread / 6)
                    .Scaled(1, 1, 1.4f + spread)
                    .At(beam + spread, 0, z);
    }
    return wash.Decal(0xF2FDFF).Mirrored();
}

void AddOpenSea(Arena& arena) {
    AddWater(arena.Set(), {.height = kSeaLevel, .color = Hex(0x1E9BF0)});
    AddBackdrop(arena.Set(), FarIsle(16, kLeaf, 0xFFE9B0), {{-34, kSeaLevel, 84}});
    AddBackdrop(arena.Set(), FarIsle(11, kLeaf, 0xFFE9B0), {{31, kSeaLevel, 70}, 170});
    AddBirds(arena.scene, {0, 3, 36}, 15, kCream);
    AddClouds(arena.Set(), {{-26, 6, 130, 6}, {34, 9, 125, 5}, {-8, 17, 110, 3}});

    // Standing at sea level, this lets its children give their heights from the water's surface.
    GameObject& afloat = arena.scene.Create("Afloat", kUp * kSeaLevel);
    AddVeil(afloat, Wash(), {kUp * 0.1f})
        .Add<IdleMotion>(IdleMotion::Plan{.bob = {0, 0, 0.6f}, .period = 2.2f});
    AddAfloat(afloat, Buoy(), {{-14, 0, 15}});
    AddAfloat(afloat, Buoy(), {{14.5f, 0, 4}});
    AddAfloat(afloat, Sailboat(kCoral), {{19, 0, 36}, 200});
    AddAfloat(afloat, Sailboat(kGold), {{-21, 0, 48}, -15});
}

}  // namespace

void BuildShip(Scene& scene) {
    // The weapon drop is above the middle of the hatch, which DeckBoards also shifts to z = -2.
    Arena arena(scene, {.size = {17, 24},
                        .sky = kOpenSeaSky,
                        .timeScore = 400,
                        .killHeight = -12,
                        .weaponDrop = {0, 6, -2},
                        .view = {.halfWidth = 9}});
    AddVessel(arena.Set());
    AddFreight(arena.Set());
    AddRadarAndSmoke(scene);
    AddOpenSea(arena);

    // The bots pair off in this order.
    arena.AddPlayer({0, 0, -5});
    arena.AddBot({-5, 0, -0.5f});
    arena.AddBot({-2.2f, 0, 3.4f});
    arena.AddBot({5, 0, -0.5f});
    arena.AddBot({3.2f, 0, 4.5f});
    AddDeckPress(arena, {-3, 0, 8.6f});
}

}  // namespace dustup
