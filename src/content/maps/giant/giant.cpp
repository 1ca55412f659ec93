/*
 * Lays out three crags above a valley and ties them together with jump pads and trigger volumes
 * that the bots read. The outlines at the top drive the ground, the cliffs and the fences, while
 * the area boxes next to them are separate numbers that must be kept in line by hand. BuildGiant
 * adds the ground and props first, then the troll, the pads with their areas, the backdrop and
 * last the fighters. The troll and the yard's trigger share kYardArea, so both agree on who is in
 * the yard.
 */
#include "content/maps/giant/camp.h"
#include "content/maps/giant/troll.h"
#include "content/maps/kit/arena.h"
#include "content/maps/kit/idle_motion.h"
#include "content/maps/kit/map_palette.h"
#include "content/maps/kit/props/fire.h"
#include "content/maps/kit/railing.h"
#include "content/maps/kit/scenery/cliff.h"
#include "content/maps/kit/scenery/clouds.h"
#include "content/maps/kit/scenery/mountain.h"
#include "content/maps/kit/scenery/trees.h"
#include "content/maps/kit/set_pieces/jump_pad.h"
#include "content/maps/maps.h"
#include "engine/base/random.h"
#include "engine/physics/colliders.h"
#include "game/fighters/ai/ai_manager.h"
#include "game/fighters/tactics/area_tactic.h"
#include "game/fighters/tactics/fighter_tags.h"
#include "game/levels/launchers/jump_spring.h"

