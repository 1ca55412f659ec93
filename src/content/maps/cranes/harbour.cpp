/*
 * Fills the view behind the cranes with a quay, a moored freighter and some small craft.
 * AddHarbour draws the quay and then the freighter from one seeded sequence, and adds both as
 * fixed backdrops under `set`. The tug, sailboat and buoys go through AddAfloat under `afloat`
 * instead. The models stand on y = 0 and are lowered to kHarbourLevel when they are placed.
 */
#include "content/maps/cranes/harbour.h"

#include "content/maps/kit/map_palette.h"
#include "content/maps/kit/scenery/city.h"
#include "content/maps/kit/scenery/shore.h"
#include "engine/base/random.h"

namespace dustup {
namespace {

using namespace map_palette;

constexpr Vec3 kBox{7, 3, 3};
constexpr float kQuayEdge = 74;
constexpr float kQuayHeight = 2.5f;
constexpr std::array kFreight = {kCoral, kTeal, kGold, Hex(0x4F9BF5), Hex(0xA678F0), kCream, Hex(0xFF9450)};

/// Piles of containers, in `columns` along x and `rows` along z, centred on the origin.
Model Stacks(Random& random, int columns, int rows, int highest) {
    Model stacks;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // Counts cells from the middle: four columns give -1.5, -0.5, 0.5 and 1.5. With a
            // pitch of 7 + 0.3 along x, the outer ones are centred at -10.95 and 10.95.
            const Vec3 cell(column - (columns - 1) / 2.f, 0, row - (rows - 1) / 2.f);
            // Counting down to 0 leaves no cell empty. A draw of 2 puts boxes at 6, 3 and 0, each
            // with a colour of its own.
            for (int tier = random.Range(0, highest); tier >= 0; --tier) {
                const Pigment color = random.Pick(kFreight);
                stacks += Box(kBox, 0)
                              .Standing(tier * kBox.y)
                              .Decal(color)
                              .Patterned(Pattern::Bars, color.Darker(0.12f), 1)
                              .At(cell * (kBox + 0.3f));
            }
        }
    }
    return stacks;
}

/// Its bow is to +x.
Model Hull(float length, float beam, float height, Pigment color) {
    const float bow = length / 2;
    const float side = beam / 2;
    // The outline goes once round the hull, from the stern along -z to the bow and back. `length`
    // must be more than 1.5 times `beam`, or the points along a side would change places. For a 9
    // by 4 hull they are at x = -2.5 and 0.5.
    const Contour deck = {{-bow, -side * 0.7f},
                          {side - bow, -side},
                          {bow - beam, -side},
                          {bow - side * 0.7f, -side * 0.6f},
                          {bow, 0},
                          {bow - side * 0.7f, side * 0.6f},
                          {bow - beam, side},
                          {side - bow, side},
                          {-bow, side * 0.7f}};
    const Model hull = Slab(deck, height, 0).Standing().Decal(color).Banded(kCoral, 0, height / 4);
    // Dividing by the size gives the foam the same margin on any hull: 1.6 in all, so 0.8 at each
    // end and at the widest part of each side.
    const Model foam =
        Patch(deck).Scaled(1 + 1.6f / length, 1, 1 + 1.6f / beam).Decal(0xE4FAFF).At(0, 0.1f, 0);
    // The cream band ends well above the hull, so that it surely takes in the top edge. The planks
    // lie 0.05 higher than the top and are scaled down, which leaves a rim showing.
    return hull.Banded(kCream, height * 0.88f, 2 * height) + foam +
           Patch(deck).Scaled(0.95f, 1, 0.85f).Decal(0xF0C898).At(0, height + 0.05f, 0);
}

Model Funnel(float radius) {
    return Cylinder(radius, 3 * radius, 0, 12)
        .Standing()
        .Decal(kGold)
        .Banded(kNavy, 2.3f * radius, 4 * radius);
}

