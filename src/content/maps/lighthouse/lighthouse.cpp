/*
 * Builds a map of three footings in an evening sea: a paved gallery with a lighthouse, a raised
 * stack and a low skerry. Jump pads join them in a loop, from the stack to the gallery, from the
 * gallery's jetty to the skerry, and from there back to the stack. The footings and the sea level
 * are the shared measures from which ground, scenery, pads and most starting places are derived.
 * Fixed parts hang on the arena's set, while the pads, the surf and the floating things get scene
 * objects of their own.
 */
#include "content/maps/kit/arena.h"
#include "content/maps/kit/idle_motion.h"
#include "content/maps/kit/railing.h"
#include "content/maps/kit/scenery/birds.h"
#include "content/maps/kit/scenery/clouds.h"
#include "content/maps/kit/scenery/shore.h"
#include "content/maps/kit/set_pieces/jump_pad.h"
#include "content/maps/kit/set_pieces/water.h"
#include "content/maps/lighthouse/beacon.h"
#include "content/maps/maps.h"
#include "engine/graphics/lighting/point_light.h"
#include "game/fighters/ai/ai_manager.h"
#include "game/fighters/ai/ai_spring_jump.h"
#include "game/levels/launchers/jump_spring.h"

namespace dustup {
namespace {

using namespace map_palette;

// `center` lies on the walkable top, so its y also decides how tall the block below must be.
struct Footing {
    Vec3 center;
    float radius;
};

// Measured by their radii, the footings leave at least 2.7 of open water between gallery and
// stack, 3.2 between stack and skerry, and 7.1 between skerry and gallery. Moving or widening one
// changes the jumps.
constexpr Footing kGallery{{0, 0, 8}, 8.5f};
constexpr Footing kStack{{-1, 1.5f, -9}, 5.8f};
constexpr Footing kSkerry{{13, 0, -8}, 5};
/// It keeps the gallery's pad out of the brawl.
constexpr Spot kJetty{{7.3f, 0, 0.7f}, 135};

constexpr float kSeaLevel = -3.6f;
// The footings' blocks go down to here, 4.4 below the surface.
constexpr float kSeaBed = -8;
constexpr Color kRock = Hex(0x7F84E0);
constexpr Color kTurf = Hex(0xF7C98C);
constexpr Color kFoam = Hex(0xFFF4FA);
constexpr Color kLamplight = Hex(0xFFE38A);

// Starts from a copy, so what is not set here, such as the zenith and the shade, follows
// `kDuskSky`.
Sky SunsetSky() {
    Sky sky = kDuskSky;
    sky.sunlit = {1.05f, 0.96f, 0.94f};
    sky.horizon = Hex(0xFFC0A0);
    sky.horizonHeight = 0.9f;
    sky.fogDistances = {35, 160};
    sky.depths = Hex(0xE08FC8);
    return sky;
}

// The railing in `AddGallery` lists one entry for each of these twelve sides, so the two have to
// change together.
Contour Outline(const Footing& footing) { return Polygon(12, footing.radius); }

/// Boulders and foam where a footing meets the sea.
void AddWaterline(Arena& arena, const Footing& footing) {
    const Vec3 center = WithY(footing.center, kSeaLevel);
    Model boulders;
    // Rounded down: 11 boulders for the gallery, 7 for the stack and 6 for the skerry.
    const int count = static_cast<int>(footing.radius * 1.3f);
    for (int i = 0; i < count; ++i) {
        // The remainder runs 0, 1, 2 and repeats, which gives sizes 1, 1.3 and 1.6 without drawing
        // on the game's random numbers.
        const float size = 1 + 0.3f * static_cast<float>(i * 7 % 3);
        const Model boulder = SeaRock(Vec3(1.3f, 1.1f, 1) * size, kRock, i).At(0, 0, footing.radius + 0.2f);
        // The boulder was first moved out to the rim, so this turn carries it round the footing
        // instead of spinning it in place.
        boulders += boulder.Turned(0, 360.f * static_cast<float>(i) / static_cast<float>(count));
    }
    AddFlooring(arena.Set(), boulders, {center});

    // An object of its own, as the foam moves. The period grows with the radius, from 3 for the
    // skerry to 5.1 for the gallery, so the three do not sway in step.
    GameObject& surf = arena.scene.Create("Surf", center + kUp * 0.1f);
    AddVeil(surf, Patch(WavyCircle(footing.radius + 1.6f, 0.035f, 11)).Decal(kFoam).Faded(0.85f))
        .Add<IdleMotion>(IdleMotion::Plan{.rock = {0, 7, 0}, .period = footing.radius * 0.6f});
}

/// A tide pool, and sea pinks round the brink.
Model RockLife(float radius) {
    // Each flat layer lies 0.015 above the one below, and the whole pool as much above the turf,
    // since faces at equal height would flicker.
    const Model pool = Patch(WavyCircle(1.25f, 0.08f, 4)).Decal(0xB9B4F2) +
                       Patch(WavyCircle(1, 0.08f, 4)).Decal(0x6FC4F8).At(0, 0.015f, 0) +
                       Patch(Star(5, 0.5f, 0.22f)).Decal(kCoral).At(0.2f, 0.03f, 0);
    const Model flowers = Ball(0.17f, 6).Decal(0xFF8FC8).At(0, 0.38f, 0.28f).Around(3);
    const Model tuft = (Dome({0.62f, 0.4f, 0.55f}, 8).Matte(0x3FBF95) + flowers).At(0, 0, radius - 0.8f);
    return pool.At(0.5f * radius, 0.015f, 0.1f * radius) + tuft.Fanned(2, 118, 134) +
           tuft.Fanned(3, 232, 292) + tuft.Turned(0, 42);
}

// Fighters stand on the plain twelve-sided block from `AddGround`; the wavy cliff and the turf are
// laid over it as flooring. The height is 9.5 for the stack and 8 for the skerry, so both end at
// the sea bed.
void AddRock(Arena& arena, const Footing& rock) {
    const float height = rock.center.y - kSeaBed;
    AddGround(arena.Set(), Outline(rock), height, {rock.center});

    Model cliff;
    // Layers are 1.5 thick but only 1.35 apart, so they overlap. The lowest ends 5.58 below the
    // top, and the sea is 5.1 below the stack's: raising the stack by more than about 0.4 needs
    // another layer.
    for (int layer = 0; layer < 4; ++layer) {
        const auto down = static_cast<float>(layer);
        const Model stratum = Slab(WavyCircle(rock.radius + 0.15f * down, 0.03f, 5), 1.5f, 0.25f);
        cliff += stratum.Matte(Pigment(kRock).Lighter(0.3f - 0.1f * down))
                     .Turned(0, 50 * down)
                     .At(0, -0.03f - 1.35f * down, 0);
    }
    const Model turf = Patch(WavyCircle(rock.radius - 0.8f, 0.05f, 7))
                           .Decal(kTurf)
                           .Patterned(Pattern::Speckles, 0xE8A878, 1.6f);
    AddFlooring(arena.Set(), cliff + turf + RockLife(rock.radius), {rock.center});
    AddWaterline(arena, rock);
}

Model CompassRose() {
    const Model points = Patch(Star(4, 3.9f, 0.9f)).Decal(0xEE9F8C).At(0, 0.015f, 0) +
                         Patch(Star(4, 2.8f, 0.9f)).Decal(0xDDB5AE).Turned(0, 45);
    return Disc(4.3f).Decal(0xFBE3CB) + (Ring(4.1f, 4.45f).Decal(0xEE9F8C) + points).At(0, 0.015f, 0);
}

Model Cottage() {
    Model cottage = Box({4.2f, 2.8f, 3}, 0.15f).Standing().Matte(kCream);
    // The gable is drawn across x and then turned, so the ridge runs along the longer walls. The
    // roof overhangs them by 0.6 at front and back and by 0.35 at the ends.
    const Model roof = Extrude({{-2.1f, 0}, {2.1f, 0}, {0, 1.7f}}, 4.9f, 0.12f).Turned(0, 90).At(0, 2.7f, 0);
    cottage += roof.Matte(0x5663C9).Patterned(Pattern::Bricks, kNavy, 1.2f);
    cottage += Box({0.7f, 1.6f, 0.7f}, 0.08f).Matte(kCoral).At(1.3f, 4.2f, 0.3f);
    const Model panes = Box({0.4f, 0.45f, 0.14f}, 0)
                            .Glowing(kLamplight)
                            .Outlined(0)
                            .Row(2, {0.5f, 0, 0})
                            .Row(2, {0, 0.55f, 0});
    // One window is modelled at x = 1, and mirroring adds the other.
    return cottage + (panes + Box({1.15f, 1.25f, 0.1f}, 0).Decal(kNavy)).At(1, 1.6f, -1.5f).Mirrored();
}

void AddLampPost(GameObject& set, Vec3 position) {
    const Model post = Cone(0.16f, 3.2f, 0.09f, 6) + Cone(0.5f, 0.4f, 0.05f, 6).At(0, 3.85f, 0);
    GameObject& lamp =
        AddProp(set, post.Matte(kNavy) + Ball(0.4f, 8).Glowing(kLamplight).At(0, 3.55f, 0), {position});
    AddPiece(lamp, "Light", {kUp * 3.f}).Add<PointLight>().range = 6;
}

// What hangs on `gallery` is placed relative to its centre. The beacon and the waterline go to the
// arena instead and need world positions.
void AddGallery(Arena& arena) {
    const Contour outline = Outline(kGallery);
    GameObject& gallery = AddPiece(arena.Set(), "Gallery", {kGallery.center});
    // `-kSeaBed` is the full height only because the gallery's top is at y = 0; `AddRock` takes
    // the difference instead.
    AddGround(gallery, outline, -kSeaBed);
    const Model paving = Patch(outline).Decal(0xEBCDBE).Patterned(Pattern::Bricks, 0xD9B6B0, 3.2f);
    const Model wall = Slab(outline, -kSeaBed, 0.1f).Matte(0xC9B2DE).Patterned(Pattern::Bricks, kRock, 2);
    const Model coping = Slab(outline, 0.7f).Scaled(1.06f, 1, 1.06f).Matte(kCream);
    // The coping's top is 0.08 below the paving and the wall's top 0.3 lower still, so the coping
    // covers the joint and no two faces coincide.
    AddFlooring(gallery, paving + CompassRose().At(0, 0.015f, -1.8f) +
                             (wall.At(0, -0.3f, 0) + coping).At(0, -0.08f, 0));

    // Anticlockwise from the far corner.
    AddRailing(gallery, outline, {"##", "##", "..", "..", "##", "..", "##", "  ", "##", "..", "##", "##"},
               {.rails = kTeal});
    AddSolid(gallery, Cottage(), {{3.1f, 0, 5.3f}, 24});
    // Both posts stand just inside corners of the outline, which lie at about (±7.36, 4.25).
    AddLampPost(gallery, {-7.3f, 0, 4.2f});
    AddLampPost(gallery, {7.3f, 0, 4.2f});
    AddProp(gallery, Lifebuoy(), {{-5.9f, 1.3f, -6.3f}, 45});
    AddBeacon(arena, kGallery.center + Vec3(-2.8f, 0, 5.2f));
    AddWaterline(arena, kGallery);
}

void AddJetty(GameObject& set) {
    const Model boards =
        Box({4, 0.4f, 4.6f}, 0.08f).Matte(0xE0A070).Patterned(Pattern::Bands, 0xCF8C60, 1.3f);
    const Model pile =
        Cylinder(0.32f, 5, 0.08f, 8).Matte(0xB9744F).Banded(kCream, 2.05f, 2.3f).At(2.1f, -2.2f, 0);
    AddSolid(set, boards.At(0, -0.19f, 0) + pile.Row(2, {0, 0, 3.4f}).Mirrored(), kJetty,
             Bounds::Around({0, -0.5f, 0}, {4, 1, 4.6f}));
}

/// They all lead one way round, so that no two jumpers meet in the air.
void AddPads(Arena& arena) {
    constexpr float kAngle = 42;
    auto& routes = arena.scene.Add<AiSpringJump>();
    // It stands at the origin, so the plans' points, which are in the parent's space, are world
    // positions too.
    GameObject& pads = arena.scene.Create("Pads");
    // This is the only pad handed to the bots' `AiSpringJump`. Its target is over ten units from
    // the jetty's pad, and the other two land more than four from the next one, so nobody bounces
    // on.
    routes.springA = AddJumpPad(pads, {kStack.center + Vec3(-1.2f, 0, 3.8f), {-1.8f, 0, 5}, kAngle}).Owner();
    AddJumpPad(pads, {kJetty.position + Vec3(0.4f, 0, -0.4f), kSkerry.center + Vec3(1.2f, 0, -0.4f), kAngle});
    // The one throw that ends higher than it starts, by 1.5, has the steeper angle of 50 degrees.
    AddJumpPad(pads,
               {kSkerry.center + Vec3(-2.8f, 0, -1.8f), kStack.center + Vec3(-1, 0, -1.5f), kAngle + 8});
    arena.director.SpringData = true;
}

void AddEveningSea(Arena& arena) {
    GameObject& set = arena.Set();
    AddWater(set, {.height = kSeaLevel, .color = Hex(0x4A76F5), .ripples = Hex(0xFFDDD0)});
    AddBackdrop(set, FarIsle(20, 0x7A6BC8, 0xC9A0D8), {{-36, kSeaLevel, 80}});
    AddBackdrop(set, FarIsle(9, 0x7A6BC8, 0xC9A0D8), {{36, kSeaLevel, 66}, 160});
    const Model needles = SeaRock({2, 4.5f, 2}, kRock, 3) +
                          SeaRock({1.8f, 2.2f, 1.6f}, kRock, 8).At(2.4f, 0, -1) +
                          Patch(WavyCircle(3.9f, 0.07f, 7)).Decal(kFoam).At(1, 0.1f, -0.4f);
    AddBackdrop(set, needles, {{-15, kSeaLevel, 24}});
    AddBackdrop(set, needles.Scaled(0.6f), {{-13, kSeaLevel, -1}, 120});
    AddBackdrop(set, needles.Scaled(0.8f), {{19, kSeaLevel, 17}, 200});
    // The disc's centre is 2 above the sea and its radius 11, so the water hides the lowest 9 and
    // the sun looks half set.
    AddVeil(set, Disc(11).Decal(0xFFF3B8).Turned(-90), {{17, kSeaLevel + 2, 125}});
    AddBirds(arena.scene, {0, 4, 31}, 12, kCream);
    AddClouds(set, {{-24, 13, 115, 4}, {33, 12, 110, 3}});

    // The object lies at sea level, so y = 0 is the waterline for all that floats on it.
    GameObject& afloat = arena.scene.Create("Afloat", kUp * kSeaLevel);
    AddAfloat(afloat, Buoy(), {{5.5f, 0, -17}});
    AddAfloat(afloat, Buoy(), {{-13, 0, 11}});
    AddAfloat(afloat, Sailboat(kCoral), {{15, 0, 40}, 195});
}

}  // namespace

void BuildLighthouse(Scene& scene) {
    // The sea's kill volume starts at -4.1, well above `killHeight`. The weapon drop shares the
    // compass rose's offset of -1.8, so weapons fall over its middle; move both together.
    Arena arena(scene, {.size = {26, 30},
                        .sky = SunsetSky(),
                        .timeScore = 400,
                        .killHeight = -12,
                        .weaponDrop = kGallery.center + Vec3(0, 6, -1.8f)});
    AddGallery(arena);
    AddJetty(arena.Set());
    AddRock(arena, kStack);
    AddRock(arena, kSkerry);
    AddPads(arena);
    AddEveningSea(arena);

    arena.AddPlayer(kStack.center + Vec3(0.3f, 0, -1));
    arena.AddBot({-4.5f, 0, 6.5f});
    arena.AddBot({3.5f, 0, 7.5f});
    arena.AddBot(kSkerry.center + Vec3(0.5f, 0, 2));
}

}  // namespace dustup