namespace dustup {
namespace {

using namespace map_palette;

// Three crags: the sheepfold, where the player starts, the cheese store beside it, and behind the fold and a
// step too low to climb out of, the giant's yard. Outlines run anticlockwise from the near left.
const Contour kFold = {{-6, -12}, {6, -12}, {9.5f, -8.5f}, {9.5f, 4}, {-9.5f, 4}, {-9.5f, -8.5f}};
// Its left edge at x = 14 leaves a gap of 4.5 to the fold, which the jump pads carry fighters
// over.
const Contour kStore = {{14, -11}, {23, -11}, {26, -8}, {26, -1}, {23, 2}, {14, 2}};
const Contour kYard = {{-11, 4}, {11, 4}, {14.5f, 11}, {13, 24}, {-13, 24}, {-14.5f, 11}};
constexpr float kYardFloor = -2.2f;
// The cliffs are this deep and the valley floor lies at this height, so the crags reach the
// ground. The yard starts lower and its cliff runs on below the floor.
constexpr float kValley = -26;

/// A fighter is clear of the yard before it counts as in the fold. Otherwise the giant, which also notices
/// those who leave, would never give them up.
const Bounds kFoldArea{{-10, -1, -13}, {10, 20, 2.6f}};
const Bounds kStoreArea{{13.5f, -1, -12}, {27, 20, 2.6f}};
// Begins at z = 5 while the fold's box ends at 2.6, so the strip between them belongs to neither.
const Bounds kYardArea{{-15, kYardFloor - 1, 5}, {15, 20, 25}};

const CliffPlan kCrag{.depth = -kValley, .light = 0xD6B8AE, .dark = 0xBE9EA4, .flare = 0.12f};

const Sky kHighlandSky{.sunlit = {1.05f, 1.01f, 0.92f},
                       .zenith = Hex(0x3CB4D8),
                       .lowSky = Hex(0xA6EEDC),
                       .horizon = Hex(0xF6FAD0),
                       .depths = Hex(0x8CD4C4),
                       .horizonHeight = 0.85f,
                       .fogDepths = {10, 42}};

// Collision follows the plain outline. The soil on top is ragged and only for show, so its uneven
// edge does not change where a fighter can stand.
void AddCrag(GameObject& set, const Contour& outline, float height, Pigment soil, Pigment flecks) {
    const Spot top{kUp * height};
    AddGround(set, outline, -kValley, top);
    AddBackdrop(set, Cliff(outline, kCrag).At(0, -0.5f, 0), top);
    AddFlooring(set,
                Slab(Ragged(outline, 2.5f, 0.55f), 0.6f, 0.12f)
                    .Matte(soil)
                    .Patterned(Pattern::Speckles, flecks, 2.5f),
                top);
}

// The toes point to +z, so AddYard turns the prints by 170 degrees to lead from the cave towards
// the fold.
Model Footprint() {
    const Model toes = Disc(0.34f).At(0, 0, 1.55f).Fanned(3, -26, 26);
    return Disc(1).Scaled(0.8f, 1, 1.15f) + toes;
}

Model Meadow(Vec2 radii, std::uint64_t seed) {
    Random random(seed);
    const Model daisy =
        Patch(Star(6, 0.3f, 0.17f)).Decal(kCream) + Patch(Polygon(6, 0.1f)).Decal(kGold).At(0, 0.01f, 0);
    const Model trodden = Patch(Loop(Ragged(Polygon(11, 3), 9, 1.7f, seed)));
    Model meadow = trodden.Scaled(1.2f).Decal(0xA2DA70) + trodden.Decal(0xC8E084).At(0, 0.01f, 0);
    for (int i = 0; i < 26; ++i) {
        const Vec2 place = Polar(random.Range(0.f, 360.f), random.Range(0.62f, 1.f)) * radii;
        meadow += daisy.At(place.x, 0.01f, place.y);
    }
    return meadow.At(0, 0.02f, 0);
}

void AddPastures(GameObject& set) {
    constexpr Color kGrass = Hex(0x82CC66);
    constexpr Color kTufts = Hex(0x6CB85C);
    AddCrag(set, kFold, 0, kGrass, kTufts);
    AddFlooring(set, Meadow({8.5f, 7}, 4), {{0, 0, -4}});
    AddSolid(set, Sheep(), {{-7.6f, 0, 2.2f}, -50});
    AddSolid(set, Sheep(), {{-6.6f, 0, -8.8f}, -110});
    AddSolid(set, Boulder({1.2f, 0.9f, 1}, 11), {{8, 0, 2.5f}});
    // One string for each edge, in the order of the outline, with # for a bay of fence and a dot
    // for a gap. The third edge opens beside the jump pad to the store, and the fourth leaves its
    // middle open to the yard. A new corner in kFold needs a new string here.
    AddBarrier(set, kFold, {"####", "#", "..###", "#......#", "#####", "#"}, Paling);

    AddCrag(set, kStore, 0, kGrass, kTufts);
    AddFlooring(set, Meadow({5, 5.5f}, 9), {{20, 0, -4.5f}});
    AddBarrier(set, kStore, {"###", "#", "..", "#", "###", "....#"}, Paling);
    AddSolid(set, CheeseStack(), {{22.6f, 0, 0}});

    // Spurs of rock below the fold, out of anybody's reach.
    const Model spur =
        Cliff(Polygon(6, 2.2f), kCrag) + Slab(Polygon(7, 2.6f), 0.5f, 0).Decal(kGrass).At(0, 0.3f, 0);
    AddBackdrop(
        set,
        (spur + Fir(7.5f))
            .AtEach({{-4.5f, -9.5f, -14.6f}, {4.5f, -10.5f, -14.6f}, {-13.5f, -9, -4}, {11.5f, -10, -14}}));
}

void AddYard(Arena& arena) {
    GameObject& set = arena.Set();
    AddCrag(set, kYard, kYardFloor, 0xF2B478, 0xDC9A66);

    // Whatever is added to this piece counts its height from the yard's floor, not from the
    // fold's.
    GameObject& yard = AddPiece(set, "Yard", {kUp * kYardFloor});
    const Model tracks =
        Footprint().Turned(0, 170).AtEach({{1.3f, 0, 19}, {-1.5f, 0, 16}, {2.2f, 0, 12.5f}, {-1, 0, 9}});
    AddFlooring(yard, tracks.Decal(0xD89462), {kUp * 0.02f});
    // One box stands in for the whole crag, and it closes the mouth too, so nobody can walk into
    // the cave.
    AddSolid(yard, Cave(), {{0, 0, 24}}, Bounds{{-14, 0, -2.5f}, {14, 9, 4}});
    AddSolid(yard, Cauldron(), {{-8, 0, 18.5f}});
    // The flames stand in a shallow arc in front of the pot, at the height of the logs, 0.4.
    for (const float x : {-1.3f, 0.2f, 1.4f}) AddFlames(yard, {x - 8, 0.4f, 17 + std::abs(x) / 2}, 0.55f);
    AddSolid(yard, CheeseStack().Scaled(1.4f), {{8.5f, 0, 19}});
    for (const Spot& spot : {Spot{{-4.5f, 0, 10}, 30}, Spot{{5, 0, 15}, -50}, Spot{{11, 0, 12}, 80}}) {
        AddFlooring(yard, OldBone(), spot);
    }

    // Strays from the fold.
    const Model sheep = Sheep();
    // Two of them stand up on the rocks of the cave. The height also sets the period, 3.1 for the
    // highest and 2 for the one on the ground, so they do not nod together.
    for (const Spot& spot :
         {Spot{{-10.5f, 4.5f, 23}, -35}, Spot{{10.4f, 3.7f, 22.5f}, 40}, Spot{{4, 0, 21}, 25}}) {
        AddFlooring(arena.scene.Create("Sheep", kUp * kYardFloor), sheep, spot)
            .Add<IdleMotion>(IdleMotion::Plan{.rock = {7, 12, 0}, .period = spot.position.y / 4 + 2});
    }
}

Model Highlands() {
    Random random(18);
    Model land = Disc(200).Decal(0x4CAE88);
    for (int i = 0; i < 110; ++i) {
        // The land is lowered to the valley as a whole, so even a fir of 15 ends at -11, below the
        // height at which fighters are lost.
        land += Fir(random.Range(9.f, 15.f)).At(random.Range(-45.f, 60.f), 0, random.Range(-18.f, 62.f));
    }
    for (int x = -80; x < 110; x += 23) {
        const float height = random.Range(24.f, 36.f);
        // Turning each mountain by its own x shows a different side of it, so the row does not
        // look repeated.
        land += Mountain(24, height, {0x4CAE88, 0x8CA4D8}).Turned(0, x).At(x, 0, random.Range(78.f, 96.f));
    }
    return land.At(0, kValley, 0);
}

// `wayOut` is the pad that the area names as its exit, so the pad has to exist before the area
// does. The caller sets the kind of area on the result.
AiAreaEvents& AddArea(Scene& scene, const Bounds& block, const JumpSpring& wayOut) {
    GameObject& volume = scene.Create("Area", block.Center());
    BoxCollider& box = volume.Add<BoxCollider>(block.Size());
    box.isTrigger = true;
    box.meetsTriggers = false;
    AiAreaEvents& area = volume.Add<AiAreaEvents>();
    area.areaSpring = wayOut.Owner();
    return area;
}

void AddAreas(Arena& arena) {
    Scene& scene = arena.scene;
    GameObject& pads = scene.Create("Pads");
    AddArea(scene, kFoldArea, AddJumpPad(pads, {{7.6f, 0, -7.2f}, {19.5f, 0, -6}})).Cyclops = true;
    AddArea(scene, kStoreArea, AddJumpPad(pads, {{15.8f, 0, -0.6f}, {3, 0, -3}})).Cyclops = true;
    AddArea(scene, kYardArea, AddJumpPad(pads, {{-6.5f, kYardFloor, 9}, {-2, 0, -3}, 58})).DangerZone = true;
    // A second way out of the yard. The area points to the first pad alone.
    AddJumpPad(pads, {{6.5f, kYardFloor, 9}, {2, 0, -3}, 58});
    scene.Add<AiAreaData>();
    arena.director.SpecialActions = true;
}

}  // namespace

void BuildGiant(Scene& scene) {
    Arena arena(scene, {.size = {20, 26},
                        .sky = kHighlandSky,
                        .timeScore = 400,
                        .killHeight = -9,
                        .weaponDrop = {0, 6, -4},
                        .view = {.height = 17, .distance = 19, .pitch = 34}});
    AddPastures(arena.Set());
    AddYard(arena);
    AddTroll(arena, {kYardArea, {-5.5f, kYardFloor, 14}, {5.5f, kYardFloor, 14}});
    AddAreas(arena);
    AddBackdrop(arena.Set(), Highlands());
    AddDriftingClouds(scene, {-1, 0, 0}, {{34, -10, 26, 2.4f}, {-8, -12, 40, 2.6f}, {16, -11, -17, 1.6f}});

    arena.AddPlayer({0, 0, -7}).Add<AiDangerDetector>();
    // Two bots start in the fold with the player and two on the store, so both pastures are
    // occupied from the beginning and the yard is left to the troll.
    for (const Vec3& start : {Vec3(-5, 0, -0.5f), Vec3(5, 0, -0.5f), Vec3(19, 0, -8), Vec3(22, 0, -3)}) {
        arena.AddBot<AiSpecialTargetArea, AiDangerDetector>(start, {.steering = BotSteering::Physical});
    }
}

}  // namespace dustup