Model Freighter(Random& random) {
    constexpr float kDeck = 4.5f;
    // With its roof the bridge ends at x = -14.5. The stacks begin at 1 - 10.95 - 3.5 = -13.45,
    // just clear of it.
    const Model bridge = WithWindows(Box({6, 8, 9}, 0).Standing(), kCream) +
                         Box({7, 0.6f, 11}, 0).Decal(kCoral).At(0, 8.2f, 0) + Funnel(1.3f).At(-1, 8.4f, 0);
    return Hull(50, 12, kDeck, kNavy) +
           (bridge.At(-18, 0, 0) + Stacks(random, 4, 3, 2).At(1, 0, 0)).At(0, kDeck, 0);
}

Model Tug() {
    const Model house = Box({3, 2.2f, 2.4f}, 0.3f).Standing().Decal(kCream).Banded(kGlass, 1, 1.7f) +
                        Box({3.4f, 0.3f, 2.8f}, 0).Decal(kCoral).At(0, 2.3f, 0);
    return Hull(9, 4, 1.4f, kCoral) + house.At(0.6f, 1.4f, 0) + Funnel(0.6f).At(-1.8f, 1.4f, 0);
}

Model Gantry(Pigment color) {
    const Model legs = Box({1.2f, 20, 1.2f}, 0).Standing().Row(2, {10, 0, 0}).Row(2, {0, 0, 8});
    // The boom is 30 long and centred at z = -6, so it reaches 21 out to -z. On the quay, 6 back
    // from the edge, that is 15 over the water: as far as the freighter's outer side, 9 + 6 from
    // the edge.
    const Model frame = legs +
                        Box({11, 1.2f, 1.2f}, 0).At(0, 14, 0).Repeated(2, {0, 6, 0}).Row(2, {0, 0, 8}) +
                        Box({3, 1.4f, 30}, 0).At(0, 21, -6) + Beam({0, 21, 0}, {0, 29, 0}, 1, 0) +
                        Beam({0, 29, 0}, {0, 21.5f, -18}, 0.4f, 0) + Beam({0, 29, 0}, {0, 21.5f, 8}, 0.4f, 0);
    return frame.Decal(color) + Box({4.5f, 3, 5}, 0).Decal(kCream).At(0, 23, 5);
}

Model Quay(Random& random) {
    Model yard;
    // The blocks are 32 apart and the sheds 24 wide, which leaves gaps of 8 between their walls.
    for (const float x : {-62.f, -30.f, 2.f, 34.f, 66.f}) {
        yard += Stacks(random, 3, 3, 3).At(x, 0, 17);
        const Model shed = Box({24, 8, 14}, 0).Standing().Decal(random.Pick(kCityPastels)) +
                           Extrude({{-13, 0}, {13, 0}, {0, 4.5f}}, 15, 0).Decal(kCream).At(0, 8, 0);
        yard += shed.At(x + 10, 0, 44);
    }
    yard += Gantry(kCoral).At(-26, 0, 6) + Gantry(kCoral).At(22, 0, 6);
    // The wall is 140 deep and centred at 70, so its front is at z = 0. Until the final move, z in
    // the yard is the distance back from the quay's edge.
    const Model wall = Box({320, kQuayHeight, 140}, 0).Standing().Decal(0xD9D2F0).At(0, 0, 70);
    return (wall + yard.At(0, kQuayHeight, 0)).At(0, kHarbourLevel, kQuayEdge);
}

}  // namespace

void AddHarbour(GameObject& set, GameObject& afloat) {
    // The seed keeps the harbour the same each time. Swapping the quay and the freighter would
    // change the stacks of both, since they share the sequence.
    Random random(7);
    AddBackdrop(set, Quay(random));
    AddBackdrop(set, Freighter(random), {{-3, kHarbourLevel, kQuayEdge - 9}});
    AddAfloat(afloat, Tug(), {{1, kHarbourLevel, 39}, 160});
    AddAfloat(afloat, Sailboat(kGold), {{-24, kHarbourLevel, 34}, 20});
    AddAfloat(afloat, Buoy(), {{-2, kHarbourLevel, 12}, 0});
    AddAfloat(afloat, Buoy(), {{9, kHarbourLevel, -9}, 60});
}

}  // namespace dustup
