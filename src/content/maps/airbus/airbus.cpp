/*
 * Builds the airliner level: a plane turned a little from the view, with an engine and a jump pad
 * on each wing, over a sea with islands and clouds. Engines, pads and area volumes are attached to
 * the plane and written in its own coordinates, so they turn with it. Fighters are placed in the
 * scene instead, so their starting points are rotated to match. Bots get their data from the area
 * volumes, the two springs recorded in AiDataAirbus and the tag that Board puts on each fighter.
 */
#include "content/effects/hazard_effects.h"
#include "content/layers.h"
#include "content/maps/airbus/airliner.h"
#include "content/maps/kit/arena.h"
#include "content/maps/kit/flyby.h"
#include "content/maps/kit/scenery/clouds.h"
#include "content/maps/kit/set_pieces/jump_pad.h"
#include "content/maps/kit/set_pieces/turbofan.h"
#include "content/maps/maps.h"
#include "engine/graphics/drawables/static_batch.h"
#include "engine/graphics/particles/particle_effect.h"
#include "engine/physics/colliders.h"
#include "game/fighters/ai/ai_manager.h"
#include "game/fighters/tactics/airbus_tactic.h"
#include "game/levels/kill_zones/kill_zone.h"
#include "game/levels/launchers/jump_spring.h"
#include "game/levels/scenery/airbus_engine_light.h"

