/*
 * Fills a disc with square lots and merges them into one model. `City` walks the grid and gives
 * each lot a street tile with a park or a building on it. One `Random`, seeded from the plan, is
 * passed through all the helpers, so the same plan gives the same city; an added, dropped or
 * reordered draw changes all that follows it.
 */
#include "content/maps/kit/scenery/city.h"

#include "content/maps/kit/map_palette.h"
#include "content/maps/kit/scenery/trees.h"
#include "engine/base/random.h"

namespace dustup {
namespace {

using namespace map_palette;

constexpr float kLot = 10.5f;
constexpr float kStorey = 2;
constexpr float kWindowBay = 1.5f;
constexpr float kParkShare = 0.12f;
constexpr float kNearestRow = -25;  ///< The camera never looks further back.

constexpr Color kStreet = Hex(0x8C8CCB);
constexpr Color kPavement = Hex(0xCFCBF2);
constexpr Color kLawn = Hex(0xA6E3B0);

// Lanes run along two edges of the lot, at +z and +x; the neighbouring lots supply the other two.
// They are 3 shorter than the lot, which keeps the crossings clear.
Model Street() {
    const Model lane = Plate(kLot - 3, 0.22f).Decal(kCream).Patterned(Pattern::Dashes, kStreet, 1.5f);
    return Plate(kLot, kLot).Decal(kStreet) + lane.At(0, 0.1f, kLot / 2) +
           lane.At(0, 0.1f, kLot / 2).Turned(0, 90);
}

Model Park(Random& random) {
    Model park = Plate(8, 8).Decal(kLawn).At(0, 0.2f, 0);
    for (const Vec3& spot : {Vec3(-2, 0, -1.8f), Vec3(2, 0, -1), Vec3(-0.4f, 0, 2.2f)}) {
        park += FarTree(random.Range(4.f, 6.f)).At(spot);
    }
    return park;
}

/// What stands on a roof of the given size.
Model RoofTop(Random& random, Vec2 size) {
    const Pigment color = random.Pick(kCityPastels);
    switch (random.Range(0, 5)) {
        case 0:
            return Cylinder(1.1f, 1.8f, 0, 10).Standing().Decal(kCream).At(0.5f, 0, 0) +
                   Cone(1.4f, 1.2f, 0, 10).Decal(color).At(0.5f, 1.8f, 0);
        case 1: return Box({2.8f, 1.8f, 2.8f}, 0).Standing().Decal(color);
        case 2:
            // A gable over the whole building, and the one top that depends on `size`.
            return Extrude({{-size.x / 2, 0}, {size.x / 2, 0}, {0, 2.4f}}, size.y, 0)
                .Decal(color.Darker(0.1f));
        case 3:
            return WithWindows(Box({3, 2 * kStorey, 3}, 0).Standing(), color) +
                   Cone(0.3f, 3.5f, 0.05f, 4).Decal(kCream).At(0, 2 * kStorey, 0);
        default: return Box({1.2f, 0.8f, 1.2f}, 0).Standing().Decal(kCream).Row(2, {1.8f, 0, 0.6f});
    }
}

Model Building(Random& random, float tallest) {
    const Pigment wall = random.Pick(kCityPastels);
    // One building in four has the full height, so the skyline gets a few peaks.
    const float share = random.Chance(0.25f) ? 1 : random.Range(0.35f, 0.8f);
    // Rounded to whole storeys: a share of 0.53 of 20 is 10.6, which becomes 5 storeys and a
    // height of 10. Keep `tallest` at 3 or more, or the lowest share rounds to none.
    const float height = kStorey * std::round(share * tallest / kStorey);
    const Vec2 size(kWindowBay * static_cast<float>(random.Range(3, 5)), 4 * kWindowBay);

    // The windows count from a corner, so that none is cut by one.
    const Vec3 corner(size.x / 2, 0, size.y / 2);
    // The pattern has to be applied between the two shifts. A wall 4.5 wide starts at -2.25 when
    // centred, one and a half bays off the origin; shifted, it starts at 0.
    Model building = WithWindows(Box({size.x, height, size.y}, 0).Standing().At(corner), wall).At(-corner);
    building += Box({size.x + 0.5f, 0.5f, size.y + 0.5f}, 0).Decal(kCream).At(0, height, 0);
    // The cornice's top is at `height` + 0.25, so this plate lies just clear of it.
    building += Plate(size.x - 0.4f, size.y - 0.4f).Decal(wall).At(0, height + 0.3f, 0);
    building += RoofTop(random, size).At(0, height + 0.25f, 0);
    return building + Plate(8, 8).Decal(kPavement).At(0, 0.2f, 0);
}

}  // namespace

Model City(const CityPlan& plan) {
    Random random(plan.seed);
    const Model street = Street();
    // Rounding down loses no lot: for a radius of 60 it is 5, and a sixth row would be 63 away.
    const int reach = static_cast<int>(plan.radius / kLot);

    Model city;
    for (int row = -reach; row <= reach; ++row) {
        for (int column = -reach; column <= reach; ++column) {
            const Vec3 lot = Vec3(column, 0, row) * kLot;
            // Cuts the square grid to a disc. Of the rows behind the origin, those at -10.5 and
            // -21 stay.
            if (Length(lot) > plan.radius || lot.z < kNearestRow) continue;

            Model block = street;
            // Lots within `clearRadius` are always parks, which keeps buildings away from the
            // middle, and they skip the draw.
            const bool park = Length(lot) < plan.clearRadius || random.Chance(kParkShare);
            block += park ? Park(random) : Building(random, plan.tallest);
            city += block.At(WithY(lot, plan.street));
        }
    }
    return city;
}

// `spacing.x` serves x and z alike, so windows are equally wide on all four walls. The pattern
// counts from the model's origin, so place the walls before the call.
Model WithWindows(const Model& walls, Pigment wall, Vec2 spacing) {
    return walls.Decal(wall).Patterned(Pattern::Windows, wall.Towards(0x5C8FF2, 0.62f),
                                       {spacing.x, spacing.y, spacing.x});
}

}  // namespace dustup
