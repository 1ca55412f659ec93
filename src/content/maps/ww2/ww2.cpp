/*
 * Builds the airfield map: a stack of rock that carries the end of a runway, where the fight takes
 * place, and a headland across the water with the rest of the field. The outline kStack feeds the
 * collision ground, the cliff, the turf and the sandbags alike, so reshaping it moves them
 * together. The headland is scenery behind a tall block that keeps fighters out. BuildWW2 sets up
 * the arena, adds land, sea and sky, starts the rocket barrage and then places the fighters.
 */
#include "content/layers.h"
#include "content/maps/kit/arena.h"
#include "content/maps/kit/idle_motion.h"
#include "content/maps/kit/map_palette.h"
#include "content/maps/kit/props/pennant.h"
#include "content/maps/kit/railing.h"
#include "content/maps/kit/scenery/cliff.h"
#include "content/maps/kit/scenery/clouds.h"
#include "content/maps/kit/scenery/trees.h"
#include "content/maps/kit/set_pieces/water.h"
#include "content/maps/maps.h"
#include "content/maps/ww2/air_base.h"
#include "content/maps/ww2/rockets.h"

namespace dustup {
namespace {

using namespace map_palette;

constexpr float kSeaLevel = -4.5f;
constexpr float kRunwayWidth = 10;
constexpr float kHeadlandEdge = 19.5f;

constexpr Color kGrass = Hex(0x8CD05C);
constexpr Color kTarmac = Hex(0x8590C8);
constexpr Color kPaint = Hex(0xE6EAFA);

// Both cliffs are placed half a unit down, so this depth ends them at y = -5.5, one unit under the
// sea.
const CliffPlan kSandstone{.depth = 5, .light = 0xF8C888, .dark = 0xE8A470};

const Sky kChannelSky{.zenith = Hex(0x3C9CEC),
                      .lowSky = Hex(0x96D8F8),
                      .horizon = Hex(0xFFF6DC),
                      .depths = Hex(0x9CD0DC),
                      .horizonHeight = 0.88f,
                      .fogDistances = {35, 190}};

/// The end of the runway, which the rockets have cut off from the rest. Anticlockwise from the near left.
const Contour kStack = {{-9, -12},    {9, -12},      {13, -7}, {13, 4},
                        {5.5f, 9.5f}, {-5.5f, 9.5f}, {-13, 4}, {-13, -7}};
const Contour kHeadland = {
    {-14, kHeadlandEdge}, {14, kHeadlandEdge}, {19, 28}, {12, 40}, {-12, 40}, {-19, 28}};

Model Turf(const Contour& outline) {
    return Slab(Ragged(outline, 2.5f, 0.6f), 0.6f, 0.12f)
        .Matte(kGrass)
        .Patterned(Pattern::Speckles, 0x70BC52, 2.5f);
}

// Laid out round the origin, then moved to the middle of the stretch. From -12 to 9.5 the length
// is 21.5 and the middle -1.25, so the threshold's 2 - 10.75 = -8.75 ends up at z = -10, two units
// in from the near end.
Model Runway(float from, float to) {
    const float length = to - from;
    Model runway = Plate(kRunwayWidth, length).Decal(kTarmac).Patterned(Pattern::Tiles, 0x7984BE, 5);
    const Model dashes = Plate(0.45f, 2).Row(2, {0, 0, 3.4f}).At(0, 0, length / 2 - 4);
    const Model threshold = Plate(0.6f, 2.2f).Row(6, {1.35f, 0, 0}).At(0, 0, 2 - length / 2);
    const Model sidelines = Plate(0.22f, length).Row(2, {kRunwayWidth - 0.9f, 0, 0});
    runway += ((dashes + threshold).Decal(kPaint) + sidelines.Decal(0xFFDF7E)).At(0, 0.015f, 0);

    const Model lamp = Disc(0.36f).Decal(kNavy) + Dome(0.24f, 6).Glowing(0xFFE9A0).Outlined(0);
    return (runway + lamp.Row(7, {0, 0, length / 7}).At(kRunwayWidth / 2 + 0.5f, 0, 0).Mirrored())
        .At(0, 0.02f, (from + to) / 2);
}

Model Crater(Pigment ground) {
    return Patch(Star(8, 1.9f, 1.25f)).Decal(ground.Darker(0.1f)) +
           Disc(0.95f).Decal(ground.Darker(0.22f)).At(0, 0.01f, 0);
}

/// Darker and lighter patches, like a camouflage net.
Model Mottles() {
    const Model patch = Patch(
        Loop({{-1.6f, -1}, {0, -0.7f}, {1.5f, -1.5f}, {1.7f, 0.4f}, {0.3f, 1}, {-0.6f, 2}, {-1.8f, 1}}));
    return patch.Decal(0x74BE54).AtEach({{-8, 0, -4}, {8.2f, 0, 1.8f}, {7.8f, 0, -8.6f}}) +
           patch.Turned(0, 110).Decal(0xAADC6C).AtEach({{-10, 0, -1}, {10.2f, 0, -5.5f}, {-7.8f, 0, 4.6f}});
}

void AddRunwayEnd(GameObject& set) {
    AddGround(set, kStack, -kSeaLevel);
    AddBackdrop(set, Cliff(kStack, kSandstone), {{0, -0.5f, 0}});
    const Model badge = (Disc(3.05f).Decal(Pigment(kTarmac).Darker(0.12f)) + Ring(2.6f, 3.05f).Decal(kTeal) +
                         PawPrint().Scaled(2.5f).Decal(kPaint).At(0, 0.01f, 0))
                            .At(0, 0, -2);
    const Model craters =
        Crater(kTarmac).At(2.2f, 0, 5) + Crater(0xE0B878).AtEach({{-8, 0, 1.5f}, {8.2f, 0, -3}});
    // Small steps in height keep the flat layers from flickering: mottles at 0.01, the runway at
    // 0.02, its paint at 0.035, and the craters and badge on top at 0.045.
    AddFlooring(set, Turf(kStack) + Mottles().At(0, 0.01f, 0) + Runway(-12, 9.5f) +
                         (craters + badge).At(0, 0.045f, 0));
    // One string for each of the eight edges, in the order of the corners, so a corner added to
    // kStack needs a string as well. The fifth belongs to the far end of the runway, from (5.5,
    // 9.5) to (-5.5, 9.5).
    AddBarrier(set, kStack, {"###...###", "#", "#..#", "#", ".", "#", "#..#", "#"}, Sandbags);

    AddSolid(set, OilDrums(), {{8.2f, 0, 5.4f}, 36});
    AddSolid(set, AmmoCrates(), {{-8.6f, 0, -9}, 50});
    AddPennant(set, {-6, 0, 9}, 4.5f, kGold);
}

void AddHeadland(Arena& arena) {
    GameObject& set = arena.Set();
    AddBackdrop(set, Cliff(kHeadland, kSandstone), {{0, -0.5f, 0}});
    // This runway has the same width and middle line as the one on the stack, so the two read as
    // one strip with a gap from z = 9.5 to 19.5.
    AddFlooring(set, Turf(kHeadland) + Runway(kHeadlandEdge, 40));
    AddProp(set, Hangar(), {{-9, 0, 26}, -22});
    AddProp(set, ControlTower(), {{11, 0, 28}, 20});
    AddProp(set, OilDrums(), {{11, 0, 22}});
    AddBackdrop(set, FarTree(5).AtEach({{-15, 0, 33}, {15.5f, 0, 27}, {-9, 0, 37}, {9, 0, 37}}));
    AddWarplane(arena, {{2.2f, 0, 24}, 48});

    // Nobody lands over there. It is no ground, so rockets fly through it.
    AddGround(set, Bounds{{-30, kSeaLevel, kHeadlandEdge}, {30, 30, 40}}).SetLayer(kDefaultLayer);
}

void AddSeaAndSky(Arena& arena) {
    AddWater(arena.Set(), {.height = kSeaLevel, .color = Hex(0x24A8DC)});
    AddClouds(arena.Set(), {{-26, -2, 100, 6}, {24, 0, 110, 7}, {-4, 14, 120, 4}});
    // Depth also sets the period, giving 6.5, 8.25 and 6, so the balloons sway out of step. With
    // cables 30 long and heights of 4 or less, the lower ends stay hidden under the sea.
    for (const Vec3& place : {Vec3(-9, 4, 52), Vec3(5, 1.5f, 66), Vec3(21, 2, 48)}) {
        AddBackdrop(arena.scene.Create("Barrage balloon", place), BarrageBalloon())
            .Add<IdleMotion>(
                IdleMotion::Plan{.bob = {0.6f, 0.4f, 0}, .rock = {0, 14, 1}, .period = place.z / 8});
    }
}

}  // namespace

void BuildWW2(Scene& scene) {
    Arena arena(scene, {.size = {26, 19},
                        .sky = kChannelSky,
                        .timeScore = 400,
                        .killHeight = kSeaLevel - 3,
                        .view = {.height = 17, .distance = 18, .pitch = 35}});
    AddRunwayEnd(arena.Set());
    AddHeadland(arena);
    AddSeaAndSky(arena);
    // The rockets start behind the headland, whose block is off the ground layer, so the stack is
    // the first ground their downward ray meets. Diving at 45 degrees from a height of 8, one that
    // crosses the far edge at z = 9.5 comes down near z = 1.5.
    AddRocketBarrage(arena, {0, 8, 42}, 9);

    // The first two go for the player.
    arena.AddPlayer({0, 0, -6});
    arena.AddBot({-2.5f, 0, 6.5f});
    arena.AddBot({10, 0, 1});
    arena.AddBot({2.5f, 0, 6.5f});
    arena.AddBot({-5, 0, 1.5f});
    arena.AddBot({4.5f, 0, 1.5f});
}

}  // namespace dustup
