/*
 * Builds a castle bastion over a moat, besieged from a field on the far side. AddBastion makes
 * what the fighters stand on and bump into; AddBesiegers adds the water, the distant scenery, the
 * catapults and the fireballs. The wall-walk lies at height 0, and depths are measured down from
 * it through kField and kMoat. The near side, where the player starts, is towards -z and the siege
 * lies towards +z.
 */
#include "content/maps/kit/arena.h"
#include "content/maps/kit/map_palette.h"
#include "content/maps/kit/props/fire.h"
#include "content/maps/kit/props/pennant.h"
#include "content/maps/kit/railing.h"
#include "content/maps/kit/scenery/clouds.h"
#include "content/maps/kit/scenery/trees.h"
#include "content/maps/kit/set_pieces/water.h"
#include "content/maps/maps.h"
#include "content/maps/stronghold/catapults.h"
#include "engine/base/random.h"

namespace dustup {
namespace {

using namespace map_palette;

// One above the water, so that the bank shows as a low edge.
constexpr float kField = -8;
constexpr float kMoat = -9;
constexpr float kMoatBank = 33;  ///< The z at which the besiegers' field begins.

constexpr Color kStone = Hex(0xC2BEE4);
constexpr Color kMortar = Hex(0x948CC4);
constexpr Color kRoyalBlue = Hex(0x4A74E8);
constexpr Color kOak = Hex(0xC98A52);
constexpr Color kMeadow = Hex(0x74C468);

const Sky kSunsetSky{.sun = {0.7f, 1, -0.45f},
                     .sunlit = {1.06f, 0.99f, 0.92f},
                     .halfLit = {0.96f, 0.81f, 0.82f},
                     .shade = {0.66f, 0.54f, 0.8f},
                     .zenith = Hex(0xE8608C),
                     .lowSky = Hex(0xFF9670),
                     .horizon = Hex(0xFFD28A),
                     .depths = Hex(0xD8A0B8),
                     .horizonHeight = 0.88f,
                     .fogDistances = {45, 210}};

/// The wall-walk, and the bastion that juts out of it over the moat. Anticlockwise from the near left corner.
const Contour kBastion = {{-13, -10}, {13, -10}, {13, 3}, {5.5f, 11}, {-5.5f, 11}, {-13, 3}};

Model Masonry(const Model& model) { return model.Matte(kStone).Patterned(Pattern::Bricks, kMortar, 1.7f); }

// Spreads the merlons so that the first and last end flush with the stretch. For a length of 10.1,
// 9 / 2.2 rounds to 4 gaps, which gives five merlons 2.25 apart. A stretch of 1.8 would round to
// 0, so the lower limit of 1 prevents a division by zero.
Model Battlement(float length, int) {
    const int crenels = static_cast<int>(std::max(1.f, std::round((length - 1.1f) / 2.2f)));
    const Model merlon = Box({1, 1.1f, 1.1f}, 0.1f).At(0, 1.45f, 0);
    const Model merlons = merlon.Row(crenels + 1, {0, 0, (length - 1.1f) / static_cast<float>(crenels)});
    return Masonry(Box({0.9f, 1.4f, length}, 0.08f).At(0, 0.4f, 0)) + merlons.Matte(0xEAE2F2);
}

/// Our own arms: a gold star on blue. It lies flat.
Model Shield(float size) {
    const Contour shape = Symmetric({{0, -1.15f}, {0.55f, -0.8f}, {0.88f, -0.2f}, {0.9f, 0.85f}, {0, 1}});
    return Patch(shape).Scaled(size);
}

// Hangs down from its rod at y = 0. The star lies 0.03 in front of the cloth, on the -z side, so
// the front is the side the player's end sees.
Model Banner() {
    const Contour cloth = Symmetric({{0, -3.4f}, {0.9f, -2.7f}, {0.9f, 0}});
    return Extrude(cloth, 0.12f).Matte(kRoyalBlue) + Box({2.3f, 0.22f, 0.22f}).Glossy(kGold) +
           Patch(Star(5, 0.66f, 0.3f)).Decal(kGold).Turned(-90).At(0, -1.5f, -0.09f);
}

Model Turret() {
    constexpr float kEaves = 5.2f;
    // The shaft is 14.2 high and stands on the water level, so that its top comes out at the
    // eaves.
    Model turret = Masonry(Cylinder(2.3f, kEaves - kMoat, 0.05f, 14).Standing(kMoat));
    turret += Cone(2.3f, 0.9f, 2.8f, 14).Matte(0xEAE2F2).At(0, kEaves - 0.9f, 0);
    const Model roof = Lathe({{0, 0}, {3.2f, 0}, {1.6f, 1.7f}, {0, 4.6f}}, 0.06f, 14).Matte(kRoyalBlue);
    turret += roof.Patterned(Pattern::Bands, 0x3F62D4, 0.9f).At(0, kEaves, 0);
    return turret + Banner().At(0, kEaves - 1.1f, -2.4f);
}

Model Barrels() {
    const Model barrel =
        Lathe({{0.55f, 0}, {0.72f, 0.5f}, {0.72f, 1.1f}, {0.55f, 1.6f}, {0, 1.6f}}, 0.04f, 10);
    return barrel.Matte(kOak)
        .Banded(kNavy, 0.3f, 0.45f)
        .Banded(kNavy, 1.15f, 1.3f)
        .AtEach({{-0.72f, 0, 0}, {0.72f, 0, 0.2f}});
}

// The emblems, scorch marks and boards are raised in steps of about a hundredth, which keeps
// overlapping flat shapes apart. Where they cross, the higher one shows.
Model Paving() {
    const Model flags = Patch(kBastion).Decal(0xB4BCFA).Patterned(Pattern::Bricks, 0x9EA4EC, {3.6f, 1, 4});
    const Model arms = Shield(4.7f).Decal(0xF8E4A8) + Shield(4.3f).Decal(0x6C8CF8).At(0, 0.01f, 0) +
                       Patch(Star(5, 2.7f, 1.2f)).Decal(0xF8E4A8).At(0, 0.02f, 0);
    const Model scorch =
        Patch(Star(9, 1.7f, 0.95f)).Decal(0x9698DC).AtEach({{-7, 0, 3}, {7, 0, -3.5f}, {2, 0, 8}});
    // Covers the near wall-walk over its full width of 26, from z = -10 to -6.4.
    const Model boards = Plate(26, 3.6f).Decal(0xE0A468).Patterned(Pattern::Planks, 0xC2854E, {5, 1, 2.4f});
    return flags + (arms + scorch + boards.At(0, 0, -8.2f)).At(0, 0.015f, 0);
}

/// What the siege has left lying about. None of it is in anybody's way.
Model Debris() {
    const Model fletching =
        Extrude({{-0.24f, 1.65f}, {0, 1.1f}, {0.24f, 1.65f}, {0, 1.5f}}, 0.06f, 0).Decal(kCoral);
    const Model arrow = (Cylinder(0.05f, 1.5f, 0, 4).Standing().Decal(0x94583E) + fletching).Turned(28, 12);
    const Model chips =
        Box({0.7f, 0.45f, 0.55f}).Matte(kStone).Turned(8, 25).AtEach({{0, 0.15f, 0}, {0.8f, 0.05f, -0.5f}});
    return arrow.AtEach({{-5.6f, 0, 7},
                         {-4.8f, 0, 6.3f},
                         {6.4f, 0, 4.6f},
                         {9.5f, 0, -1.5f},
                         {-8.6f, 0, -4},
                         {-9.3f, 0, -3.2f}}) +
           chips.AtEach({{-3.2f, 0, 9.6f}, {9.6f, 0, 4.6f}, {-11.6f, 0, 1}, {4, 0, -8.8f}});
}

/// It leans on the wall from the moat, towards -z.
Model SiegeLadder() {
    const Model rungs = Box({1.6f, 0.2f, 0.2f}).Repeated(6, kDown * 0.8f).At(0, 1.7f, 0);
    // The lean puts the top towards the wall and the foot out in the moat, below the surface. The
    // rungs stop at about -2.3, well above the water.
    return (Box({0.26f, 12, 0.26f}).At(0.8f, -3.7f, 0).Mirrored() + rungs).Matte(kOak).Turned(-16);
}

// The visible stonework is wider than the ground by about 4 per cent and lies 0.06 lower, so it
// does not share a plane with the paving. Its near face comes to z = -10.4, which is why the
// banners hang at -10.55. In the railing strings the dots are the breaches, and the two slanting
// sides are written in opposite order because the corners run round in one direction.
void AddBastion(GameObject& set) {
    AddGround(set, kBastion, -kMoat);
    AddFlooring(set, Paving());
    // The ladder's x of 1.6 puts it in the breach of the far wall, which runs from about -3.7 to
    // 3.7.
    AddProp(set, Debris() + SiegeLadder().At(1.6f, 0, 11.8f));
    AddBackdrop(set, Masonry(Slab(kBastion, -kMoat, 0).Scaled(1.035f, 1, 1.04f)), {{0, -0.06f, 0}});
    AddBackdrop(set, Banner().Scaled(1.3f).Row(4, {6.6f, 0, 0}), {{0, -1, -10.55f}});

    // The catapults have breached it on every side.
    AddBarrier(set, kBastion, {"#######....#######", "##...##", "...##", "#....#", "##...", "##...##"},
               Battlement);

    for (const float side : {-1.f, 1.f}) {
        // Stands just outside the slanting side, near its outer corner, so the turret takes little
        // room from the wall-walk.
        const Vec3 turret(side * 7.9f, 0, 11.2f);
        // The collider is a square box within the round shaft. It ends at a height of 5, just
        // under the eaves.
        AddSolid(set, Turret(), {turret, side * 15}, Bounds::Around(kZero, {4, 10, 4}));
        // The tip of the roof is at 9.8, so the foot of the pole is hidden inside it.
        AddPennant(set, turret + kUp * 9.4f, 2, kGold);
        AddBrazier(set, {side * 4.2f, 0, 10});
        AddSolid(set, Barrels(), {{side * 10.6f, 0, -8.4f}});
    }
}

/// Lower stretches of wall lead away on either side, too far off to land on.
Model Curtain() {
    Model wall = Masonry(Box({40, 6, 4}, 0).Standing(kMoat)).At(50, 0, -4);
    // Set along the far edge of the wall, facing the besiegers. The row ends 0.4 short of either
    // end.
    wall += Box({1.4f, 1.2f, 0.8f}, 0).Decal(0xEAE2F2).Row(15, {2.7f, 0, 0}).At(50, kMoat + 6.6f, -2.4f);
    // The turret covers the wall's near end at x = 30. Lowered by 3, its foot goes under the
    // water.
    return (wall + Turret().At(31, -3, -4)).Mirrored();
}

Model Tent(Pigment color) {
    const Model canvas = Lathe({{2.3f, 0}, {2.1f, 2}, {2.5f, 2}, {1, 3.2f}, {0, 4.8f}}, 0, 12).Decal(kCream);
    const Model door = Extrude({{-0.8f, 0}, {0.8f, 0}, {0, 1.9f}}, 0.3f, 0).Decal(0x5A3A66).At(0, 0, -2.2f);
    const Model flag = Extrude({{0, 4.6f}, {0.1f, 5.3f}, {1.6f, 5.7f}, {0, 6.1f}}, 0.1f, 0).Decal(color);
    // Twelve gores to match the twelve sides of the canvas, so that the stripes follow its facets.
    return canvas.Gored(color, 12) + door + flag;
}

// Modelled with the ground at 0 and lowered to kField as the last step, so heights in here are
// above the field. Tents, trees and hills stand in bands ever farther back, from 52 to 60, 66 to
// 74 and 92 to 104, so the bands do not swap places whatever the random numbers.
Model Countryside() {
    const Detail far(0.5f);
    // A fixed seed keeps the camp from changing between runs.
    Random random(22);
    Model land = Box({300, 2, 120}, 0).Decal(kMeadow).Patterned(Pattern::Speckles, 0x5CB05E, 5);
    // The box is 2 thick with its top at 0 and its near edge at the bank. Once lowered it reaches
    // down to -10, so its side goes below the water at -9.
    land = land.At(0, -1, kMoatBank + 60) + Plate(300, 1.6f).Decal(0xE8CC90).At(0, 0.05f, kMoatBank + 0.8f);
    // Stakes along the bank, tilted so that they point at the castle.
    land += Cone(0.35f, 2.6f, 0, 4).Decal(kOak).Turned(-35).Row(44, {1.7f, 0, 0}).At(0, 0, kMoatBank + 2.4f);

    for (int x = -42; x < 45; x += 7) {
        const Model tent = Tent(random.Chance(0.6f) ? kCoral : Hex(0x8E52C8));
        land += tent.At(x + random.Range(-1.f, 1.f), 0, random.Range(52.f, 60.f));
        // Spread 1.3 times as wide as the tents, out to 54.6, so the trees go on past the ends of
        // the camp.
        land += FarTree(random.Range(6.f, 8.5f)).At(x * 1.3f, 0, random.Range(66.f, 74.f));
    }
    for (int x = -90; x < 100; x += 30) {
        land +=
            Dome({26, random.Range(7.f, 13.f), 14}, 16).Decal(0x8A9C8C).At(x, 0, random.Range(92.f, 104.f));
    }
    return land.At(0, kField, 0);
}

void AddBesiegers(Arena& arena) {
    // Twice the distance to the bank and 30 more: the water reaches z = 48, which is 15 beyond the
    // edge of the field and leaves no gap there.
    AddWater(arena.Set(), {.height = kMoat,
                           .size = {300, 2 * kMoatBank + 30},
                           .color = Hex(0x3AA4E0),
                           .ripples = Hex(0xFFE8D0)});
    AddBackdrop(arena.Set(), Countryside() + Curtain());
    AddClouds(arena.Set(), {{-24, 16, 100, 4}, {26, 11, 105, 4.5f}});

    // The two are turned inwards, so that their shots cross in front of the bastion.
    AddCatapult(arena, {{-4.5f, kField, 41}, -42});
    AddCatapult(arena, {{7, kField, 43}, 46});
    for (const float x : {-17.f, 1.f, 18.f}) AddFlames(arena.Set(), {x, kField, 48}, 0.8f);

    // The boards along the near wall, where the player starts, are just out of range.
    AddBombardment(arena, {.minX = -10, .maxX = 10, .minZ = -3.5f, .maxZ = 4.5f});
}

}  // namespace

// The floor for falling bodies is 3 below the water. The player starts at z = -7, and fireballs
// land no nearer than -3.5; with a blast radius of 3.2 they reach -6.7, so the start is missed by
// only 0.3. Move the start, the drop area or the radius with the others in mind.
void BuildStronghold(Scene& scene) {
    Arena arena(scene, {.size = {26, 20},
                        .sky = kSunsetSky,
                        .timeScore = 400,
                        .killHeight = kMoat - 3,
                        .view = {.height = 17, .distance = 18, .pitch = 35}});
    AddBastion(arena.Set());
    AddBesiegers(arena);

    // The first two go for the player.
    arena.AddPlayer({0, 0, -7});
    arena.AddBot({-3, 0, 7});
    arena.AddBot({9.5f, 0, 2});
    arena.AddBot({2.5f, 0, 7.5f});
    arena.AddBot({-5, 0, 2.5f});
    arena.AddBot({4.5f, 0, 2.5f});
}

}  // namespace dustup