namespace dustup {
namespace {

using Area = AirBusArea::airbusArea;

const Sky kTropics{.zenith = Hex(0x2F95FF),
                   .lowSky = Hex(0x8FDCFF),
                   .horizon = Hex(0xC4F2FF),
                   .depths = Hex(0x58C4F5),
                   .horizonHeight = 0.9f,
                   .fogDistances = {75, 185},
                   .fogDepths = {60, 160}};

/// Seen a little from the side, it shows its fin and its windows.
constexpr float kHeading = 17;
// Goes to both the sea's plate and its flyby, which must agree on the length.
constexpr float kSeaTile = 95;

// The side is -1 for left and 1 for right, and mirrors the engine across the plane's middle.
// PlaneEngine sits on the mouth and is handed the effects that AddTurbofan made, so the turbofan
// has to come first.
void AddEngine(GameObject& plane, float side) {
    const Turbofan parts =
        AddTurbofan(plane, {.position = {side * 10.2f, kWingHeight, 5}, .radius = 2.8f, .cowling = 0x1FC2B0});
    auto& engine = parts.mouth.Add<PlaneEngine>();
    engine.explosionVfx = parts.explosion;
    engine.engineVfx = parts.exhaust;
    // Attached to the parent of the exhaust's owner, which makes the spray a sibling of the
    // exhaust and not a child of it.
    engine.booldShedVfx = AddGooSprayEffect(*parts.exhaust.Owner().Parent());

    GameObject& glow = AddPiece(parts.mouth, "Glow", {kBack});
    auto& light = glow.Add<PointLight>();
    light.color = Hex(0x80380C);
    light.range = 5;
    glow.Add<AirbusEngineLight>().pointLight = light;
}

GameObject& AddWingPad(GameObject& plane, float side) {
    const Vec3 place{side * 15.5f, kWingHeight, 4.2f};
    return AddJumpPad(plane, {.position = place, .target = {side * 1.2f, 0, -5}, .angle = 52}).Owner();
}

void AddArea(GameObject& plane, Area area, const Bounds& block) {
    GameObject& volume = AddPiece(plane, "Area");
    volume.SetLayer(kAiAreaDataLayer);
    // A trigger reports who is inside without blocking anyone.
    volume.Add<BoxCollider>(block.Size(), block.Center()).isTrigger = true;
    volume.Add<AirBusArea>().Area = area;
}

/// The gap between two areas is wider than a fighter, who is thus never in both.
void AddAreas(GameObject& plane) {
    // The middle block stops a unit short of the cabin's half width on either side, while the wing
    // blocks run from 7 to 25 units out. Widening any of them eats into the gap.
    AddArea(plane, Area::middle, Bounds::Around({0, 2, 0}, {2 * kCabinHalfWidth - 2, 4, 50}));
    AddArea(plane, Area::left, Bounds::Around({-16, kWingHeight, 2}, {18, 3, 20}));
    AddArea(plane, Area::right, Bounds::Around({16, kWingHeight, 2}, {18, 3, 20}));
}

Model Island(float size) {
    const Contour shore = Loop(
        {{-1, 0.1f}, {-0.5f, 0.7f}, {0.3f, 0.6f}, {1, 0.3f}, {0.7f, -0.5f}, {0, -0.35f}, {-0.6f, -0.6f}});
    // Three copies of one shore, the widest lowest. The small steps in height keep the flat layers
    // from flickering through each other.
    Model island = Patch(shore).Scaled(1.55f).Decal(0x3FD4E0).At(0, 0.03f, 0);
    island += Patch(shore).Scaled(1.2f).Decal(0x9DF5E0).At(0, 0.06f, 0) +
              Patch(shore).Decal(0xFFE9A8).At(0, 0.09f, 0);
    // Here y is not a height but the dome's size; Flat drops it when the hill is put in place.
    for (const Vec3& hill : {Vec3(-0.45f, 0.36f, 0.1f), Vec3(0.05f, 0.3f, 0.2f), Vec3(0.55f, 0.26f, 0)}) {
        island += Dome(Vec3(1, 1.15f, 1) * hill.y, 12).Graded(0x2FB36B, 0x8FE87F).At(Flat(hill));
    }
    // Scaling comes last, so everything above is written for an island of size 1.
    return island.Scaled(size);
}

Model Ocean() {
    Model ocean = Plate(420, kSeaTile).Decal(0x1F9BEB).Patterned(Pattern::Speckles, 0xBDEBFF, {5, 1, 2});
    ocean += Island(13).At(-22, 0, -28) + Island(8).Turned(0, 140).At(24, 0, -8);
    ocean += Island(16).Turned(0, 200).At(-52, 0, 22) + Island(6).Turned(0, 60).At(-6, 0, 30);
    return ocean + Island(14).Turned(0, 20).At(50, 0, 26);
}

void AddSkyscape(Scene& scene, GameObject& plane) {
    AddFlyby(plane, Ocean(), kSeaTile, -55, 9);
    AddCloudBank(scene.Create("Horizon"), 135, -34);
    AddDriftingClouds(
        scene, plane.Forward() * 20.f,
        {{-17, -13, 6, 3}, {20, -15, 22, 3.6f}, {-12, -12, 48, 4}, {34, -8, 70, 4.5f}, {-30, -4, 85, 5}});
}

// The area is set by hand and must agree with the place where the fighter starts.
void Board(GameObject& fighter, GameObject& plane, Area area) {
    auto& tag = fighter.GetOrAdd<AirbusChild>();
    tag.plane = plane;
    tag.Area = area;
}

}  // namespace

void BuildAirbus(Scene& scene) {
    Arena arena(scene, {.size = {32, 28},
                        .sky = kTropics,
                        .timeScore = 350,
                        .killHeight = -9,
                        .navigation = false,
                        .view = {.height = 21, .distance = 21, .halfWidth = 22}});
    GameObject& plane = scene.Create("Airliner", kZero, Euler(0, kHeading, 0));
    AddAirliner(plane);
    // Runs while the plane holds only the airliner's own pieces. The engines, pads and flyby are
    // added afterwards and so stay out of the batch.
    BatchStatic(plane);
    AddEngine(plane, -1);
    AddEngine(plane, 1);
    AddAreas(plane);
    AddSkyscape(scene, plane);

    auto& routes = scene.Add<AiDataAirbus>();
    routes.leftWingSpring = AddWingPad(plane, -1);
    routes.rightWingSpring = AddWingPad(plane, 1);
    arena.director.SpecialActions = true;

    // Rotation alone is enough because the plane stands at the origin; were it moved, its position
    // would have to be added. With the heading of 17 degrees, x 21.5 and z 7 on the right wing
    // become about 22.6 and 0.4 in the scene.
    const auto aboard = [&](Vec3 place) { return plane.Rotation() * place; };
    const BotOptions physical{.steering = BotSteering::Physical};
    Board(arena.AddPlayer(aboard({0, 0, -7.5f})), plane, Area::middle);
    Board(arena.AddBot<AiSpecialAirbus>(aboard({1.5f, 0, 4}), physical), plane, Area::middle);
    Board(arena.AddBot<AiSpecialAirbus>(aboard({-8.5f, kWingHeight, -1}), physical), plane, Area::left);
    Board(arena.AddBot<AiSpecialAirbus>(aboard({21.5f, kWingHeight, 7}), physical), plane, Area::right);
}

}  // namespace dustup
