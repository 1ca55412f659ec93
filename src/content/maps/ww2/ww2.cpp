#include "content/layers.h"
#include "content/maps/kit/arena.h"
#include "content/maps/kit/city.h"
#include "content/maps/kit/cliff.h"
#include "content/maps/kit/clouds.h"
#include "content/maps/kit/idle_motion.h"
#include "content/maps/kit/map_palette.h"
#include "content/maps/kit/pennant.h"
#include "content/maps/kit/railing.h"
#include "content/maps/kit/water.h"
#include "content/maps/maps.h"
#include "content/maps/ww2/air_base.h"
#include "content/maps/ww2/rockets.h"

namespace dustup {
namespace {

using namespace map_palette;

constexpr float kSeaLevel = -8;
constexpr float kRunwayWidth = 10;
constexpr float kHeadlandEdge = 15.5f;

constexpr Color kGrass = Hex(0x9CCB62);
constexpr Color kTarmac = Hex(0x9CA4C4);
constexpr Color kPaint = Hex(0xDDE2F2);

const CliffPlan kChalk{.depth = 10, .light = 0xEFE4DC, .dark = 0xCFC2D4};

const Sky kChannelSky{.zenith = Hex(0x5AAEE0),
                      .lowSky = Hex(0xB4E4EC),
                      .horizon = Hex(0xFFF6DC),
                      .depths = Hex(0x9CD0DC),
                      .horizonHeight = 0.88f,
                      .fogDistances = {25, 160}};

/// The end of the runway, which the rockets have cut off from the rest. Anticlockwise from the near left.
const Contour kStack = {{-9, -12},    {9, -12},      {13, -7}, {13, 4},
                        {5.5f, 9.5f}, {-5.5f, 9.5f}, {-13, 4}, {-13, -7}};
const Contour kHeadland = {
    {-14, kHeadlandEdge}, {14, kHeadlandEdge}, {19, 24}, {12, 36}, {-12, 36}, {-19, 24}};

Model Turf(const Contour& outline) {
    return Slab(Ragged(outline, 2.5f, 0.6f), 0.6f, 0.12f)
        .Matte(kGrass)
        .Patterned(Pattern::Speckles, 0x84B854, 2.5f);
}

Model Runway(float from, float to) {
    const float length = to - from;
    Model runway = Plate(kRunwayWidth, length).Decal(kTarmac).Patterned(Pattern::Tiles, 0x9098BA, 5);
    const Model dashes = Plate(0.45f, 2).Row(static_cast<int>(length / 5), {0, 0, 3.6f});
    const Model threshold = Plate(0.6f, 2.2f).Row(6, {1.35f, 0, 0}).At(0, 0, 2 - length / 2);
    const Model sidelines = Plate(0.22f, length).Row(2, {kRunwayWidth - 0.9f, 0, 0});
    return (runway + (dashes + threshold + sidelines).Decal(kPaint).At(0, 0.015f, 0))
        .At(0, 0.02f, (from + to) / 2);
}

Model Crater(Pigment ground) {
    return Patch(Star(8, 1.9f, 1.25f)).Decal(ground.Darker(0.1f)) +
           Disc(0.95f).Decal(ground.Darker(0.22f)).At(0, 0.01f, 0);
}

void AddRunwayEnd(GameObject& set) {
    AddGround(set, kStack, -kSeaLevel);
    AddBackdrop(set, Cliff(kStack, kChalk), {{0, -0.5f, 0}});
    const Model craters =
        Crater(kTarmac).At(2.2f, 0, 5) + Crater(0xC8B070).AtEach({{-8, 0, 1.5f}, {8.2f, 0, -3}});
    AddFlooring(set, Turf(kStack) + Runway(-12, 9.5f) + craters.At(0, 0.045f, 0));
    AddBarrier(set, kStack, {"###...###", "#", "#..#", "#", ".", "#", "#..#", "#"}, Sandbags);

    AddSolid(set, OilDrums(), {{8.2f, 0, 5.4f}, 36});
    AddSolid(set, AmmoCrates(), {{-8.6f, 0, -9}, 50});
    AddPennant(set, {-6, 0, 9}, 4.5f, kGold);
}

void AddHeadland(Arena& arena) {
    GameObject& set = arena.Set();
    AddBackdrop(set, Cliff(kHeadland, kChalk), {{0, -0.5f, 0}});
    AddFlooring(set, Turf(kHeadland) + Runway(kHeadlandEdge, 36));
    AddProp(set, Hangar(), {{-9, 0, 23}, -22});
    AddProp(set, ControlTower(), {{10.5f, 0, 26}, 20});
    AddProp(set, OilDrums(), {{11, 0, 18}});
    AddBackdrop(set, FarTree(5).AtEach({{-15, 0, 29}, {15.5f, 0, 23}, {-9, 0, 33}, {9, 0, 33}}));
    AddWarplane(arena, {{2.5f, 0, 20.5f}, 28});

    // Nobody lands over there. It is no ground, so rockets fly through it.
    AddGround(set, Bounds{{-30, kSeaLevel, kHeadlandEdge}, {30, 30, 36}}).SetLayer(kDefaultLayer);
}

void AddSeaAndSky(Arena& arena) {
    AddWater(arena.Set(), {.height = kSeaLevel, .color = Hex(0x2FA6C4)});
    AddClouds(arena.Set(), {{-26, -2, 100, 6}, {24, 0, 110, 7}, {-4, 14, 120, 4}});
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
                        .view = {.height = 17, .distance = 18, .pitch = 36}});
    AddRunwayEnd(arena.Set());
    AddHeadland(arena);
    AddSeaAndSky(arena);
    AddRocketBarrage(arena, {0, 8, 40}, 9);

    // The first two go for the player.
    arena.AddPlayer({0, 0, -6});
    arena.AddBot({-2.5f, 0, 6.5f});
    arena.AddBot({10, 0, 1});
    arena.AddBot({2.5f, 0, 6.5f});
    arena.AddBot({-5, 0, 1.5f});
    arena.AddBot({4.5f, 0, 1.5f});
}

}  // namespace dustup
