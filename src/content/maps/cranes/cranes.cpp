/*
 * Builds two mirrored harbour cranes whose loads form one fighting deck that parts and closes as
 * the arms swing. BuildCranes makes the shared AiDataCrane first, because AddCrane passes it to
 * AddLoad, which adds the boundary on each load's inner side to its list. Each load is a child of
 * its arm, so its floor, rails and boundaries all travel with the swing. Fighters get a WagonChild
 * and the loads a wagon roof, for riding on a floor that moves.
 */
#include "content/maps/cranes/dock_crane.h"
#include "content/maps/cranes/harbour.h"
#include "content/maps/kit/arena.h"
#include "content/maps/kit/props/cargo.h"
#include "content/maps/kit/railing.h"
#include "content/maps/kit/riding.h"
#include "content/maps/kit/scenery/clouds.h"
#include "content/maps/kit/set_pieces/water.h"
#include "content/maps/maps.h"
#include "engine/graphics/drawables/static_batch.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigid_body.h"
#include "game/fighters/ai/ai_manager.h"
#include "game/fighters/tactics/crane_tactic.h"
#include "game/levels/scenery/swing_rotation_helper.h"

namespace dustup {
namespace {

using namespace map_palette;

// These are for the right-hand crane. The left is its mirror image.
constexpr Vec3 kContainer{4.8f, 4.6f, 17};
constexpr Vec2 kDeck{2 * kContainer.x, kContainer.z};  ///< A load is two containers, side by side.
// The right load covers x from 0 to 9.6 and the left one -9.6 to 0, so at rest they meet at x = 0.
constexpr Vec3 kLoadAtRest{kDeck.x / 2, 0, 0};
constexpr Vec3 kPivot{9.5f, -3, 27};
constexpr float kSwing = -9;

const Sky kHarbourSky{.sun = {0.5f, 1, -0.55f},
                      .zenith = Hex(0x39B4F0),
                      .lowSky = Hex(0xB0F0F0),
                      .horizon = Hex(0xFFF3D6),
                      .depths = Hex(0x9FE4EE),
                      .horizonHeight = 0.96f,
                      .fogDistances = {50, 260}};

struct CranePlan {
    // Tells the two loads' wagon roofs apart: 0 is the left and 1 the right.
    int index;
    float side;  ///< -1 or 1.
    Pigment inner;
    Pigment outer;
};

/// The side on which the loads meet is open, and so is a stretch of the far side from it.
void AddDeckEdges(GameObject& load, float side) {
    constexpr float kOpening = 3.4f;
    // The rails run 0.4 inside the deck's edge, at x = 4.4 and z = 8.1. Those on the outer side
    // span z from 3.4 to 7.4 at both ends, which leaves the middle open.
    const Vec2 half = kDeck / 2.f - 0.4f;
    const float outer = side * half.x;
    AddRailing(load, {side * 0.15f - outer, 0, -half.y}, {side * 0.15f - outer, 0, half.y}, ".");
    AddRailing(load, {outer, 0, -kOpening}, {outer, 0, kOpening}, ".");
    for (const float end : {-1.f, 1.f}) {
        AddGrabRail(load, {outer, 0, end * kOpening}, {outer, 0, end * (half.y - 0.7f)}, kCream);
        AddGrabRail(load, {0.7f - half.x, 0, end * half.y}, {half.x - 0.7f, 0, end * half.y}, kCream);
    }
}

// Each side is an object of its own, so that the inner one can be listed in the meeting without
// the outer one.
GameObject& AddSideBoundary(GameObject& load, float side) {
    const Vec2 corner = kDeck / 2.f + kBoundaryMargin;
    GameObject& boundary = AddPiece(load, "Side", {kRight * side * corner.x});
    AddBotBoundary(boundary, {{0, -corner.y}, {0, corner.y}});
    return boundary;
}

void AddLoad(GameObject& load, const CranePlan& plan, AiDataCrane& meeting) {
    // The load's origin is the middle of its top, so the containers go below it. `inner` is the
    // one beside the other crane, whichever side this is.
    const Vec3 aside = kRight * plan.side * (kContainer.x / 2);
    const Vec3 below = kDown * kContainer.y;
    AddProp(load, CargoContainer(plan.inner, kContainer).At(below - aside) +
                      CargoContainer(plan.outer, kContainer).At(below + aside));
    AddFlooring(load, Sling(kDeck));
    AddDeckEdges(load, plan.side);

    // The extra 0.1 makes each solid reach 0.05 past x = 0 at rest. The two then overlap, and
    // there is no seam to catch a foot.
    GameObject& solid =
        AddGround(load, Bounds::Around(kDown * (kContainer.y / 2), {kDeck.x + 0.1f, kContainer.y, kDeck.y}));
    solid.name = AiDataCrane::CONTAINER;
    solid.Add<RigidBody>().SetKinematic(true);

    AddWagonRoof(load, kDeck, plan.index);
    AddSideBoundary(load, plan.side);
    meeting.aiBoundaries.push_back(AddSideBoundary(load, -plan.side));
}

/// Returns its load.
GameObject& AddCrane(Arena& arena, const CranePlan& plan, AiDataCrane& meeting) {
    const Vec3 mirror(plan.side, 1, 1);
    const Vec3 pivot = kPivot * mirror;
    // From the pivot to the load: (-4.7, 3, -27) on the right, and the same with x = 4.7 on the
    // left. As a child of the arm, the load comes to rest at height 0.
    const Vec3 toLoad = kLoadAtRest * mirror - pivot;
    AddFlooring(arena.Set(), CranePedestal(kPivot.y - kHarbourLevel), {pivot});

    GameObject& arm = arena.scene.Create("Crane", pivot);
    // The jib faces -z, so it needs turning to point at the load: by atan2(4.7, 27), about 9.9
    // degrees, on the right. Only the model is turned. The arm itself starts unturned, which keeps
    // the deck square to its neighbour.
    const float yaw = Degrees(std::atan2(-toLoad.x, -toLoad.z));
    AddFlooring(arm, CraneJib(Length(Flat(toLoad))), {kZero, yaw});
    GameObject& load = AddPiece(arm, "Load", {toLoad});
    AddLoad(load, plan, meeting);
    BatchStatic(load);

    auto& swing = arm.Add<SwingRotationHelper>();
    // The sign follows the side, -9 on the right and 9 on the left, so the arms turn opposite
    // ways.
    swing.angle = kSwing * plan.side;
    swing.speed = 3;
    swing.delay = 5;
    return load;
}

/// The loads leave it as soon as the gap between them is too wide to step over.
AiDataCrane& AddMeetingPlace(Scene& scene) {
    auto& meeting = scene.Add<AiDataCrane>();
    // The box reaches 0.2 to either side of x = 0, and from 0.5 to 1.5 below the deck, where it
    // meets the solids and not the feet on top. A solid that starts 0.05 past the middle clears it
    // after moving 0.25 outwards.
    meeting.Owner().Add<BoxCollider>(Vec3(0.4f, 1, 1), kDown).isTrigger = true;
    return meeting;
}

}  // namespace

void BuildCranes(Scene& scene) {
    Arena arena(scene, {.size = {2 * kDeck.x + 8, kDeck.y + 14},
                        .sky = kHarbourSky,
                        .killHeight = kHarbourLevel - 5,
                        .navigation = false,
                        .weaponDrop = {-6.8f, 5, 1},
                        .view = {.height = 18,
                                 .distance = 19.5f,
                                 .pitch = 35,
                                 .halfWidth = 9,
                                 .homeOffset = {-1.5f, 7.5f, -18}}});
    AiDataCrane& meeting = AddMeetingPlace(scene);
    GameObject& left = AddCrane(arena, {0, -1, 0x9B6CF0, kTeal}, meeting);
    AddCrane(arena, {1, 1, kCoral, 0xFF9450}, meeting);
    AddWater(arena.Set(), {.height = kHarbourLevel, .size = {560, 560}, .color = Hex(0x1FA9D6)});
    AddHarbour(arena.Set(), scene.Create("Afloat"));
    AddClouds(arena.Set(), {{-20, 22, 190, 7}, {55, 30, 200, 8}});

    arena.director.SpecialActions = true;
    arena.AddPlayer({-4, 0, -4}).Add<WagonChild>();
    // The point is local to the left load and moves with it. At rest it is at x = -4.8 in the
    // scene.
    arena.AddRevivePoint(left, {0, 0, -4});
    for (const Vec3& post : {Vec3(-6.5f, 0, 4.5f), Vec3(3.5f, 0, 5.5f), Vec3(6, 0, -5)}) {
        MindBoundaries(arena.AddBot<AiSpecialCrane, WagonChild>(post, {.steering = BotSteering::Physical}));
    }
}

}  // namespace dustup
