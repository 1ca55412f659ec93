/*
 * Makes the desert that streams past the lorries. AddDesertRoad lays four variants of one tile
 * along a scroller at road level, three of them with a landmark, and puts ground under both of the
 * scroller's pieces. Desert scatters its dressing from a seed, outwards from the road: repairs on
 * the asphalt, then dunes, cacti and stones beside it, and buttes behind. Distances are taken from
 * the middle of the road, and kVerge is what keeps the scenery out of the lorries' way.
 */
#include "content/maps/truck/desert.h"

#include "content/maps/kit/map_palette.h"
#include "content/maps/kit/streaming.h"
#include "content/maps/truck/lorry.h"
#include "engine/base/random.h"
#include "game/levels/kill_zones/fallen_collector.h"

namespace dustup {
namespace {

using namespace map_palette;

constexpr int kTiles = 8;
constexpr float kDesertWidth = 400;
constexpr float kRoadWidth = 25;
constexpr float kVerge = 18;  ///< From the middle. The outer lorries swerve this far.

constexpr Color kSand = Hex(0xFFD184);
constexpr Color kRock = Hex(0xF58A5B);
constexpr Color kAsphalt = Hex(0x8576B5);

Model Road(float length) {
    constexpr int kDashes = 8;
    // Spacing the dashes by an eighth of the tile carries the pattern over the joints. Mirrored at
    // 5.6, they mark off a middle lane 11.2 wide.
    const Model dashes = Plate(0.45f, 5).Decal(kCream).Row(kDashes, {0, 0, length / kDashes});
    const Model lines =
        dashes.At(5.6f, 0, 0) + Plate(0.4f, length).Decal(kGold).At(kRoadWidth / 2 - 0.8f, 0, 0);
    // Shoulder, asphalt and paint are stacked at 0.04, 0.08 and 0.14. The repairs in Desert go
    // between the last two.
    return Plate(kRoadWidth + 5, length).Decal(0xF7B872).At(0, 0.04f, 0) +
           Plate(kRoadWidth, length).Decal(kAsphalt).At(0, 0.08f, 0) + lines.Mirrored().At(0, 0.14f, 0);
}

Model Cactus() {
    const Detail detail(0.45f);
    return (Capsule(kZero, {0, 5.4f, 0}, 0.8f) + Pipe({{0, 2, 0}, {1.8f, 2, 0}, {1.8f, 4.2f, 0}}, 0.52f) +
            Pipe({{0, 2.9f, 0}, {-1.7f, 2.9f, 0}, {-1.7f, 4.8f, 0}}, 0.48f))
        .Decal(0x3DBE78);
}

/// Gives a rock its layers, which lie at the same heights all over the desert.
Model Stratified(const Model& rock) {
    // The bands are heights above the model's own foot, so a rock has to be given its layers
    // before it is moved and must stand on y = 0. A butte less than 17 high never shows the top
    // band.
    return rock.Decal(kRock).Banded(0xFFB27A, 4, 6.5f).Banded(0xE56F55, 11, 13).Banded(0xFFB27A, 17, 19);
}

Model Butte(float radius, float height) {
    // Runs from the foot, which is 1.45 times the radius, up to the rim. The last point lies on
    // the axis and closes the flat top.
    const Contour profile = {{radius * 1.45f, 0},
                             {radius, height * 0.3f},
                             {radius * 0.85f, height * 0.9f},
                             {radius * 0.7f, height},
                             {0, height}};
    return Stratified(Lathe(profile, 0, 9));
}

/// It clears the camera, so the fight is never out of sight.
Model RockArch() {
    // Half of the arch, beginning and ending on x = 0 so that the mirrored half meets it. The
    // opening is narrowest at the ground, 20 to either side, which leaves room for lorries out at
    // kVerge. Its crown, 37 above the road, is 29.6 above their roofs.
    const Contour half = {{0, 46}, {18, 44}, {32, 33}, {36, 14}, {42, 0},
                          {20, 0}, {23, 14}, {21, 27}, {12, 35}, {0, 37}};
    return Stratified(Extrude(half, 9, 1.5f).Mirrored());
}

Model Billboard() {
    const Model picture = Extrude(Star(10, 1.9f, 1.3f), 0.1f, 0).Decal(kGold).At(-2.2f, 0, 0) +
                          Box({3.4f, 0.7f, 0.1f}, 0).Decal(kCream).At(2, 0, 0).Row(2, {0, 1.4f, 0});
    // The teal panel is smaller but 0.1 thicker than the cream board, so it stands out 0.05 on
    // each face and leaves a frame. The picture goes on the -z side, which faces the lorries as
    // they come up the road.
    const Model board = Box({9.6f, 5.4f, 0.4f}, 0).Decal(kCream) + Box({8.8f, 4.6f, 0.5f}, 0).Decal(kTeal);
    return (board + picture.At(0, 0, -0.3f)).At(0, 7, 0) +
           Box({0.5f, 5, 0.5f}, 0).Standing().Decal(0xA0704F).Row(2, {6, 0, 0});
}

Model WaterTower() {
    return Beam({2.4f, 0, 2.4f}, {1.6f, 7, 1.6f}, 0.45f, 0).Around(4).Decal(0xA0704F) +
           Cylinder(3, 4, 0, 12).Standing(7).Decal(kCream).Banded(kCoral, 8.4f, 9.6f) +
           Cone(3.5f, 2, 0, 12).Decal(kCoral).At(0, 11, 0);
}

Model Desert(float length, std::uint64_t seed) {
    Random random(seed);
    // Alternates sides, odd numbers to the right and even to the left, so neither side is left
    // bare by chance.
    const auto beside = [&](int i, float nearest, float furthest) {
        return Vec3((i % 2 ? 1 : -1) * random.Range(nearest, furthest), 0,
                    random.Range(-length / 2, length / 2));
    };

    Model desert =
        Plate(kDesertWidth, length).Decal(kSand).Patterned(Pattern::Speckles, 0xF2B063, 7) + Road(length);
    for (int i = 0; i < 6; ++i) {
        const Model repair = Patch(Rectangle({random.Range(2.f, 4.f), random.Range(4.f, 9.f)}, 0.6f));
        // Each repair is 0.005 above the last so that overlaps don't flicker. The highest, at
        // 0.125, is still under the painted lines at 0.14.
        desert +=
            repair.Decal(Pigment(kAsphalt).Darker(0.1f)).At(beside(i, 0, 9) + kUp * (0.1f + 0.005f * i));
    }
    for (int i = 0; i < 8; ++i)
        desert += Dome({9, 1.4f, 13}, 10).Decal(0xFFDD9C).At(beside(i, kVerge + 8, 60));
    for (int i = 0; i < 6; ++i) {
        desert +=
            Cactus().Scaled(random.Range(0.8f, 1.35f)).Turned(0, i * 155.f).At(beside(i, kVerge + 1, 27));
    }
    for (int i = 0; i < 12; ++i) {
        const float size = random.Range(0.7f, 1.7f);
        desert +=
            Cone(size, size, size / 2, 6).Decal(i % 3 ? kRock : Hex(0x9CC96A)).At(beside(i, kVerge, 32));
    }
    for (int i = 0; i < 6; ++i) {
        const float radius = random.Range(5.f, 9.f) + 2.f * i;
        // Allows for the foot of the butte, so the rock itself starts at least 26 + 5 * i from the
        // middle. The last and largest, with a radius of 19, is centred at 78.55 or beyond and its
        // foot starts at 51.
        const float nearest = kVerge + 8 + 1.45f * radius + 5.f * i;
        desert += Butte(radius, random.Range(14.f, 22.f) + 2.f * i).At(beside(i, nearest, nearest + 6));
    }
    return desert;
}

}  // namespace

void AddDesertRoad(Scene& scene, float speed) {
    const Scroller& land = AddScroller<TerrainPoolMove>(scene, speed, kRoadLevel);
    const float length = land.BRIDGE_OFFSET.z / kTiles;
    LayTiles(land, kTiles,
             {Desert(length, 1), Desert(length, 2) + Billboard().Turned(0, 15).At(kVerge + 4, 0, 30),
              Desert(length, 3) + RockArch(), Desert(length, 4) + WaterTower().At(-kVerge - 3, 0, 0)});
    for (GameObject* piece : {land.Bridge_A, land.Bridge_B}) {
        // The ground is as wide as the desert, so things that land beside the road are caught as
        // well.
        AddGround(*piece, AlongPiece(land, kDesertWidth, 4)).Add<Roads>();
    }
}

}  // namespace dustup
