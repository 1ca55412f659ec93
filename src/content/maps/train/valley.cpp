/*
 * Makes the scenery that streams past the train, in three layers: track, viaduct and valley floor.
 * AddValleyLine gives each layer its own scroller, all at one speed so that they move as one
 * landscape, and fills it with tiles whose length is the scroller's piece divided by the tile
 * count. The model functions take that length and shape their ends to continue into the next tile.
 * The track's two pieces also carry the ground and the trigger that deal with whatever falls off
 * the train.
 */
#include "content/maps/train/valley.h"

#include "content/maps/kit/map_palette.h"
#include "content/maps/kit/scenery/mountain.h"
#include "content/maps/kit/scenery/trees.h"
#include "content/maps/kit/streaming.h"
#include "content/maps/train/rolling_stock.h"
#include "engine/base/random.h"
#include "engine/physics/colliders.h"
#include "game/levels/kill_zones/fallen_collector.h"

namespace dustup {
namespace {

using namespace map_palette;

// The rails are 0.5 high and stand on the deck, so their tops come out at kRailsLevel.
constexpr float kDeckLevel = kRailsLevel - 0.5f;
constexpr float kDeckWidth = 13.4f;
constexpr float kValleyLevel = -36;
// From the deck at -8.1 down to the valley at -36 makes 27.9. Deriving it keeps the piers' feet on
// the ground when either level changes.
constexpr float kPierHeight = kDeckLevel - kValleyLevel;
constexpr int kTiles = 8;

constexpr Color kStone = Hex(0xFFC7A0);
constexpr Color kRiver = Hex(0x43C1F5);
constexpr Color kMeadow = Hex(0x8BDC6E);
constexpr std::array kFoliage = {Hex(0x23A878), Hex(0x35BD7C), Hex(0x1E9A82), Hex(0x23A878), Hex(0xFFB13C)};

Model Track(float length) {
    constexpr float kSleeperSpacing = 2.6f;
    // The count is rounded down and the spacing then stretched to fit, so the rhythm runs on
    // across tile joints. A length of 30 gives 11 sleepers, 2.73 apart instead of 2.6. The length
    // must be at least 2.6, or there would be no sleepers to divide by.
    const int sleepers = static_cast<int>(length / kSleeperSpacing);
    const Model bed = Plate(kRailGauge + 4, length).Decal(0xC9B6D6).At(0, 0.05f, 0);
    const Model sleeper = Plate(kRailGauge + 3.2f, 1).Decal(0xA0704F).At(0, 0.15f, 0);
    const Model rail =
        Box({0.5f, 0.5f, length}, 0).Standing().Decal(0xEEF2FF).At(kRailGauge / 2 + 0.7f, 0, 0);
    return bed + sleeper.Row(sleepers, {0, 0, length / sleepers}) + rail.Mirrored();
}

/// One arch, with half a pier at either end.
Model Arch(float span, float height, float width) {
    // Leaves 2.4 of stone at either end, so two arches side by side share a pier 4.8 wide.
    const float radius = span / 2 - 2.4f;
    Contour outline = {{span / 2, 0}, {span / 2, -height}, {radius, -height}};
    // Eleven points, 18 degrees apart, trace the half circle from the right pier to the left.
    // Lowering it by radius + 2 leaves 2 of stone above the crown, so the height must exceed
    // radius + 2 for the piers to have straight sides. The aqueduct's span of 15 gives a radius of
    // 5.1, and its curve starts 7.1 below the top.
    for (int step = 0; step <= 10; ++step)
        outline.push_back(Polar(18.f * step, radius) - Vec2(0, radius + 2));
    outline.insert(outline.end(), {{-radius, -height}, {-span / 2, -height}, {-span / 2, 0}});
    return Extrude(outline, width, 0)
        .Decal(kStone)
        .Patterned(Pattern::Bricks, Pigment(kStone).Darker(0.14f), 4.1f);
}

/// A buttress that ends in a balcony with a lamp, whose rushing by shows the speed.
Model Turret() {
    Model turret =
        Cone(3.2f, kPierHeight, 1.9f, 8).Decal(Pigment(kStone).Darker(0.05f)).At(0, -kPierHeight, 0);
    turret += Cylinder(2.3f, 1.4f, 0, 10).Decal(0xFFE9D2).At(0, 0.4f, 0);
    turret += Cone(0.3f, 5, 0.16f, 6).Decal(kNavy).At(0.6f, 1, 0);
    turret += Ball(0.6f, 8).Glowing(kGold).At(0.6f, 6.2f, 0) +
              Cone(0.85f, 0.7f, 0, 8).Decal(kNavy).At(0.6f, 6.5f, 0);
    return turret.At(kDeckWidth / 2 + 0.9f, 0, 0);
}

// Two arches make up a tile, turned to run along z. A turret stands at the end of each span, where
// two half piers meet, and mirroring repeats turret and parapet on the other side of the deck.
Model Viaduct(float length) {
    const float span = length / 2;
    const Model arch = Arch(span, kPierHeight, kDeckWidth).Turned(0, 90);
    const Model parapet = Box({0.9f, 1, span}, 0).Standing().Decal(0xFFE9D2).At(kDeckWidth / 2, 0, 0);
    return (arch + (parapet + Turret().At(0, 0, span / 2)).Mirrored()).Row(2, {0, 0, span});
}

/// It crosses the valley under the line, and shows the arches that the train's own viaduct hides.
Model Aqueduct() {
    constexpr float kSpan = 15;
    constexpr float kHeight = 15;
    constexpr int kArches = 12;
    const Model channel = Plate(kSpan * kArches, 2.6f).Decal(kRiver).At(0, 0.1f, 0);
    // Arch hangs down from y = 0, so lifting it by its own height stands the piers on the valley
    // floor. The water then runs at -21, well under the deck at -8.1.
    return (Arch(kSpan, kHeight, 4.5f).Row(kArches, {kSpan, 0, 0}) + channel).At(0, kHeight, 0);
}

/// It winds from side to side once in a tile.
float RiverAt(float z, float length) { return 17 * std::sin(2 * kPi * z / length); }

// A flat ribbon of 21 pairs of vertices, stitched pair to pair. The width is measured along x and
// not across the current, so two rivers of different widths share one centre line.
Model River(float length, float width) {
    constexpr int kSteps = 20;
    Model river;
    for (int step = 0; step <= kSteps; ++step) {
        const float z = length * (static_cast<float>(step) / kSteps - 0.5f);
        for (const float bank : {-0.5f, 0.5f})
            river.AddVertex({RiverAt(z, length) + bank * width, 0, z}, kUp);
    }
    river.StitchRings(2, false);
    return river;
}

/// The kit has a fuller one, of which a whole forest would cost too many triangles.
Model DistantFir(float height, Pigment color) {
    return Cone(0.3f * height, 0.6f * height, 0, 6).Decal(color).At(0, 0.08f * height, 0) +
           Cone(0.22f * height, 0.55f * height, 0, 6).Decal(color.Lighter(0.12f)).At(0, 0.45f * height, 0);
}

Model Chalet() {
    return Box({5, 3.4f, 6}, 0).Standing().Decal(kCream) +
           Extrude({{-3.4f, 0}, {3.4f, 0}, {0, 2.8f}}, 7, 0).Decal(kCoral).At(0, 3.2f, 0) +
           Box({0.9f, 2, 0.9f}, 0).Decal(kCream).At(1.4f, 5.2f, 1);
}

// The seed fixes the whole layout. One generator serves every draw in turn, so adding or moving a
// draw rearranges whatever is placed after it.
Model Valley(float length, std::uint64_t seed) {
    Random random(seed);
    const auto onLand = [&](float furthest) {
        const float z = random.Range(-length / 2, length / 2);
        const float side = random.Chance(0.5f) ? 1 : -1;
        // Measures the near limit outwards on the chosen side. The sand reaches 9.5 from the
        // river's centre, so 12 keeps a placed point 2.5 clear of it, and the floor of 13 keeps it
        // off the viaduct. With the river at x = 17, the right side starts at 29 and the left at
        // 13. The furthest distance therefore has to stay above 29; the smallest one passed is 36.
        const float bank = std::max(side * RiverAt(z, length) + 12, 13.f);
        return Vec3(side * random.Range(bank, furthest), 0, z);
    };

    Model valley = Plate(420, length).Decal(kMeadow);
    for (int i = 0; i < 7; ++i) {
        const Pigment field = i % 3 ? Hex(0xA5E674) : Hex(0xE6EE7C);
        // Each field is 0.04 thicker than the one before, so the tops of overlapping fields don't
        // lie in the same plane and flicker.
        valley += Cylinder(random.Range(7.f, 13.f), 0.1f + 0.04f * i, 0, 14).Decal(field).At(onLand(60));
    }
    // The sand is 5 wider than the water and lies 0.1 lower, which leaves a beach of 2.5 on either
    // bank.
    valley +=
        River(length, 19).Decal(0xFFF0BE).At(0, 0.3f, 0) + River(length, 14).Decal(kRiver).At(0, 0.4f, 0);
    // Odd firs stay within 38 of the line and even ones may go out to 70, so the wood is denser
    // near the train.
    for (int i = 0; i < 24; ++i)
        valley += DistantFir(random.Range(7.f, 12.f), random.Pick(kFoliage)).At(onLand(i % 2 ? 38 : 70));
    for (int i = 0; i < 2; ++i) valley += Chalet().Turned(0, random.Range(0.f, 90.f)).At(onLand(36));
    for (const float x : {-125.f, -78.f, 76.f, 120.f}) {
        // Height grows with distance: a mountain at 125 is 60 to 75 high, one at 76 only 36 to 46.
        // The position also serves as the turning angle, so each shows a different face.
        const float height = std::abs(x) * random.Range(0.48f, 0.6f);
        valley += Mountain(0.72f * height, height, {0x6CCB80, 0x7482DC})
                      .Turned(0, x)
                      .At(x, 0, random.Range(-25.f, 25.f));
    }
    return valley;
}

float TileLength(const Scroller& scroller, int tiles) { return scroller.BRIDGE_OFFSET.z / tiles; }

}  // namespace

void AddValleyLine(Scene& scene, float speed) {
    constexpr int kTrackTiles = 12;
    constexpr float kCatchHeight = 1.5f;
    const Scroller& rails = AddScroller<RailsPool>(scene, speed, kDeckLevel);
    LayTiles(rails, kTrackTiles, {Track(TileLength(rails, kTrackTiles))});
    for (GameObject* piece : {rails.Bridge_A, rails.Bridge_B}) {
        AddGround(*piece, AlongPiece(rails, kDeckWidth + 1, 2));

        // The trigger is 120 wide against 14.4 for the ground, so it also reaches what falls clear
        // of the deck. Its piece is lifted 1.5 above the deck, to -6.6, still below the coaches'
        // roofs.
        const Bounds below = AlongPiece(rails, 120, kPierHeight);
        GameObject& subgrade = AddPiece(*piece, "Subgrade", {kUp * kCatchHeight});
        subgrade.Add<BoxCollider>(below.Size(), below.Center()).isTrigger = true;
        subgrade.Add<TrailSubgradeDeathTrigger>();
    }

    const Scroller& bridge = AddScroller<BridgePool>(scene, speed, kDeckLevel);
    LayTiles(bridge, kTiles, {Viaduct(TileLength(bridge, kTiles))});

    const Scroller& land = AddScroller<TerrainPoolMove>(scene, speed, kValleyLevel);
    const float length = TileLength(land, kTiles);
    LayTiles(land, kTiles, {Valley(length, 1), Valley(length, 2), Valley(length, 3) + Aqueduct()});
}

}  // namespace dustup
