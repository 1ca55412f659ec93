/*
 * Builds a road map in which the fight takes place on an island between two carriageways. The
 * model functions return shapes around an origin that suits them, and AddRoad and AddRoadworks
 * place these in the set along with the ground and the limits. BuildHighway opens the arena first,
 * since the rest goes into its set or scene, then adds the traffic, the distant scenery, the
 * player and the bots. The island's size, the lane figures and the tunnel's position feed the
 * road, the portal, the barriers and the limits, so a change to them moves these together.
 */
#include "content/maps/highway/roadworks.h"
#include "content/maps/highway/traffic.h"
#include "content/maps/kit/arena.h"
#include "content/maps/kit/idle_motion.h"
#include "content/maps/kit/railing.h"
#include "content/maps/kit/scenery/city.h"
#include "content/maps/kit/scenery/clouds.h"
#include "content/maps/kit/scenery/trees.h"
#include "content/maps/maps.h"
#include "engine/base/random.h"
#include "engine/physics/colliders.h"

namespace dustup {
namespace {

using namespace map_palette;

const Sky kRushHour{.sun = {-0.7f, 1, -0.5f},
                    .sunlit = {1.05f, 0.98f, 0.92f},
                    .shade = {0.66f, 0.56f, 0.84f},
                    .zenith = Hex(0x8F86F0),
                    .lowSky = Hex(0xFFB0C0),
                    .horizon = Hex(0xFFE0B0),
                    .depths = Hex(0xFFD0B8),
                    .fogDistances = {35, 210}};

// Width along x and length along z, which the code below reads as `y`.
const Vec2 kIsland{10, 24};
// Distance from the middle of the island to the outer edge of the lanes on either side.
const float kRoadEdge = kIsland.x / 2 + kLanesEachWay * kLaneWidth;
constexpr float kTunnel = 35;
constexpr float kRoadLength = 100;
// The road ends at the tunnel, so its middle is at 35 - 50 = -15 and its near end at -65.
constexpr float kRoadMiddle = kTunnel - kRoadLength / 2;
constexpr float kPortalHeight = 6.2f;

constexpr Color kAsphalt = Hex(0x666BA8);
constexpr Color kGrass = Hex(0x7FD98C);

/// The right-hand one.
Model Carriageway() {
    const float width = kRoadEdge - kIsland.x / 2;
    // The asphalt is 2 wider than the lanes and shifted by 1, which puts the whole surplus on the
    // outer side. Its inner edge still meets the island.
    Model road = Plate(width + 2, kRoadLength)
                     .Decal(kAsphalt)
                     .Patterned(Pattern::Speckles, 0x7479B6, 0.9f)
                     .At(1, 0, 0);
    // Dashes 2.2 long, one in each 5 of road. Two such lines part three lanes; the 2 is written
    // out and does not follow kLanesEachWay.
    const Model dashes = Plate(0.22f, 2.2f).Row(20, {0, 0, kRoadLength / 20}).Row(2, {kLaneWidth, 0, 0});
    // The markings lie 0.02 above the asphalt and the kerb 0.05, as surfaces at the same height
    // would flicker.
    road += (dashes + Plate(0.22f, kRoadLength).At(width / 2, 0, 0)).Decal(kCream).At(0, 0.02f, 0);
    road += Plate(0.55f, kRoadLength)
                .Decal(kCream)
                .Patterned(Pattern::Bands, kCoral, 2.4f)
                .At(-width / 2, 0.05f, 0);
    return road.At(kIsland.x / 2 + width / 2, 0, kRoadMiddle);
}

Model Island() {
    // Grass along the whole road, with the paving laid over the middle 24 of it. The paving is at
    // 0.02, the manholes at 0.04 and their lids 0.01 higher, so that each covers the one below.
    Model island = Plate(kIsland.x, kRoadLength)
                       .Decal(kGrass)
                       .Patterned(Pattern::Bands, 0x74CF84, 4)
                       .At(0, 0, kRoadMiddle);
    island +=
        Plate(kIsland.x, kIsland.y).Decal(0xE6CDB8).Patterned(Pattern::Tiles, 0xD8BBAA, 2.5f).At(0, 0.02f, 0);
    const Model manhole =
        Disc(0.9f).Decal(0xB9A2AC) +
        Disc(0.72f).Decal(0xCDB6B8).Patterned(Pattern::Dots, 0xB9A2AC, 0.36f).At(0, 0.01f, 0);
    return island + manhole.AtEach({{2.4f, 0.04f, -7.4f}, {-2.2f, 0.04f, 2}});
}

// Runs along z, centred, with posts `length / bays` apart. AddBarrier takes this function as its
// builder, as it does Trestles, so the two must keep the same parameters.
Model CrashBarrier(float length, int bays) {
    return Box({0.3f, 0.8f, length}).Matte(kSteel).Banded(0x9AA8D6, -0.12f, 0.12f).At(0, 1.3f, 0) +
           Box({0.25f, 1.2f, 0.3f}, 0).Standing().Decal(kNavy).Row(bays, {0, 0, length / bays});
}

/// Its face is at z = 0.
Model Portal() {
    const float width = kRoadEdge - kIsland.x / 2 + 1;
    // The middle of the right-hand carriageway. The tube is built at x = 0, moved here and then
    // mirrored for the other side.
    const float middle = (kRoadEdge + kIsland.x / 2) / 2;
    // Takes half the width and the full height. The points give the right half, with the top
    // corner cut off in steps, and Symmetric adds the left.
    const auto mouth = [](float half, float height) {
        return Symmetric({{half, 0}, {half, height - 2}, {half - 0.6f, height - 0.7f}, {half - 2, height}});
    };
    // Nothing is cut out of the wall: the opening is a dark shape, 0.1 deeper than its cream frame
    // so that it shows in front of it.
    Model tube = Extrude(mouth(width / 2 + 0.6f, 5.3f), 0.6f, 0).Decal(kCream) +
                 Extrude(mouth(width / 2, 4.7f), 0.7f, 0).Graded(0x3E3A80, 0x241A4D);
    tube += Box({1.2f, 0.22f, 0.8f}, 0).Glowing(0xFFE89A).Row(kLanesEachWay, {kLaneWidth, 0, 0}).At(0, 4, 0);

    // 18 deep and moved back by 9, which leaves the front at z = 0 as promised.
    Model portal = Box({2 * kRoadEdge + 8, kPortalHeight, 18}, 0)
                       .Standing()
                       .Decal(0xF0A08C)
                       .Patterned(Pattern::Bricks, 0xDE8A80, {2, 1, 2})
                       .At(0, 0, 9);
    portal += Box({2 * kRoadEdge + 9, 0.6f, 1.6f}, 0).Decal(kCream).At(0, kPortalHeight, 0.3f);
    return portal + tube.At(middle, 0, 0).Mirrored();
}

/// Sends the traffic to either side of the island.
Model Signboard() {
    // The right half of an arrow that points up. The copy on the left of the board is turned by
    // 180 degrees and points down.
    const Contour outline = Symmetric({{0.22f, -0.9f}, {0.22f, 0.1f}, {0.65f, 0.1f}, {0, 0.95f}});
    const Model arrow = Extrude(outline, 0.5f, 0).Decal(kCream);
    Model board = Box({7, 2.8f, 0.3f}).Matte(kCream) + Box({6.6f, 2.4f, 0.4f}, 0).Decal(0x17A896);
    board += arrow.Turned(0, 0, 180).At(-2.2f, 0, 0) + arrow.At(2.2f, 0, 0);
    // Bars stand in for lettering. The row of two is centred, at -0.3 and 0.3, so raising it by
    // 0.3 puts them at 0 and 0.6, with the gold one as far below at -0.6.
    board += (Box({2, 0.3f, 0.5f}, 0).Row(2, {0, 0.6f, 0}).At(0, 0.3f, 0)).Decal(kCream) +
             Box({1.2f, 0.3f, 0.5f}, 0).Decal(kGold).At(0, -0.6f, 0);
    return board.At(0, 5.4f, 0) + Cylinder(0.2f, 4.2f).Standing().Matte(kSteel).At(2.6f, 0, 0.1f).Mirrored();
}

Model Countryside() {
    // A fixed seed gives the same trees each time. The draws come in sequence, so one more in the
    // loop changes the trees after it.
    Random random(24);
    Model land = Plate(300, 260).Decal(kGrass).At(0, -0.1f, 40);
    // Each hill packs its x, z, half-width and height, so the first stands at x = -34, z = 51 and
    // is 10 high.
    for (const Vec4& hill :
         {Vec4(-34, 50, 20, 10), Vec4(33, 52, 21, 11), Vec4(-10, 49, 17, 8.4f), Vec4(12, 50, 17, 7.8f)})
        land += Dome({hill.z, hill.w, 14}, 20).Graded(0x5FC98A, 0x9BE58F).At(hill.x, 0, hill.y + 1);
    // Turf on the tunnel's roof, from z = 36 to 53. It starts 1 behind the face, where the cream
    // ledge covers its edge.
    land += Plate(2 * kRoadEdge + 8, 17).Decal(kGrass).At(0, kPortalHeight + 0.05f, kTunnel + 9.5f);
    // Ten trees a side, from z = -24 to 30, all beyond the road's edge and short of the tunnel.
    for (int z = -24; z < kTunnel; z += 6) {
        for (const float side : {-1.f, 1.f})
            land += FarTree(random.Range(4.f, 6.5f)).At(side * (kRoadEdge + random.Range(4.5f, 9.f)), 0, z);
    }
    return land;
}

Model Skyline() {
    Random random(6);
    Model towers;
    // Seventeen towers, 7.5 apart, from x = -60 to 60. They stand at a depth of 76 or more, behind
    // the hills at about 50.
    for (int place = -8; place <= 8; ++place) {
        const float x = place * 7.5f;
        const Pigment wall = random.Pick(kCityPastels);
        // Rounding before doubling gives even heights: 5.5 becomes 6 and so 12, and nothing comes
        // out above 20.
        const float height = 2 * std::round(random.Range(5.5f, 9.5f));
        const Model tower = WithWindows(Box({6, height, 6}, 0).Standing(), wall) +
                            Box({6.5f, 0.5f, 6.5f}, 0).Decal(kCream).At(0, height, 0);
        towers += tower.At(x, 0, random.Range(76.f, 96.f));
    }
    return towers;
}

Model Shrub(Pigment blossom) {
    const Model leaves = Dome({1.1f, 1.1f, 1}, 10) + Dome(0.75f, 8).At(0.9f, 0, -0.3f).Mirrored();
    // The blossoms sit on the leaves by hand-set points, all with a negative z, so a shrub is bare
    // towards +z.
    const Model flowers = Ball(0.19f, 4).Decal(blossom).AtEach({{0, 1.08f, -0.2f},
                                                                {-0.55f, 0.75f, -0.55f},
                                                                {0.4f, 0.6f, -0.78f},
                                                                {1.1f, 0.68f, -0.5f},
                                                                {-1.25f, 0.55f, -0.6f}});
    return leaves.Matte(0x3FBF7F) + flowers;
}

/// Its head hangs over +x.
Model StreetLamp() {
    return Pipe({kZero, {0, 7, 0}, {2.6f, 7.5f, 0}}, 0.15f).Decal(kSteel) +
           Box({1.4f, 0.35f, 0.7f}, 0).Glowing(0xFFF3A0).At(3, 7.45f, 0);
}

void AddRoad(GameObject& set) {
    // The size of the ground and also of each limit. Multiplying by `side + kUp / 2` shifts a box
    // by its full size: the forward one is centred at z = 70, so its near face is at 70 - 35 = 35,
    // right at the tunnel. The ground is sunk by half its height to bring its top to 0.
    const Vec3 reach{2 * kRoadEdge + 3, 12, 2 * kTunnel};
    AddGround(set, Bounds::Around(kDown * (reach.y / 2), reach));
    // Nobody leaves but under a car: the verges and the tunnel are only scenery.
    for (const Vec3& side : {kLeft, kRight, kForward, kBack})
        AddPiece(set, "Limit", {(side + kUp / 2.f) * reach}).Add<BoxCollider>(reach);

    AddFlooring(set, Carriageway().Mirrored() + Island());
    for (const float side : {-1.f, 1.f}) {
        // Just inside the limit, whose face is at kRoadEdge + 1.5, so the rail is in front of the
        // invisible wall.
        const float x = side * (kRoadEdge + 1.2f);
        AddBarrier(set, {x, 0, -kTunnel - 20}, {x, 0, kTunnel}, "####################", CrashBarrier);
    }
    AddBackdrop(set, Portal(), {{0, 0, kTunnel}});
    // The lamp is moved to the left verge before it is mirrored, so on both sides the heads hang
    // towards the road.
    AddBackdrop(set, StreetLamp().At(-kRoadEdge - 2, 0, 0).Repeated(3, {0, 0, 14}).Mirrored());
    AddProp(set, Shrub(0xFF9DB5).AtEach({{2.4f, 0, -14.6f}, {-2.4f, 0, -19}, {-2.6f, 0, 20}}) +
                     Shrub(kCream).AtEach({{2.2f, 0, -23}, {2.6f, 0, 28}}));
}

void AddRoadworks(GameObject& set) {
    // Nothing reads it; what counts is its lifetime. It has a name so that it lasts to the end of
    // the function, while the models below are made.
    const Detail plain(0.65f);
    // The island's corner drawn in by 0.4, which is (4.6, 11.6). The trestles close the two short
    // ends at z = -11.6 and 11.6.
    const Vec2 corner = kIsland / 2.f - 0.4f;
    for (const float z : {-corner.y, corner.y})
        AddBarrier(set, {-corner.x, 0, z}, {corner.x, 0, z}, "###", Trestles);
    AddProp(set, TrafficCone()
                     .AtEach({{4.2f, 0, 10}, {4.2f, 0, 8.4f}, {4.2f, 0, -10.2f}, {4.2f, 0, -8.6f}})
                     .Mirrored());
    // Shared by the digger's solid bounds and its visible model, so that they stay in the same
    // place. The bounds keep still while IdleMotion shakes the model.
    const Spot site{{1.8f, 0, 15.5f}, -12};
    AddGround(set, Digger().Measure(), site);
    AddProp(set.OwningScene().Create("Digger"), Digger(), site)
        .Add<IdleMotion>(IdleMotion::Plan{.bob = {0, 0.04f, 0}, .rock = {0, 0, 1}, .period = 0.4f});
    AddSolid(set, DrainPipes(), {{-2.2f, 0, -14.6f}, -35});
    AddProp(set, Dome({1.6f, 1, 1.4f}).Matte(0xC98A66).Patterned(Pattern::Speckles, 0xA86F5C, 0.4f),
            {{-2.8f, 0, 14}});
    AddProp(set, Signboard(), {{0, 0, 23}});
}

}  // namespace

void BuildHighway(Scene& scene) {
    // The size keeps wandering bots on the island; only a chase draws them into the lanes.
    Arena arena(scene, {.size = {kIsland.x + 4, kIsland.y + 2},
                        .sky = kRushHour,
                        .view = {.height = 17, .distance = 18, .pitch = 35}});
    AddRoad(arena.Set());
    AddRoadworks(arena.Set());
    AddTraffic(scene, kIsland.x, kTunnel);
    AddBackdrop(arena.Set(), Countryside() + Skyline());
    AddDriftingClouds(scene, {1, 0, 0}, {{-18, 20, 105, 3.4f}, {24, 17, 110, 3}});

    // Everyone starts between the trestles. The player is at z = -7 and the bots are at 0.5 or
    // beyond, so the nearest are about 8 away.
    arena.AddPlayer({0, 0, -7});
    arena.AddBot({-3, 0, 0.5f});
    arena.AddBot({3, 0, 0.5f});
    arena.AddBot({-2.2f, 0, 6});
    arena.AddBot({2.2f, 0, 6});
    arena.AddBot({0, 0, 9.5f});
}

}  // namespace dustup
