/*
 * Puts a house together from a plain box, a roof and flat window panels laid in front of the
 * walls. The front and the side are both made by `Facade`, which draws lights and dressings from
 * the plan's seed, window by window. The same plan therefore gives the same house, and an extra
 * draw for one window changes those after it.
 */
#include "content/maps/kit/scenery/town_house.h"

#include "engine/base/random.h"

namespace dustup {
namespace {

using namespace map_palette;

constexpr Color kPane = Hex(0x6F8FE0);
constexpr Color kLamplight = Hex(0xFFF0A8);
constexpr Color kRoofTiles = Hex(0xF0765C);

/// Faces -z, `lift` in front of the wall.
Model Panel(float width, float height, float lift) { return Plate(width, height).At(0, lift, 0).Turned(-90); }

Model Dressing(Random& random, Pigment trim) {
    // Two of the values have a dressing of their own, and the rest all fall to shutters, which
    // makes those the most common.
    switch (random.Range(0, 5)) {
        case 0: {
            const Model cloth = Plate(2, 1.2f).Decal(kCream).Patterned(Pattern::Bars, trim, 0.8f);
            return cloth.Turned(-38).At(0, 0.95f, -0.5f);
        }
        case 1:
            return Box({1.8f, 0.4f, 0.6f}, 0).Decal(kCream).At(0, -1.1f, -0.3f) +
                   Box({1.6f, 0.3f, 0.45f}, 0).Decal(kLeaf).At(0, -0.75f, -0.3f);
        default: return Panel(0.48f, 2.1f, 0.08f).Decal(trim).Row(2, {2.05f, 0, 0});
    }
}

Model Roof(const TownHousePlan& plan, Vec2 size) {
    const Model cornice = Box({size.x + 0.7f, 0.6f, size.y + 0.7f}, 0).Decal(kCream);
    const Model chimney = Box({1.1f, 3, 1.1f}, 0).Standing().Decal(plan.wall) +
                          Box({1.45f, 0.4f, 1.45f}, 0).Decal(kCream).At(0, 3, 0);
    if (!plan.gabled) {
        return cornice + Plate(size.x - 0.4f, size.y - 0.4f).Decal(plan.wall.Darker(0.2f)).At(0, 0.35f, 0) +
               chimney.At(size.x / 4, -1, 0);
    }
    // The slopes overhang the walls by 0.6. A house 9.6 deep has eaves 5.4 from the middle and a
    // ridge 2.97 above them.
    const float eaves = size.y / 2 + 0.6f;
    // The gable is drawn in x and y, and the turn lays its ridge along the front of the house.
    const Model tiles = Extrude({{-eaves, 0}, {eaves, 0}, {0, 0.55f * eaves}}, size.x + 1, 0).Turned(0, 90);
    const Pigment clay = Pigment(kRoofTiles).Towards(plan.wall, 0.2f);
    return cornice + tiles.Decal(clay).Patterned(Pattern::Bars, clay.Darker(0.12f), 0.9f).At(0, 0.3f, 0) +
           chimney.At(size.x / 4, 0.6f, -1);
}

}  // namespace

Model Facade(const TownHousePlan& plan) {
    Random random(plan.seed);
    // Each layer has its own lift, so that none flickers through another: frame 0.05, shutters
    // 0.08, pane 0.1, and the bar down the middle 0.15.
    const Model frame = Panel(1.55f, 2.25f, 0.05f).Decal(kCream) + Panel(0.12f, 2, 0.15f).Decal(kCream);
    const Model pane = Panel(1.25f, 1.95f, 0.1f);

    Model facade;
    for (int storey = 0; storey < plan.storeys; ++storey) {
        for (int bay = 0; bay < plan.bays; ++bay) {
            Model window =
                frame + (random.Chance(plan.litShare) ? pane.Glowing(kLamplight) : pane.Decal(kPane));
            window += Dressing(random, plan.trim);
            // Bays are centred, so three stand at -3, 0 and 3. Storeys count down from the eaves:
            // the top windows are centred at -2.28 and the next at -6.08.
            facade +=
                window.At((bay - (plan.bays - 1) / 2.f) * kHouseBay, -(storey + 0.6f) * kHouseStorey, 0);
        }
    }
    return facade;
}

Model TownHouse(const TownHousePlan& plan) {
    const Vec2 size = Vec2(plan.bays, plan.sideBays) * kHouseBay + 0.6f;
    const float height = plan.storeys * kHouseStorey + 0.6f;
    // The side keeps the seed and so starts on the same draws as the front; with as many bays it
    // gets the same windows.
    TownHousePlan side = plan;
    side.bays = plan.sideBays;

    Model house = Box({size.x, height, size.y}, 0).Decal(plan.wall).At(0, -height / 2, 0) + Roof(plan, size);
    house += Facade(plan).At(0, 0, -size.y / 2);
    // Before the turn the side faces -z like the front, so it is moved out by half the width, not
    // half the depth.
    return house + Facade(side).At(0, 0, -size.x / 2).Turned(0, 90).Mirrored();
}

}  // namespace dustup
