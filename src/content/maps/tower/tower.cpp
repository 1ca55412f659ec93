/*
 * Builds the tower map: a twelve-sided roof to fight on with a clock dial on its floor, a belfry
 * at one side, an old town at street level and a night sky behind. Dodecagon gives the ground,
 * floor, walls and barrier their shape at slightly different radii. BuildTower makes the Arena,
 * then adds the tower top, the raid, the scenery and at last the fighters.
 */
#include "content/maps/kit/arena.h"
#include "content/maps/kit/map_palette.h"
#include "content/maps/kit/railing.h"
#include "content/maps/kit/scenery/clouds.h"
#include "content/maps/maps.h"
#include "content/maps/tower/bombs.h"
#include "content/maps/tower/clockwork.h"
#include "engine/base/random.h"
#include "game/fighters/ai/ai_manager.h"
#include "game/fighters/tactics/bomb_tactic.h"

namespace dustup {
namespace {

using namespace map_palette;

constexpr float kRadius = 12;
constexpr float kStreetLevel = -30;
constexpr Color kBrick = Hex(0xE0806E);
constexpr Color kLamplight = Hex(0xFFE08A);

const Sky kMoonlitSky{.sunlit = {1, 0.98f, 0.98f},
                      .halfLit = {0.86f, 0.82f, 0.94f},
                      .shade = {0.6f, 0.56f, 0.86f},
                      .zenith = Hex(0x1E2A78),
                      .lowSky = Hex(0x3560B8),
                      .horizon = Hex(0x62A8DC),
                      .depths = Hex(0x3A4AA0),
                      .fogDepths = {20, 70}};

/// A side for every hour. The first is that of two o'clock, and they run backwards.
Contour Dodecagon(float radius) { return RegularOutline(12, radius, 15); }

// Three balusters a bay are spread over the length less 0.9, which keeps them clear of the posts.
// A length of 6.9 with 2 bays gives 6 of them, 1 apart, from -2.5 to 2.5, while the posts begin at
// about 3.
Model Balustrade(float length, int bays) {
    const Model baluster = Lathe({{0.12f, 0.3f}, {0.25f, 0.7f}, {0.11f, 1.15f}, {0.14f, 1.55f}}, 0, 6);
    const int count = 3 * bays;
    Model run = baluster.Matte(kCream).Row(count, {0, 0, (length - 0.9f) / static_cast<float>(count)});
    run +=
        Box({0.8f, 0.7f, length}).Matte(kCream) + Box({0.6f, 0.3f, length}).Matte(0x3FC4B4).At(0, 1.65f, 0);

    const Model post =
        Box({0.85f, 2, 0.85f}).Standing().Matte(kBrick) + Ball(0.36f, 8).Glowing(kLamplight).At(0, 2.3f, 0);
    return run + post.Row(2, {0, 0, length});
}

Model Shaft() {
    const Model walls = Slab(Dodecagon(kRadius - 0.6f), -kStreetLevel, 0).Decal(kBrick);
    const Model band = Slab(Dodecagon(kRadius - 0.2f), 0.6f, 0).Decal(kCream);
    // The bands lie at -8.6, -15.6 and -22.6. The clocks stand out at 11.4, the radius of the
    // walls, and the six of them take every other side.
    return walls.Patterned(Pattern::Bricks, 0xC46A66, 2).At(0, -1, 0) +
           band.At(0, -8.6f, 0).Repeated(3, kDown * 7.f) +
           WallClockFace(2.5f).At(0, -4.6f, 0.6f - kRadius).Around(6);
}

void AddTowerTop(Arena& arena) {
    GameObject& set = arena.Set();
    const Contour outline = Dodecagon(kRadius);
    AddGround(set, Dodecagon(kRadius + 0.5f), -kStreetLevel);
    AddBackdrop(set, Shaft());
    AddFlooring(set, Slab(Dodecagon(kRadius + 0.5f), 1).Matte(kCream), {{0, -0.1f, 0}});
    AddFlooring(set, Patch(outline).Decal(0x8F8AD0).Patterned(Pattern::Tiles, 0x7F79C2, 1.6f));
    AddDial(arena, 9.6f);
    // The marks follow Dodecagon's sides from two o'clock backwards, so the blank third one is
    // twelve o'clock, where the belfry's solid box fills the gap.
    AddBarrier(set, outline, {"##", "..", " ", "..", "##", "..", "##", "##", "..", "##", "##", ".."},
               Balustrade);

    const Vec3 belfry(0, 0, kRadius + 0.8f);
    // The ledge's top is at -0.02, a little under the floor, so the two don't flicker where they
    // overlap.
    AddFlooring(set, Box({8.6f, 3, 4.4f}).Matte(kCream), {belfry + Vec3(0, -1.52f, 0.4f)});
    AddBelfry(arena, belfry);
}

Model OldHouse(Random& random) {
    constexpr std::array kWalls = {0x8F8FD8u, 0xA78FD0u, 0x7FA0DCu, 0xC0A0CCu};
    constexpr std::array kRoofs = {0x4B4FA8u, 0xB8607Eu, 0x3C7FB0u, 0x6A4FA6u};
    const Pigment wall = random.Pick(kWalls);
    const float height = 2.5f * static_cast<float>(random.Range(2, 5));
    const Vec3 corner(3, 0, 3);

    // The walls are patterned with a corner at the origin and then moved back, so the window cells
    // of 2 by 2.5 by 2 start at that corner. A width of 6 and a height in steps of 2.5 hold whole
    // cells, and no window is cut.
    Model house = Box({6, height, 6}, 0).Standing().At(corner).Decal(wall);
    house = house.Patterned(Pattern::Windows, wall.Towards(kLamplight, 0.8f), {2, 2.5f, 2}).At(-corner);
    const Pigment slates = random.Pick(kRoofs);
    const Model roof = random.Chance(0.15f) ? Cone(4.6f, 10, 0, 4).Turned(0, 45)
                                            : Extrude({{-3.5f, 0}, {3.5f, 0}, {0, 4}}, 6.6f, 0);
    house += roof.Decal(slates).At(0, height, 0);
    return house + Box({0.9f, 3.5f, 0.9f}, 0).Decal(kBrick).At(1.9f, height + 2, 1);
}

/// Steep roofs in rings round the tower's square.
Model OldTown() {
    Random random(15);
    Model town = Disc(150).Decal(0x454A98).Patterned(Pattern::Tiles, 0x3C4088, 3);
    town += (Disc(1.8f).Decal(0x7C78B8) + Ball(0.5f, 6).Glowing(kLamplight).At(0, 2, 0))
                .At(0, 0.1f, 15)
                .Around(12);
    for (int radius = 22; radius < 80; radius += 11) {
        // A step is the angle of an arc 8.2 long. The ring at 22 goes right round with 17 houses.
        // From 33 on, the span is an arc of 100 each way from +z, which gives 25 houses a ring and
        // leaves the -z side open.
        const float step = Degrees(8.2f / radius);
        const float span = std::min(180.f, Degrees(100.f / radius));
        const int houses = static_cast<int>(std::ceil(2 * span / step));
        for (int house = 0; house < houses; ++house) {
            const float bearing = -span + house * step;
            const float yaw = random.Chance(0.5f) ? 90 : 0;
            // `yaw` is drawn first, then the numbers inside OldHouse, then the distance. Another
            // order or seed gives another town.
            town +=
                OldHouse(random).Turned(0, yaw).At(0, 0, radius + random.Range(-1.f, 1.f)).Turned(0, bearing);
        }
    }
    return town.At(0, kStreetLevel, 0);
}

Model NightSky() {
    const Model craters =
        Disc(1.5f).AtEach({{-2.6f, 0, 1.8f}, {2.8f, 0, -1.6f}}) + Disc(0.9f).At(1.2f, 0, 3.6f);
    const Model moon = Disc(7).Decal(0xFFF6D8) + craters.Decal(0xF2E2BC).At(0, 0.2f, 0);
    // The sky is laid out flat with z as height, and the last turn stands it up facing -z. A lower
    // y ends up farther away: craters at 0.2, moon at 0, halo at -0.3 and stars at -0.5, so stars
    // pass behind the moon.
    Model sky = Disc(9.5f).Decal(0xFFF6D8).Faded(0.16f).At(-19, -0.3f, 0) + moon.At(-19, 0, 0);

    Random random(3);
    for (int i = 0; i < 60; ++i) {
        const Model star = Patch(Star(4, 1, 0.3f)).Decal(0xFFF6D8).Scaled(random.Range(0.3f, 0.75f));
        sky += star.At(random.Range(-60.f, 60.f), -0.5f, random.Range(-10.f, 28.f));
    }
    return sky.Turned(-90).At(0, -6, 90);
}

}  // namespace

void BuildTower(Scene& scene) {
    Arena arena(
        scene,
        {.size = {22, 22}, .sky = kMoonlitSky, .navigation = false, .view = {.distance = 17, .pitch = 35}});
    AddTowerTop(arena);
    // The corners of this square are 8.5 from the centre, well inside the floor's radius of 12,
    // which leaves a bomb some room to roll.
    AddBombingRaid(arena, {.minX = -6, .maxX = 6, .minZ = -6, .maxZ = 6, .height = 14});
    AddBackdrop(arena.Set(), OldTown());
    AddVeil(arena.Set(), NightSky());
    AddDriftingClouds(scene, {1, 0, 0}, {{-26, -9, 60, 2.4f}, {6, -12, 36, 1.8f}, {-20, -9, -14, 1.5f}});

    arena.director.SpecialActions = true;
    arena.AddPlayer({0, 0, -4.5f});
    for (const Vec3& start : {Vec3(-5, 0, 3), Vec3(5, 0, 3), Vec3(0, 0, 7)}) {
        arena.AddBot<AiSpecialBomb>(start, {.steering = BotSteering::Physical});
    }
}

}  // namespace dustup
