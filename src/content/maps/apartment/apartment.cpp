/*
 * Puts together the rooftop arena: the house and its ground, the tiled floor, the walls and props,
 * the shredder, and a town below as backdrop. Nearly all positions are derived from kTerraceSize
 * and kShredderSize, so the two wings of the house, the gap in the far wall and the shredder keep
 * fitting each other when a size changes. The loose props and the fighters have fixed places and
 * do not follow.
 */
#include "content/maps/apartment/shredder.h"
#include "content/maps/apartment/terrace_props.h"
#include "content/maps/apartment/tiled_floor.h"
#include "content/maps/kit/props/roof_props.h"
#include "content/maps/kit/railing.h"
#include "content/maps/kit/scenery/clouds.h"
#include "content/maps/kit/scenery/town_house.h"
#include "content/maps/maps.h"
#include "engine/base/random.h"

namespace dustup {
namespace {

using namespace map_palette;

const Sky kAfternoonSky{.sun = {0.6f, 1, -0.55f},
                        .sunlit = {1.04f, 1, 0.93f},
                        .shade = {0.72f, 0.6f, 0.82f},
                        .zenith = Hex(0x3FC3E8),
                        .lowSky = Hex(0xB4F2E8),
                        .horizon = Hex(0xFFF0C8),
                        .depths = Hex(0xF5B8C8),
                        .fogDepths = {10, 34}};

constexpr Color kPlaster = Hex(0xFFD98F);
constexpr float kEdge = kTerraceSize / 2;
constexpr float kStreet = -30;

// Runs along z. The coping is centred at 1.6 and 0.36 thick, so its top is at 1.78, which is the
// height that the cat on the wall is placed at.
Model Parapet(float length, int /*bays*/) {
    const Model bricks = Box({0.8f, 1.5f, length}, 0.06f).Standing().Matte(0xF2836B);
    return bricks.Patterned(Pattern::Bricks, 0xFFC4A8, {1.2f, 0.5f, 1.2f}) +
           Box({1.1f, 0.36f, length + 0.5f}, 0.1f).Matte(kCream).At(0, 1.6f, 0);
}

/// The house under the terrace, with a wing on each side of the shredder.
void AddHouse(GameObject& set) {
    constexpr float kWidth = kTerraceSize + 1;
    const TownHousePlan plan{.bays = 7, .storeys = 5};
    const Model facade = Facade(plan).At(0, -0.3f, -kWidth / 2);
    AddBackdrop(set, Slab(Rectangle(Vec2(kWidth)), -kStreet, 0).Decal(kPlaster).At(0, -0.5f, 0) + facade +
                         facade.Turned(0, 90).Mirrored());
    AddFlooring(set, Slab(Rectangle(Vec2(kWidth + 0.6f)), 0.7f).Matte(kCream), {{0, -0.06f, 0}});

    // Each wing fills what the shredder leaves of the width: (23 - 10.4) / 2 = 6.3. Centred at x =
    // 8.35 it spans 5.2 to 11.5, so its inner edge touches the bin, and in z it runs from 11 to
    // 19.6, half a unit past the bin at both ends.
    const Vec2 wing{(kWidth - kShredderSize.x) / 2, kShredderSize.y + 1};
    for (const float hand : {-1.f, 1.f}) {
        const Spot spot{{hand * (kWidth - wing.x) / 2, 0, kEdge + wing.y / 2}};
        AddGround(set, Rectangle(wing), -kStreet, spot);
        AddFlooring(set, Slab(Rectangle(wing), 0.7f).Matte(0xE3A873).Patterned(Pattern::Planks, 0xC98652, 3),
                    spot);
        AddBackdrop(set, Slab(Rectangle(wing - 0.4f), -kStreet, 0).Decal(kPlaster).At(0, -0.5f, 0), spot);
    }
}

void AddTerrace(GameObject& set) {
    // Anticlockwise from the near left corner. The pipes stand in the gaps, but for the shredder's.
    AddBarrier(set, Rectangle(Vec2(kTerraceSize + 0.4f)), {"#..#", "#..#", " .. ", "#..#"}, Parapet);

    AddSolid(set, Penthouse(), {{-8.4f, 0, kEdge + 3.4f}}, Bounds::Around({0, 3, 0}, {6.2f, 6, 6}));
    AddSolid(set, WaterTower(), {{8.3f, 0, kEdge + 5.6f}});
    // The far side of the barrier above has no parapet, so this piece closes it to the right of
    // the shredder, from x = 5.6 to 11. On the left the front wall of the penthouse does so, at
    // the same z of 11.4.
    AddBarrier(set, {kShredderSize.x / 2 + 0.4f, 0, kEdge + 0.4f}, {kEdge, 0, kEdge + 0.4f}, "#", Parapet);
    AddSolid(set, Planter(), {{10, 0, 8.2f}, 90});
    AddSolid(set, RubbishSacks(), {{7.2f, 0, kEdge - 1}, 10});
    AddProp(set, Cat(), {{-kEdge - 0.2f, 1.78f, 6.6f}, -50});
    AddSolid(set, LemonTree(), {{-9.5f, 0, 9.3f}});
    AddSolid(set, LemonTree(), {{9.6f, 0, -9.5f}});
    AddSolid(set, DeckChair(kCoral), {{-9.4f, 0, -8.6f}});
    AddSolid(set, DeckChair(0x3F8FF0), {{-7.3f, 0, -8.8f}, -8});
    AddWashingLine(set, {{8.6f, 0, kEdge + 1.6f}, 8}, 5.4f);
}

/// An old town of tiled roofs, which reach nearly as high as the terrace.
Model Neighbourhood() {
    constexpr float kLot = 14;
    // A fixed seed. Numbers are drawn only for lots that get a house, so a change to the skipping
    // below, or one more draw, alters all the houses after it.
    Random random(7);
    Model town = Disc(95).Decal(0xA6E3B0).Patterned(Pattern::Tiles, 0xC9A8D8, 7).At(0, kStreet, 0);
    for (int row = -2; row <= 5; ++row) {
        for (int column = -3; column <= 3; ++column) {
            // Keeps clear the lots that the terrace and shredder stand over: three columns in rows
            // -1 to 1, but only the middle one in row -2. The next test widens the town with
            // distance; its division drops the fraction, so rows up to 2 reach column 2 and rows 3
            // to 5 reach column 3.
            const bool ours = std::abs(column) <= 1 && row <= 1 && (row > -2 || column == 0);
            if (ours || std::abs(column) > 2 + row / 3) continue;

            const Pigment wall = random.Pick(kCityPastels);
            const TownHousePlan plan{.storeys = 4,
                                     .wall = wall,
                                     .trim = wall.Darker(0.35f),
                                     .gabled = random.Chance(0.8f),
                                     .seed = random.Bits()};
            // Taking off the row sinks the houses with distance: row 0 lies between -15 and -6,
            // row 5 between -20 and -11.
            const Vec3 lot(column * kLot * 0.9f + random.Range(-1.f, 1.f), random.Range(-15.f, -6.f) - row,
                           row * kLot + 3);
            town += TownHouse(plan).Turned(0, random.Range(-9.f, 9.f)).At(lot);
        }
    }
    return town;
}

}  // namespace

void BuildApartment(Scene& scene) {
    Arena arena(scene, {.size = Vec2(kTerraceSize), .sky = kAfternoonSky, .timeScore = 350});
    AddHouse(arena.Set());
    AddTiledFloor(scene);
    AddTerrace(arena.Set());
    AddShredder(arena, {0, 0, kEdge + 0.5f});

    AddBackdrop(arena.Set(), Neighbourhood());
    AddCloudBank(arena.Set(), 92, -18);
    AddDriftingClouds(scene, {1, 0, 0}, {{-26, 12, 75, 3.2f}, {6, 15, 85, 3.6f}});

    arena.AddPlayer({0, 0, -2});
    arena.AddBot({-5.5f, 0, 2.5f});
    arena.AddBot({-3.5f, 0, 7});
    arena.AddBot({5.5f, 0, 5.5f});
}

}  // namespace dustup
