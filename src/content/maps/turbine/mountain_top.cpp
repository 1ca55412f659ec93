/*
 * Surrounds the turbine tunnel with scenery: a snowy ledge with firs below it, and beyond that a
 * wide valley with peaks, forest, windmills and clouds. One constant for the valley floor ties the
 * heights together, since the land is laid on it and both the ledge's cliff and the windmill
 * towers are made tall enough to reach it.
 */
#include "content/maps/turbine/mountain_top.h"

#include "content/maps/kit/idle_motion.h"
#include "content/maps/kit/map_palette.h"
#include "content/maps/kit/scenery/cliff.h"
#include "content/maps/kit/scenery/clouds.h"
#include "content/maps/kit/scenery/mountain.h"
#include "content/maps/kit/scenery/trees.h"
#include "engine/base/random.h"

namespace dustup {
namespace {

using namespace map_palette;

constexpr float kValley = -26;
constexpr Color kCrag = Hex(0x6F7FE0);
constexpr Color kWindmillHub = Hex(0xFF8A3C);

struct Peak {
    // Relative to the valley floor, because the whole land is moved down to kValley afterwards. A
    // foot at -2 lies at y = -28 on the map, so the first peak, 36 high, ends near y = 8.
    Vec3 foot;
    float radius;
    float height;
};

constexpr Peak kPeaks[] = {{{-42, -2, 95}, 30, 36},
                           {{-8, -2, 120}, 34, 38},
                           {{30, -2, 100}, 28, 33},
                           {{62, -2, 84}, 26, 34},
                           {{-70, -2, 70}, 24, 28}};

void AddWindmill(Arena& arena, Vec3 hub) {
    const float height = hub.y - kValley;
    AddBackdrop(arena.Set(), Cone(0.9f, height, 0.4f, 8).Decal(kCream), {WithY(hub, kValley) + kForward});
    const Model blade = Patch({{-0.25f, 0}, {0.7f, 1.4f}, {0.1f, 7}, {-0.25f, 7}})
                            .Decal(kCream)
                            .Banded(kCoral, 5.4f, 8, kForward);
    // The rotor is modelled lying flat, so its holder is tipped upright. The hub's place also sets
    // the starting angle and the speed, which keeps the mills out of step: z = 36 spins at 62, z =
    // 60 at 70.
    AddBackdrop(arena.scene.Create("Windmill", hub, Euler(-90, 0, 0)),
                blade.Around(3) + Ball(0.8f, 8).Decal(kWindmillHub), {.yaw = hub.x})
        .Add<IdleMotion>(IdleMotion::Plan{.spin = 50 + hub.z / 3});
}

void AddLedge(GameObject& set) {
    const Contour ledge = Ragged(Rectangle({27, 43}, 8), 4, 1.6f);
    const Model snow = Slab(ledge, 0.9f, 0.3f).Matte(kSnow).Patterned(Pattern::Speckles, 0xBFD0F8, 2.6f);
    const Vec3 top(0, -4.5f, 3);
    AddFlooring(set, snow, {top});
    AddBackdrop(set,
                Cliff(Rectangle({26, 42}, 8), {.depth = top.y - kValley, .light = 0x8D9BEA, .dark = kCrag}),
                {top + kDown * 0.5f});

    Model firs;
    for (const Vec4& fir :
         {Vec4(-11.5f, 0, 3, 6), Vec4(-11, 0, 11, 7.5f), Vec4(11.5f, 0, 5, 7), Vec4(11, 0, 13, 5.5f),
          Vec4(-8.5f, 0, -14, 4.5f), Vec4(6, 0, -16, 3.6f), Vec4(9, 0, -13.5f, 5)}) {
        firs += SnowyFir(fir.w).At(fir);
    }
    AddProp(set, firs.Outlined(1), {kUp * top.y});
}

void AddRange(Arena& arena) {
    Model land = Plate(400, 400).Decal(0xDCE8FF).Patterned(Pattern::Speckles, 0xC2D2FA, 14);
    for (const Peak& peak : kPeaks)
        land += Mountain(peak.radius, peak.height, {kCrag, kCrag, kSnow}).At(peak.foot);
    // The fixed seed plants the same forest whenever the map is built. One draw more or fewer in
    // the loop shifts the trees that follow.
    Random random(17);
    for (int i = 0; i < 70; ++i) {
        const Vec3 place(random.Range(-55.f, 55.f), 0, random.Range(-10.f, 75.f));
        land += SnowyFir(random.Range(5.f, 8.f)).At(place);
    }
    AddBackdrop(arena.Set(), land, {kUp * kValley});
    for (const Vec3& hub : {Vec3(-17, -5, 36), Vec3(19, -6, 42), Vec3(-29, -8, 60), Vec3(27, -10, 16)})
        AddWindmill(arena, hub);
    AddDriftingClouds(arena.scene, {2, 0, 0}, {{-20, -12, 20, 2}, {10, 9, 80, 3}, {16, -12, -6, 1.6f}});
}

}  // namespace

void AddMountainTop(Arena& arena) {
    AddLedge(arena.Set());
    AddRange(arena);
}

}  // namespace dustup
